#pragma once
// Pages a month calendar the ways a user does on its navigation bar: an arrow, the
// month menu, the year box.
#include <QAction>
#include <QCalendarWidget>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include "support/helpers.h"

enum class PageTurn { PreviousArrow, NextArrow, MonthMenu, YearBox };

inline const char* pageTurnName(PageTurn turn) {
  switch (turn) {
    case PageTurn::PreviousArrow: return "previous month arrow";
    case PageTurn::NextArrow: return "next month arrow";
    case PageTurn::MonthMenu: return "month menu";
    case PageTurn::YearBox: return "year box";
  }
  return "";
}

// `value` is the month (1..12) for the month menu, the year for the year box; the arrows
// ignore it. The calendar must be on a shown window.
inline void turnPage(QCalendarWidget* calendar, PageTurn turn, int value = 0) {
  switch (turn) {
    case PageTurn::PreviousArrow:
      click(find<QToolButton>(calendar, "qt_calendar_prevmonth"));
      return;
    case PageTurn::NextArrow:
      click(find<QToolButton>(calendar, "qt_calendar_nextmonth"));
      return;
    case PageTurn::MonthMenu: {
      auto* button = find<QToolButton>(calendar, "qt_calendar_monthbutton");
      ASSERT_NE(button, nullptr);
      ASSERT_NE(button->menu(), nullptr);
      for (QAction* month : button->menu()->actions())
        if (month->data().toInt() == value) {
          ASSERT_TRUE(month->isEnabled());
          month->trigger();
          return;
        }
      FAIL() << "no month " << value << " in the month menu";
    }
    case PageTurn::YearBox: {
      // A click on the year opens its box; the year typed is taken on Enter.
      click(find<QToolButton>(calendar, "qt_calendar_yearbutton"));
      auto* box = find<QSpinBox>(calendar, "qt_calendar_yearedit");
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isVisible());
      box->selectAll();
      QTest::keyClicks(box, QString::number(value));
      pressKey(box, Qt::Key_Return);
      return;
    }
  }
}
