// File names from typed text: the year of a yearly file and the distinct part of a name.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <string>

#include "core/file_names.h"

namespace {
std::string u8(const core::Text& t) { return core::toUtf8(t); }
}  // namespace

TEST(FileNames, IsYearTextIsExactlyFourAsciiDigits) {
  struct Case {
    const char16_t* text;
    bool year;
  } cases[] = {
      {u"2024", true},   {u"0000", true},   {u"9999", true},   {u"", false},
      {u"202", false},   {u"20245", false}, {u" 2024", false}, {u"2024 ", false},
      {u"+202", false},  {u"-202", false},  {u"20a4", false},  {u"2O24", false},
      {u"２０２４", false},  // full-width digits
      {u"٢٠٢٤", false},      // Arabic-Indic digits
      {u"20/4", false},  {u"2024\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.text));
    EXPECT_EQ(core::isYearText(c.text), c.year);
  }
}

TEST(FileNames, DistinctPartEscapesWhatANameCannotHoldAndNothingElse) {
  struct Case {
    const char* name;
    core::Text text;
    const char* want;
  } cases[] = {
      {"a slash", u"AB/12", "AB%2F12"},
      {"a backslash", u"AB\\12", "AB%5C12"},
      {"the percent sign itself", u"AB%12", "AB%2512"},
      {"a colon", u"A:B", "A%3AB"},
      {"an underscore kept", u"AB_12", "AB_12"},
      {"letters and digits kept", u"AB123CD", "AB123CD"},
      {"blanks and accents kept", u"ZA 987 è", "ZA 987 è"},
      {"dots kept", u"..", ".."},
      {"every refused character", u"*?\"<>|", "%2A%3F%22%3C%3E%7C"},
      {"control characters", core::Text(u"\x01\0\x1F\x7F", 4), "%01%00%1F%7F"},
      {"a C1 control the code page keeps", u"\u0081", "%81"},
      {"a C1 control the code page lacks", u"\u0085", "%85"},
      {"an ellipsis is no control", u"\u2026", "\u2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(core::distinctFileNamePart(c.text)), c.want);
  }
  // Texts that met under the old "_" rule stay apart, and each stays one entry of its
  // folder inside a longer name.
  const core::Text plates[] = {u"AB/12", u"AB\\12", u"AB_12", u"AB%2F12", u"AB:12", u"AB\u0001" u"12"};
  std::set<std::string> names;
  const std::filesystem::path folder = "/velmora/folder";
  for (const core::Text& p : plates) {
    const std::string name = "x " + u8(core::distinctFileNamePart(p)) + " y";
    EXPECT_EQ((folder / name).lexically_normal().parent_path(), folder);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), std::size(plates));
}
