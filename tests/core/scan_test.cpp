// The block-reading scan: every whole record once, in order, across block boundaries.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/archive.h"
#include "core/part_threads.h"
#include "core/record.h"

namespace {

constexpr std::array<core::FieldDef, 1> kBigField{{{"Testo", 200}}};

std::string writeFile(const std::string& name, std::size_t recordSize, std::size_t records, std::size_t tail) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::size_t n = 0; n < records; ++n) {
    std::string rec(recordSize, '\0');
    rec[0] = static_cast<char>(n);  // first byte tells the record apart
    out.write(rec.data(), static_cast<std::streamsize>(rec.size()));
  }
  out.write(std::string(tail, 'x').data(), static_cast<std::streamsize>(tail));
  return path;
}

TEST(ForEachRecord, VisitsEveryWholeRecordInOrderAcrossBlocks) {
  std::array<core::FieldDef, 200> fields{};
  // 51,200-byte records: a block holds only five, so 13 records cross two block boundaries.
  for (auto& f : fields) f = {"F", 255};
  core::RecordLayout layout(fields);
  const std::string path = writeFile("velmora-scan-test.pro", layout.size(), 13, 700);
  core::Archive archive(path, layout.size());
  core::RecordBuffer buffer(layout);
  std::vector<std::size_t> seen;
  core::forEachRecord(archive, buffer, [&](const core::RecordBuffer& r, std::size_t index) {
    EXPECT_EQ(r.data()[0], static_cast<std::uint8_t>(index));
    seen.push_back(index);
    return true;
  });
  ASSERT_EQ(seen.size(), 13u);  // the partial tail is not a record
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i);
  std::remove(path.c_str());
}

TEST(ForEachRecord, StopsWhenTheVisitSaysSoAndOnAnEmptyArchiveVisitsNothing) {
  core::RecordLayout layout(kBigField);
  const std::string path = writeFile("velmora-scan-stop.pro", layout.size(), 10, 0);
  {
    core::Archive archive(path, layout.size());
    core::RecordBuffer buffer(layout);
    int visits = 0;
    core::forEachRecord(archive, buffer, [&](const core::RecordBuffer&, std::size_t index) {
      ++visits;
      return index < 3;
    });
    EXPECT_EQ(visits, 4);
  }
  const std::string empty = writeFile("velmora-scan-empty.pro", layout.size(), 0, 0);
  core::Archive archive(empty, layout.size());
  core::RecordBuffer buffer(layout);
  int visits = 0;
  core::forEachRecord(archive, buffer, [&](const core::RecordBuffer&, std::size_t) { return ++visits, true; });
  EXPECT_EQ(visits, 0);
  std::remove(path.c_str());
  std::remove(empty.c_str());
}

// A long scan is cut into parts that cover every record once, in file order: a thread
// for every 10,000 records, never more than run side by side, and several parts for each
// of them, so that a thread that starts late leaves its later parts to the others.
TEST(CutScan, CoversEveryRecordOnceInOrderWithAThreadForEveryTenThousand) {
  const std::size_t most = core::threadsAtMost();
  ASSERT_GE(most, 1u);
  ASSERT_LE(most, 8u);
  for (std::size_t count : {0u, 1u, 9999u, 19999u, 20000u, 30001u, 79999u, 100000u, 1000003u}) {
    SCOPED_TRACE(count);
    const core::ScanCut cut = core::cutScan(count);
    const std::size_t threads = std::clamp<std::size_t>(count / 10000, 1, most);
    EXPECT_EQ(cut.threads, threads);
    EXPECT_EQ(core::scanThreads(count), threads);
    EXPECT_EQ(cut.parts.size(), threads == 1 ? 1u : 4 * threads);
    std::size_t next = 0;
    for (const core::ScanPart& part : cut.parts) {
      EXPECT_EQ(part.first, next);
      EXPECT_LE(part.first, part.end);
      if (count >= cut.parts.size()) {
        EXPECT_GT(part.end, part.first);
      }
      next = part.end;
    }
    EXPECT_EQ(next, count);
  }
}

}  // namespace
