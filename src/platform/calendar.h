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

// A month calendar named `name` at `geometry` in `parent`: Italian day and month names,
// no week numbers, today chosen, only the days kFirstCalendarDay..kLastCalendarDay.
// The day changes with a click or with the arrows, Page Up/Down, Home and End; typed
// characters change nothing (Qt's inline date editor, which reads typed digits as a
// date and may land on a day the user never saw, is off).
QCalendarWidget* monthCalendar(QWidget* parent, const QString& name, const QRect& geometry, CalendarGrid grid);

// The calendar's chosen day; nothing when it is not one a month calendar offers.
std::optional<core::Date> chosenDay(const QCalendarWidget& calendar);

}  // namespace platform
