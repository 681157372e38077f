/*
 * Tests the date-import dialog TfrmCalendario against one StandInCard per window class, each
 * holding read-only date edits that SetUp presets to 01/01/1990. The dialog's memory key word
 * picks a card and a field, and btnImportaData writes the selected day there as dd/MM/yyyy and
 * hides the dialog. changed() finds every written field by comparing each edit with that preset
 * text, so a test that writes in a loop must reset the field before the next case.
 * ScriptedDialogHost records modal dialogs and message boxes.
 */
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <vector>

#include "app/app.h"
#include "core/clock.h"
#include "shell/frm_calendario.h"
#include "support/calendar_pages.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

namespace {

// A stand-in for a card: a long-lived window of the right class with its date edits.
class StandInCard : public platform::Form {
 public:
  // Only the object names and read-only state are set, so any edit text comes from the fixture or
  // from the dialog under test.
  StandInCard(const QString& className, const QStringList& edits)
      : platform::Form(nullptr, className, platform::WindowKind::Maximized, " " + className, 400, 300) {
    for (const QString& name : edits) {
      auto* e = new QLineEdit(this);
      e->setObjectName(name);
      e->setReadOnly(true);
    }
  }
};

// One row per key word the dialog accepts: the window class it looks up and the edit it writes.
struct KeyWordCase {
  const char* keyWord;
  const char* window;
  const char* field;
};
const KeyWordCase kKeyWords[] = {
    {"autoparco_lettura", "TfrmAutoparco", "txtLettura"},
    {"autoparco_scadrevisione", "TfrmAutoparco", "txtScadRevisione"},
    {"autoparco_scadtagliando", "TfrmAutoparco", "txtScadTagliando"},
    {"autoparco_scadassicurazione", "TfrmAutoparco", "txtScadAssicurazione"},
    {"autoparco_scadbollo", "TfrmAutoparco", "txtScadBollo"},
    {"datapartenza", "TfrmServizi", "txtDataPartenza"},
    {"datarientro", "TfrmServizi", "txtDataRientro"},
    {"datarif01", "TfrmServizi", "txtDataRif01"},
    {"datarif02", "TfrmServizi", "txtDataRif02"},
    {"datarif03", "TfrmServizi", "txtDataRif03"},
    {"datarif04", "TfrmServizi", "txtDataRif04"},
    {"datarif05", "TfrmServizi", "txtDataRif05"},
    {"dataent", "TfrmRegistro", "txtDataEnt"},
    {"datausc", "TfrmRegistro", "txtDataUsc"},
    {"dataint", "TfrmChilometrico", "txtDataInt"},
    {"dataril", "TfrmChilometrico", "txtDataRil"},
    {"dataatt", "TfrmChilometrico", "txtDataAtt"},
};

class CalendarDialog : public ::testing::Test {
 protected:
  // Groups the fields by window in a QMap, so each window class gets exactly one card holding all
  // its edits, for example TfrmChilometrico with txtDataInt, txtDataRil and txtDataAtt.
  void SetUp() override {
    QMap<QString, QStringList> fields;
    for (const auto& k : kKeyWords) fields[k.window] << k.field;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      auto* card = new StandInCard(it.key(), it.value());
      app().adopt(card);
      for (QLineEdit* e : card->findChildren<QLineEdit*>()) {
        // Presetting a known text lets changed() tell a write apart from an untouched edit.
        e->setText("01/01/1990");
        edits_ << e;
      }
    }
  }
  // Removes the adopted cards so the next test starts with a fresh set.
  void TearDown() override { app().destroyWindows(); }

  QLineEdit* field(const char* window, const char* name) {
    return app().window(window)->findChild<QLineEdit*>(name);
  }
  // Every date edit of the stand-in cards whose text has changed.
  QStringList changed() const {
    QStringList out;
    // Any text other than the preset counts as a change, so a write of the same preset date would
    // go unseen.
    for (QLineEdit* e : edits_)
      if (e->text() != "01/01/1990") out << e->window()->objectName() + "." + e->objectName() + "=" + e->text();
    return out;
  }

  ScriptedDialogHost host;
  QList<QLineEdit*> edits_;
};

TEST_F(CalendarDialog, EveryKeyWordWritesItsOwnFieldAndCloses) {
  for (const auto& k : kKeyWords) {
    SCOPED_TRACE(k.keyWord);
    TfrmCalendario dlg(nullptr);
    // setMemory is called before Importa because the key word alone chooses where the date goes.
    dlg.setMemory(k.keyWord);
    dlg.show();
    dlg.calAppuntamenti->setSelectedDate(QDate(2024, 3, 5));
    click(dlg.btnImportaData);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(changed(), QStringList(QString(k.window) + "." + k.field + "=05/03/2024"));
    // Resets the field so the next key word's check sees only its own write.
    field(k.window, k.field)->setText("01/01/1990");
  }
  // No message box is expected even after every key word has written.
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CalendarDialog, DateUsesSlashWhateverTheLocaleSeparator) {
  const QLocale saved;
  // German writes 31.12.2025, so a slash in the result shows that the format does not follow the
  // locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // writes 31.12.2025
  {
    TfrmCalendario dlg(nullptr);
    dlg.setMemory("dataatt");
    dlg.show();
    dlg.calAppuntamenti->setSelectedDate(QDate(2025, 12, 31));
    click(dlg.btnImportaData);
  }
  QLocale::setDefault(saved);
  EXPECT_EQ(field("TfrmChilometrico", "txtDataAtt")->text(), "31/12/2025");
}

TEST_F(CalendarDialog, StartsFromTodayNotFromTheFieldAndAnnullaWritesNothing) {
  // Runs while the dialog is modal: the preset 01/01/1990 in the field is not used as the start
  // day, and Annulla hides the dialog without writing the 29 February chosen.
  host.onModal = [](platform::Form& f) {
    auto& dlg = static_cast<TfrmCalendario&>(f);
    EXPECT_EQ(dlg.memory(), "datarientro");
    EXPECT_EQ(dlg.calAppuntamenti->selectedDate(), QDate::currentDate());
    dlg.calAppuntamenti->setSelectedDate(QDate(2020, 2, 29));
    click(dlg.btnAnnulla);
    EXPECT_FALSE(dlg.isVisible());
  };
  QWidget* card = app().window("TfrmServizi");
  TfrmCalendario::open(card, "datarientro");
  EXPECT_EQ(host.modalShown, QStringList("TfrmCalendario"));
  EXPECT_TRUE(changed().isEmpty());

  // A second dialog owned by the card checks the fixed title, size, placement and label, with
  // lblMemory kept hidden.
  TfrmCalendario dlg(card);
  EXPECT_EQ(dlg.windowTitle(), " Importazione data");
  EXPECT_EQ(dlg.size(), QSize(253, 294));
  EXPECT_EQ(dlg.kind(), platform::WindowKind::CentredOnOwner);
  EXPECT_EQ(find<QLabel>(&dlg, "lblCampo001")->text(), "Importare una data:");
  EXPECT_FALSE(dlg.lblMemory()->isVisible());
}

TEST_F(CalendarDialog, KeyWordNotExactlyInTheTableWritesNothingAndStaysOpen) {
  // The match is exact: surrounding spaces, a different case, a prefix and an unlisted number all
  // count as unknown.
  for (const char* keyWord : {"", " datapartenza", "datapartenza ", "DataPartenza", "autoparco", "datarif06"}) {
    SCOPED_TRACE(keyWord);
    TfrmCalendario dlg(nullptr);
    dlg.setMemory(keyWord);
    dlg.show();
    click(dlg.btnImportaData);
    // An unknown key word leaves the dialog open; only Annulla closes it.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(changed().isEmpty());
    click(dlg.btnAnnulla);
    EXPECT_FALSE(dlg.isVisible());
  }
}

TEST_F(CalendarDialog, KeyWordOfAMissingCardWritesNothing) {
  // edits_ is cleared because its pointers belonged to the destroyed cards.
  app().destroyWindows();
  edits_.clear();
  app().adopt(new StandInCard("TfrmServizi", {"txtDataPartenza"}));
  TfrmCalendario dlg(nullptr);
  // dataent names TfrmRegistro, which is absent here, so the new card's empty txtDataPartenza must
  // stay empty and no message box may appear.
  dlg.setMemory("dataent");  // the gate card is not part of the program
  dlg.show();
  click(dlg.btnImportaData);
  EXPECT_EQ(app().window("TfrmServizi")->findChild<QLineEdit*>("txtDataPartenza")->text(), "");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CalendarDialog, StartsFromThePinnedDay) {
  // The pinned clock supplies today, which the dialog uses as its first selected day.
  core::PinnedClock pin(core::Date{29, 2, 2024});
  TfrmCalendario dlg(nullptr);
  EXPECT_EQ(dlg.calAppuntamenti->selectedDate(), QDate(2024, 2, 29));
}

// "Importa" writes the day chosen, and paging carries it along: the day written is always
// one of the month on screen, the same day where the month has it, else its last.
TEST_F(CalendarDialog, ImportaAfterPagingWritesADayOfTheMonthShown) {
  // value is the year for YearBox and the month for MonthMenu; the arrows ignore it.
  struct Turn {
    PageTurn turn;
    int value = 0;
  };
  struct Case {
    core::Date today;
    std::vector<Turn> turns;
    QString written;
  } cases[] = {
      {{12, 12, 2026}, {{PageTurn::NextArrow}, {PageTurn::NextArrow}}, "12/02/2027"},
      {{31, 1, 2027}, {{PageTurn::NextArrow}}, "28/02/2027"},
      {{31, 1, 2028}, {{PageTurn::NextArrow}}, "29/02/2028"},
      {{31, 1, 2027}, {{PageTurn::NextArrow}, {PageTurn::NextArrow}}, "28/03/2027"},
      {{31, 3, 2027}, {{PageTurn::PreviousArrow}}, "28/02/2027"},
      {{12, 12, 2026}, {{PageTurn::PreviousArrow}, {PageTurn::NextArrow}, {PageTurn::NextArrow}}, "12/01/2027"},
      {{12, 12, 2026}, {{PageTurn::YearBox, 2030}}, "12/12/2030"},
      {{29, 2, 2028}, {{PageTurn::YearBox, 2029}}, "28/02/2029"},
      {{12, 12, 2026}, {{PageTurn::MonthMenu, 2}}, "12/02/2026"},
      {{31, 12, 2026}, {{PageTurn::MonthMenu, 11}, {PageTurn::YearBox, 2027}}, "30/11/2027"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(core::toUtf8(core::formatDate(c.today)) + " to " + c.written.toStdString());
    core::PinnedClock pin(c.today);
    TfrmCalendario dlg(nullptr);
    dlg.setMemory("datapartenza");
    dlg.show();
    for (const Turn& t : c.turns) turnPage(dlg.calAppuntamenti, t.turn, t.value);
    // The month shown must match the MM/yyyy part of the written date, taken by mid(3).
    const QDate shown(dlg.calAppuntamenti->yearShown(), dlg.calAppuntamenti->monthShown(), 1);
    EXPECT_EQ(shown.toString("MM/yyyy").toStdString(), c.written.mid(3).toStdString());
    click(dlg.btnImportaData);
    EXPECT_FALSE(dlg.isVisible());
    // Joining changed() fails the check if more than one field was written.
    EXPECT_EQ(changed().join(' ').toStdString(), ("TfrmServizi.txtDataPartenza=" + c.written).toStdString());
    field("TfrmServizi", "txtDataPartenza")->setText("01/01/1990");
  }
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(CalendarDialog, ImportaWritesOnlyADayOfTheCalendarsYears) {
  struct Case {
    // The minimum is set after show, so a case can widen the range below 1601.
    QDate minimum, chosen;  // the calendar's first day, as a test may widen it, and its day
    QString written;        // empty: nothing written, the dialog stays open
  } cases[] = {
      {QDate(1601, 1, 1), QDate(1601, 1, 1), "01/01/1601"},
      {QDate(1601, 1, 1), QDate(9999, 12, 31), "31/12/9999"},
      {QDate(1601, 1, 1), QDate(1, 1, 1), "01/01/1601"},  // asked for, not offered
      {QDate(-4714, 11, 25), QDate(-4714, 11, 25), ""},
      {QDate(1, 1, 1), QDate(1600, 12, 31), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.toString(Qt::ISODate).toStdString());
    TfrmCalendario dlg(nullptr);
    dlg.setMemory("datarientro");
    dlg.show();
    dlg.calAppuntamenti->setMinimumDate(c.minimum);
    dlg.calAppuntamenti->setSelectedDate(c.chosen);
    click(dlg.btnImportaData);
    // A day before 1601 is neither written nor allowed to close the dialog, even when the calendar
    // offers it.
    EXPECT_EQ(dlg.isVisible(), c.written.isEmpty());
    EXPECT_EQ(changed(), c.written.isEmpty() ? QStringList() : QStringList("TfrmServizi.txtDataRientro=" + c.written));
    field("TfrmServizi", "txtDataRientro")->setText("01/01/1990");
  }
}

}  // namespace
