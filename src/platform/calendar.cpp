#include "platform/calendar.h"

#include <QCalendarWidget>
#include <QLocale>

#include "platform/clock.h"

namespace platform {

QCalendarWidget* monthCalendar(QWidget* parent, const QString& name, const QRect& geometry, CalendarGrid grid) {
  auto* calendar = new QCalendarWidget(parent);
  calendar->setObjectName(name);
  calendar->setGeometry(geometry);
  calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  calendar->setGridVisible(grid == CalendarGrid::Shown);
  calendar->setDateEditEnabled(false);
  calendar->setDateRange(toQDate(kFirstCalendarDay), toQDate(kLastCalendarDay));
  calendar->setSelectedDate(today());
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
