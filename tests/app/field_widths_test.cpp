// Every edit of the program whose text is stored in a record stops at its field's
// width, so that the save never cuts what the user put in: the field table of every
// card window the program creates, and the booking text of the two booking dialogs.
#include <QClipboard>
#include <QGuiApplication>

#include "app/app.h"
#include "kit/card_fields.h"
#include "kit/card_window.h"
#include "planner/booking_plan_record.h"
#include "planner/frm_giorno.h"
#include "planner/frm_intervallo.h"
#include "planner/frm_planning.h"
#include "platform/edits.h"
#include "platform/widgets.h"
#include "support/app/program_windows.h"

namespace {

const kit::CardFields* fieldsOf(const kit::CardWindow* window) {
  for (QObject* child : window->children())
    if (auto* fields = dynamic_cast<const kit::CardFields*>(child)) return fields;
  return nullptr;
}

// More than any field holds, of characters every edit takes (digits).
const QString kLong = QString(300, QLatin1Char('7'));

// User input into `edit` stops at `width`: its limit, and a paste of a long text.
void expectStopsAt(platform::FilteredEdit* edit, int width) {
  EXPECT_GT(edit->inputLimit(), 0);
  EXPECT_LE(edit->inputLimit(), width);
  if (edit->isReadOnly()) return;  // a date or a total: only code writes it
  edit->clear();
  QGuiApplication::clipboard()->setText(kLong);
  edit->pasteAdmitted();
  EXPECT_LE(edit->text().size(), width);
  EXPECT_FALSE(edit->text().isEmpty());
}

}  // namespace

using FieldWidths = ProgramWindowsTest;

TEST_F(FieldWidths, EveryStoredEditOfEveryCardStopsAtItsFieldsWidth) {
  QStringList cards;
  int stored = 0;
  for (const QString& windowClass : App::longLivedClasses()) {
    auto* window = qobject_cast<kit::CardWindow*>(app().window(windowClass));
    if (!window) continue;
    cards << windowClass;
    const kit::CardFields* fields = fieldsOf(window);
    ASSERT_NE(fields, nullptr) << windowClass.toStdString();
    const core::RecordLayout& layout = window->card().layout();
    for (std::size_t i = 0; i < fields->size(); ++i) {
      const kit::CardField& row = fields->row(i);
      if (row.field.empty()) continue;
      SCOPED_TRACE(windowClass.toStdString() + " " + row.control);
      const int width = int(layout.field(layout.indexOf(row.field)).width);
      if (platform::FilteredEdit* edit = fields->edit(i)) {
        expectStopsAt(edit, width);
        ++stored;
      } else if (platform::ListOnlyCombo* combo = fields->combo(i)) {
        // Only its items can be chosen: each fits.
        for (int item = 0; item < combo->count(); ++item) EXPECT_LE(combo->itemText(item).size(), width);
      }
    }
  }
  EXPECT_EQ(cards.size(), 7) << cards.join(u' ').toStdString();
  EXPECT_GT(stored, 100);
}

TEST_F(FieldWidths, TheBookingTextStopsAtADaysField) {
  const int width = int(planner::BookingPlanRecord::fields[planner::BookingPlanRecord::dayField(0)].width);
  TfrmGiorno day(app().frmPlanning);
  TfrmIntervallo interval(app().frmPlanning);
  for (platform::FilteredEdit* edit : {day.txtPrenotazione, interval.txtPrenotazione}) {
    SCOPED_TRACE(edit->window()->objectName().toStdString());
    expectStopsAt(edit, width);
  }
}
