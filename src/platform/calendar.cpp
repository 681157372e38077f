#include "platform/calendar.h"

#include <QCalendarWidget>
#include <QLocale>

#include "platform/clock.h"

namespace platform {

QCalendarWidget* monthCalendar(QWidget* parent, const QString& name, const QRect& geometry, CalendarGrid grid,
                               CalendarPaging paging) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setObjectName(name);
  calendar->setGeometry(geometry);
  calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setGridVisible(grid == CalendarGrid::Shown);
  calendar->setDateEditEnabled(false);
  calendar->setDateRange(toQDate(kFirstCalendarDay), toQDate(kLastCalendarDay));
  calendar->setSelectedDate(today());
  if (paging == CalendarPaging::CarriesDay) {
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, calendar, [calendar](int year, int month) {
      const QDate chosen = calendar->selectedDate();
      // A day chosen on another month (a click on a neighbouring month's day, a key)
      // brings its page along: the day is already on it.
      if (chosen.year() == year && chosen.month() == month) return;
      // A day past the calendar's ends lands on the end, as Qt does with any day asked for.
      calendar->setSelectedDate(toQDate(core::sameDayIn({chosen.day(), chosen.month(), chosen.year()}, month, year)));
    });
  }
  return calendar;
}

std::optional<core::Date> chosenDay(const QCalendarWidget& calendar) {
  const QDate d = calendar.selectedDate();
  if (!d.isValid()) return std::nullopt;
  const core::Date day{d.day(), d.month(), d.year()};
  if (day < kFirstCalendarDay || day > kLastCalendarDay) return std::nullopt;
  return day;
}

}  // namespace platform
