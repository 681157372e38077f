// The program's month calendar: the days it offers, the keys that move its day, and
// typing that moves nothing.
#include <QCalendarWidget>
#include <QWidget>

#include "core/clock.h"
#include "platform/calendar.h"
#include "support/helpers.h"

namespace {

struct Calendar {
  QWidget window;
  QCalendarWidget* calendar =
      platform::monthCalendar(&window, "calProva", QRect(0, 0, 260, 220), platform::CalendarGrid::Hidden);
  Calendar() {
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
  Calendar c;
  ASSERT_TRUE(c.calendar->isAncestorOf(c.keys()));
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
  for (const Case& k : cases) {
    SCOPED_TRACE(k.from.toString(Qt::ISODate).toStdString() + " key " + std::to_string(k.key));
    c.choose(k.from);
    pressKey(c.keys(), k.key);
    EXPECT_EQ(c.calendar->selectedDate(), k.to);
    EXPECT_EQ(platform::chosenDay(*c.calendar), (core::Date{k.to.day(), k.to.month(), k.to.year()}));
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
