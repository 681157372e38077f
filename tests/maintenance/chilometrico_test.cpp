// The mileage card: its controls and hints, its two computations, Save, Duplicate and
// navigation over the mileage archive, its fields, and the card print.
#include <functional>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/app.h"
#include "drivers/driver_record.h"
#include "drivers/frm_trova_anagrafica.h"
#include "core/clock.h"
#include "kit/canvas_print.h"
#include "platform/edits.h"
#include "platform/widgets.h"
#include "shell/frm_avvio.h"
#include "shell/frm_guida.h"
#include "maintenance/frm_chilometrico.h"
#include "support/app/card_window.h"
#include "support/edit_input.h"
#include "support/helpers.h"
#include "support/record_bytes.h"
#include "support/printed_documents.h"
#include "support/result_list.h"
#include "support/scripted_host.h"
#include "support/vehicle_archive.h"
#include "vehicles/frm_trova_automezzi.h"

using platform::MsgKind;

namespace {

// Name of the archive file the card reads and writes; the tests create, lock or remove it inside
// the temporary folder to drive each case.
const QString kArchive = QStringLiteral("Scadenzario_Chilometrico.pro");
// Bytes in one stored record: Note starts at 942 and takes one length byte plus 250 characters, so
// 942 + 251 = 1193; archives of three and four records are therefore 3579 and 4772 bytes.
constexpr int kSize = 1193;
// Today's date as the card shows it, matching the pinned clock of the fixture; new cards,
// Duplicate and the "today" pictures must all produce exactly this text.
const QString kToday = QStringLiteral("05/03/2024");
// Warning shown by Calcola, Controlla and Save when a reading is not a number; the same text
// serves all three paths.
const QString kBadReadings = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\n"
    "Inserire correttamente il numero dei chilometri prima di premere il pulsante Calcola.");
// Message for an archive the program cannot open, checked both as a warning and as an error
// depending on the command.
const QString kAccessError = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Offsets of the fields in a record, as stored.
enum Offset : int {
  // Each field takes one length byte followed by its characters, so the gap to the next offset is
  // the edit's limit plus one: Veicolo 0 to 51 holds 50 characters, Targa 255 to 286 holds 30.
  Veicolo = 0, Marca = 51, Modello = 102, Colore = 153, Alimentazione = 204, Targa = 255, Conducente = 286,
  // CodFisc 337 to 354 holds 16 characters and Dettagli 456 to 707 holds 250, matching the limits
  // checked in the first test.
  CodFisc = 337, Recapito = 354, Manutenzione = 405, Dettagli = 456, Officina = 707, Costo = 828, DataInt = 844,
  // The distances take 11 or 16 bytes (10 or 15 digits) and the dates 11 bytes for a ten-character
  // date; Stato's 8 bytes fit "SCADUTA" with its length byte.
  KmRil = 855, DataRil = 866, Ogni = 877, Prossima = 888, KmAttuali = 904, DataAtt = 920, Stato = 931,
  // Effettuata's 3 bytes fit a length byte and the two Windows-1252 bytes of "Sì"; Note runs to
  // the end of the record.
  Effettuata = 939, Note = 942,
};

// A record built by hand: {offset, Windows-1252 bytes} per field set.
QByteArray deadline(std::initializer_list<std::pair<int, QByteArray>> fields) { return handBuiltRecord(kSize, fields); }
// A consistent stored deadline: 1000 + 200 gives the due reading 1200, and a current reading of
// 1300 is past it, hence SCADUTA; only the type and the done flag vary between records.
QByteArray stored(const QByteArray& type, const QByteArray& effettuata = "No") {
  return deadline({{Veicolo, type}, {Marca, "Fiat"}, {Modello, "Ducato"}, {Targa, "AB123CD"},
                   {Manutenzione, "Tagliando"}, {Costo, "0,00"}, {KmRil, "1000"}, {DataRil, "01/02/2024"},
                   {Ogni, "200"}, {Prossima, "1200"}, {KmAttuali, "1300"}, {DataAtt, "02/03/2024"},
                   {Stato, "SCADUTA"}, {Effettuata, effettuata}});
}

// Fixture for the mileage card; every test starts from a new card because SetUp presses Nuovo
// after the shared setup.
class Chilometrico : public CardWindowTest<TfrmChilometrico, &App::frmChilometrico> {
 protected:
  // Nuovo runs after the base setup so the fields hold the new-card defaults before any test sets
  // them.
  void SetUp() override {
    CardWindowTest::SetUp();
    w->cmdNuovoClick();
  }

  // A card ready to save: the five required texts (the initial date is today's).
  void fillRequired() {
    // Only these five texts plus the initial date are checked by Save, so filling them is enough
    // for a card that saves.
    w->txtVeicolo->setText(QStringLiteral("Furgone"));
    w->txtMarca->setText(QStringLiteral("Fiat"));
    w->txtModello->setText(QStringLiteral("Ducato"));
    w->txtTarga->setText(QStringLiteral("AB123CD"));
    w->txtManutenzione->setText(QStringLiteral("Tagliando"));
  }
  // Looks an edit up by object name, so tests can walk tables of names instead of member pointers.
  QLineEdit* edit(const char* name) { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }

  // Fixes "today" at 5 March 2024, 14:30, so every date written by the card equals kToday.
  core::PinnedClock clock{core::DateTime{{5, 3, 2024}, 14, 30, 0}};
};

// Checks the window's identity, the input limit, read-only state and alignment of each edit, and
// the Tab order.
TEST_F(Chilometrico, ControlsLimitsAndTabOrder) {
  // The leading blank belongs to the title.
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Velmora 4.0 - Scadenzario Chilometrico"));
  EXPECT_EQ(w->objectName(), QStringLiteral("TfrmChilometrico"));
  // The card opens maximized.
  EXPECT_EQ(w->kind(), platform::WindowKind::Maximized);
  // On a new card the status panel invites saving a new card.
  EXPECT_EQ(w->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
  // Every edit takes what its field holds, no more.
  struct Limit {
    const char* name;
    int limit;
    bool readOnly;
    Qt::Alignment align;
  };
  // Limits equal the field widths in the record minus the length byte; the three dates are
  // read-only and centred, the amounts right-aligned.
  const Limit limits[] = {
      {"txtVeicolo", 50, false, Qt::AlignLeft},  {"txtDettagli", 250, false, Qt::AlignLeft},
      {"txtNote", 250, false, Qt::AlignLeft},    {"txtTarga", 30, false, Qt::AlignLeft},
      {"txtCodFisc", 16, false, Qt::AlignLeft},  {"txtCosto", 15, false, Qt::AlignRight},
      {"txtKmRil", 10, false, Qt::AlignRight},   {"txtOgni", 10, false, Qt::AlignRight},
      {"txtProssima", 15, false, Qt::AlignRight}, {"txtKmAttuali", 15, false, Qt::AlignRight},
      {"txtDataInt", 10, true, Qt::AlignHCenter}, {"txtDataRil", 10, true, Qt::AlignHCenter},
      {"txtDataAtt", 10, true, Qt::AlignHCenter},
  };
  // Each edit must be a FilteredEdit; later tests cast to it without checking, relying on this
  // assertion.
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    auto* e = qobject_cast<platform::FilteredEdit*>(edit(l.name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->inputLimit(), l.limit);
    EXPECT_EQ(e->isReadOnly(), l.readOnly);
    // Only the horizontal bits are compared, so a vertical alignment flag cannot fail the check.
    EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, l.align);
  }
  // Picture buttons never take the focus, so clicking one leaves the focused edit as it was; the
  // normalisation test relies on this.
  for (auto* b : w->findChildren<platform::PictureButton*>()) EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
  // These three buttons sit between fields in the Tab order and have autoDefault switched off.
  for (auto* b : {w->btnCalcola, w->btnControlla, w->btnDataRil}) EXPECT_FALSE(b->autoDefault());
  EXPECT_EQ(w->btnCalcola->text(), QStringLiteral("<< Calcola"));
  EXPECT_EQ(w->btnControlla->text(), QStringLiteral("<< Controlla"));
  EXPECT_EQ(w->btnDataRil->text(), QStringLiteral("<< Data corrente"));
  EXPECT_EQ(w->chkEffettuata->text(), QStringLiteral("Manutenzione effettuata"));

  // Tab: record order, each button after its field, the notes and the box last.
  const QWidget* order[] = {w->txtVeicolo,  w->txtMarca,    w->txtModello,   w->txtColore,     w->txtAlimentazione,
                            w->txtTarga,    w->txtConducente, w->txtCodFisc, w->txtRecapito,   w->txtManutenzione,
                            w->txtDettagli, w->txtOfficina, w->txtCosto,     w->txtDataInt,    w->txtKmRil,
                            w->txtDataRil,  w->btnDataRil,  w->txtOgni,      w->txtProssima,   w->btnCalcola,
                            w->txtKmAttuali, w->txtDataAtt, w->btnControlla, w->txtNote,       w->chkEffettuata};
  // For each pair, follows the focus chain from the previous widget, skipping any that Tab would
  // not stop on, and expects to land on the next widget of the table.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    // nextInFocusChain also returns widgets without Tab focus (labels, pictures), hence the inner
    // skip loop.
    QWidget* next = order[i - 1]->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    EXPECT_EQ(next, order[i]) << order[i - 1]->objectName().toStdString();
  }
}

// Every control shows its hint in the status panel on entering, and a mouse move over the window
// background empties the panel again.
TEST_F(Chilometrico, TwentySevenHintsAndTheBackgroundEmptiesThem) {
  struct Hint {
    const char* control;
    const char* hint;
  };
  const Hint hints[] = {
      {"cmdPrimo", "Visualizza la prima scheda in archivio."},
      {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
      {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
      {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
      {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
      {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
      {"cmdImporta", "Importa i dati dal parco automezzi."},
      {"cmdSalva", "Salva la scheda corrente in archivio."},
      {"cmdTrova", "Trova una scheda in archivio."},
      {"cmdStampa", "Stampa la scheda corrente."},
      {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
      {"cmdScadute", "Visualizza il riepilogo delle manutenzioni scadute e non ancora effettuate."},
      {"cmdDaEffettuare", "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
      {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
      {"btnCalcola", "Calcola il il limite chilometrico per la prossima manutenzione."},
      {"btnControlla", "Controlla lo stato attuale della manutenzione."},
      {"btnDataRil", "Inserisci la data corrente."},
      {"impDataInt", "Inserisci la data corrente."},
      {"impDataAtt", "Inserisci la data corrente."},
      {"impConduttore", "Importa i dati dall'archivio dei conduttori."},
      {"btnCodFisc", "Controlla il codice fiscale."},
      {"chkEffettuata", "Spunta questa casella per annotare che la manutenzione è stata effettuata."},
      {"txtDataInt", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
      {"txtDataRil", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
      {"txtDataAtt", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
  };
  // The count is fixed at 27 so a hint dropped from the table fails the build rather than passing
  // silently.
  static_assert(std::size(hints) == 27);
  // One move event at the window's own coordinates stands for the pointer leaving the controls
  // onto the background.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  for (const Hint& h : hints) {
    SCOPED_TRACE(h.control);
    QWidget* c = w->findChild<QWidget*>(QString::fromLatin1(h.control));
    ASSERT_NE(c, nullptr);
    // A synthetic Enter event is enough to trigger the hint; no real pointer movement is needed.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(c, &enter);
    EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(h.hint));
    // Clearing after each control proves each hint comes from its own control and not from the
    // previous one.
    QApplication::sendEvent(w, &move);
    EXPECT_TRUE(w->panInfo->text().isEmpty());
  }
}

// Both showing the window and pressing Nuovo reset every field to the new-card defaults and put
// the focus on the vehicle type.
TEST_F(Chilometrico, EveryShowAndNuovoStartANewCard) {
  // A stored done record loaded first makes every field differ from its default, so the reset can
  // be seen.
  dir.write(kArchive, stored("Autocarro", "S\xEC"));
  w->cmdPrimoClick();
  ASSERT_EQ(w->lblPosizione->text(), QStringLiteral("1"));
  ASSERT_TRUE(w->chkEffettuata->isChecked());
  auto expectNew = [this] {
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
      const QString name = e->objectName();
      // Defaults: the cost reads "0,00", the four distances "0", the initial and current dates
      // today, every other edit empty.
      const QString want = name == "txtCosto"                                                   ? "0,00"
                           : name == "txtKmRil" || name == "txtOgni" || name == "txtProssima" ||
                                     name == "txtKmAttuali"                                      ? "0"
                           : name == "txtDataRil" || name == "txtDataAtt"                       ? kToday
                                                                                                 : "";
      EXPECT_EQ(e->text(), want) << name.toStdString();
    }
    EXPECT_EQ(w->txtStato->text(), QStringLiteral("VALIDA"));
    EXPECT_FALSE(w->chkEffettuata->isChecked());
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->txtVeicolo);
  };
  // Showing the window resets the loaded card exactly as Nuovo would.
  showActive();
  expectNew();
  w->cmdPrimoClick();
  w->txtNote->setFocus();
  w->cmdNuovoClick();
  expectNew();
  // Neither path asks anything or shows a message.
  EXPECT_TRUE(host.boxes.empty());
}

// Calcola sets the due reading to initial reading plus interval; Controlla recomputes it and
// compares the current reading against it.
TEST_F(Chilometrico, CalcolaAndControlla) {
  struct Case {
    const char* kmRil;
    const char* ogni;
    const char* kmAttuali;
    const char* prossima;  // after Calcola
    const char* stato;     // after Controlla
    const char* ogniAfter;
  };
  // Worked cases: 400 + 150 = 550; at 550 the state is VALIDA, at 551 SCADUTA; an empty interval
  // counts as 0, so 400 is due and 401 is past; an empty initial reading counts as 0, giving 200.
  const Case cases[] = {
      {"400", "150", "0", "550", "VALIDA", "150"},
      {"400", "150", "550", "550", "VALIDA", "150"},  // equal is valid
      {"400", "150", "551", "550", "SCADUTA", "150"},
      {"400", "", "401", "400", "SCADUTA", "0"},      // an empty interval becomes "0"
      {"", "200", "", "200", "VALIDA", "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kmRil) + "+" + c.ogni + " at " + c.kmAttuali);
    w->txtKmRil->setText(QString::fromLatin1(c.kmRil));
    w->txtOgni->setText(QString::fromLatin1(c.ogni));
    w->txtKmAttuali->setText(QString::fromLatin1(c.kmAttuali));
    // A sentinel state shows whether Calcola touches it.
    w->txtStato->setText(QStringLiteral("?"));
    click(w->btnCalcola);
    EXPECT_EQ(w->txtProssima->text(), QString::fromLatin1(c.prossima));
    EXPECT_EQ(w->txtOgni->text(), QString::fromLatin1(c.ogniAfter));
    EXPECT_EQ(w->txtStato->text(), QStringLiteral("?"));  // Calcola leaves the state alone
    // A wrong due reading is put in so Controlla must recompute it; comparing against the shown
    // value would give other states.
    w->txtProssima->setText(QStringLiteral("1"));          // Controlla computes the due reading again
    click(w->btnControlla);
    EXPECT_EQ(w->txtProssima->text(), QString::fromLatin1(c.prossima));
    EXPECT_EQ(w->txtStato->text(), QString::fromLatin1(c.stato));
  }
  // Empty readings count as zero without a warning, unlike the non-numbers of the next test.
  EXPECT_TRUE(host.boxes.empty());
}

// A reading that is not a number warns, resets the involved readings to "0" and moves the focus to
// the bad field.
TEST_F(Chilometrico, ReadingsThatAreNoNumbersWarnAndBecomeZero) {
  showActive();
  // Calcola: the initial reading, the interval and the due reading go to "0".
  w->txtKmRil->setText(QStringLiteral("12a"));  // as a pasted or loaded text could be
  w->txtOgni->setText(QStringLiteral("150"));
  w->txtNote->setFocus();
  click(w->btnCalcola);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Warning);
  EXPECT_EQ(host.last().text, kBadReadings);
  // After the reset the due reading is 0 + 0, not the 150 the interval held.
  for (QLineEdit* e : {w->txtKmRil, w->txtOgni, w->txtProssima}) EXPECT_EQ(e->text(), QStringLiteral("0"));
  EXPECT_EQ(w->focusWidget(), w->txtKmRil);

  // Controlla: the due and current readings go to "0", the state stays.
  host.clear();
  w->txtKmRil->setText(QStringLiteral("400"));
  w->txtOgni->setText(QStringLiteral("150"));
  // Two commas make the current reading unparseable while the initial reading and interval are
  // valid.
  w->txtKmAttuali->setText(QStringLiteral("5,5,5"));
  w->txtStato->setText(QStringLiteral("SCADUTA"));
  w->txtNote->setFocus();
  click(w->btnControlla);
  // Exactly one box is shown; the state text is left as it was.
  EXPECT_EQ(host.texts(), QStringList{kBadReadings});
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("400"));
  EXPECT_EQ(w->txtOgni->text(), QStringLiteral("150"));
  EXPECT_EQ(w->txtProssima->text(), QStringLiteral("0"));
  EXPECT_EQ(w->txtKmAttuali->text(), QStringLiteral("0"));
  EXPECT_EQ(w->txtStato->text(), QStringLiteral("SCADUTA"));
  EXPECT_EQ(w->focusWidget(), w->txtKmAttuali);
}

// Save checks the required fields in order, then the initial date's validity, showing one warning
// and focusing the field concerned.
TEST_F(Chilometrico, SaveWarnsForEachRequiredFieldThenForAnImpossibleDate) {
  showActive();
  const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
  struct Case {
    QLineEdit* TfrmChilometrico::*field;
    QString blank;
    QString warning;
  };
  // Texts of blanks and tabs count as missing; 31/02/2024 does not exist and the year-first form
  // is refused, both with the same message.
  const Case cases[] = {
      {&TfrmChilometrico::txtVeicolo, " ", need + "il tipo di veicolo."},
      {&TfrmChilometrico::txtMarca, "", need + "la marca del veicolo."},
      {&TfrmChilometrico::txtModello, "\t", need + "il modello del veicolo."},
      {&TfrmChilometrico::txtTarga, "", need + "il numero di targa del veicolo."},
      {&TfrmChilometrico::txtManutenzione, "  ", need + "il tipo di manutenzione da effettuare."},
      {&TfrmChilometrico::txtDataRil, "", need + "la data di rilevamento iniziale dei chilometri percorsi."},
      {&TfrmChilometrico::txtDataRil, "31/02/2024",
       "Attenzione: la data indicata non esiste.\n\r\n\r"
       "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno."},
      {&TfrmChilometrico::txtDataRil, "2024-03-05",
       "Attenzione: la data indicata non esiste.\n\r\n\r"
       "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning.toStdString());
    fillRequired();
    w->txtDataRil->setText(kToday);
    // A non-numeric reading left in place would warn in the computations; since it survives and
    // only one box appears, all field checks run before any computation.
    w->txtKmRil->setText(QStringLiteral("x"));  // the computations come after every check
    (w->*c.field)->setText(c.blank);
    w->txtNote->setFocus();
    host.clear();
    click(w->cmdSalva);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.last().kind, MsgKind::Warning);
    EXPECT_EQ(host.last().text, c.warning);
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("x"));
  }
  // No failed save creates the archive or gives the card a position.
  EXPECT_FALSE(dir.exists(kArchive));
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
}

// Save recomputes and stores the state, appends a new card after the existing records, then
// overwrites the same record when saved again.
TEST_F(Chilometrico, SaveComputesTheStateItStoresAndAppendsThenOverwrites) {
  // Three records of 1193 bytes each: 3579 bytes before the save.
  const QByteArray three = stored("Uno") + stored("Due") + stored("Tre");
  dir.write(kArchive, three);
  ASSERT_EQ(three.size(), 3579);
  fillRequired();
  // Surrounding blanks are stored trimmed, as the expected "Furgone" shows.
  w->txtVeicolo->setText(QStringLiteral("  Furgone  "));
  w->txtConducente->setText(QStringLiteral("Rossi Mario"));
  w->txtCosto->setText(QStringLiteral("12,50"));
  w->txtDataRil->setText(QStringLiteral("05/03/2024"));
  w->txtKmRil->setText(QStringLiteral("400"));
  w->txtOgni->setText(QStringLiteral("150"));
  w->txtKmAttuali->setText(QStringLiteral("551"));
  w->txtNote->setText(QStringLiteral("Filtro più olio"));
  // 260 characters set by code go beyond the field; 250 of them are stored, the field's width.
  w->txtDettagli->setText(QString(260, QLatin1Char('d')));
  // The state still reads VALIDA, so the SCADUTA stored below comes from Save's own check: 400 +
  // 150 = 550, and 551 is past it.
  ASSERT_EQ(w->txtStato->text(), QStringLiteral("VALIDA"));  // "Controlla" never pressed
  click(w->cmdSalva);

  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  // The new card becomes the fourth record, shown as position 4, counting from 1.
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("4"));
  EXPECT_EQ(w->txtStato->text(), QStringLiteral("SCADUTA"));
  EXPECT_EQ(w->txtProssima->text(), QStringLiteral("550"));
  QByteArray file = dir.read(kArchive);
  // 4 × 1193 = 4772: exactly one record was appended and the first three are byte-for-byte
  // untouched.
  ASSERT_EQ(file.size(), 4772);
  EXPECT_EQ(file.left(3579), three);
  // The expected fourth record, including today's date as current date and the note's "ù" as one
  // Windows-1252 byte.
  const QByteArray fourth = deadline({{Veicolo, "Furgone"},       {Marca, "Fiat"},
                                      {Modello, "Ducato"},        {Targa, "AB123CD"},
                                      {Conducente, "Rossi Mario"}, {Manutenzione, "Tagliando"},
                                      {Dettagli, QByteArray(250, 'd')}, {Costo, "12,50"},
                                      {KmRil, "400"},             {DataRil, "05/03/2024"},
                                      {Ogni, "150"},              {Prossima, "550"},
                                      {KmAttuali, "551"},         {DataAtt, "05/03/2024"},
                                      {Stato, "SCADUTA"},         {Effettuata, "No"},
                                      {Note, "Filtro pi\xF9 olio"}});
  EXPECT_EQ(file.mid(3579), fourth);

  // Saved again, done and back under the due reading: overwritten in place.
  host.clear();
  // Done, and 500 is under the due reading 550, so the stored state turns back to VALIDA.
  w->chkEffettuata->setChecked(true);
  w->txtKmAttuali->setText(QStringLiteral("500"));
  w->txtCosto->setText(QString());
  click(w->cmdSalva);
  EXPECT_EQ(host.texts(),
            QStringList{QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")});
  file = dir.read(kArchive);
  // The size does not grow: a card with a position is written over its own record.
  ASSERT_EQ(file.size(), 4772);
  EXPECT_EQ(file.left(3579), three);
  // Fields are read at record 4's base, 3579, plus the field offset; each starts with its length
  // byte.
  EXPECT_EQ(file.mid(3579 + Stato, 7), QByteArray("\x06VALIDA"));
  EXPECT_EQ(file.mid(3579 + Effettuata, 3), QByteArray("\x02S\xEC"));
  EXPECT_EQ(file.mid(3579 + Costo, 5), QByteArray("\x04" "0,00"));  // an empty cost is stored "0,00"
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("4"));
}

// A reading that is no number stops the save after its warning: nothing is written
// with readings the user did not type, and no success message follows.
TEST_F(Chilometrico, SaveStopsAfterAComputationsWarning) {
  const QByteArray one = stored("Uno");
  dir.write(kArchive, one);
  struct Case {
    const char* name;
    QLineEdit* TfrmChilometrico::*field;
    const char* label;
  };
  const Case cases[] = {
      {"initial reading, new card", &TfrmChilometrico::txtKmRil, ""},
      {"interval, stored card", &TfrmChilometrico::txtOgni, "1"},
      {"current reading, new card", &TfrmChilometrico::txtKmAttuali, ""},
      {"current reading, stored card", &TfrmChilometrico::txtKmAttuali, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillRequired();
    w->txtKmRil->setText(QStringLiteral("400"));
    w->txtOgni->setText(QStringLiteral("150"));
    w->txtKmAttuali->setText(QStringLiteral("100"));
    (w->*c.field)->setText(QStringLiteral("1,2,3"));
    // The position label is set by hand so the same archive serves both the new-card and the
    // stored-card path.
    w->lblPosizione->setText(QString::fromLatin1(c.label));
    host.clear();
    click(w->cmdSalva);
    EXPECT_EQ(host.texts(), QStringList{kBadReadings});
    // The bad reading is reset to "0" on screen, yet the archive stays as it was.
    EXPECT_EQ((w->*c.field)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblPosizione->text(), QString::fromLatin1(c.label));
    EXPECT_EQ(dir.read(kArchive), one);
  }
}

// Duplicate refuses an unsaved card; on a stored card it keeps the vehicle, driver and maintenance
// data and starts a fresh deadline as a new card.
TEST_F(Chilometrico, DuplicateStartsTheNextDeadlineOfTheSameMaintenance) {
  showActive();
  click(w->cmdDuplica);
  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                     "soltanto dopo che questa è stata inserita in archivio.")});
  EXPECT_EQ(host.last().kind, MsgKind::Warning);

  // A done record whose optional fields are filled in below, so the test can see which of them
  // Duplicate keeps.
  QByteArray rec = stored("Furgone", "S\xEC");
  const QByteArray more = deadline({{Conducente, "Rossi"}, {CodFisc, "RSSMRA80A01H501U"}, {Recapito, "333"},
                                    {Dettagli, "Filtri"}, {Officina, "Officina Centrale"}, {Costo, "80,00"},
                                    {DataInt, "01/03/2024"}, {Note, "Olio sintetico"}});
  // Copies each field's length byte and text from the second record: for "Rossi" that is 1 + 5 = 6
  // bytes, replaced over the same span in rec.
  for (int offset : {Conducente, CodFisc, Recapito, Dettagli, Officina, Costo, DataInt, Note})
    rec.replace(offset, 1 + more[offset], more.mid(offset, 1 + more[offset]));
  dir.write(kArchive, rec);
  click(w->cmdPrimo);
  // The loaded interval 200 is what the duplicate must keep.
  ASSERT_EQ(w->txtOgni->text(), QStringLiteral("200"));
  host.clear();
  w->txtNote->setFocus();
  click(w->cmdDuplica);

  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                     "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                     "scheda in archivio.")});
  EXPECT_EQ(host.last().kind, MsgKind::Information);
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  // Both readings go to "0" and the due reading becomes 0 + 200 = 200, with the state VALIDA and
  // the box unchecked.
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("0"));
  EXPECT_EQ(w->txtKmAttuali->text(), QStringLiteral("0"));
  EXPECT_EQ(w->txtProssima->text(), QStringLiteral("200"));
  EXPECT_EQ(w->txtOgni->text(), QStringLiteral("200"));
  EXPECT_EQ(w->txtStato->text(), QStringLiteral("VALIDA"));
  EXPECT_FALSE(w->chkEffettuata->isChecked());
  // The intervention date is cleared while the two reading dates take today.
  EXPECT_TRUE(w->txtDataInt->text().isEmpty());
  EXPECT_EQ(w->txtDataRil->text(), kToday);
  EXPECT_EQ(w->txtDataAtt->text(), kToday);
  const std::pair<QLineEdit*, const char*> kept[] = {
      {w->txtVeicolo, "Furgone"}, {w->txtMarca, "Fiat"}, {w->txtModello, "Ducato"}, {w->txtTarga, "AB123CD"},
      {w->txtConducente, "Rossi"}, {w->txtCodFisc, "RSSMRA80A01H501U"}, {w->txtRecapito, "333"},
      {w->txtManutenzione, "Tagliando"}, {w->txtDettagli, "Filtri"}, {w->txtOfficina, "Officina Centrale"},
      {w->txtCosto, "80,00"}, {w->txtNote, "Olio sintetico"},
  };
  for (const auto& [e, text] : kept) EXPECT_EQ(e->text(), QString::fromLatin1(text)) << e->objectName().toStdString();
  // The focus goes to the initial reading, the first field the user has to enter again.
  EXPECT_EQ(w->focusWidget(), w->txtKmRil);

  host.clear();
  click(w->cmdSalva);
  const QByteArray file = dir.read(kArchive);
  // Saving the duplicate appends it as record 2 (two records of 1193 bytes) and leaves record 1
  // unchanged.
  ASSERT_EQ(file.size(), 2 * kSize);
  EXPECT_EQ(file.left(kSize), rec);  // the original stays as it was
  EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("2"));
}

// A folder in the archive's place cannot be opened as a file; navigation and Save show a warning
// and keep the position, Duplicate shows an error.
TEST_F(Chilometrico, LockedArchiveIsAWarningInNavigationAndSaveAndAnErrorInDuplicate) {
  fillRequired();
  QDir(dir.path()).mkdir(kArchive);  // a folder in the archive's place
  // A position other than empty shows that failed commands leave it alone.
  w->lblPosizione->setText(QStringLiteral("2"));
  for (auto command : {&TfrmChilometrico::cmdPrimoClick, &TfrmChilometrico::cmdIndietroClick,
                       &TfrmChilometrico::cmdAvantiClick, &TfrmChilometrico::cmdUltimoClick,
                       &TfrmChilometrico::cmdSalvaClick}) {
    host.clear();
    // Each handler is called through its member pointer with std::invoke, so one loop covers all
    // five commands.
    std::invoke(command, w);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.last().kind, MsgKind::Warning);
    EXPECT_EQ(host.last().text, kAccessError);
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("2"));
  }
  host.clear();
  w->txtKmRil->setText(QStringLiteral("700"));
  w->cmdDuplicaClick();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, MsgKind::Error);
  EXPECT_EQ(host.last().text, kAccessError);
  // Unlike the others, Duplicate has already cleared the position when the error appears.
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());
  // The reading typed before Duplicate stays, so the failure happens before any field is reset.
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("700"));  // nothing else was changed
}

// Navigation loads every field of a record; the done box follows "Sì" and "No" and is left as it
// was for any other stored value.
TEST_F(Chilometrico, NavigationShowsEveryFieldAndTheDoneBoxRule) {
  // Three records whose done flags are "Sì", "No" and an unknown value.
  dir.write(kArchive, stored("Uno", "S\xEC") + stored("Due", "No") + stored("Tre", "??"));
  struct Step {
    void (TfrmChilometrico::*command)();
    const char* label;
    const char* type;
    bool done;
  };
  // From a new card Avanti goes to the first record; the third record keeps the box as the
  // previous step left it (false after Due, true after Uno); Avanti on the last record stays
  // there.
  const Step steps[] = {
      {&TfrmChilometrico::cmdAvantiClick, "1", "Uno", true},
      {&TfrmChilometrico::cmdAvantiClick, "2", "Due", false},
      {&TfrmChilometrico::cmdUltimoClick, "3", "Tre", false},  // neither Sì nor No: the box stays
      {&TfrmChilometrico::cmdPrimoClick, "1", "Uno", true},
      {&TfrmChilometrico::cmdUltimoClick, "3", "Tre", true},
      {&TfrmChilometrico::cmdAvantiClick, "3", "Tre", true},  // on the last: nothing
      {&TfrmChilometrico::cmdIndietroClick, "2", "Due", false},
  };
  for (const Step& s : steps) {
    std::invoke(s.command, w);
    EXPECT_EQ(w->lblPosizione->text(), QString::fromLatin1(s.label));
    EXPECT_EQ(w->txtVeicolo->text(), QString::fromLatin1(s.type));
    EXPECT_EQ(w->chkEffettuata->isChecked(), s.done) << s.label;
  }
  // After the last step the card shows the second record's stored state, initial date and current
  // reading.
  EXPECT_EQ(w->txtStato->text(), QStringLiteral("SCADUTA"));
  EXPECT_EQ(w->txtDataRil->text(), QStringLiteral("01/02/2024"));
  EXPECT_EQ(w->txtKmAttuali->text(), QStringLiteral("1300"));
  EXPECT_TRUE(host.boxes.empty());

  // With the archive removed, Primo reports an empty archive and leaves behind an empty file of
  // that name.
  QFile::remove(dir.file(kArchive));
  w->cmdPrimoClick();
  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
  EXPECT_TRUE(dir.exists(kArchive));
  EXPECT_EQ(dir.read(kArchive).size(), 0);
}

// On leaving the field, each distance becomes a whole number and the cost an amount with two
// decimals; anything unparseable becomes zero.
TEST_F(Chilometrico, DistancesAndTheCostAreNormalisedWhenLeft) {
  showActive();
  struct Case {
    const char* set;  // put in by code, as a loaded record or a paste could
    const char* km;
    const char* cost;
  };
  // Worked values: "12,5" rounds to 13 km and "12,49" to 12; "042" loses its zero; the cost keeps
  // two decimals, so "12,5" shows "12,50"; "12a" and a lone comma become 0 and "0,00".
  const Case cases[] = {
      {"", "0", "0,00"},      {"042", "42", "42,00"},   {"12,5", "13", "12,50"},
      {"12,49", "12", "12,49"}, {"12a", "0", "0,00"}, {",", "0", "0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    for (QLineEdit* e : {w->txtKmRil, w->txtOgni, w->txtProssima, w->txtKmAttuali, w->txtCosto}) {
      // The focus enters before the text is set and leaves afterwards, so the normaliser runs on
      // focus loss.
      e->setFocus();
      e->setText(QString::fromLatin1(c.set));
      w->txtNote->setFocus();
      EXPECT_EQ(e->text(), QString::fromLatin1(e == w->txtCosto ? c.cost : c.km)) << e->objectName().toStdString();
    }
  }
  // A picture clicked while a distance has the focus takes no focus: no normaliser ran.
  w->txtKmRil->setFocus();
  w->txtKmRil->setText(QStringLiteral("042"));
  // The picture takes no focus, so the reading keeps its leading zero and its focus.
  click(w->impDataAtt);
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("042"));
  EXPECT_EQ(w->focusWidget(), w->txtKmRil);
}

// Typed or pasted, a distance keeps only its digits and the cost its digits and commas, each cut
// at its limit.
TEST_F(Chilometrico, DistancesTakeDigitsAndTheCostAComma) {
  showActive();
  struct Case {
    QLineEdit* TfrmChilometrico::*field;
    const char* typed;
    const char* shown;
  };
  // "1a.2-3 4,5" keeps 12345; the interval stops at 10 digits, the due reading and the cost at 15
  // characters, the vehicle text at 50.
  const Case cases[] = {
      {&TfrmChilometrico::txtKmRil, "1a.2-3 4,5", "12345"},
      {&TfrmChilometrico::txtOgni, "15000000000000", "1500000000"},  // at most 10
      {&TfrmChilometrico::txtProssima, "12345678901234567", "123456789012345"},  // at most 15
      {&TfrmChilometrico::txtKmAttuali, "9,9", "99"},
      {&TfrmChilometrico::txtCosto, "12,5.0-a", "12,50"},
      {&TfrmChilometrico::txtCosto, "1234567890123,456", "1234567890123,4"},  // at most 15
      {&TfrmChilometrico::txtVeicolo, "Autocarro con gru e cassone ribaltabile trilaterale 4x4",
       "Autocarro con gru e cassone ribaltabile trilateral"},  // at most 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QLineEdit* e = w->*c.field;
    e->clear();
    e->setFocus();
    typeText(e, QString::fromLatin1(c.typed));
    EXPECT_EQ(e->text(), QString::fromLatin1(c.shown));
    // Pasted, the same rule and the same limit.
    e->clear();
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.typed));
    // The cast is sound because the first test asserts each of these edits is a FilteredEdit.
    static_cast<platform::FilteredEdit*>(e)->pasteAdmitted();
    EXPECT_EQ(e->text(), QString::fromLatin1(c.shown));
  }
}

// Nothing the user pastes is cut behind the user's back at the save: a text edit stops
// at its field's width, and what it shows is what is stored and read back.
TEST_F(Chilometrico, PastedTextStopsAtItsFieldAndIsStoredWhole) {
  // Pasting fills an edit up to its field width and no further, and Save stores and reloads that
  // text whole.
  showActive();
  fillRequired();
  // 300 characters, longer than any of the four fields.
  const QString pasted = QStringLiteral("AB12").repeated(75);
  const struct {
    QLineEdit* edit;
    int width;
  } edits[] = {{w->txtTarga, 30}, {w->txtCodFisc, 16}, {w->txtMarca, 50}, {w->txtNote, 250}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.edit->objectName().toStdString());
    e.edit->clear();
    pasteByKey(e.edit, pasted);
    EXPECT_EQ(e.edit->text(), pasted.left(e.width));
    // A second paste into a full edit adds nothing.
    pasteByMenu(e.edit, pasted);  // full: nothing more
    EXPECT_EQ(e.edit->text(), pasted.left(e.width));
  }
  click(w->cmdSalva);
  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
  // The plate is stored as length byte 30 followed by the 30 characters shown.
  EXPECT_EQ(dir.read(kArchive).mid(Targa, 31), QByteArray("\x1E") + pasted.left(30).toLatin1());
  w->cmdNuovoClick();
  // Nuovo clears the card and Primo reloads record 1, so the checks read back from the archive,
  // not the screen.
  w->cmdPrimoClick();
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), pasted.left(e.width)) << e.edit->objectName().toStdString();
}

// An accent pasted or typed as a letter and a combining mark is stored as the letter
// Windows-1252 has.
TEST_F(Chilometrico, AccentsWrittenAsMarksAreComposedAndStored) {
  // A letter followed by a combining accent is composed into the single Windows-1252 letter, typed
  // or pasted.
  showActive();
  fillRequired();
  pasteByKey(w->txtNote, QStringLiteral("Citta\u0300 Perche\u0301"));
  EXPECT_EQ(w->txtNote->text(), QStringLiteral("Citt\u00E0 Perch\u00E9"));
  w->txtOfficina->setFocus();
  typeText(w->txtOfficina, QStringLiteral("Societa\u0300 Dvor\u030Ca\u0301k"));
  // The caron has no composed form with r in Windows-1252, so the shown text carries only the r;
  // the following á composes normally.
  EXPECT_EQ(w->txtOfficina->text(), QStringLiteral("Societ\u00E0 Dvor\u00E1k"));  // no r with a caron
  click(w->cmdSalva);
  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
  const QByteArray record = dir.read(kArchive);
  // "Città Perché" has 12 characters, stored as length 12 and one byte per accented letter.
  EXPECT_EQ(record.mid(Note, 13), QByteArray("\x0C" "Citt\xE0 Perch\xE9"));
  // "Società Dvorák" has 14 characters, stored the same way.
  EXPECT_EQ(record.mid(Officina, 15), QByteArray("\x0E" "Societ\xE0 Dvor\xE1k"));
}

// The edit shortcuts work in the digit and amount edits as in any other; the dates keep
// their rule: any key opens the calendar.
TEST_F(Chilometrico, EditShortcutsInTheDistancesAndTheCost) {
  // The standard edit shortcuts work in the filtered edits, and a paste still passes through the
  // digit filter.
  showActive();
  QClipboard* board = QGuiApplication::clipboard();
  w->txtKmRil->clear();
  w->txtKmRil->setFocus();
  QTest::keyClicks(w->txtKmRil, QStringLiteral("1500"));
  pressShortcut(w->txtKmRil, QKeySequence::SelectAll);
  EXPECT_EQ(w->txtKmRil->selectedText(), QStringLiteral("1500"));
  pressShortcut(w->txtKmRil, QKeySequence::Copy);
  EXPECT_EQ(board->text(), QStringLiteral("1500"));
  // A pasted "2.000 km" keeps its digits only, hence 2000.
  board->setText(QStringLiteral("2.000 km"));
  pressShortcut(w->txtKmRil, QKeySequence::Paste);
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("2000"));
  // Undo and Redo step between 1500 and 2000, so the filtered paste is a single undoable step.
  pressShortcut(w->txtKmRil, QKeySequence::Undo);
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("1500"));
  pressShortcut(w->txtKmRil, QKeySequence::Redo);
  EXPECT_EQ(w->txtKmRil->text(), QStringLiteral("2000"));

  w->txtCosto->clear();
  w->txtCosto->setFocus();
  QTest::keyClicks(w->txtCosto, QStringLiteral("12,5"));
  pressShortcut(w->txtCosto, QKeySequence::SelectAll);
  // Cut empties the cost edit and puts its text, unnormalised, on the clipboard.
  pressShortcut(w->txtCosto, QKeySequence::Cut);
  EXPECT_EQ(w->txtCosto->text(), QString());
  EXPECT_EQ(board->text(), QStringLiteral("12,5"));

  w->txtDataRil->setText(kToday);
  w->txtDataRil->setFocus();
  // In a date field even Select All opens the calendar, and the date is left unchanged.
  pressShortcut(w->txtDataRil, QKeySequence::SelectAll);
  EXPECT_EQ(host.modalShown, QStringList{QStringLiteral("TfrmCalendario")});
  EXPECT_EQ(w->txtDataRil->text(), kToday);
}

// Enter moves to the next field in record order, skipping the buttons, and wraps from the notes to
// the vehicle type; in a date field it opens the calendar.
TEST_F(Chilometrico, EnterRunsAlongTheFieldsAndDatesOpenTheCalendar) {
  showActive();
  const char* chain[][2] = {
      {"txtVeicolo", "txtMarca"},      {"txtMarca", "txtModello"},        {"txtModello", "txtColore"},
      {"txtColore", "txtAlimentazione"}, {"txtAlimentazione", "txtTarga"}, {"txtTarga", "txtConducente"},
      {"txtConducente", "txtCodFisc"}, {"txtCodFisc", "txtRecapito"},    {"txtRecapito", "txtManutenzione"},
      {"txtManutenzione", "txtDettagli"}, {"txtDettagli", "txtOfficina"}, {"txtOfficina", "txtCosto"},
      {"txtCosto", "txtDataInt"},      {"txtKmRil", "txtDataRil"},       {"txtOgni", "txtProssima"},
      {"txtProssima", "txtKmAttuali"}, {"txtKmAttuali", "txtDataAtt"},   {"txtNote", "txtVeicolo"},
  };
  // No step starts at a date field, which is why no calendar appears in this loop.
  for (const auto& step : chain) {
    QLineEdit* from = edit(step[0]);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), edit(step[1])) << step[0];
  }
  EXPECT_TRUE(host.modalShown.isEmpty());

  // At the three dates Enter, or any key but Backspace and Delete, opens the calendar
  // with the date's key word; "Importa" writes today's date there.
  const std::pair<const char*, const char*> dates[] = {
      {"txtDataInt", "dataint"}, {"txtDataRil", "dataril"}, {"txtDataAtt", "dataatt"}};
  for (const auto& [name, keyWord] : dates) {
    SCOPED_TRACE(name);
    QLineEdit* date = edit(name);
    // Each key runs its own script: it records the calendar's key word and presses its import
    // button, which writes today.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_5, Qt::Key_Space}) {
      QString memory;
      host.modalScripts.push_back([&](platform::Form& f) {
        memory = f.memory();
        click(f.findChild<QPushButton*>(QStringLiteral("btnImportaData")));
      });
      // A past date set first proves that the calendar's import replaced it with today.
      date->setText(QStringLiteral("01/01/2020"));
      date->setFocus();
      QTest::keyClick(date, key);
      EXPECT_EQ(host.modalShown.last(), QStringLiteral("TfrmCalendario"));
      EXPECT_EQ(memory, QString::fromLatin1(keyWord));
      EXPECT_EQ(date->text(), kToday);
      EXPECT_EQ(w->focusWidget(), date);
    }
    // Backspace and Delete empty the date without opening the calendar.
    const auto shown = host.modalShown.size();
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_TRUE(date->text().isEmpty());
    date->setText(kToday);
    QTest::keyClick(date, Qt::Key_Delete);
    EXPECT_TRUE(date->text().isEmpty());
    EXPECT_EQ(host.modalShown.size(), shown);
  }
  // An emptied current date still saves: only the initial date is required.
  fillRequired();
  w->txtDataRil->setText(kToday);
  host.clear();
  click(w->cmdSalva);
  EXPECT_EQ(host.texts(), QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
  // The empty current date is stored as a zero length byte.
  EXPECT_EQ(dir.read(kArchive).mid(DataAtt, 1), QByteArray(1, '\0'));
}

// The two pictures and the button write today's date; the plate and tax code turn letters to
// capitals and drop a trailing blank.
TEST_F(Chilometrico, TodayPicturesAndThePlateInCapitals) {
  showActive();
  for (auto [picture, date] : {std::pair{w->impDataInt, w->txtDataInt}, std::pair{w->impDataAtt, w->txtDataAtt}}) {
    date->clear();
    click(picture);
    EXPECT_EQ(date->text(), kToday);
  }
  w->txtDataRil->clear();
  click(w->btnDataRil);
  EXPECT_EQ(w->txtDataRil->text(), kToday);

  for (QLineEdit* e : {w->txtTarga, w->txtCodFisc}) {
    e->clear();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("ab1 "));
    // Typed blanks are dropped only at the end, and accented letters are kept lowercase.
    EXPECT_EQ(e->text(), QStringLiteral("AB1"));  // the blank after the last character goes at once
    e->setCursorPosition(1);
    typeText(e, QStringLiteral(" "));
    typeText(e, QStringLiteral("è"));
    EXPECT_EQ(e->text(), QStringLiteral("A èB1"));  // a blank between two characters stays; è stays
  }
  // Text set by code skips both the capitals and the blank rule.
  w->txtTarga->setText(QStringLiteral(" ab "));  // a loaded or picked text is not touched
  EXPECT_EQ(w->txtTarga->text(), QStringLiteral(" ab "));
}

// The printed card takes every value from the screen, unsaved ones included, and composes some
// rows from two fields.
TEST_F(Chilometrico, ThePrintDrawsTheCardAsItStandsOnScreen) {
  fillRequired();
  w->txtColore->setText(QStringLiteral("Bianco"));
  // The cost is printed trimmed and preceded by the euro sign.
  w->txtCosto->setText(QStringLiteral(" 12,50 "));
  w->txtKmRil->setText(QStringLiteral("400"));
  w->txtDataRil->setText(QStringLiteral("05/03/2024"));
  w->txtOgni->setText(QStringLiteral("150"));
  w->txtProssima->setText(QStringLiteral("550"));
  w->txtKmAttuali->setText(QStringLiteral("551"));
  w->txtStato->setText(QStringLiteral("SCADUTA"));
  w->chkEffettuata->setChecked(true);  // not saved: the box on screen counts

  const kit::CanvasCard card = w->printedCard();
  EXPECT_EQ(card.title, QStringLiteral("SCHEDA SCADENZA CHILOMETRICA"));
  // Make and model are joined by one space, reading and date by two; the interval and due reading
  // get their words around the number.
  const std::pair<const char*, const char*> rows[] = {
      {"Tipo veicolo:", "Furgone"},          {"Marca e modello:", "Fiat Ducato"},
      {"Colore:", "Bianco"},                 {"Alimentazione:", ""},
      {"Targa:", "AB123CD"},                 {"Conduttore:", ""},
      {"Codice fiscale:", ""},               {"Recapito preferenziale:", ""},
      {"Tipo manutenzione:", "Tagliando"},   {"Dettagli intervento:", ""},
      {"Officina incaricata:", ""},          {"Costo intervento:", "€ 12,50"},
      {"Data intervento:", ""},              {"Km e data iniziali:", "400  05/03/2024"},
      {"Frequenza manutenzione:", "Ogni 150 km"}, {"Prossima scadenza:", "A km 550"},
      {"Km e data attuali:", "551  05/03/2024"}, {"Stato manutenzione:", "SCADUTA"},
      {"Note:", ""},                         {"Manutenzione effettuata:", "Sì"},
  };
  ASSERT_EQ(card.rows.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(card.rows[i].label, QString::fromUtf8(rows[i].first)) << i;
    EXPECT_EQ(card.rows[i].value, QString::fromUtf8(rows[i].second)) << i;
  }
  w->chkEffettuata->setChecked(false);
  // The last row follows the box: "Sì" when checked, "No" otherwise.
  EXPECT_EQ(w->printedCard().rows.back().value, QStringLiteral("No"));

  // The picture runs the shared print: question, copies, dialog, one document per copy.
  PrintedDocuments documents;
  host.printToPrinter = true;
  // The scripted answer asks for two copies, so two documents must be begun.
  host.inputs = {QStringLiteral("2")};
  click(w->cmdStampa);
  EXPECT_EQ(host.boxes.front().text, QStringLiteral("Si vuole stampare la presente scheda?"));
  EXPECT_EQ(host.printCopiesShown, QList<int>{2});
  EXPECT_EQ(documents.begun, 2);
  // Printing writes nothing to the archive.
  EXPECT_TRUE(dir.read(kArchive).isEmpty());  // printing saves nothing
}

// Each picture opens its window modally with the card as parent and, where it has one, the card's
// key word.
TEST_F(Chilometrico, PicturesOpenTheirWindowsOwnedByTheCard) {
  struct Seen {
    QString name, memory;
    QWidget* owner;
  };
  std::vector<Seen> seen;
  host.onModal = [&](platform::Form& f) { seen.push_back({f.objectName(), f.memory(), f.parentWidget()}); };
  for (auto* picture : {w->cmdTrova, w->cmdImporta, w->cmdScadute, w->cmdDaEffettuare, w->cmdEffettuate,
                        w->cmdEsporta})
    click(picture);
  // Eleven digits open the VAT-number check, sixteen characters the tax-code check.
  w->txtCodFisc->setText(QStringLiteral("01234567890"));
  click(w->btnCodFisc);
  w->txtCodFisc->setText(QStringLiteral("RSSMRA80A01H501U"));
  click(w->btnCodFisc);
  // The search and the vehicle picker get "chilometrico"; the summaries, the export and both
  // checks get no key word.
  const std::pair<const char*, const char*> want[] = {
      {"TfrmTrovaChilometrico", "chilometrico"}, {"TfrmTrovaAutomezzi", "chilometrico"}, {"TfrmScaduteKm", ""},
      {"TfrmDaEffettuare", ""}, {"TfrmEffettuate", ""}, {"TfrmExpChilometrico", ""}, {"TfrmPartitaIva", ""},
      {"TfrmCodFisc", ""},
  };
  ASSERT_EQ(seen.size(), std::size(want));
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].name, QString::fromLatin1(want[i].first));
    EXPECT_EQ(seen[i].memory, QString::fromLatin1(want[i].second));
    EXPECT_EQ(seen[i].owner, w);
  }
}

// The two pickers with the card's key word fill the vehicle and the driver fields.
TEST_F(Chilometrico, ThePickersFillTheVehicleAndTheDriver) {
  // The vehicle picker copies type, make, model, colour, fuel and plate; the "Autista" value never
  // reaches the card.
  appendVehicles({{{"Tipo", "Furgone"}, {"Marca", "Iveco"}, {"Modello", "Daily"}, {"Colore", "Bianco"},
                   {"Alimentazione", "Gasolio"}, {"Targa", "EF456GH"}, {"Autista", "Non copiato"}}});
  // A driver record built on the drivers' layout and appended to their archive, so the driver
  // picker finds one entry.
  core::RecordBuffer driver(drivers::driverLayout());
  driver.set("Conducente", u"Verdi Luca");
  driver.set("CodFisc", u"VRDLCU80A01H501Z");
  driver.set("Recapito", u"347 7654321");
  appendRecords(QStringLiteral("Conducenti.pro"), drivers::DriverRecord::kSize, {driver});

  QStringList memories;
  // Each picker searches, gets one result and picks it by double-click, as a user would.
  host.onModal = [&](platform::Form& f) {
    memories << f.memory();
    EXPECT_EQ(f.parentWidget(), w);
    auto& search = static_cast<kit::SearchWindow&>(f);
    search.btnCercaClick();
    ASSERT_EQ(listCount(search.lstRecords), 1);
    selectLine(search.lstRecords, 0);
    search.lstRecordsDblClick();
  };
  click(w->cmdImporta);
  click(w->impConduttore);
  EXPECT_EQ(host.modalShown, (QStringList{"TfrmTrovaAutomezzi", "TfrmTrovaAnagrafica"}));
  // Both pickers receive the card's key word, which tells them which card to fill.
  EXPECT_EQ(memories, (QStringList{"chilometrico", "chilometrico"}));
  const std::pair<QLineEdit*, const char*> filled[] = {
      {w->txtVeicolo, "Furgone"},       {w->txtMarca, "Iveco"},      {w->txtModello, "Daily"},
      {w->txtColore, "Bianco"},         {w->txtAlimentazione, "Gasolio"}, {w->txtTarga, "EF456GH"},
      {w->txtConducente, "Verdi Luca"}, {w->txtCodFisc, "VRDLCU80A01H501Z"}, {w->txtRecapito, "347 7654321"},
  };
  for (const auto& [e, text] : filled) EXPECT_EQ(e->text(), QString::fromLatin1(text)) << e->objectName().toStdString();
  // Filling from the pickers leaves the card unsaved, with no position.
  EXPECT_TRUE(w->lblPosizione->text().isEmpty());  // still a new card
}

// The help window shows its title and 13 paragraphs separated by blank lines; Esci hides the card
// while the program keeps the same window.
TEST_F(Chilometrico, HelpAndClose) {
  QString title, text;
  host.modalScripts.push_back([&](platform::Form& f) {
    auto& g = static_cast<TfrmGuida&>(f);
    title = g.lblTitolo->text();
    text = g.text();
  });
  click(w->cmdGuida);
  EXPECT_EQ(title, QStringLiteral("App Scadenzario Chilometrico"));
  // Paragraphs are counted by the blank-line separator.
  EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), 13);

  showActive();
  click(w->cmdEsci);
  EXPECT_FALSE(w->isVisible());
  // The program still returns the same window after Esci, so the card survives to be shown again.
  EXPECT_EQ(app().window(QStringLiteral("TfrmChilometrico")), w);  // long-lived: hidden, not gone
}

// Index 7 of the launcher's list names this card, and its button opens it and hides the launcher;
// closing the card brings the launcher back.
TEST(ChilometricoInTheProgram, TheLaunchersEighthButtonOpensIt) {
  ScriptedDialogHost host;
  TempExeDir dir;
  // The program's windows are created here and destroyed at the end, outside the card fixture.
  app().createWindows();
  ASSERT_NE(app().frmChilometrico, nullptr);
  auto* launcher = static_cast<TfrmAvvio*>(app().window(QStringLiteral("TfrmAvvio")));
  launcher->showWindow();
  EXPECT_EQ(QString::fromLatin1(TfrmAvvio::kAppWindows[7]), QStringLiteral("TfrmChilometrico"));
  EXPECT_TRUE(launcher->btnApp[7]->isEnabled());
  click(launcher->btnApp[7]);
  EXPECT_TRUE(app().frmChilometrico->isVisible());
  EXPECT_FALSE(launcher->isVisible());
  // closeForm hides the card and shows the launcher again.
  app().frmChilometrico->closeForm();
  EXPECT_TRUE(launcher->isVisible());
  app().destroyWindows();
}

}  // namespace
