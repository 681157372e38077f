// The program's month calendar: the days it offers, the keys that move its day, paging,
// and typing that moves nothing.
#include <QCalendarWidget>
#include <QWidget>

#include "core/clock.h"
#include "platform/calendar.h"
#include "support/calendar_pages.h"
#include "support/helpers.h"

namespace {

using platform::CalendarPaging;

struct Calendar {
  QWidget window;
  QCalendarWidget* calendar;
  explicit Calendar(CalendarPaging paging = CalendarPaging::LeavesDay)
      : calendar(platform::monthCalendar(&window, "calProva", QRect(0, 0, 260, 220), platform::CalendarGrid::Hidden,
                                         paging)) {
    window.resize(260, 220);
    activate(&window);
    calendar->setFocus();
  }
  // Where the keys go: the part of the calendar that has the focus.
  QWidget* keys() const { return QApplication::focusWidget(); }
  void choose(const QDate& d) const { calendar->setSelectedDate(d); }
};

TEST(MonthCalendar, OffersTheDaysOfYears1601To9999AndStartsToday) {
  core::PinnedClock pin(core::Date{14, 3, 2024});
  Calendar c;
  EXPECT_EQ(c.calendar->objectName(), "calProva");
  EXPECT_EQ(c.calendar->selectedDate(), QDate(2024, 3, 14));
  EXPECT_EQ(c.calendar->minimumDate(), QDate(1601, 1, 1));
  EXPECT_EQ(c.calendar->maximumDate(), QDate(9999, 12, 31));
  EXPECT_FALSE(c.calendar->isDateEditEnabled());
  EXPECT_EQ(c.calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
  EXPECT_FALSE(c.calendar->isGridVisible());
  EXPECT_EQ(c.calendar->locale().language(), QLocale::Italian);
  QWidget other;
  EXPECT_TRUE(platform::monthCalendar(&other, "calGriglia", QRect(), platform::CalendarGrid::Shown)->isGridVisible());

  // A day asked for beyond either end lands on that end.
  c.choose(QDate(-4714, 11, 25));
  EXPECT_EQ(c.calendar->selectedDate(), QDate(1601, 1, 1));
  c.choose(QDate(10000, 1, 1));
  EXPECT_EQ(c.calendar->selectedDate(), QDate(9999, 12, 31));
}

TEST(MonthCalendar, TheKeysOfAMonthCalendarMoveTheDayUpToItsEnds) {
  struct Case {
    QDate from;
    Qt::Key key;
    QDate to;
  } cases[] = {
      {QDate(2024, 3, 14), Qt::Key_Right, QDate(2024, 3, 15)},
      {QDate(2024, 3, 14), Qt::Key_Left, QDate(2024, 3, 13)},
      {QDate(2024, 3, 14), Qt::Key_Down, QDate(2024, 3, 21)},
      {QDate(2024, 3, 14), Qt::Key_Up, QDate(2024, 3, 7)},
      {QDate(2024, 1, 31), Qt::Key_PageDown, QDate(2024, 2, 29)},
      {QDate(2024, 3, 14), Qt::Key_PageUp, QDate(2024, 2, 14)},
      {QDate(2024, 3, 14), Qt::Key_Home, QDate(2024, 3, 1)},
      {QDate(2024, 3, 14), Qt::Key_End, QDate(2024, 3, 31)},
      // Neither end can be passed.
      {QDate(1601, 1, 1), Qt::Key_Left, QDate(1601, 1, 1)},
      {QDate(1601, 1, 1), Qt::Key_Up, QDate(1601, 1, 1)},
      {QDate(1601, 1, 1), Qt::Key_PageUp, QDate(1601, 1, 1)},
      {QDate(1601, 1, 1), Qt::Key_Home, QDate(1601, 1, 1)},
      {QDate(9999, 12, 31), Qt::Key_Right, QDate(9999, 12, 31)},
      {QDate(9999, 12, 31), Qt::Key_Down, QDate(9999, 12, 31)},
      {QDate(9999, 12, 31), Qt::Key_PageDown, QDate(9999, 12, 31)},
      {QDate(9999, 12, 31), Qt::Key_End, QDate(9999, 12, 31)},
  };
  // A key moves the day the same whatever paging does with it.
  for (const CalendarPaging paging : {CalendarPaging::LeavesDay, CalendarPaging::CarriesDay}) {
    SCOPED_TRACE(paging == CalendarPaging::LeavesDay ? "leaves its day" : "carries its day");
    Calendar c(paging);
    ASSERT_TRUE(c.calendar->isAncestorOf(c.keys()));
    for (const Case& k : cases) {
      SCOPED_TRACE(k.from.toString(Qt::ISODate).toStdString() + " key " + std::to_string(k.key));
      c.choose(k.from);
      pressKey(c.keys(), k.key);
      EXPECT_EQ(c.calendar->selectedDate(), k.to);
      EXPECT_EQ(platform::chosenDay(*c.calendar), (core::Date{k.to.day(), k.to.month(), k.to.year()}));
      EXPECT_EQ(QDate(c.calendar->yearShown(), c.calendar->monthShown(), 1), QDate(k.to.year(), k.to.month(), 1));
    }
  }
}

// Paging by the navigation bar: a calendar that carries its day moves it to the same day
// of the month shown (its last day where the month is shorter), never past its ends; one
// that leaves it keeps the day it had, off the page.
TEST(MonthCalendar, PagingCarriesTheDayOnlyWhereAsked) {
  struct Case {
    QDate from;
    PageTurn turn;
    int value;  // the month or the year chosen
    QDate carried;
  } cases[] = {
      {QDate(2026, 12, 12), PageTurn::NextArrow, 0, QDate(2027, 1, 12)},
      {QDate(2027, 1, 31), PageTurn::NextArrow, 0, QDate(2027, 2, 28)},
      {QDate(2024, 3, 31), PageTurn::PreviousArrow, 0, QDate(2024, 2, 29)},
      {QDate(2027, 1, 12), PageTurn::PreviousArrow, 0, QDate(2026, 12, 12)},
      {QDate(2027, 1, 31), PageTurn::MonthMenu, 4, QDate(2027, 4, 30)},
      {QDate(2027, 3, 31), PageTurn::MonthMenu, 2, QDate(2027, 2, 28)},
      {QDate(2026, 12, 12), PageTurn::YearBox, 2030, QDate(2030, 12, 12)},
      {QDate(2028, 2, 29), PageTurn::YearBox, 2029, QDate(2029, 2, 28)},
      {QDate(2026, 6, 15), PageTurn::YearBox, 1601, QDate(1601, 6, 15)},
      {QDate(2026, 6, 15), PageTurn::YearBox, 9999, QDate(9999, 6, 15)},
      // Neither end is passed: the page and the day stay.
      {QDate(1601, 1, 20), PageTurn::PreviousArrow, 0, QDate(1601, 1, 20)},
      {QDate(9999, 12, 20), PageTurn::NextArrow, 0, QDate(9999, 12, 20)},
  };
  for (const CalendarPaging paging : {CalendarPaging::LeavesDay, CalendarPaging::CarriesDay}) {
    const bool carries = paging == CalendarPaging::CarriesDay;
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(carries ? "carries: " : "leaves: ") + k.from.toString(Qt::ISODate).toStdString() +
                   ", " + pageTurnName(k.turn) + " " + std::to_string(k.value));
      Calendar c(paging);
      c.choose(k.from);
      turnPage(c.calendar, k.turn, k.value);
      EXPECT_EQ(QDate(c.calendar->yearShown(), c.calendar->monthShown(), 1),
                QDate(k.carried.year(), k.carried.month(), 1));
      const QDate day = carries ? k.carried : k.from;
      EXPECT_EQ(c.calendar->selectedDate(), day);
      EXPECT_EQ(platform::chosenDay(*c.calendar), (core::Date{day.day(), day.month(), day.year()}));
    }
  }
}

TEST(MonthCalendar, TypingNeverChangesTheDay) {
  Calendar c;
  // Qt's own date editor would read these as dates (or as none at all); Enter would take
  // what it read.
  for (const char* typed : {"18:00", "8:00", "12/12/2026", "21122026", "-4714", "00/00/0000", "abc", " "}) {
    SCOPED_TRACE(typed);
    c.choose(QDate(2024, 3, 14));
    QTest::keyClicks(c.keys(), QString::fromLatin1(typed));
    pressKey(c.keys(), Qt::Key_Return);
    EXPECT_EQ(c.calendar->selectedDate(), QDate(2024, 3, 14));
    EXPECT_EQ(c.calendar->yearShown(), 2024);
    EXPECT_EQ(c.calendar->monthShown(), 3);
  }
}

TEST(MonthCalendar, ChosenDayIsOnlyADayOfTheOfferedYears) {
  Calendar c;
  c.choose(QDate(1601, 1, 1));
  EXPECT_EQ(platform::chosenDay(*c.calendar), (core::Date{1, 1, 1601}));
  c.choose(QDate(9999, 12, 31));
  EXPECT_EQ(platform::chosenDay(*c.calendar), (core::Date{31, 12, 9999}));
  // A calendar whose range was widened past the program's gives no day there.
  for (const QDate& outside : {QDate(-4714, 11, 25), QDate(1600, 12, 31), QDate(1, 1, 1)}) {
    SCOPED_TRACE(outside.toString(Qt::ISODate).toStdString());
    c.calendar->setMinimumDate(outside);
    c.choose(outside);
    ASSERT_EQ(c.calendar->selectedDate(), outside);
    EXPECT_EQ(platform::chosenDay(*c.calendar), std::nullopt);
  }
}

}  // namespace
