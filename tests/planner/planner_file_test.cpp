// The planner file byte for byte: its record, its name, and what a load and a save do
// to the file and to the board's one record buffer.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "planner/board_days.h"
#include "planner/planner_file.h"
#include "support/record_bytes.h"

using planner::BookingPlan;
using planner::BookingPlanRecord;

namespace {

// Copies each code unit of the view into a std::string, narrowing it to char, so plain ASCII
// expectations can be compared with EXPECT_EQ.
std::string ascii(core::TextView t) { return std::string(t.begin(), t.end()); }

// Each test gets its own temporary folder holding a single file, plan.pln, which the helpers below
// read, overwrite, load and save.
class PlannerFile : public ::testing::Test {
 protected:
  // The path is passed through QFile::encodeName because core::Archive takes a narrow std::string
  // path in the local 8-bit encoding.
  std::string path() const { return QFile::encodeName(dir.filePath("plan.pln")).toStdString(); }
  QByteArray bytes() const {
    QFile f(dir.filePath("plan.pln"));
    // A file that cannot be opened reads as an empty array, so a missing file and an empty file
    // look the same here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void write(const QByteArray& b) const {
    QFile f(dir.filePath("plan.pln"));
    // Truncate matters: without it, a shorter write would leave the old tail in place and the
    // cut-short cases would not be cut.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  }
  // Loads through a fresh open, as the board does.
  bool load(BookingPlan& plan) const {
    // A fresh Archive for each call means every load and save reopens the file, with records sized
    // BookingPlanRecord::kSize.
    core::Archive archive(path(), BookingPlanRecord::kSize);
    return plan.load(archive);
  }
  std::size_t save(BookingPlan& plan) const {
    core::Archive archive(path(), BookingPlanRecord::kSize);
    // Record index 0 is written; the returned count is the number of records written, and the
    // tests expect 1.
    return plan.save(archive, 0);
  }
  QTemporaryDir dir;
};

// Four header fields and 366 day fields, each a length byte followed by its width in bytes:
// Veicolo spans 0..50, Marca starts at 51, Modello at 102, Targa (width 30) at 153, and day 0 at
// 153 + 31 = 184.
TEST(BookingPlanRecordLayout, FieldsAtTheirOffsets) {
  const core::RecordLayout& layout = planner::bookingPlanLayout();
  // 184 + 51 × 366 = 18850, so the last day slot ends exactly at the end of the record.
  EXPECT_EQ(layout.size(), 18850u);
  ASSERT_EQ(layout.fieldCount(), 370u);
  struct Case {
    const char* name;
    std::size_t field, offset, width;
  };
  const Case cases[] = {
      {"Veicolo", 0, 0, 50},         {"Marca", 1, 51, 50},          {"Modello", 2, 102, 50},
      {"Targa", 3, 153, 30},         {"Giorni[0]", 4, 184, 50},     {"Giorni[30]", 34, 1714, 50},
      {"Giorni[31]", 35, 1765, 50},  {"Giorni[59]", 63, 3193, 50},  {"Giorni[60]", 64, 3244, 50},
      {"Giorni[90]", 94, 4774, 50},  {"Giorni[335]", 339, 17269, 50}, {"Giorni[365]", 369, 18799, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layout.field(c.field).name, c.name);
    EXPECT_EQ(layout.offset(c.field), c.offset);
    EXPECT_EQ(layout.field(c.field).width, c.width);
    // indexOf must be the inverse of field(i).name, so a lookup by name reaches the same slot as a
    // lookup by index.
    EXPECT_EQ(layout.indexOf(c.name), c.field);
  }
  // Day index i lies at 184 + 51 i, the first of each month as the file has it.
  const std::size_t firsts[] = {184, 1765, 3244, 4825, 6355, 7936, 9466, 11047, 12628, 14158, 15739, 17269};
  // Day 59 is 29 February in every year, so March 1st is always index 60 at 184 + 51 × 60 = 3244,
  // whether or not the year is a leap year.
  for (const planner::BoardDay& d : planner::boardDays()) {
    EXPECT_EQ(layout.offset(BookingPlanRecord::dayField(static_cast<std::size_t>(d.index))),
              184u + 51u * static_cast<std::size_t>(d.index));
    if (d.day == 1) {
      EXPECT_EQ(184u + 51u * static_cast<std::size_t>(d.index), firsts[d.month - 1]) << d.key;
    }
  }
}

// Plate and year are trimmed of surrounding blanks, and any character that could leave the folder
// or break a file name becomes %XX. '%' itself becomes %25, so an escaped plate cannot produce the
// same name as another plate typed literally.
TEST(PlannerFileName, PlateAndYearKeptApartInOneFolder) {
  struct Case {
    const char16_t* plate;
    const char16_t* year;
    const char* name;
  };
  const Case cases[] = {
      {u"AB123CD", u"2024", "Prenotazioni veicolo targa AB123CD anno 2024.pln"},
      {u"  AB123CD ", u" 2024 ", "Prenotazioni veicolo targa AB123CD anno 2024.pln"},
      {u"ZA 987 KK", u"2025", "Prenotazioni veicolo targa ZA 987 KK anno 2025.pln"},
      {u"X\\..\\..\\Y", u"2024", "Prenotazioni veicolo targa X%5C..%5C..%5CY anno 2024.pln"},
      {u"AB\\12", u"2024", "Prenotazioni veicolo targa AB%5C12 anno 2024.pln"},
      {u"AB/12", u"2024", "Prenotazioni veicolo targa AB%2F12 anno 2024.pln"},
      {u"AB_12", u"2024", "Prenotazioni veicolo targa AB_12 anno 2024.pln"},
      {u"AB%12", u"2024", "Prenotazioni veicolo targa AB%2512 anno 2024.pln"},
      {u"../../etc", u"2024", "Prenotazioni veicolo targa ..%2F..%2Fetc anno 2024.pln"},
      {u"A:B*C?D\"E<F>G|H", u"2024", "Prenotazioni veicolo targa A%3AB%2AC%3FD%22E%3CF%3EG%7CH anno 2024.pln"},
      {u"AB\u0001CD", u"2024", "Prenotazioni veicolo targa AB%01CD anno 2024.pln"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ascii(planner::plannerFileName(c.plate, c.year)), c.name);
  }
}

// setHeader and setDayText trim their texts, cut them to the field width and store them in
// Windows-1252. Each field's length byte is then rewritten, while the bytes past the new length
// are left untouched.
TEST_F(PlannerFile, SaveWritesTheRecordAsBuiltByHand) {
  // The buffer first holds a stored record whose texts are longer than the new ones:
  // the bytes past each new length stay as they were.
  write(handBuiltRecord(18850, {{0, "Autovettura station wagon"},
                                {51, "Volkswagen"},
                                {184, "Bianchi Mario 333 1234567"},
                                {3193, "Verdi"},
                                {18799, "Neri Luca"}}));
  BookingPlan plan;
  // Loading first fills the record buffer with the longer old texts, which is what makes the
  // leftover-byte check below meaningful.
  ASSERT_TRUE(load(plan));

  plan.setHeader(u" Autovettura ", u"Fiat", u"Panda", u"AB123CD");
  plan.setDayText(0, u"Rossi");
  plan.setDayText(59, u"  Leap day customer  ");
  plan.setDayText(365, u"Capodanno \u00E8");                  // è in Windows-1252
  plan.setDayText(100, core::Text(60, u'x'));                // 60 characters into 50
  plan.setDayText(200, u"");
  // A single record is written even though only some of the fields changed.
  EXPECT_EQ(save(plan), 1u);

  QByteArray expected = handBuiltRecord(18850, {{0, "Autovettura station wagon"},
                                                {51, "Volkswagen"},
                                                {184, "Bianchi Mario 333 1234567"},
                                                {3193, "Verdi"},
                                                {18799, "Neri Luca"}});
  // Builds the expected field as the length byte at the field's offset, followed by the text
  // bytes; every byte beyond those is left as it was.
  auto put = [&expected](int offset, const QByteArray& b) {
    expected[offset] = char(b.size());
    expected.replace(offset + 1, b.size(), b);
  };
  put(0, "Autovettura");                           // ".. station wagon" stays past the length
  put(51, "Fiat");
  put(102, "Panda");
  put(153, "AB123CD");
  put(184, "Rossi");
  put(3193, "Leap day customer");                  // 29 February, slot 59
  put(18799, "Capodanno \xE8");                    // 31 December, slot 365
  put(184 + 51 * 100, QByteArray(50, 'x'));
  // An empty text stores length 0 and nothing else.
  put(184 + 51 * 200, "");
  const QByteArray stored = bytes();
  ASSERT_EQ(stored.size(), 18850);
  EXPECT_EQ(stored, expected);
  // "Autovettura" fills bytes 1..11, so bytes 12..25 still hold the tail of the old 25-character
  // "Autovettura station wagon".
  EXPECT_EQ(stored.mid(1 + 11, 14), " station wagon");
  EXPECT_EQ(storedField(stored, 18799), "Capodanno \xE8");
}

// On load, blanks, tabs and carriage returns around a text are trimmed, and a field holding only
// blanks reads as free.
TEST_F(PlannerFile, LoadReadsTrimmedTextsAndBlanksAsFree) {
  // 1714 is 184 + 51 × 30, which is day 30, 31 January.
  write(handBuiltRecord(18850, {{184, "  Rossi  "}, {3193, "     "}, {18799, "\tNeri\r"}, {1714, "Gennaio 31"}}));
  BookingPlan plan;
  ASSERT_TRUE(load(plan));
  EXPECT_EQ(ascii(plan.dayText(0)), "Rossi");
  EXPECT_EQ(ascii(plan.dayText(59)), "");
  EXPECT_EQ(ascii(plan.dayText(365)), "Neri");
  EXPECT_EQ(ascii(plan.dayText(30)), "Gennaio 31");
  EXPECT_FALSE(planner::isBooked(plan.dayText(59)));
}

// Only the days whose 51 bytes lie wholly inside a short file are read. Every other day reads as
// free, and a later save still writes the full 18850-byte record.
TEST_F(PlannerFile, AFileCutShortLoadsTheDaysItHoldsWholeAndTheSaveWritesTheWholeRecord) {
  // Days 0..9 booked, then day 10 ("cut") and day 365 whose bytes the cut file lacks.
  QByteArray whole = handBuiltRecord(18850, {{0, "Furgone"}, {184 + 51 * 10, "cut"}, {18799, "Neri"}});
  for (int d = 0; d < 10; ++d) {
    const QByteArray text = "Cliente " + QByteArray::number(d);
    whole[184 + 51 * d] = char(text.size());
    whole.replace(184 + 51 * d + 1, text.size(), text);
  }
  // The cut points: 694 is where day 10's length byte starts, so 697 cuts inside its text and 695
  // keeps only its length byte. With 18849 bytes, day 10 is whole, but day 365 (18799..18849)
  // lacks its last byte.
  const struct {
    const char* name;
    int size;
    bool loads;
    int days;  // the first `days` days read back booked
  } cases[] = {
      {"empty", 0, false, 0},
      {"one byte", 1, true, 0},
      {"cut inside the header", 100, true, 0},
      {"cut inside the 11th day", 184 + 51 * 10 + 3, true, 10},
      {"the 11th day's length byte alone", 184 + 51 * 10 + 1, true, 10},
      {"one byte short", 18849, true, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(whole.left(c.size));
    BookingPlan plan;
    // This text was never in the file; it shows whether a load clears the buffer or leaves it
    // alone.
    plan.setDayText(20, u"left from another board");
    // Only the empty file fails to load; any file of at least one byte counts as loaded, even when
    // no day lies inside it.
    EXPECT_EQ(load(plan), c.loads);
    for (int d = 0; d < 10; ++d)
      EXPECT_EQ(ascii(plan.dayText(std::size_t(d))), d < c.days ? "Cliente " + std::to_string(d) : "") << d;
    EXPECT_EQ(ascii(plan.dayText(10)), c.days > 10 ? "cut" : "");
    // Day 365 is never wholly present in any of these cuts, so its "Neri" is never read.
    EXPECT_EQ(ascii(plan.dayText(365)), "");
    // A loaded file frees what it does not hold; an empty one leaves the buffer alone.
    EXPECT_EQ(ascii(plan.dayText(20)), c.loads ? "" : "left from another board");

    plan.setDayText(364, u"Rossi");
    EXPECT_EQ(save(plan), 1u);
    const QByteArray stored = bytes();
    ASSERT_EQ(stored.size(), 18850);
    for (int d = 0; d < c.days && d < 10; ++d)
      EXPECT_EQ(storedField(stored, 184 + 51 * d), "Cliente " + QByteArray::number(d));
    // 18748 is 184 + 51 × 364, which is day 364, 30 December.
    EXPECT_EQ(storedField(stored, 18748), "Rossi");
    // Day 365 is saved empty because the load freed it; the "Neri" in the uncut original does not
    // come back.
    EXPECT_EQ(storedField(stored, 18799), "");
  }
}

// The file holds two records and 4 stray bytes; load and save both touch only bytes 0..18849.
TEST_F(PlannerFile, OnlyRecordZeroIsReadAndWritten) {
  const QByteArray second = handBuiltRecord(18850, {{184, "secondo record"}});
  write(handBuiltRecord(18850, {{184, "primo"}}) + second + QByteArray("coda", 4));
  BookingPlan plan;
  ASSERT_TRUE(load(plan));
  EXPECT_EQ(ascii(plan.dayText(0)), "primo");
  plan.setDayText(0, u"nuovo");
  save(plan);
  const QByteArray stored = bytes();
  // 2 × 18850 + 4 = 37704: the save neither truncates the file nor extends it.
  ASSERT_EQ(stored.size(), 2 * 18850 + 4);
  EXPECT_EQ(storedField(stored, 184), "nuovo");
  EXPECT_EQ(stored.mid(18850), second + QByteArray("coda", 4));
}

TEST_F(PlannerFile, AMissingFileIsCreatedEmptyAndAnExistingOneNeverTruncated) {
  {
    BookingPlan plan;
    // A missing file fails to load, yet opening the archive has already created it, with a size of
    // 0.
    EXPECT_FALSE(load(plan));
  }
  EXPECT_TRUE(QFile::exists(dir.filePath("plan.pln")));
  EXPECT_EQ(bytes().size(), 0);
  write(QByteArray(100, 'a'));
  BookingPlan plan;
  load(plan);
  // A load opens an existing file without truncating it, even when its 100 bytes are shorter than
  // one record.
  EXPECT_EQ(bytes(), QByteArray(100, 'a'));
}

}  // namespace
