#include "core/attachments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

class AttachmentFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("velmora-attach-" + std::to_string(rd()));
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string at(const std::string& name) const { return (root_ / name).string(); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  int entries(const std::string& folder) const {
    int n = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(root_ / folder)) ++n;
    return n;
  }
  fs::path root_;
};

TEST(AttachmentNames, BareNameAndAttachable) {
  struct Case {
    const char* path;
    const char* bare;
    bool attachable;
  } cases[] = {
      {"/home/anna/Documenti/libretto.pdf", "libretto.pdf", true},
      {"libretto.pdf", "libretto.pdf", true},
      {"/tmp/con spazi/polizza auto 2024.doc", "polizza auto 2024.doc", true},
      {"/tmp/città/Revisione è fatta.txt", "Revisione è fatta.txt", true},
      {"/tmp/noext", "noext", true},
      {"/tmp/folder/", "", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(core::bareFileName(c.path), c.bare);
    EXPECT_EQ(core::isAttachableName(c.bare), c.attachable);
  }
  for (const char* bad : {".", "..", "a/b", "a\\b"}) EXPECT_FALSE(core::isAttachableName(bad)) << bad;
}

// A name is attachable when the card's record keeps it as it is, so that the name read
// back from the archive still names the copied file.
TEST(AttachmentNames, AttachableOnlyWhatTheRecordKeepsAsItIs) {
  const std::string a250(250, 'a');
  // "è" is one byte in Windows-1252 and two in UTF-8: the field counts the former.
  std::string accented250;
  for (int i = 0; i < 246; ++i) accented250 += "\u00E8";
  accented250 += ".pdf";
  struct Case {
    std::string name;
    bool attachable;
  } cases[] = {
      {"Citt\u00E0 \u20AC.pdf", true},             // every character in Windows-1252
      {"\u0152uvre \u201Cbis\u201D \u2122.txt", true},
      {a250, true},
      {a250 + "b", false},
      {accented250, true},
      {accented250 + "x", false},
      {"  " + a250 + " ", true},                 // stored trimmed: 250 bytes
      {"\u0141\u00F3d\u017A contratto.pdf", false},  // Ł and ź: not in Windows-1252
      {"Foto \U0001F697.jpg", false},              // an emoji
      {"a\u200Bb.pdf", false},                       // a zero-width space
      {"Citta\u0300.pdf", false},                    // a combining accent
      {"a\tb.pdf", false},
      {"contratto.pdf\t", false},                    // a control the trim would drop
      {"\x01.pdf", false},
      {"a\x7F.pdf", false},
      {"a\u0085.pdf", false},                        // a C1 control
      {"a\u0081.pdf", false},                        // a byte Windows-1252 leaves undefined
      {"\xE8.pdf", false},                           // not UTF-8
      {"", false},
      {"   ", false},
      {" .. ", false},
      {"a/b", false},
      {"a\\b", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::isAttachableName(c.name), c.attachable);
  }
}

TEST_F(AttachmentFiles, EnsureFolderCreatesParentsAndRefusesAFile) {
  EXPECT_TRUE(core::ensureFolder(at("a/b/Documenti_Allegati/")));
  EXPECT_TRUE(fs::is_directory(root_ / "a/b/Documenti_Allegati"));
  EXPECT_TRUE(core::ensureFolder(at("a/b/Documenti_Allegati/")));  // already there

  write("blocker", "x");
  std::string why;
  EXPECT_FALSE(core::ensureFolder(at("blocker/"), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(read("blocker"), "x");
}

TEST_F(AttachmentFiles, SameFileThroughAnotherSpelling) {
  fs::create_directories(root_ / "dir");
  write("dir/a.txt", "a");
  write("dir/b.txt", "b");
  EXPECT_TRUE(core::isSameFile(at("dir/a.txt"), at("dir/./a.txt")));
  EXPECT_TRUE(core::isSameFile(at("dir/a.txt"), at("dir/../dir/a.txt")));
  EXPECT_FALSE(core::isSameFile(at("dir/a.txt"), at("dir/b.txt")));
  EXPECT_FALSE(core::isSameFile(at("dir/a.txt"), at("dir/missing.txt")));
  EXPECT_FALSE(core::isSameFile(at("dir/missing.txt"), at("dir/missing.txt")));
}

}  // namespace
