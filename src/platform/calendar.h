#pragma once
// The program's month calendar, made in one place for every window that shows one (the
// calendar dialog, the maintenance schedule): a day is picked with the mouse or with the
// keys a month calendar knows, and every day it can give is one the program writes as
// dd/mm/yyyy and reads back.
#include <QRect>
#include <QString>
#include <optional>

#include "core/text.h"

class QCalendarWidget;
class QWidget;

namespace platform {

// The first and last days a month calendar offers. Qt's calendar would otherwise reach
// back to 4714 BC, whose years no dd/mm/yyyy text holds.
inline constexpr core::Date kFirstCalendarDay{1, 1, 1601};
inline constexpr core::Date kLastCalendarDay{31, 12, 9999};

enum class CalendarGrid { Hidden, Shown };

// What paging does to the chosen day: Qt's calendar leaves it where it was, on a month
// that may no longer be shown; a calendar whose day is taken as the one on screen
// carries it along.
enum class CalendarPaging { LeavesDay, CarriesDay };

// A month calendar named `name` at `geometry` in `parent`: Italian day and month names,
// no week numbers, today chosen, only the days kFirstCalendarDay..kLastCalendarDay.
// The day changes with a click or with the arrows, Page Up/Down, Home and End; typed
// characters change nothing (Qt's inline date editor, which reads typed digits as a
// date and may land on a day the user never saw, is off). With CarriesDay, every other
// change of the page shown (the navigation bar's arrows, its month menu, its year box)
// moves the day to the same day of the month shown, or its last day where the month is
// shorter, so the day chosen is always one of the page on screen.
QCalendarWidget* monthCalendar(QWidget* parent, const QString& name, const QRect& geometry, CalendarGrid grid,
                               CalendarPaging paging = CalendarPaging::LeavesDay);

// The calendar's chosen day; nothing when it is not one a month calendar offers.
std::optional<core::Date> chosenDay(const QCalendarWidget& calendar);

}  // namespace platform
