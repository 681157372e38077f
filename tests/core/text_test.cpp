// Text and number routines: cutting, testing, rounding, dates and number formats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ansi.h"
#include "core/text.h"

using core::Text;

namespace {
// Converts both sides to UTF-8 so each check compares two plain std::string values, which gtest
// prints as readable text when they differ.
std::string u8(const Text& t) { return core::toUtf8(t); }
}  // namespace

// Positions for MidChars count from 1, and counts past the end are cut short. For example,
// MidChars("01234567890", 8, 3) starts at the eighth character '7' and takes three, giving "789".
// A position of 0 acts as 1, and a position one past the length gives an empty text.
TEST(TextCut, LeftRightMid) {
  // Each row computes its result when the table is built, so a routine that throws fails the whole
  // test before any row is checked.
  struct Case {
    const char* name;
    Text got;
    Text want;
  } cases[] = {
      {"left 0", core::LeftChars(u"abc", 0), u""},
      {"left past length", core::LeftChars(u"abc", 9), u"abc"},
      {"left of empty", core::LeftChars(u"", 3), u""},
      {"left 2", core::LeftChars(u"abc", 2), u"ab"},
      {"right 2 of an amount", core::RightChars(u"12,5", 2), u",5"},
      {"right past length", core::RightChars(u"12,5", 9), u"12,5"},
      {"right 0", core::RightChars(u"12,5", 0), u""},
      {"right of empty", core::RightChars(u"", 2), u""},
      {"mid of a VAT number", core::MidChars(u"01234567890", 8, 3), u"789"},
      {"mid position 0 is 1", core::MidChars(u"abcdef", 0, 2), u"ab"},
      {"mid one past the length", core::MidChars(u"abc", 4, 1), u""},
      {"mid at the last char", core::MidChars(u"abc", 3, 5), u"c"},
      {"mid count past the end", core::MidChars(u"abcdef", 4, 100), u"def"},
      {"mid count 0", core::MidChars(u"abc", 2, 0), u""},
      {"mid far past", core::MidChars(u"abc", 65535, 65535), u""},
  };
  for (const auto& c : cases) {
    // Labels any failure with the row's name, because the loop itself gives no other sign of which
    // row failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(u8(c.got), u8(c.want));
  }
}

TEST(TextTests, IsAllDigits) {
  // An empty text counts as all digits, since it holds no character that is not one.
  EXPECT_TRUE(core::IsAllDigits(u""));
  EXPECT_TRUE(core::IsAllDigits(u"0123"));
  EXPECT_FALSE(core::IsAllDigits(u"12 3"));
  EXPECT_FALSE(core::IsAllDigits(u"-12"));
  EXPECT_FALSE(core::IsAllDigits(u"1,2"));
  // Only ASCII 0 to 9 count: digits from other scripts, signs, blanks and commas all fail.
  EXPECT_FALSE(core::IsAllDigits(u"\u0661\u0662"));  // Arabic-Indic digits
  EXPECT_FALSE(core::IsAllDigits(u"\uFF11"));        // full-width one
}

TEST(TextTests, TrimRemovesOnlyCharactersUpToBlank) {
  // Every character with a code up to the blank is cut from both ends, control codes included. The
  // blank inside "ab c" stays, because only the ends are trimmed.
  EXPECT_EQ(u8(core::trim(u"\x01\t ab c\x1F \r\n")), "ab c");
  // A text made only of blanks trims down to empty.
  EXPECT_EQ(u8(core::trim(u"   ")), "");
  EXPECT_EQ(u8(core::trim(u"")), "");
  // No-break and ideographic spaces are not trimmed.
  EXPECT_EQ(core::trim(u"\u00A0x\u3000"), u"\u00A0x\u3000");
  // Characters above the blank, such as punctuation, are never removed, even at the ends.
  EXPECT_EQ(core::trim(u"!x!"), u"!x!");
}

TEST(TextTests, CaseFoldingTouchesOnlyAtoZ) {
  // Only ASCII letters change case: accented letters, the sharp s and digits pass through
  // unchanged in both directions.
  EXPECT_EQ(core::upperAZ(u"abz àèé ß1"), u"ABZ àèé ß1");
  EXPECT_EQ(core::lowerAZ(u"ABZ ÀÈÉ"), u"abz ÀÈÉ");
}

// Each want is the exact double the routine must return, since EXPECT_EQ compares doubles with no
// tolerance.
TEST(TextRound, RoundToDecimals) {
  struct Case {
    double value;
    int decimals;
    double want;
  } cases[] = {
      {2.5, 0, 3},       {0.5, 0, 1},         {12.34567, 4, 12.3457}, {7, 4, 7},
      {0.125, 2, 0.13},  {1.005, 2, 1.0},     {2.4, 0, 2},            {12.345, 4, 12.345},
      {1.99999, 4, 2.0}, {0.00001, 4, 0.0},   {123.456, -1, 123.0},   {-2.4, 0, -1},
      {-2.6, 0, -2},     {-2.7, 0, -2},  // negatives keep the formula: the sums that rely on it
  };
  for (const auto& c : cases) {
    // The trace shows the value and the decimals, since several rows share a want.
    SCOPED_TRACE(std::to_string(c.value) + " @" + std::to_string(c.decimals));
    EXPECT_EQ(core::RoundToDecimals(c.value, c.decimals), c.want);
  }
}

// A valid text is day/month/year with slashes, a day and month of one or two digits, and exactly
// four year digits from 0001 upward. Leap years follow the Gregorian rule, so 29/02 holds in 2000
// and 2024 but not in 1900 or 2023. Leading blanks, extra fields and letters are all refused.
TEST(TextDates, IsValidDateText) {
  struct Case {
    const char16_t* text;
    bool valid;
  } cases[] = {
      {u"", false},           {u"abc", false},        {u"31/04/2023", false}, {u"29/02/2023", false},
      {u"29/02/2024", true},  {u"29/02/1900", false}, {u"29/02/2000", true},  {u"01/01/2024", true},
      {u"31/12/9999", true},  {u"00/01/2024", false}, {u"01/13/2024", false}, {u"01-01-2024", false},
      {u"01/01/24", false},   {u"01/01", false},      {u"1/2/2024", true},    {u"01/01/2024/", false},
      {u"001/01/2024", false}, {u" 01/01/2024", false}, {u"0a/01/2024", false}, {u"01/01/0000", false},
      {u"31/12/2023", true},   {u"01/1/20245", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.text));
    EXPECT_EQ(core::IsValidDateText(c.text), c.valid);
  }
}

TEST(TextDates, FormatAlwaysDdMmYyyyWithSlash) {
  // Day and month are padded to two digits and the year to four, so year 999 prints as 0999.
  EXPECT_EQ(u8(core::formatDate({1, 2, 2024})), "01/02/2024");
  EXPECT_EQ(u8(core::formatDate({31, 12, 999})), "31/12/0999");
  const auto parsed = core::parseDate(u"5/3/2024");
  // Stops the test before dereferencing an empty optional if the one-digit text were refused.
  ASSERT_TRUE(parsed);
  EXPECT_EQ(u8(core::formatDate(*parsed)), "05/03/2024");
}

// The serial counts days, with 1/1/1 as day 0. From 28/02/2024 to 01/03/2024 it passes over the
// 29th, so the difference is 2.
TEST(TextDates, SerialCountsDays) {
  const core::Date a{28, 2, 2024}, b{1, 3, 2024};
  EXPECT_EQ(b.serial() - a.serial(), 2);  // leap year
  EXPECT_EQ(core::Date({1, 1, 2024}).serial() - core::Date({31, 12, 2023}).serial(), 1);
  // fromSerial must invert serial at both ends of the range and on a leap day.
  for (const core::Date d : {core::Date{1, 1, 1}, core::Date{29, 2, 2000}, core::Date{31, 12, 9999}}) {
    EXPECT_EQ(core::Date::fromSerial(d.serial()), d);
  }
  EXPECT_EQ(core::Date({1, 1, 1}).serial(), 0);
}

// Dates compare in calendar order, not field by field: 31/03 sorts before 01/04 although its day
// is larger. The operator <=> gives a strong ordering.
TEST(TextDates, DatesCompareInCalendarOrder) {
  EXPECT_LT(core::Date({31, 3, 2024}), core::Date({1, 4, 2024}));
  EXPECT_LT(core::Date({31, 12, 2023}), core::Date({1, 1, 2024}));
  EXPECT_LT(core::Date({4, 3, 2024}), core::Date({5, 3, 2024}));
  EXPECT_EQ(core::Date({5, 3, 2024}) <=> core::Date({5, 3, 2024}), std::strong_ordering::equal);
}

// sameDayIn keeps the day and cuts it to the target month's last day. For example, 31/01/2027
// moved to February 2027 gives 28/02/2027, while 30/04 moved to May keeps the 30.
TEST(TextDates, SameDayInAnotherMonthStopsAtItsLastDay) {
  struct Case {
    core::Date from;
    int month, year;
    core::Date to;
  } cases[] = {
      {{12, 12, 2026}, 2, 2027, {12, 2, 2027}},
      {{31, 1, 2027}, 2, 2027, {28, 2, 2027}},
      {{31, 1, 2028}, 2, 2028, {29, 2, 2028}},  // leap year
      {{29, 2, 2028}, 2, 2029, {28, 2, 2029}},
      {{31, 1, 1900}, 2, 1900, {28, 2, 1900}},  // a century, not a leap year
      {{31, 1, 2000}, 2, 2000, {29, 2, 2000}},  // every 400 years, a leap year
      {{31, 3, 2024}, 4, 2024, {30, 4, 2024}},
      {{30, 4, 2024}, 5, 2024, {30, 5, 2024}},  // a longer month keeps the day
      {{31, 12, 9999}, 11, 9999, {30, 11, 9999}},
      {{1, 1, 1601}, 12, 1601, {1, 12, 1601}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(u8(core::formatDate(c.from)) + " to " + std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(core::sameDayIn(c.from, c.month, c.year), c.to);
  }
}

// General format uses a comma as decimal separator and at most 15 significant digits, and drops
// trailing zeros. Integers below 1e15 print in full, and 1e15 and above switch to E notation.
// Small values print plainly down to 0,00001 and switch to E at 1E-6. Rounding to 15 digits turns
// 0.1+0.2 into "0,3" and 0.9999999999999999 into "1".
TEST(TextNumbers, GeneralFormat) {
  struct Case {
    double value;
    const char* want;
  } cases[] = {
      {0, "0"},
      {12, "12"},
      {12.5, "12,5"},
      {-2.5, "-2,5"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {123456.7, "123456,7"},
      {1e14, "100000000000000"},
      {999999999999999, "999999999999999"},
      {1e15, "1E15"},
      {1.5e20, "1,5E20"},
      {0.00001, "0,00001"},
      {0.000123, "0,000123"},
      {0.000001, "1E-6"},
      {1.25e-7, "1,25E-7"},
      {0.9999999999999999, "1"},
      {1234.5678, "1234,5678"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(u8(core::formatGeneral(c.value)), c.want);
  }
}

// The comma is the only decimal separator: a dot or an inner blank refuses the text. At most one
// comma is allowed, and it needs a digit on one side. A + or - sign and an E exponent followed by
// digits are taken, and blanks at the ends are ignored.
TEST(TextNumbers, ParseDecimal) {
  struct Case {
    const char16_t* text;
    std::optional<double> want;
  } cases[] = {
      {u"1,5", 1.5},    {u",5", 0.5},         {u"5,", 5.0},       {u"-3", -3.0},   {u" 7 ", 7.0},
      {u"1.5", {}},     {u"1.000", {}},       {u"1 5", {}},       {u",", {}},      {u",,", {}},
      {u"1,2,3", {}},   {u"", {}},            {u"abc", {}},       {u"1E3", 1000.0}, {u"1E", {}},
      {u"+2", 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.text));
    // Each row is also checked on its byte form through toAnsi, so both overloads must agree.
    EXPECT_EQ(core::parseDecimal(c.text), c.want);
    // The stored bytes of the same text read the same.
    EXPECT_EQ(core::parseDecimal(core::toAnsi(c.text)), c.want);
  }
  // A byte past ASCII is no part of a number, and a long text of digits still is one.
  EXPECT_EQ(core::parseDecimal("12\xE0"), std::nullopt);
  // A non-ASCII byte refuses the number, while tabs and blanks at the ends are trimmed.
  EXPECT_EQ(core::parseDecimal(" \t12,5\x20"), 12.5);
  // There is no length limit on the digits: 400 zeros and then a 1 still read as 1.
  EXPECT_EQ(core::parseDecimal(core::Text(400, u'0') + u"1"), 1.0);
}

// parseDate on stored bytes must give the same result as parseDate on the text those bytes convert
// to, refused dates included, where both sides are empty.
TEST(TextDates, StoredBytesReadAsTheText) {
  for (const char* text : {"12/03/2024", "1/3/2024", "31/02/2024", "12/03/24", " 12/03/2024", "12-03-2024", "",
                           "\xB1" "2/03/2024"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(core::parseDate(std::string_view(text)), core::parseDate(core::fromAnsi(text)));
  }
  // The expected Date is wrapped in parentheses so the commas of its braces do not split the
  // macro's arguments.
  EXPECT_EQ(core::parseDate(std::string_view("05/03/2024")), (core::Date{5, 3, 2024}));
}

// An amount is parsed as parseDecimal reads it and rounded to four decimals. It then shows at
// least two and at most four decimals, so "1,23456" becomes "1,2346", "12,345" keeps its three,
// and "12" becomes "12,00". Leading zeros drop. Any text that does not parse, a dot included,
// gives "0,00". A value that rounds to zero loses its sign.
TEST(TextNumbers, AmountNormaliser) {
  struct Case {
    const char16_t* text;
    const char* want;
  } cases[] = {
      {u"", "0,00"},
      {u"   ", "0,00"},
      {u"12", "12,00"},
      {u"12,5", "12,50"},
      {u"12,345", "12,345"},
      {u"1,23456", "1,2346"},
      {u"0012", "12,00"},
      {u"0,00001", "0,00"},
      {u"abc", "0,00"},
      {u",,", "0,00"},
      {u"7", "7,00"},
      {u"7,1", "7,10"},
      {u"1,99999", "2,00"},
      {u"123456789012345", "123456789012345,00"},
      {u"1.000", "0,00"},
      {u" 5 ", "5,00"},
      {u"0", "0,00"},
      {u"0,5", "0,50"},
      {u"3,10", "3,10"},
      // A negative amount is the mirror image of its absolute value.
      {u"-7", "-7,00"},
      {u"-12,5", "-12,50"},
      {u"-12,345", "-12,345"},
      {u"-1,23456", "-1,2346"},
      {u"-1,99999", "-2,00"},
      {u"-0,00005", "-0,0001"},
      {u" -5 ", "-5,00"},
      {u"-123456789012345", "-123456789012345,00"},
      // Nothing left after rounding is no negative amount.
      {u"-0", "0,00"},
      {u"-0,00001", "0,00"},
      {u"-", "0,00"},
      {u"--7", "0,00"},
      {u"- 7", "0,00"},
      {u"+7", "7,00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(u8(c.text));
    EXPECT_EQ(u8(core::normaliseAmount(c.text)), c.want);
  }
}

TEST(TextUtf, RoundTrip) {
  // The text mixes accented Latin letters, the euro sign and a character outside the Basic
  // Multilingual Plane, so the round trip must carry a surrogate pair through UTF-8.
  const Text t = u"Sì à € \U0001F600 z";
  EXPECT_EQ(core::fromUtf8(core::toUtf8(t)), t);
}
