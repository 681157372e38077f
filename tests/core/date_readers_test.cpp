// Every routine that reads a stored date, held to one table: a text that is no
// dd/mm/yyyy date of years 1 to 9999 (a negative year cut short, zeros, an impossible
// day, a year of one digit) is read by none of them, whatever the others around it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/ansi.h"
#include "core/due_dates.h"
#include "core/text.h"

using core::Date;
using core::Imminence;
using core::Text;

namespace {

struct DateCase {
  const char* text;  // ASCII, as the field holds it before its blanks
  std::optional<Date> date;
};

const DateCase kDates[] = {
    {"25/11/-471", std::nullopt},   // a year of -4714 cut to the field's ten characters
    {"25/11/-4714", std::nullopt},  // the same before the cut
    {"00/00/0000", std::nullopt},
    {"31/02/2026", std::nullopt},
    {"1/1/1", std::nullopt},
    {"25/11/+471", std::nullopt},
    {"-5/11/2026", std::nullopt},
    {"25/-1/2026", std::nullopt},
    {"25/11/ 471", std::nullopt},
    {"25/11/0000", std::nullopt},
    {"01/01/1601", Date{1, 1, 1601}},  // the calendar's first and last days
    {"31/12/9999", Date{31, 12, 9999}},
    {"25/11/0471", Date{25, 11, 471}},
    {"1/1/2026", Date{1, 1, 2026}},
};

TEST(DateReaders, ReadOnlyDatesOfYears1To9999) {
  const Date today{25, 11, 2026};
  for (const DateCase& c : kDates) {
    SCOPED_TRACE(c.text);
    const std::string bytes = c.text;
    const Text text = core::fromAnsi(bytes);
    // The text, and the stored bytes padded to a field's width.
    EXPECT_EQ(core::parseDate(text), c.date);
    EXPECT_EQ(core::parseDate(std::string_view(bytes)), c.date);
    EXPECT_EQ(core::IsValidDateText(text), c.date.has_value());
    const std::string stored = bytes + std::string(12, ' ');

    // The due-date lists: a date that is not one is never due, however far back it
    // would lie.
    EXPECT_EQ(core::isDueWithinWeek(text + u"  ", today), c.date && *c.date <= today);
    // The imminent rule cannot say anything of it, whatever the warning days.
    for (const char* warning : {"0", "999999999"}) {
      SCOPED_TRACE(warning);
      const Imminence verdict = core::checkImminent(std::string_view(stored), std::string_view(warning), today);
      if (!c.date) {
        EXPECT_EQ(verdict, Imminence::CannotSay);
      } else {
        EXPECT_NE(verdict, Imminence::CannotSay);
      }
      EXPECT_EQ(core::checkImminent(text, core::fromAnsi(warning), today), verdict);
    }
  }
}

}  // namespace
