// The gate card: the new card at every show, the read-only dates and their calendar,
// the today and now pictures, the plate, the Enter chain, the eight save steps, the
// navigation table, the archive access error, the dialogs, hints and help.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "app/app.h"
#include "core/clock.h"
#include "gate/frm_registro.h"
#include "gate/visit_record.h"
#include "platform/edits.h"
#include "platform/widgets.h"
#include "shell/frm_guida.h"
#include "support/app/card_window.h"
#include "support/helpers.h"
#include "support/record_bytes.h"
#include "support/scripted_host.h"

using platform::MsgKind;

namespace {

// Archive of the year opened in SetUp; tests create, read and remove it inside dir, and several
// check that it does not exist to show that nothing was written.
const QString kArchive = QStringLiteral("2024.vis");
// Every record takes this many bytes, so record n, counting from 0, starts at n * kSize; three
// stored visits make a file of 4098 bytes.
constexpr int kSize = 1366;
// Pinned for the whole fixture: 5 March 2024 at 08:07:30, which a new card shows as "05/03/2024"
// and "08:07", with the seconds dropped.
const core::DateTime kNow{{5, 3, 2024}, 8, 7, 30};

// Where each field's length byte stands, spelled out by hand.
enum Offset {
  // Each offset marks a length byte followed by the field's text, the same layout visit() writes
  // by hand for the exit date and time.
  kDataEnt = 0, kOraEnt = 11, kOperatoreEnt = 17, kVeicolo = 68, kTarga = 119, kConduttore = 150,
  kPersone = 201, kMerce = 452, kFoglio = 703, kTessere = 754, kLuogo = 875, kTelCel = 996,
  kNote = 1047, kDataUsc = 1298, kOraUsc = 1309, kOperatoreUsc = 1315
};

// Builds one stored visit with six entry fields filled and, only when left is given, an exit on
// that date at 17:00; the navigation tests tell records apart by the plate.
QByteArray visit(const QByteArray& plate, const QByteArray& entered = "04/03/2024", const QByteArray& left = "") {
  QByteArray r = handBuiltRecord(kSize, {{kDataEnt, entered}, {kOraEnt, "09:00"}, {kOperatoreEnt, "Bianchi"},
                                         {kVeicolo, "Fiat Ducato"}, {kTarga, plate}, {kConduttore, "Mario Rossi"}});
  if (!left.isEmpty()) {
    // The length byte comes first and the text after it, so "06/03/2024" writes 10 at kDataUsc and
    // its ten characters from kDataUsc + 1.
    r[kDataUsc] = char(left.size());
    r.replace(kDataUsc + 1, left.size(), left);
    // The exit time is always the five characters "17:00", whatever the exit date.
    r[kOraUsc] = 5;
    r.replace(kOraUsc + 1, 5, "17:00");
  }
  return r;
}

// Fixture for the gate card of year 2024: w is the card, while dir, host, click and showActive
// come from the base, and host records the message boxes and modal forms the card opens.
class RegistroTest : public CardWindowTest<TfrmRegistro, &App::frmRegistro> {
 protected:
  // Creates the program's windows and takes the card from the app, so each test works on the card
  // the app itself holds.
  void SetUp() override {
    app().createWindows();
    w = app().frmRegistro;
    ASSERT_NE(w, nullptr);
    // Opening the year sets the caption and lblFile; the first test checks that showing the card
    // later leaves them as set here.
    w->openYear(QStringLiteral("2024"));
  }
  // Vehicle and plate are the two required fields a new card leaves blank; with the date and time
  // the clock fills in, the card then passes all eight save checks.
  void fillRequired() {
    w->txtVeicolo->setText(QStringLiteral("Fiat Ducato"));
    w->txtTarga->setText(QStringLiteral("AB123CD"));
  }
  // Reads a field of the record'th record, counting from 0, straight from the archive file rather
  // than from the card.
  QByteArray storedText(int record, int offset) { return storedField(dir.read(kArchive).mid(record * kSize, kSize), offset); }

  // Each test runs at kNow; a PinnedClock declared later in a test takes over for the rest of that
  // test, as the Nuovo and picture checks show.
  core::PinnedClock clock{kNow};
};

TEST_F(RegistroTest, EveryShowAndNuovoStartANewCard) {
  EXPECT_EQ(w->windowTitle(), " Velmora 4.0 - Ingresso e Uscite Veicoli anno 2024");
  EXPECT_EQ(w->lblFile->text(), QDir(dir.path()).filePath(kArchive));
  EXPECT_FALSE(w->lblFile->isVisible());
  // Sixteen edits in the order of VisitRecord::fields: each is named "txt" plus the field's name,
  // limits input to the field's width and has a matching "eff" widget.
  ASSERT_EQ(w->edits().size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    const auto name = gate::VisitRecord::fields[i].name;
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(w->edits()[i]->objectName(), "txt" + QString::fromLatin1(name.data(), qsizetype(name.size())));
    EXPECT_EQ(qobject_cast<platform::FilteredEdit*>(w->edits()[i])->inputLimit(), gate::VisitRecord::fields[i].width);
    EXPECT_NE(w->findChild<QWidget*>("eff" + QString::fromLatin1(name.data(), qsizetype(name.size()))), nullptr);
  }
  // Both dates are read-only, so they change only through the calendar, the today pictures, or
  // Backspace and Delete.
  EXPECT_TRUE(w->txtDataEnt->isReadOnly());
  EXPECT_TRUE(w->txtDataUsc->isReadOnly());
  EXPECT_EQ(w->panInfo->text(), "Pronto per archiviare una nuova scheda...");

  // Every edit and the position are dirtied first, so the checks below prove that showing the card
  // clears them.
  for (QLineEdit* e : w->edits()) e->setText(QStringLiteral("x"));
  w->lblPosizione->setText(QStringLiteral("4"));
  showActive();
  EXPECT_EQ(w->txtDataEnt->text(), "05/03/2024");
  EXPECT_EQ(w->txtOraEnt->text(), "08:07");
  // Starts at 2 because edits 0 and 1 are the entry date and time, which showing fills from the
  // clock instead of clearing.
  for (std::size_t i = 2; i < 16; ++i) EXPECT_TRUE(w->edits()[i]->text().isEmpty()) << i;
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->txtOperatoreEnt);
  // lblFile and the caption stay as the menu set them.
  EXPECT_EQ(w->windowTitle(), " Velmora 4.0 - Ingresso e Uscite Veicoli anno 2024");
  EXPECT_EQ(w->lblFile->text(), QDir(dir.path()).filePath(kArchive));

  // Nuovo reads the clock again: 6 March 2024 at 23:59:59 becomes "06/03/2024" and "23:59", the
  // time cut to minutes and not rounded up.
  core::PinnedClock later(core::DateTime{{6, 3, 2024}, 23, 59, 59});
  w->txtNote->setText(QStringLiteral("nota"));
  w->lblPosizione->setText(QStringLiteral("2"));
  // Focus starts elsewhere so the check below shows Nuovo moving it to the entry operator.
  w->txtVeicolo->setFocus();
  click(w->cmdNuovo);
  EXPECT_EQ(w->txtDataEnt->text(), "06/03/2024");
  EXPECT_EQ(w->txtOraEnt->text(), "23:59");
  EXPECT_TRUE(w->txtNote->text().isEmpty());
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  EXPECT_EQ(w->focusWidget(), w->txtOperatoreEnt);
  // No box asks anything: Nuovo drops the unsaved note without a question.
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(dir.exists(kArchive));  // a new card opens nothing

  click(w->cmdEsci);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app().window("TfrmAvvio")->isVisible());
}

TEST_F(RegistroTest, DatesAreTakenFromTheCalendarOrTheTodayPicturesOnly) {
  showActive();
  // Typing does not reach a date; any key but Backspace and Delete, Enter included,
  // opens the calendar with the edit's key word, and "Importa" writes the day there.
  struct Case {
    // A pointer to member lets one table drive both date edits.
    QLineEdit* TfrmRegistro::*edit;
    Qt::Key key;
    const char* keyWord;
  } cases[] = {
      {&TfrmRegistro::txtDataEnt, Qt::Key_Return, "dataent"},
      {&TfrmRegistro::txtDataEnt, Qt::Key_7, "dataent"},
      {&TfrmRegistro::txtDataUsc, Qt::Key_A, "datausc"},
      {&TfrmRegistro::txtDataUsc, Qt::Key_Enter, "datausc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyWord);
    QLineEdit* edit = w->*c.edit;
    edit->clear();
    QString memory;
    QWidget* owner = nullptr;
    // The scripted calendar records the key word and owner it was opened with, then presses
    // "Importa", which writes the pinned day into the edit.
    host.modalScripts.push_back([&](platform::Form& f) {
      memory = f.memory();
      owner = f.parentWidget();
      click(f.findChild<QPushButton*>(QStringLiteral("btnImportaData")));
    });
    edit->setFocus();
    QTest::keyClick(edit, c.key);
    // One key opens one calendar; host.clear() at the end of the loop resets the count for the
    // next case.
    ASSERT_EQ(host.modalShown.size(), 1);
    EXPECT_EQ(host.modalShown.last(), "TfrmCalendario");
    EXPECT_EQ(memory, c.keyWord);
    EXPECT_EQ(owner, w);
    EXPECT_EQ(edit->text(), "05/03/2024");
    EXPECT_EQ(w->focusWidget(), edit);  // Enter does not go on to the time
    host.clear();
  }
  // "Annulla" writes nothing.
  host.modalScripts.push_back([](platform::Form& f) { click(f.findChild<QPushButton*>(QStringLiteral("btnAnnulla"))); });
  w->txtDataUsc->clear();
  QTest::keyClick(w->txtDataUsc, Qt::Key_X);
  EXPECT_TRUE(w->txtDataUsc->text().isEmpty());

  // Backspace and Delete empty a date without any dialog.
  host.clear();
  // Each key empties a filled date at once; the check after the loop shows that neither opened the
  // calendar.
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
    w->txtDataEnt->setText(QStringLiteral("01/01/2024"));
    w->txtDataEnt->setFocus();
    QTest::keyClick(w->txtDataEnt, key);
    EXPECT_TRUE(w->txtDataEnt->text().isEmpty());
  }
  EXPECT_TRUE(host.modalShown.isEmpty());

  // The pictures fill their edit and leave the focus where it was.
  core::PinnedClock evening(core::DateTime{{31, 12, 2024}, 0, 4, 59});
  w->txtNote->setFocus();
  // Each picture writes straight into its own edit; none opens the calendar, and the focus stays
  // on the note.
  click(w->impDataEnt);
  click(w->impDataUsc);
  click(w->impOraEnt);
  click(w->impOraUscita);
  EXPECT_EQ(w->txtDataEnt->text(), "31/12/2024");
  EXPECT_EQ(w->txtDataUsc->text(), "31/12/2024");
  EXPECT_EQ(w->txtOraEnt->text(), "00:04");
  EXPECT_EQ(w->txtOraUsc->text(), "00:04");
  EXPECT_EQ(w->focusWidget(), w->txtNote);
  EXPECT_TRUE(host.modalShown.isEmpty());
}

TEST_F(RegistroTest, PlateInCapitalsAndTheEnterChain) {
  showActive();
  w->txtTarga->setFocus();
  // Lower-case letters become capitals as they are typed and each blank is dropped as it is typed,
  // so "ab 12" becomes "AB12".
  QTest::keyClicks(w->txtTarga, QStringLiteral("ab 12"));
  EXPECT_EQ(w->txtTarga->text(), "AB12");  // the blank at the end goes at once
  // Only unaccented letters are raised: "è" stays lower case, while the "x" after it becomes "X"
  // and its trailing blank is dropped.
  typeText(w->txtTarga, QStringLiteral("è"));
  EXPECT_EQ(w->txtTarga->text(), "AB12è");  // accented letters keep their case
  typeText(w->txtTarga, QStringLiteral("x "));
  EXPECT_EQ(w->txtTarga->text(), "AB12èX");

  // Return moves focus along the record order; the note leads to the exit date, and the exit
  // operator wraps round to the entry date; neither date edit is a source here, because Return
  // there opens the calendar.
  const std::pair<QLineEdit* TfrmRegistro::*, QLineEdit* TfrmRegistro::*> chain[] = {
      {&TfrmRegistro::txtOraEnt, &TfrmRegistro::txtOperatoreEnt},
      {&TfrmRegistro::txtOperatoreEnt, &TfrmRegistro::txtVeicolo},
      {&TfrmRegistro::txtVeicolo, &TfrmRegistro::txtTarga},
      {&TfrmRegistro::txtTarga, &TfrmRegistro::txtConduttore},
      {&TfrmRegistro::txtConduttore, &TfrmRegistro::txtPersone},
      {&TfrmRegistro::txtPersone, &TfrmRegistro::txtMerce},
      {&TfrmRegistro::txtMerce, &TfrmRegistro::txtFoglio},
      {&TfrmRegistro::txtFoglio, &TfrmRegistro::txtTessere},
      {&TfrmRegistro::txtTessere, &TfrmRegistro::txtLuogo},
      {&TfrmRegistro::txtLuogo, &TfrmRegistro::txtTelCel},
      {&TfrmRegistro::txtTelCel, &TfrmRegistro::txtNote},
      {&TfrmRegistro::txtNote, &TfrmRegistro::txtDataUsc},
      {&TfrmRegistro::txtOraUsc, &TfrmRegistro::txtOperatoreUsc},
      {&TfrmRegistro::txtOperatoreUsc, &TfrmRegistro::txtDataEnt},
  };
  for (const auto& [from, to] : chain) {
    SCOPED_TRACE((w->*from)->objectName().toStdString());
    (w->*from)->setFocus();
    QTest::keyClick(w->*from, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->*to);
  }
  // Landing on a date edit through Return opens no calendar.
  EXPECT_TRUE(host.modalShown.isEmpty());
}

TEST_F(RegistroTest, SaveTestsItsEightStepsInOrderAndWritesNothingWhenRefused) {
  showActive();
  // Shared opening of the warnings for a missing field; each case appends what is missing.
  const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
  // The "valid" and "both" tails close the messages for a wrong date and a half-filled exit, with
  // the "\n\r\n\r" pair kept as the card writes it.
  const QString valid = QStringLiteral(
      "\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
  const QString both = QStringLiteral(
      "\n\r\n\rPer poter salvare la scheda è necessario o compilare o lasciare in bianco entrambi i campi di testo.");
  // Each case spoils a correct card in one way; kind is Warning for a missing field and Plain for
  // a wrong date or a half-filled exit, and focus names the edit the card moves to. A date with
  // dots is refused as nonexistent.
  struct Case {
    const char* name;
    std::function<void(TfrmRegistro*)> spoil;
    MsgKind kind;
    QString message;
    QLineEdit* TfrmRegistro::*focus;
  } cases[] = {
      {"1 entry date empty, vehicle too", [](TfrmRegistro* c) { c->txtDataEnt->clear(); c->txtVeicolo->clear(); },
       MsgKind::Warning, required + "la data d'ingresso.", &TfrmRegistro::txtDataEnt},
      {"2 31 February", [](TfrmRegistro* c) { c->txtDataEnt->setText(QStringLiteral("31/02/2024")); },
       MsgKind::Plain, "Attenzione: la data d'ingresso 31/02/2024 non esiste." + valid, &TfrmRegistro::txtDataEnt},
      {"2 another separator", [](TfrmRegistro* c) { c->txtDataEnt->setText(QStringLiteral("05.03.2024")); },
       MsgKind::Plain, "Attenzione: la data d'ingresso 05.03.2024 non esiste." + valid, &TfrmRegistro::txtDataEnt},
      {"3 entry time blanks only", [](TfrmRegistro* c) { c->txtOraEnt->setText(QStringLiteral("   ")); },
       MsgKind::Warning, required + "l'ora d'ingresso.", &TfrmRegistro::txtOraEnt},
      {"4 vehicle", [](TfrmRegistro* c) { c->txtVeicolo->clear(); c->txtTarga->clear(); }, MsgKind::Warning,
       required + "la marca e il modello del veicolo.", &TfrmRegistro::txtVeicolo},
      {"5 plate", [](TfrmRegistro* c) { c->txtTarga->clear(); }, MsgKind::Warning,
       required + "la targa del veicolo.", &TfrmRegistro::txtTarga},
      {"6 exit date", [](TfrmRegistro* c) { c->txtDataUsc->setText(QStringLiteral("30/13/2024")); }, MsgKind::Plain,
       "Attenzione: la data d'uscita 30/13/2024 non esiste." + valid, &TfrmRegistro::txtDataUsc},
      {"7 exit time without date", [](TfrmRegistro* c) { c->txtOraUsc->setText(QStringLiteral("17:00")); },
       MsgKind::Plain, "Attenzione: è stata indicata l'ora d'uscita ma non la data." + both, &TfrmRegistro::txtDataUsc},
      {"8 exit date without time", [](TfrmRegistro* c) { c->txtDataUsc->setText(QStringLiteral("06/03/2024")); },
       MsgKind::Plain, "Attenzione: è stata indicata la data d'uscita ma non l'ora." + both, &TfrmRegistro::txtDataUsc},
  };
  // The cases run in step order; where two fields are spoiled, as the date and vehicle in case 1,
  // only the earlier step reports, so exactly one box appears.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nuovo gives a fresh card with today's date and time before each spoil, so only the spoiled
    // step can fail.
    click(w->cmdNuovo);
    fillRequired();
    c.spoil(w);
    // Focus starts on the note so the check below shows the refused save moving it.
    w->txtNote->setFocus();
    host.clear();
    click(w->cmdSalva);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.last().kind, c.kind);
    EXPECT_EQ(host.last().text, c.message);
    EXPECT_EQ(w->focusWidget(), w->*c.focus);
    // An empty position after a refusal shows that nothing was stored; the archive is never even
    // created.
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  }
  EXPECT_FALSE(dir.exists(kArchive));
}

TEST_F(RegistroTest, SaveAppendsThenOverwritesTheSameRecordByteForByte) {
  // Two visits are already stored, so the first save must append as record 3 and leave them as
  // they were.
  dir.write(kArchive, visit("AA111AA") + visit("BB222BB"));
  showActive();
  w->txtOraEnt->setText(QStringLiteral("9x"));  // times are never tested
  // Blanks around a value are trimmed before storing: "  Verdi " is stored as "Verdi".
  w->txtOperatoreEnt->setText(QStringLiteral("  Verdi "));
  fillRequired();
  w->txtConduttore->setText(QStringLiteral("Nicolò Rossi"));
  w->txtNote->setText(QStringLiteral("[x] <b>"));
  w->txtDataUsc->setText(QStringLiteral("01/03/2024"));  // an exit before the entry is kept
  w->txtOraUsc->setText(QStringLiteral("99:99"));
  // The card has no position yet, so this save appends.
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_EQ(host.last().text, "La scheda corrente è stata inserita in archivio.");
  // Positions count from 1: the third record shows "3".
  EXPECT_EQ(w->lblPosizione->text(), "3");

  // The expected record lists only the fields the card filled; the stored bytes must equal it
  // exactly, with "ò" held as its single Windows-1252 byte.
  const QByteArray third = handBuiltRecord(
      kSize, {{kDataEnt, "05/03/2024"}, {kOraEnt, "9x"}, {kOperatoreEnt, "Verdi"}, {kVeicolo, "Fiat Ducato"},
              {kTarga, "AB123CD"}, {kConduttore, "Nicol\xF2 Rossi"}, {kNote, "[x] <b>"}, {kDataUsc, "01/03/2024"},
              {kOraUsc, "99:99"}});
  QByteArray file = dir.read(kArchive);
  ASSERT_EQ(file.size(), 3 * kSize);
  EXPECT_EQ(file.left(2 * kSize), visit("AA111AA") + visit("BB222BB"));
  EXPECT_EQ(file.mid(2 * kSize), third);

  // The card keeps its values: the second save overwrites record 3.
  w->txtOperatoreUsc->setText(QStringLiteral("Neri"));
  // With the position still "3", this save overwrites that record: the file keeps three records,
  // and the message speaks of changes.
  host.clear();
  click(w->cmdSalva);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_EQ(host.last().text, "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
  EXPECT_EQ(w->lblPosizione->text(), "3");
  file = dir.read(kArchive);
  ASSERT_EQ(file.size(), 3 * kSize);
  EXPECT_EQ(storedField(file.mid(2 * kSize), kOperatoreUsc), "Neri");

  // Recording an exit: a record loaded and saved again is overwritten in place.
  click(w->cmdPrimo);
  // Loading the first record sets the position to 1, so the save below rewrites record 1 in place
  // and the file keeps its size.
  EXPECT_EQ(w->txtTarga->text(), "AA111AA");
  w->txtDataUsc->setText(QStringLiteral("05/03/2024"));
  w->txtOraUsc->setText(QStringLiteral("12:30"));
  click(w->cmdSalva);
  file = dir.read(kArchive);
  ASSERT_EQ(file.size(), 3 * kSize);
  // storedField reads from the start of the file, that is, record 1.
  EXPECT_EQ(storedField(file, kDataUsc), "05/03/2024");
  EXPECT_EQ(storedField(file, kOraUsc), "12:30");

  // New after a load, then Save: appended, even when equal to a stored visit.
  click(w->cmdUltimo);
  // The plate of the last visit is copied so the new card equals a stored one; Nuovo clears the
  // position, so Save still appends it as record 4.
  const QString plate = w->txtTarga->text();
  click(w->cmdNuovo);
  fillRequired();
  w->txtTarga->setText(plate);
  click(w->cmdSalva);
  EXPECT_EQ(w->lblPosizione->text(), "4");
  EXPECT_EQ(dir.read(kArchive).size(), 4 * kSize);
}

// The archive is Windows-1252: what it cannot hold never enters the note, typed or
// pasted, so the save stores what the card shows.
TEST_F(RegistroTest, ANoteTakesNothingTheArchiveCannotHold) {
  showActive();
  fillRequired();
  w->txtNote->setFocus();
  QTest::keyClicks(w->txtNote, QStringLiteral("Consegna "));
  // A key event carrying a character outside Windows-1252 is sent straight to the note and adds
  // nothing.
  QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(U"\U0001F697"));
  QApplication::sendEvent(w->txtNote, &emoji);
  // The paste loses the character beyond the Basic Plane and the zero-width U+200B; the euro sign
  // and the blanks on either side of the dropped pair stay, giving two blanks before "ok".
  QGuiApplication::clipboard()->setText(QString::fromUcs4(U"\u20AC 5 \U0001F600\u200B ok"));
  QTest::keyClick(w->txtNote, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w->txtNote->text(), QStringLiteral("Consegna \u20AC 5  ok"));
  click(w->cmdSalva);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  // The euro sign kept on screen is stored as the single byte 0x80.
  EXPECT_EQ(storedText(0, kNote), "Consegna \x80 5  ok");
}

// The card builds its date with "/" and reads dates with "/" whatever the system's
// separator, so today's card saves under any locale.
TEST_F(RegistroTest, TodaysCardSavesUnderALocaleWithAnotherDateSeparator) {
  // The default locale is kept so it can be put back.
  const QLocale before;
  // German dates are separated with dots, unlike the card's slashes.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  showActive();
  fillRequired();
  click(w->cmdSalva);
  // Restored before the ASSERT below, so a failing check cannot leave the German locale to later
  // tests.
  QLocale::setDefault(before);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_EQ(storedText(0, kDataEnt), "05/03/2024");
}

TEST_F(RegistroTest, NavigationFollowsItsTable) {
  const QString empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
  // A year never used: its file is created by the first navigation, then reported empty.
  struct EmptyCase {
    // position is the label before the click, message whether the empty-archive box appears, after
    // the label left. From "2", Primo and Indietro keep it and Avanti clears it; from "1",
    // Indietro shows nothing and keeps it.
    platform::PictureButton* TfrmRegistro::*button;
    const char* position;  // before
    bool message;
    const char* after;
  } emptyCases[] = {
      {&TfrmRegistro::cmdPrimo, "2", true, "2"},       {&TfrmRegistro::cmdUltimo, "", true, ""},
      {&TfrmRegistro::cmdAvanti, "2", true, ""},       {&TfrmRegistro::cmdIndietro, "", true, ""},
      {&TfrmRegistro::cmdIndietro, "2", true, "2"},    {&TfrmRegistro::cmdIndietro, "1", false, "1"},
  };
  // Each case starts with no file, so the click itself must create it, and the file stays empty.
  for (const EmptyCase& c : emptyCases) {
    SCOPED_TRACE((w->*c.button)->objectName().toStdString() + " from '" + c.position + "'");
    QFile::remove(dir.file(kArchive));
    host.clear();
    w->lblPosizione->setText(QString::fromLatin1(c.position));
    click(w->*c.button);
    EXPECT_TRUE(dir.exists(kArchive));
    EXPECT_EQ(dir.read(kArchive).size(), 0);
    if (c.message) {
      ASSERT_EQ(host.boxes.size(), 1u);
      EXPECT_EQ(host.last().kind, MsgKind::Information);
      EXPECT_EQ(host.last().text, empty);
    } else {
      EXPECT_TRUE(host.boxes.empty());
    }
    EXPECT_EQ(w->lblPosizione->text(), c.after);
  }

  // Three visits; a partial record at the end counts for nothing and stays.
  dir.write(kArchive, visit("AA111AA") + visit("BB222BB") + visit("CC333CC") + QByteArray(100, 'z'));
  // The 100 trailing bytes do not make a fourth record, so the positions reach only 3; a plate of
  // "kept" means no record was loaded.
  struct Case {
    platform::PictureButton* TfrmRegistro::*button;
    const char* position;
    const char* after;
    const char* plate;  // shown afterwards
  } cases[] = {
      {&TfrmRegistro::cmdPrimo, "", "1", "AA111AA"},      {&TfrmRegistro::cmdUltimo, "", "3", "CC333CC"},
      {&TfrmRegistro::cmdAvanti, "", "1", "AA111AA"},     {&TfrmRegistro::cmdAvanti, "1", "2", "BB222BB"},
      {&TfrmRegistro::cmdAvanti, "3", "3", "kept"},       {&TfrmRegistro::cmdIndietro, "", "1", "AA111AA"},
      {&TfrmRegistro::cmdIndietro, "3", "2", "BB222BB"},  {&TfrmRegistro::cmdIndietro, "1", "1", "kept"},
  };
  // Avanti from the last record and Indietro from the first stay put without a box and load
  // nothing; from an empty position, both go to record 1.
  for (const Case& c : cases) {
    SCOPED_TRACE((w->*c.button)->objectName().toStdString() + " from '" + c.position + "'");
    host.clear();
    // "kept" in the plate shows whether a click loaded a record.
    w->txtTarga->setText(QStringLiteral("kept"));
    w->lblPosizione->setText(QString::fromLatin1(c.position));
    click(w->*c.button);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(w->lblPosizione->text(), c.after);
    EXPECT_EQ(w->txtTarga->text(), c.plate);
  }
  // Loading a record fills every field, including an empty exit date for a visit stored without
  // one.
  click(w->cmdPrimo);
  EXPECT_EQ(w->txtDataEnt->text(), "04/03/2024");
  EXPECT_EQ(w->txtConduttore->text(), "Mario Rossi");
  EXPECT_TRUE(w->txtDataUsc->text().isEmpty());
  // Navigation only reads: the 100 partial bytes are still there.
  EXPECT_EQ(dir.read(kArchive).size(), 3 * kSize + 100);
}

// Only a missing archive is created: one that cannot be opened is never replaced,
// and the card says so in an error box and keeps what it showed.
TEST_F(RegistroTest, AnArchiveThatCannotBeOpenedIsAnErrorBoxAndNothingIsReplaced) {
  // A folder with the archive's name can be neither opened nor created as a file.
  QDir(dir.path()).mkdir(kArchive);  // a folder where the archive should be
  showActive();
  fillRequired();
  // Save, Primo, and Indietro from 1 each reach for the archive and fail with the same box;
  // Indietro reaches for it even from position 1, where an empty archive gives no box.
  click(w->cmdSalva);
  click(w->cmdPrimo);
  w->lblPosizione->setText(QStringLiteral("1"));
  click(w->cmdIndietro);
  ASSERT_EQ(host.boxes.size(), 3u);
  for (const RecordedBox& b : host.boxes) {
    EXPECT_EQ(b.kind, MsgKind::Error);
    EXPECT_EQ(b.text, "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                      "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
                      "programma.");
  }
  // The card keeps the values it showed.
  EXPECT_EQ(w->txtTarga->text(), "AB123CD");
  // The folder is left in place and not replaced by a file.
  EXPECT_TRUE(QFileInfo(dir.file(kArchive)).isDir());
}

TEST_F(RegistroTest, CommandsOpenTheirDialogsOwnedByTheCard) {
  // Each command is paired with the dialog's object name and the key word it should carry; Trova
  // and the vehicle picture pass "registro", the others an empty one.
  struct Case {
    platform::PictureButton* TfrmRegistro::*command;
    const char* dialog;
    const char* keyWord;
  } cases[] = {
      {&TfrmRegistro::cmdTrova, "TfrmTrovaVisite", "registro"},
      {&TfrmRegistro::cmdStampa, "TfrmStampaVisita", ""},
      {&TfrmRegistro::cmdNonUsciti, "TfrmNonUsciti", ""},
      {&TfrmRegistro::cmdEntratiOggi, "TfrmEntratiOggi", ""},
      {&TfrmRegistro::cmdUscitiOggi, "TfrmUscitiOggi", ""},
      {&TfrmRegistro::cmdExcel, "TfrmExpVisite", ""},
      {&TfrmRegistro::impVeicolo, "TfrmTrovaAutomezzi", "registro"},
      {&TfrmRegistro::cmdGuida, "TfrmGuida", ""},
  };
  for (const Case& c : cases) expectOpensDialog(w->*c.command, c.dialog, c.keyWord);
  // Opening them changes nothing of the card; the position label stays too.
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
}

TEST_F(RegistroTest, TwentyOneHintsAndTheHelp) {
  const std::pair<const char*, const char*> hints[] = {
      {"cmdPrimo", "Visualizza la prima scheda in archivio."},
      {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
      {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
      {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdTrova", "Trova una scheda in archivio."},
      {"cmdStampa", "Stampa la scheda corrente."},
      {"cmdNonUsciti", "Visualizza l'elenco dei veicoli non ancora usciti."},
      {"cmdEntratiOggi", "Visualizza l'elenco dei veicoli entrati oggi."},
      {"cmdUscitiOggi", "Visualizza l'elenco dei veicoli usciti oggi."},
      {"cmdExcel", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"cmdGuida", "Visualizza la guida in linea."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"impDataEnt", "Inserisci data corrente."},
      {"impDataUsc", "Inserisci data corrente."},
      {"impOraEnt", "Inserisci ora corrente."},
      {"impOraUscita", "Inserisci ora corrente."},
      {"impVeicolo", "Importa i dati dal Parco Automezzi."},
      {"txtDataEnt", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
      {"txtDataUsc", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
  };
  // The bar is emptied again by moving over this section's background between hints, so each hint
  // is seen to be set afresh.
  QWidget* section = w->findChild<QWidget*>(QStringLiteral("bkgVeicolo"));
  ASSERT_NE(section, nullptr);
  // A point 3 pixels in from the section's lower left corner, over its background.
  const QPointF background(3, section->height() - 3);
  QMouseEvent move(QEvent::MouseMove, background, background, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // An Enter event stands for the mouse coming over a control.
  QEvent over(QEvent::Enter);
  for (const auto& [control, hint] : hints) {
    SCOPED_TRACE(control);
    QWidget* c = find(w, QString::fromLatin1(control));
    ASSERT_NE(c, nullptr);
    QApplication::sendEvent(c, &over);
    EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(hint));
    // Over a section's background the bar empties.
    QApplication::sendEvent(section, &move);
    EXPECT_TRUE(w->panInfo->text().isEmpty());
  }

  QString title, text;
  // The scripted help form hands back its title and text.
  host.modalScripts.push_back([&](platform::Form& f) {
    title = static_cast<TfrmGuida&>(f).title();
    text = static_cast<TfrmGuida&>(f).text();
  });
  click(w->cmdGuida);
  EXPECT_EQ(title, "App Ingressi e Uscite Veicoli");
  // Paragraphs are separated by "\r\n\r\n"; only the start of each of the six is checked.
  const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
  ASSERT_EQ(paragraphs.size(), 6);
  const char* starts[] = {
      "L'app Ingressi e Uscite Veicoli è studiata per gestire le schede da compilarsi a cura del personale di "
      "servizio alla porta carraia",
      "Per inserire una nuova scheda in archivio bisogna selezionare un anno solare",
      "Quando i visitatori stanno per lasciare la sede",
      "La funzione Trova permette di ottenere riepiloghi personalizzati",
      "Si può richiamare una scheda anche utilizzando le frecce di scorrimento",
      "La scheda di rilevazione dell'ingresso e dell'uscita del veicolo può essere stampata in duplice copia su un "
      "unico foglio A4",
  };
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(paragraphs[i].startsWith(QString::fromUtf8(starts[i]))) << i;
}

}  // namespace
