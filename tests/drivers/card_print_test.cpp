// The driver card print: the card on screen, saved or not, on one A4 page of framed
// rows, the town with its province and the card number with its expiry.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/app.h"
#include "core/clock.h"
#include "drivers/frm_anagrafica.h"
#include "drivers/frm_stampa_conduttore.h"
#include "platform/printing.h"
#include "platform/report/report.h"
#include "platform/widgets.h"
#include "support/card_print_checks.h"
#include "support/helpers.h"
#include "support/scripted_host.h"

using namespace platform::report;

namespace {

// Each test gets a new, unsaved driver card that the app adopts, with every line edit filled from
// its own name and padded with blanks, and with prints sent to a PDF in a temporary folder.
class DriverCardPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    card = new TfrmAnagrafica(nullptr);
    app().adopt(card);
    // The scripted host writes each print to this file, so tests can check that it exists and read
    // its text.
    host.printPdfPath = pdfDir.filePath(QStringLiteral("scheda.pdf"));
    // Every edit typed with blanks around it, a new card never saved.
    for (QWidget* field : card->fields()) {
      // mid(3) drops the three-letter prefix, so "txtVia" becomes " Via  ", with one blank before
      // and two after; the expected rows show how the print trims these blanks.
      const QString text = QStringLiteral(" ") + field->objectName().mid(3) + QStringLiteral("  ");
      // Only line edits take text here; the province is a combo box and is set on its own below.
      if (auto* e = qobject_cast<QLineEdit*>(field)) e->setText(text);
    }
    card->txtProv->setEditText(QStringLiteral(" TO "));
  }
  void TearDown() override { app().destroyWindows(); }

  // Builds and fills the report straight from the print form's settings without opening that form.
  // The returned reference points into the report member, and calling this again replaces that
  // report.
  const PreparedPage& prepared() {
    report = kit::makeCardReport(TfrmStampaConduttore::settings());
    kit::fillCardReport(*report, TfrmStampaConduttore::settings(), card);
    return report->preparedPages().at(0);
  }
  void printFromTheCard() {
    // The print form opens modally, so its script has to be queued before the click; the script
    // presses btnStampa inside the form.
    host.modalScripts.push_back([](platform::Form& f) { click(find<QPushButton>(&f, "btnStampa")); });
    click(card->cmdStampa);
  }

  TempExeDir dir;
  ScriptedDialogHost host;
  QTemporaryDir pdfDir;
  TfrmAnagrafica* card = nullptr;
  std::unique_ptr<Report> report;
};

TEST_F(DriverCardPrint, TwentyFourRowsFromTheCardAsItStands) {
  // Pinning the clock fixes the footer's date and time, so the footer can be compared as exact
  // text.
  core::PinnedClock pin(core::DateTime{{14, 6, 2024}, 16, 5, 0});
  const PreparedPage& page = prepared();
  EXPECT_EQ(report->name(), "Scheda Conduttore");
  EXPECT_EQ(page.orientation, QPageLayout::Portrait);
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA ANAGRAFICA CONDUTTORE");
  const std::vector<CardRow> rows = {
      {"txtConducente", "Cognome e nome:", "Conducente"},
      {"txtPatenti", "Patenti di guida:", "Patenti"},
      {"txtRecapito", "Recapito preferenziale:", "Recapito"},
      {"txtVia", "Indirizzo:", "Via"},
      {"txtCap", "CAP:", "Cap"},
      {"txtCitta", "Città:", "Citta TO"},
      {"txtCompensi", "Compensi pattuiti:", "Compensi"},
      {"txtTelCasa", "Tel. casa:", "TelCasa"},
      {"txtTelUff", "Tel. ufficio:", "TelUff"},
      {"txtTelCel", "Tel. cellulare:", "TelCel"},
      {"txtFax", "PEC:", "Fax"},
      {"txtEmail", "E-mail:", "Email"},
      {"txtCodFisc", "Codice fiscale:", "CodFisc"},
      {"txtCarta", "Carta di credito n.", "Carta  Scadenza: ScadeCarta"},
      {"txtPartitaIva", "Partita IVA:", "PartitaIva"},
      {"txtIban", "IBAN:", "Iban"},
      {"txtVeicolo", "Tipo veicolo:", "Veicolo"},
      {"txtMarca", "Marca:", "Marca"},
      {"txtModello", "Modello:", "Modello"},
      {"txtColore", "Colore:", "Colore"},
      {"txtAlimentazione", "Alimentazione:", "Alimentazione"},
      {"txtTarga", "Targa:", "Targa"},
      {"txtProgramma", "Programma ferie:", "Programma"},
      {"txtNote", "Note:", "Note"},
  };
  ASSERT_EQ(rows.size(), 24u);
  // With 5 mm between rows, the 24th row's top is 17.5 + 23 × 5 = 132.5 mm.
  expectCardRows(page, rows, /*firstTopMm=*/10 + 7.5);  // 5 mm apart
  EXPECT_EQ(page.find("txtCalce")->text(), "Stampa eseguita in data 14/06/2024 alle ore " + timeText(QTime(16, 5)));
  // These controls are on the card but must not appear on the page.
  for (const char* notPrinted : {"txtFerie", "chkFerie", "lblFile01"}) EXPECT_EQ(page.find(notPrinted), nullptr);
}

TEST_F(DriverCardPrint, NoProvinceLeavesTheBlankNoCardNumberKeepsTheLeadingBlanks) {
  card->txtProv->setEditText(QString());
  card->txtCarta->clear();
  card->txtScadeCarta->setText(QStringLiteral("03/2027"));
  const PreparedPage& page = prepared();
  // With no province, the trailing blank that would separate it is kept, giving "Citta ".
  EXPECT_EQ(page.find("txtCitta")->text(), "Citta ");
  // An empty card number still leaves the two blanks in front of "Scadenza:".
  EXPECT_EQ(page.find("txtCarta")->text(), "  Scadenza: 03/2027");
}

TEST_F(DriverCardPrint, TheCardPrintsThroughThePrintDialogAndCloses) {
  printFromTheCard();
  EXPECT_EQ(host.modalShown, QStringList{"TfrmStampaConduttore"});
  EXPECT_EQ(host.printDialogs, 1);
  EXPECT_TRUE(host.boxes.empty());
  ASSERT_TRUE(QFile::exists(host.printPdfPath));
  keepPdf(host.printPdfPath, "scheda_conduttore.pdf");
  const std::optional<QString> pdf = pdfText(host.printPdfPath);
  // If no text can be taken from the PDF, the test ends here, having checked only that the file
  // exists.
  if (!pdf) return;
  const QString& text = *pdf;
  // Each page ends in a form feed, so one form feed means one page.
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
  for (const char* expected : {"SCHEDA ANAGRAFICA CONDUTTORE", "Cognome e nome:", "Citta TO", "Stampa eseguita in data"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(DriverCardPrint, AFileThatCannotBeWrittenIsSaidAndTheDialogCloses) {
  // The subfolder "manca" is never created, so writing the file fails.
  host.printPdfPath = pdfDir.filePath(QStringLiteral("manca/scheda.pdf"));  // cannot be written
  printFromTheCard();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Error);
  EXPECT_EQ(host.last().text, platform::printFileError(host.printPdfPath));
  EXPECT_EQ(host.modalShown, QStringList{"TfrmStampaConduttore"});

  host.clear();
  host.modalScripts.push_back([](platform::Form& f) { click(find<QPushButton>(&f, "btnAnnulla")); });
  click(card->cmdStampa);
  EXPECT_EQ(host.printDialogs, 1);  // Annulla printed nothing
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
