// The trip card: the new-card state, the refuelling and kilometre totals, Save with
// its required fields and its refusal of a total too long to store, Duplicate, and
// the behaviour of its edits (colours, keys, Enter links, leave rules, dates, plate).
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

#include "app/app.h"
#include "core/clock.h"
#include "platform/edits.h"
#include "platform/widgets.h"
#include "shell/frm_calendario.h"
#include "shell/frm_guida.h"
#include "support/archive_files.h"
#include "support/app/card_window.h"
#include "support/helpers.h"
#include "support/record_bytes.h"
#include "support/scripted_host.h"
#include "support/small_disk.h"
#include "trips/frm_servizi.h"
#include "trips/trip_record.h"

using platform::MsgKind;
using trips::TripRecord;

namespace {

// Tests the trip card by driving it from the outside: SetUp creates all windows and takes the
// card, the clock is pinned at kNow, and each test clicks buttons, types keys or sets text, then
// checks the screen. The fixture's scripted host records message boxes and modal dialogs and runs
// queued scripts inside each dialog. `dir` holds the archive file, read back as whole records of
// kSize bytes. Records for loading are built by hand from offset and byte pairs, so the tests
// check the card against the stored layout rather than against its own writer.
const QString kArchive = QStringLiteral("Registro_Viaggi.pro");
// Byte length of one stored trip; an archive of n trips is n * kSize bytes long, and record k
// starts at (k - 1) * kSize.
constexpr int kSize = 3378;
// Pinned time of every test: a new card takes its departure date 14/03/2024 and time 09:05 from
// it.
const core::DateTime kNow{{14, 3, 2024}, 9, 5, 0};

// A trip built by hand: {offset, Windows-1252 bytes} per field set.
QByteArray trip(std::initializer_list<std::pair<int, QByteArray>> fields) { return handBuiltRecord(kSize, fields); }
// Fills departure date, destination, vehicle and plate, the fields Save demands, so a record built
// this way passes the required-field checks when loaded.
QByteArray tripTo(const QByteArray& luogo) {
  return trip({{0, "01/03/2024"}, {34, luogo}, {657, "Fiat Ducato"}, {708, "AB123CD"}, {1869, "No"}});
}
// Reads one field back from a record as text, for comparing stored values by offset.
QByteArray field(const QByteArray& record, int offset) { return storedField(record, offset); }

// The trip card among all the program's windows.
class ServiziTest : public CardWindowTest<TfrmServizi, &App::frmServizi> {
 protected:
  // Runs after the fixture is built, so the pinned clock already exists when the windows are
  // created; without the card the remaining checks would dereference null, hence ASSERT.
  void SetUp() override {
    app().createWindows();
    w = app().frmServizi;
    ASSERT_NE(w, nullptr);
  }
  // Sets vehicle, destination and plate; together with the departure date a new card takes from
  // the clock, this passes every required-field check of Save.
  void fillRequired() {
    w->txtVeicolo->setText(QStringLiteral("Fiat Ducato"));
    w->txtLuogo->setText(QStringLiteral("Milano"));
    w->txtTarga->setText(QStringLiteral("AB123CD"));
  }
  // Writes one refuelling row; row is 0 to 4, indexing the five litre and amount edits.
  void setRow(int row, const QString& litres, const QString& amount) {
    w->txtLitri[row]->setText(litres);
    w->txtImporto[row]->setText(amount);
  }

  // Fixed clock read by the card for new-card and duplicate dates.
  core::PinnedClock clock{kNow};
};

// The first part checks that the card's 44 edits follow the record's field list in order. The rest
// shows that showing the card resets it.
TEST_F(ServiziTest, NewCardStateOnShowAndNew) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmora 4.0 - Registro Viaggi"));
  // Each edit i is named after field i of TripRecord and limits input to that field's width, so
  // the screen and the stored layout cannot drift apart unnoticed.
  ASSERT_EQ(w->edits().size(), 44u);
  for (std::size_t i = 0; i < 44; ++i) {
    const auto name = TripRecord::fields[i].name;
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(w->edits()[i]->objectName(), QStringLiteral("txt") + QString::fromLatin1(name.data(), int(name.size())));
    EXPECT_EQ(qobject_cast<platform::FilteredEdit*>(w->edits()[i])->inputLimit(), TripRecord::fields[i].width);
  }
  // Picture buttons never take focus, so clicking one leaves the focused edit unchanged.
  for (auto* b : w->findChildren<platform::PictureButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);

  // Whatever was on screen, showing the card starts a new one.
  w->txtLuogo->setText(QStringLiteral("Milano"));
  w->txtLitri[2]->setText(QStringLiteral("7"));
  w->chkInCorso->setChecked(true);
  w->lblFile02->setText(QStringLiteral("ddt.pdf"));
  w->lblPosizione->setText(QStringLiteral("3"));
  // Values set before showing cover an edit, a refuelling row, the check box and two labels; all
  // of them return to their new-card state below.
  showActive();
  EXPECT_EQ(w->txtDataPartenza->text(), QStringLiteral("14/03/2024"));
  EXPECT_EQ(w->txtOraPartenza->text(), QStringLiteral("09:05"));
  EXPECT_TRUE(w->txtLuogo->text().isEmpty());
  for (QLineEdit* e : {w->txtTotViaggiatori, w->txtLitriTot, w->txtKmPartenza, w->txtKmRientro, w->txtKmPercorsi})
    EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
  EXPECT_EQ(w->txtImportoTot->text(), QStringLiteral("0,00"));
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(w->txtLitri[r]->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtImporto[r]->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(w->txtDataRif[r]->text().isEmpty());
  }
  EXPECT_FALSE(w->chkInCorso->isChecked());
  EXPECT_TRUE(w->lblFile02->text().isEmpty());
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  // A new card puts the caret in the return date, not the departure date, which the clock has
  // already filled.
  EXPECT_EQ(w->focusWidget(), w->txtDataRientro);

  w->txtLuogo->setText(QStringLiteral("Roma"));
  // New clears a card that is already on screen in the same way as showing it.
  click(w->cmdNuovo);
  EXPECT_TRUE(w->txtLuogo->text().isEmpty());

  // Closing shows the launcher and hides the card.
  click(w->cmdEsci);
  // Exit hides the card and brings back the launcher window.
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app().window("TfrmAvvio")->isVisible());
}

TEST_F(ServiziTest, RefuellingTotals) {
  // Each case sets all five rows and recomputes. Only figures that do not parse are reset, to 0 or
  // 0,00, and they count as zero. Valid ones stay as typed: "20" is not rewritten as "20,00". The
  // third case adds 12+23+8+40+17 = 100 litres and 10,50 + 0 + 20 + 0 = 30,50 euro.
  struct Case {
    const char* name;
    QStringList litres, amounts;
    QStringList litresAfter, amountsAfter;
    QString litreTotal, amountTotal;
  } cases[] = {
      {"12,5 + 7,25", {"0", "0", "0", "0", "0"}, {"12,5", "7,25", "0,00", "0,00", "0,00"}, {"0", "0", "0", "0", "0"},
       {"12,5", "7,25", "0,00", "0,00", "0,00"}, "0", "19,75"},
      {"10 + 5 and an empty amount", {"30", "", "0", "0", "0"}, {"10", "5", "", "0,00", "0,00"},
       {"30", "0", "0", "0", "0"}, {"10", "5", "0,00", "0,00", "0,00"}, "30", "15,00"},
      {"a bad amount resets itself only", {"12", "23", "8", "40", "17"}, {"10,50", "x", "20", "", "0,00"},
       {"12", "23", "8", "40", "17"}, {"10,50", "0,00", "20", "0,00", "0,00"}, "100", "30,50"},
      {"a bad litre figure resets itself only", {"10", "1,5,", "5", "0", "0"}, {"0,00", "0,00", "0,00", "0,00", "0,00"},
       {"10", "0", "5", "0", "0"}, {"0,00", "0,00", "0,00", "0,00", "0,00"}, "15", "0,00"},
  };
  // Cases share one card, but every case rewrites all ten edits, so no case depends on the one
  // before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int r = 0; r < 5; ++r) setRow(r, c.litres[r], c.amounts[r]);
    click(w->btnCalcolaRif);
    for (int r = 0; r < 5; ++r) {
      EXPECT_EQ(w->txtLitri[r]->text(), c.litresAfter[r]) << "row " << r + 1;
      EXPECT_EQ(w->txtImporto[r]->text(), c.amountsAfter[r]) << "row " << r + 1;
    }
    EXPECT_EQ(w->txtLitriTot->text(), c.litreTotal);
    EXPECT_EQ(w->txtImportoTot->text(), c.amountTotal);
  }
}

TEST_F(ServiziTest, KilometreComputation) {
  // Distance is return minus departure with no sign check: 100 - 150 = -50. An empty reading
  // becomes 0. A bad reading is reset to 0 and gives a distance of 0, not 0 - 150.
  struct Case {
    const char* name;
    QString from, to, fromAfter, toAfter, distance;
  } cases[] = {
      {"return below departure", "150", "100", "150", "100", "-50"},
      {"both empty", "", "", "0", "0", "0"},
      {"a bad reading resets itself and the distance", "150", "1x0", "150", "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->txtKmPartenza->setText(c.from);
    w->txtKmRientro->setText(c.to);
    click(w->btnCalcolaKm);
    EXPECT_EQ(w->txtKmPartenza->text(), c.fromAfter);
    EXPECT_EQ(w->txtKmRientro->text(), c.toAfter);
    EXPECT_EQ(w->txtKmPercorsi->text(), c.distance);
  }
}

// Each case leaves one more required field filled, so the warnings appear in the card's order:
// departure date, vehicle, destination, plate.
TEST_F(ServiziTest, SaveWarnsForTheRequiredFieldsInOrderAfterRecomputingTheTotals) {
  showActive();
  const QString kPrefix = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
  // `fill` runs on a card just cleared by New, whose departure date already comes from the clock.
  // This is why the second case, which fills nothing, is warned about the vehicle. In the last
  // case "  Milano " with blanks passes as a destination.
  struct Case {
    const char* name;
    std::function<void(TfrmServizi*)> fill;
    QString warning;
    // Pointer to the member edit that must hold focus after the warning, read through
    // `w->*c.focus`.
    QLineEdit* TfrmServizi::*focus;
  } cases[] = {
      {"departure date and vehicle empty: the date first", [](TfrmServizi* c) { c->txtDataPartenza->clear(); },
       "la data di partenza.", &TfrmServizi::txtDataPartenza},
      {"vehicle before destination", [](TfrmServizi*) {}, "la marca e il modello di veicolo.", &TfrmServizi::txtVeicolo},
      {"destination and plate empty: the destination first",
       [](TfrmServizi* c) { c->txtVeicolo->setText(QStringLiteral("Fiat Ducato")); }, "il luogo di destinazione.",
       &TfrmServizi::txtLuogo},
      {"plate", [](TfrmServizi* c) {
         c->txtVeicolo->setText(QStringLiteral("Fiat Ducato"));
         c->txtLuogo->setText(QStringLiteral("  Milano "));
       },
       "la targa del veicolo.", &TfrmServizi::txtTarga},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    click(w->cmdNuovo);
    c.fill(w);
    setRow(0, QStringLiteral("30"), QStringLiteral("45,5"));
    w->txtKmPartenza->setText(QStringLiteral("150"));
    w->txtKmRientro->setText(QStringLiteral("100"));
    // Clears earlier boxes so that exactly one warning can be counted for this save.
    host.clear();
    click(w->cmdSalva);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.last().kind, MsgKind::Warning);
    EXPECT_EQ(host.last().text, kPrefix + c.warning);
    // A refused save moves focus to the missing field.
    EXPECT_EQ(w->focusWidget(), w->*c.focus);
    // Refused, the totals have still been recomputed on screen.
    EXPECT_EQ(w->txtLitriTot->text(), QStringLiteral("30"));
    EXPECT_EQ(w->txtImportoTot->text(), QStringLiteral("45,50"));
    EXPECT_EQ(w->txtKmPercorsi->text(), QStringLiteral("-50"));
  }
  // No case got past the checks, so the archive was never created.
  EXPECT_FALSE(dir.exists(kArchive));
}

TEST_F(ServiziTest, SaveAppendsRecordFourThenOverwritesIt) {
  // Three stored trips, so the new card is appended as the fourth.
  dir.write(kArchive, tripTo("Uno") + tripTo("Due") + tripTo("Tre"));
  showActive();
  fillRequired();
  w->txtTarga->setText(QStringLiteral("ab123cd"));  // set by code: stored as it stands
  setRow(0, QStringLiteral("12"), QStringLiteral("10,50"));
  setRow(1, QStringLiteral("23"), QStringLiteral("20,00"));
  w->txtKmPartenza->setText(QStringLiteral("1000"));
  w->txtKmRientro->setText(QStringLiteral("1250"));
  w->chkInCorso->setChecked(true);
  w->lblDesc03->setText(QStringLiteral("Documento di trasporto"));
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_EQ(host.last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
  // The position label shows the record number of the saved card, 1-based.
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("4"));

  QByteArray file = dir.read(kArchive);
  // Exactly one record was appended; it is then read by offset.
  ASSERT_EQ(file.size(), 4 * kSize);
  const QByteArray r = file.mid(3 * kSize);
  EXPECT_EQ(field(r, 0), "14/03/2024");
  EXPECT_EQ(field(r, 11), "09:05");
  EXPECT_EQ(field(r, 34), "Milano");
  EXPECT_EQ(field(r, 708), "ab123cd");
  // Each refuelling row appears to be a block of 90 bytes starting at 1349, as 1439 - 1349 shows;
  // row 1 holds litres at +68 and the amount at +74.
  EXPECT_EQ(field(r, 1349 + 68), "12");
  EXPECT_EQ(field(r, 1439 + 74), "20,00");
  // Totals are recomputed by Save: 12 + 23 = 35 litres, 10,50 + 20,00 = 30,50, and 1250 - 1000 =
  // 250 km.
  EXPECT_EQ(field(r, 1799), "35");
  EXPECT_EQ(field(r, 1805), "30,50");
  EXPECT_EQ(field(r, 1853), "250");
  // The check box is compared as raw bytes, including the leading length byte that the put helper
  // in a later test writes before each field.
  EXPECT_EQ(r.mid(1869, 3), QByteArray("\x02\x53\xEC", 3));
  EXPECT_EQ(field(r, 3127), "Documento di trasporto");

  w->chkInCorso->setChecked(false);
  // A second save of a card that already has a position overwrites that record instead of
  // appending, and reports a different message.
  click(w->cmdSalva);
  EXPECT_EQ(host.last().text, QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("4"));
  file = dir.read(kArchive);
  ASSERT_EQ(file.size(), 4 * kSize);
  // Only the check-box bytes of record 4 are checked to have changed.
  EXPECT_EQ(file.mid(3 * kSize + 1869, 3), QByteArray("\x02\x4E\x6F", 3));
  // The overwrite leaves the three earlier records byte for byte as they were.
  EXPECT_EQ(file.left(3 * kSize), tripTo("Uno") + tripTo("Due") + tripTo("Tre"));
}

// The fixture's SmallDisk is filled before the first save, so the archive cannot be written.
TEST_F(ServiziTest, AFirstSaveOnAFullDiskLeavesNoArchiveBehind) {
  SmallDisk disk;
  // Needs a small mounted volume; where none can be set up, the test is skipped instead of
  // failing.
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  disk.fill();
  showActive();
  fillRequired();
  click(w->cmdSalva);
  ASSERT_FALSE(host.boxes.empty());
  EXPECT_TRUE(host.last().text.startsWith(QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")));
  // A failed first save gives the card no position.
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  // After the failure only the filler file is on the disk: no archive, empty or partial, is left
  // behind.
  EXPECT_EQ(disk.entries(), QStringList{SmallDisk::kFiller});
}

// A total longer than its field would be stored cut (a litre total of 499995 kept as
// 49999): Save refuses it instead and writes nothing.
TEST_F(ServiziTest, ATotalTooLongForItsFieldIsRefusedNotCut) {
  showActive();
  fillRequired();
  // 5 × 99999 = 499995 litres, six characters against a width of 5.
  for (int r = 0; r < 5; ++r) setRow(r, QStringLiteral("99999"), QStringLiteral("1"));
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Warning);
  EXPECT_TRUE(host.last().text.startsWith(QStringLiteral("Attenzione: ")));
  EXPECT_TRUE(host.last().text.contains(QStringLiteral("499995")));
  EXPECT_EQ(host.last().text,
            TfrmServizi::totalTooLong(QStringLiteral("il totale dei litri"), QStringLiteral("499995"), 5));
  // The total is still shown in full on screen; only saving is refused.
  EXPECT_EQ(w->txtLitriTot->text(), QStringLiteral("499995"));
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  // Nothing was written: reading the archive gives no bytes.
  EXPECT_EQ(dir.read(kArchive).size(), 0);

  // A distance of 16 characters is refused the same way.
  for (int r = 0; r < 5; ++r) setRow(r, QStringLiteral("1"), QStringLiteral("1"));
  // 0 - 999999999999999 gives a 16-character distance with its minus sign, which is too long for
  // its field.
  w->txtKmPartenza->setText(QStringLiteral("999999999999999"));
  w->txtKmRientro->setText(QStringLiteral("0"));
  host.clear();
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(host.last().text.contains(QStringLiteral("-999999999999999")));
  EXPECT_EQ(dir.read(kArchive).size(), 0);
}

// Loads a stored trip whose second amount does not parse, then shows that recomputing resets only
// that amount.
TEST_F(ServiziTest, ARecalledTripWithABadAmountKeepsItsOtherFigures) {
  QByteArray r = tripTo("Milano");
  // Writes a field as a length byte followed by its bytes, replacing the bytes that `tripTo` had
  // at that offset.
  auto put = [&r](int offset, const QByteArray& v) {
    r[offset] = char(v.size());
    r.replace(offset + 1, v.size(), v);
  };
  put(1349 + 68, "20");
  put(1349 + 74, "30,00");
  put(1439 + 68, "10");
  put(1439 + 74, "1.5");  // not a number with the decimal comma
  put(1799, "30");
  put(1805, "31,50");
  dir.write(kArchive, r);
  // First loads record 1, the only one in the archive.
  click(w->cmdPrimo);
  EXPECT_EQ(w->txtImporto[1]->text(), QStringLiteral("1.5"));
  // Loading shows stored totals as they are and does not recompute them, so 31,50 stays even
  // though 30,00 + 1.5 would not give it.
  EXPECT_EQ(w->txtImportoTot->text(), QStringLiteral("31,50"));  // shown as stored
  // 20 + 10 = 30 litres; "1.5" is reset to 0,00, so the amount total is 30,00 alone.
  click(w->btnCalcolaRif);
  EXPECT_EQ(w->txtImporto[0]->text(), QStringLiteral("30,00"));
  EXPECT_EQ(w->txtImporto[1]->text(), QStringLiteral("0,00"));
  EXPECT_EQ(w->txtImportoTot->text(), QStringLiteral("30,00"));
  EXPECT_EQ(w->txtLitriTot->text(), QStringLiteral("30"));
}

TEST_F(ServiziTest, DuplicateWorksOnlyOnAStoredCard) {
  // No card has been loaded or saved yet, so Duplicate is refused.
  click(w->cmdDuplica);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Warning);
  EXPECT_EQ(host.last().text, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                             "che questa è stata inserita in archivio."));

  // The trip has a return date, a refuelling date and litres, kilometre readings, an attachment
  // and a description. The value stored at 1869 loads as a checked chkInCorso.
  QByteArray r = trip({{0, "01/02/2024"}, {11, "07:00"}, {17, "03/02/2024"}, {34, "Milano"}, {657, "Fiat Ducato"},
                       {708, "AB123CD"}, {1349, "02/02/2024"}, {1349 + 68, "40"}, {1821, "100"}, {1837, "900"},
                       {1853, "800"}, {1869, "S\xEC"}, {1872, "ddt.pdf"}, {2625, "DDT"}});
  QByteArray six;
  for (int i = 0; i < 6; ++i) six += tripTo("Altro");
  // Six filler trips put this one at position 7, which Last then loads.
  dir.write(kArchive, six + r);
  showActive();
  click(w->cmdUltimo);
  ASSERT_EQ(w->lblPosizione->text(), QStringLiteral("7"));
  EXPECT_TRUE(w->chkInCorso->isChecked());
  EXPECT_EQ(w->lblFile01->text(), QStringLiteral("ddt.pdf"));
  host.clear();
  // Duplicating keeps most of the loaded card but detaches it from record 7 so that the next Save
  // appends it.
  click(w->cmdDuplica);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_EQ(host.last().text, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                             "Al termine premere Salva per inserire la scheda in archivio."));
  // Position, attachment and description are cleared. Departure date and time come from the clock.
  // Return date, refuelling row, distance and the check box are kept from record 7.
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  EXPECT_TRUE(w->lblFile01->text().isEmpty());
  EXPECT_TRUE(w->lblDesc01->text().isEmpty());
  EXPECT_EQ(w->txtDataPartenza->text(), QStringLiteral("14/03/2024"));
  EXPECT_EQ(w->txtOraPartenza->text(), QStringLiteral("09:05"));
  EXPECT_EQ(w->txtDataRientro->text(), QStringLiteral("03/02/2024"));
  EXPECT_EQ(w->txtDataRif[0]->text(), QStringLiteral("02/02/2024"));
  EXPECT_EQ(w->txtLitri[0]->text(), QStringLiteral("40"));
  EXPECT_EQ(w->txtKmPercorsi->text(), QStringLiteral("800"));
  EXPECT_TRUE(w->chkInCorso->isChecked());
  EXPECT_EQ(w->focusWidget(), w->txtDataRientro);

  host.clear();
  click(w->cmdSalva);
  EXPECT_EQ(host.last().text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
  // The duplicate is saved as a new record after the seven stored ones.
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("8"));
}

// ---- the edits -------------------------------------------------------------------

TEST_F(ServiziTest, EditsAreAliceBlueAndYellowWhileFocusedButTheTotalsNeverAre) {
  // Checks every edit's fill colour, unfocused and focused.
  showActive();
  // Samples a pixel inside the edit near its lower edge, away from the text, so the colour read is
  // the fill.
  auto fill = [](QLineEdit* e) { return e->grab().toImage().pixelColor(e->width() / 2, e->height() - 4); };
  // btnFocus holds focus between edits, so each edit is seen both unfocused and focused.
  w->btnFocus->setFocus();
  for (QLineEdit* e : w->edits()) {
    SCOPED_TRACE(e->objectName().toStdString());
    // The three computed totals keep light steel blue even when focused and are read-only, so they
    // can be entered but not typed in.
    const bool total = e == w->txtLitriTot || e == w->txtImportoTot || e == w->txtKmPercorsi;
    const QColor normal = total ? platform::kLightSteelBlue : platform::kAliceBlue;
    EXPECT_EQ(fill(e), normal);
    e->setFocus();
    EXPECT_EQ(w->focusWidget(), e);
    EXPECT_EQ(fill(e), total ? normal : platform::kFocusYellow);
    w->btnFocus->setFocus();
    EXPECT_EQ(fill(e), normal);
  }
  EXPECT_TRUE(w->txtLitriTot->isReadOnly());
  EXPECT_TRUE(w->txtImportoTot->isReadOnly());
  EXPECT_TRUE(w->txtKmPercorsi->isReadOnly());
}

// Shows what typing lets into each number edit and what leaving it changes.
TEST_F(ServiziTest, KeysAndLeaveRulesOfTheNumberEdits) {
  showActive();
  struct Case {
    const char* name;
    QLineEdit* TfrmServizi::*edit;
    int row;  // for the refuelling rows, else -1
    // `shown` is the text right after typing, and `left` is the text after focus moves away.
    QString typed, shown, left;
  } cases[] = {
      {"letters do not enter a litres edit", nullptr, 0, "12a", "12", "12"},
      {"nor does a comma", nullptr, 1, "1,5", "15", "15"},
      {"left empty", nullptr, 2, "", "", "0"},
      {"the travellers take digits", &TfrmServizi::txtTotViaggiatori, -1, "3x", "3", "3"},
      {"a reading left empty", &TfrmServizi::txtKmRientro, -1, "", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null member pointer selects the litre edit of `row`.
    QLineEdit* e = c.edit ? w->*c.edit : w->txtLitri[c.row];
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, c.typed);
    EXPECT_EQ(e->text(), c.shown);
    w->txtLuogo->setFocus();
    // Leaving an empty count or reading writes 0 into it.
    EXPECT_EQ(e->text(), c.left);
  }
  // The km readings were edited, but leaving them does not recompute the distance; only the km
  // button or Save does.
  EXPECT_EQ(w->txtKmPercorsi->text(), QStringLiteral("0"));  // not recomputed on leaving

  struct Amount {
    QString typed, left;
  } amounts[] = {{"", "0,00"}, {"12", "12,00"}, {"12,5", "12,50"}, {"1,2,3", "0,00"}, {"7a,2", "7,20"}};
  for (const Amount& a : amounts) {
    SCOPED_TRACE(a.typed.toStdString());
    w->txtImporto[3]->clear();
    w->txtImporto[3]->setFocus();
    QTest::keyClicks(w->txtImporto[3], a.typed);
    w->txtLuogo->setFocus();
    EXPECT_EQ(w->txtImporto[3]->text(), a.left);
  }
}

// Checks the Enter links and the edits that have none, then the calendar opened from date edits.
TEST_F(ServiziTest, EnterMovesOnlyAlongItsLinksAndOpensTheCalendarInADate) {
  showActive();
  struct Link {
    QLineEdit* from;
    QWidget* to;
  };
  // Enter links from one edit to the next. Each litre edit leads to its amount, and each amount
  // leads to the next row's date; the last amount leads to the recompute button.
  std::vector<Link> links = {{w->txtTarga, w->txtConduttore}, {w->txtTotViaggiatori, w->txtMerce},
                             {w->txtKmPartenza, w->txtKmRientro}, {w->txtKmRientro, w->btnCalcolaKm}};
  for (int r = 0; r < 5; ++r) {
    links.push_back({w->txtLitri[r], w->txtImporto[r]});
    links.push_back({w->txtImporto[r], r < 4 ? static_cast<QWidget*>(w->txtDataRif[r + 1]) : w->btnCalcolaRif});
  }
  for (const Link& l : links) {
    SCOPED_TRACE(l.from->objectName().toStdString());
    l.from->setFocus();
    QTest::keyClick(l.from, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), l.to);
  }
  // These edits have no link; Enter leaves focus where it was.
  for (QLineEdit* e : {w->txtLuogo, w->txtOraPartenza, w->txtStazione[2], w->txtMerce, w->txtLitriTot}) {
    SCOPED_TRACE(e->objectName().toStdString());
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), e);
  }
  // No Enter above opened a dialog, since none of those edits is a date.
  EXPECT_TRUE(host.modalShown.isEmpty());

  // In a date edit Enter, like any key but Backspace and Delete, opens the calendar
  // with the edit's key word; "Importa" writes the date there.
  QString memory;
  // Queued script run inside the next modal dialog: it records the dialog's key word and presses
  // Importa.
  host.modalScripts.push_back([&](platform::Form& f) {
    memory = f.memory();
    click(f.findChild<QPushButton*>(QStringLiteral("btnImportaData")));
  });
  w->txtImporto[1]->setFocus();
  QTest::keyClick(w->txtImporto[1], Qt::Key_Return);
  ASSERT_EQ(w->focusWidget(), w->txtDataRif[2]);
  QTest::keyClick(w->txtDataRif[2], Qt::Key_Return);
  ASSERT_EQ(host.modalShown.size(), 1);
  EXPECT_EQ(host.modalShown.last(), QStringLiteral("TfrmCalendario"));
  // The key word names the edit: txtDataRif[2] is the third row, hence 03.
  EXPECT_EQ(memory, QStringLiteral("datarif03"));
  // The calendar had not been moved, so Importa writes the pinned day.
  EXPECT_EQ(w->txtDataRif[2]->text(), QStringLiteral("14/03/2024"));

  // Backspace empties a date without a calendar; a letter opens it.
  QTest::keyClick(w->txtDataRif[2], Qt::Key_Backspace);
  EXPECT_TRUE(w->txtDataRif[2]->text().isEmpty());
  // Still one dialog, so Backspace did not open the calendar.
  EXPECT_EQ(host.modalShown.size(), 1);
  host.modalScripts.push_back([&](platform::Form& f) { memory = f.memory(); });
  w->txtDataRientro->setFocus();
  // This script does not press Importa, so the dialog closes without writing and the return date
  // stays empty.
  QTest::keyClick(w->txtDataRientro, Qt::Key_A);
  EXPECT_EQ(memory, QStringLiteral("datarientro"));
  EXPECT_TRUE(w->txtDataRientro->text().isEmpty());
}

TEST_F(ServiziTest, PlateShowsCapitalsWithoutBlanksAtTheEnds) {
  showActive();
  w->txtTarga->setFocus();
  // The blank typed at the end goes at once, so the digits follow the letters.
  QTest::keyClicks(w->txtTarga, QStringLiteral("ab 12"));
  // Letters are shown in capitals while typing.
  EXPECT_EQ(w->txtTarga->text(), QStringLiteral("AB12"));
  // A key carrying only text, with no key code, types the accented letter as a real keyboard
  // would.
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("è"));
  QApplication::sendEvent(w->txtTarga, &accented);
  EXPECT_EQ(w->txtTarga->text(), QStringLiteral("AB12è"));  // accented letters stay as typed
  QTest::keyClick(w->txtTarga, Qt::Key_Return);
  // Enter from the plate follows its link to the next field.
  EXPECT_EQ(w->focusWidget(), w->txtConduttore);
}

TEST_F(ServiziTest, CommandsOpenTheirDialogsWithTheirKeyWords) {
  struct Case {
    platform::PictureButton* TfrmServizi::*command;
    const char* dialog;
    const char* keyWord;
  } cases[] = {
      {&TfrmServizi::cmdTrova, "TfrmTrovaServizi", "servizi"},
      {&TfrmServizi::cmdInCorso, "TfrmInCorso", ""},
      {&TfrmServizi::cmdEsporta, "TfrmExpServizi", ""},
      {&TfrmServizi::cmdStampa, "TfrmStampaIstruttore", ""},
      {&TfrmServizi::cmdFile, "TfrmAllegaCartella", "servizi"},
      {&TfrmServizi::impVeicolo, "TfrmTrovaAutomezzi", "servizi"},
  };
  // The empty key word is expected for the commands that pass none.
  for (const Case& c : cases) expectOpensDialog(w->*c.command, c.dialog, c.keyWord);
}

TEST_F(ServiziTest, HintsHelpAndInstructions) {
  // The Enter event stands for the mouse arriving over a widget; it sets that widget's hint in
  // panInfo.
  QEvent over(QEvent::Enter);
  QApplication::sendEvent(w->txtDataRif[4], &over);
  EXPECT_EQ(w->panInfo->text(),
            QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));
  QApplication::sendEvent(w->cmdInCorso, &over);
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Visualizza il riepilogo dei viaggi in corso."));
  // Moving over the refuelling background clears the hint.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->findChild<QWidget*>(QStringLiteral("bkgRifornimenti")), &move);
  EXPECT_TRUE(w->panInfo->text().isEmpty());

  QString title, text;
  host.modalScripts.push_back([&](platform::Form& f) {
    auto& g = static_cast<TfrmGuida&>(f);
    title = g.title();
    text = g.text();
  });
  click(w->cmdGuida);
  EXPECT_EQ(host.modalShown.last(), QStringLiteral("TfrmGuida"));
  EXPECT_EQ(title, QStringLiteral("App Registro Viaggi"));
  // The guide text is checked by its count of 15 blank-line-separated paragraphs, not by its
  // wording.
  EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), 15);

  // The instructions dialog is closed through its own button.
  host.modalScripts.push_back([](platform::Form& f) { click(f.findChild<QPushButton*>(QStringLiteral("btnChiudi"))); });
  // The icon and the title both open the same instructions dialog.
  click(w->icoInfo);
  EXPECT_EQ(host.modalShown.last(), QStringLiteral("TfrmIstruzioni"));
  click(w->titInfo);
  EXPECT_EQ(host.modalShown.last(), QStringLiteral("TfrmIstruzioni"));
}

// ---- the calendar's dates ----------------------------------------------------------

// The first key typed in "Data rientro" opens the calendar; the other keys reach the
// calendar, where they change nothing, and `move` runs before "Importa". The field
// takes only a dd/mm/yyyy date of years 1601 to 9999.
TEST_F(ServiziTest, DataRientroTakesOnlyDaysTheCalendarOffers) {
  showActive();
  using Move = std::function<void(TfrmCalendario&, QWidget* keys)>;
  // The keys are copied into the returned move: an initializer_list's array ends with
  // the full expression that made it, before the move runs.
  const auto pressAll = [](std::initializer_list<Qt::Key> list) {
    return [keys = std::vector<Qt::Key>(list)](TfrmCalendario&, QWidget* at) {
      for (Qt::Key k : keys) pressKey(at, k);
    };
  };
  // Selects a starting day in the calendar, then runs the next move.
  const auto from = [](QDate day, Move then) {
    return [day, then](TfrmCalendario& dlg, QWidget* at) {
      dlg.calAppuntamenti->setSelectedDate(day);
      then(dlg, at);
    };
  };
  // The first three moves start at a day of the calendar's range end; the key moves try to pass it
  // and the edit receives the boundary day. In the last case the calendar opens on 14/03/2024:
  // Right gives 15/03, Down a week later 22/03, and PageDown 22/04/2024. A case with no move keeps
  // the pinned day, whatever keys follow.
  struct Case {
    const char* name;
    QString typed;
    Move move;
    QString want;
  } cases[] = {
      {"a time typed", "18:00", {}, "14/03/2024"},
      {"a date typed quickly", "12/12/2026", {}, "14/03/2024"},
      {"the first day, not beyond",
       "x", from(QDate(1601, 1, 5), pressAll({Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp})),
       "01/01/1601"},
      {"the last day, not beyond",
       "x", from(QDate(9999, 12, 28), pressAll({Qt::Key_End, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})),
       "31/12/9999"},
      {"the arrows and pages", "7", pressAll({Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown}), "22/04/2024"},
  };
  // Every case stores its day in the same edit, so the last case leaves 22/04/2024 there for the
  // save below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->txtDataRientro->clear();
    host.clear();
    host.modalScripts.push_back([&](platform::Form& f) {
      auto& dlg = static_cast<TfrmCalendario&>(f);
      // Shown from within the card's key press, the dialog is made the active window
      // here, as the window system makes it; its keys go to its focus.
      QApplication::setActiveWindow(&dlg);
      // The calendar's focus widget receives the later keys.
      QWidget* keys = QApplication::focusWidget();
      ASSERT_TRUE(dlg.calAppuntamenti->isAncestorOf(keys));
      // The first character opened the calendar; the others are typed into it.
      QTest::keyClicks(keys, c.typed.mid(1));
      if (c.move) c.move(dlg, keys);
      click(dlg.btnImportaData);
    });
    // The previous case's script made the dialog the active window, so the card is made active
    // again before its key is sent.
    w->activateWindow();
    w->txtDataRientro->setFocus();
    // Only the first character goes to the card, and it opens the calendar.
    QTest::keyClicks(w->txtDataRientro, c.typed.left(1));
    EXPECT_EQ(host.modalShown, QStringList(QStringLiteral("TfrmCalendario")));
    // Exactly one calendar was shown, and the edit holds only the day that Importa wrote.
    EXPECT_EQ(w->txtDataRientro->text(), c.want);
  }

  // Stored whole, and read back as stored.
  fillRequired();
  host.clear();
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  // The return date is at offset 17 and is stored exactly as shown.
  EXPECT_EQ(field(dir.read(kArchive), 17), "22/04/2024");
}

// A trip saved elsewhere with a date cut short shows as stored; nothing reads it as a
// date.
TEST_F(ServiziTest, ATripWithADateCutShortLoadsAsStored) {
  // Dates out of shape at offsets 0, 17 and 1349; the other fields meet the save rules.
  dir.write(kArchive, trip({{0, "25/11/-471"}, {17, "00/00/0000"}, {34, "Milano"}, {657, "Fiat Ducato"},
                            {708, "AB123CD"}, {1349, "1/1/1"}, {1869, "No"}}));
  showActive();
  click(w->cmdPrimo);
  // First loads the only record.
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("1"));
  EXPECT_EQ(w->txtDataPartenza->text(), QStringLiteral("25/11/-471"));
  EXPECT_EQ(w->txtDataRientro->text(), QStringLiteral("00/00/0000"));
  EXPECT_EQ(w->txtDataRif[0]->text(), QStringLiteral("1/1/1"));
  EXPECT_EQ(w->txtLuogo->text(), QStringLiteral("Milano"));
  // Loading showed no message box, so the malformed dates raised nothing on load.
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
