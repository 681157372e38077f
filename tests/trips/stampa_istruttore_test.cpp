// The trip card print: the trip on screen, saved or not, on one A4 page of framed
// rows under "SCHEDA RIEPILOGATIVA VIAGGIO", each refuelling row on one line.
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/app.h"
#include "core/clock.h"
#include "platform/printing.h"
#include "platform/report/report.h"
#include "platform/widgets.h"
#include "support/card_print_checks.h"
#include "support/helpers.h"
#include "support/scripted_host.h"
#include "trips/frm_servizi.h"
#include "trips/frm_stampa_istruttore.h"

using namespace platform::report;

namespace {

class TripCardPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // Windows are created anew for each test, and TearDown destroys them again, so every test
    // starts from an unsaved trip card with empty edits.
    app().createWindows();
    card = app().frmServizi;
    card->showWindow();  // a new card, never saved
    // The scripted host sends the print to this file in the temporary folder, which is why the
    // print tests can check for the file and then read its text.
    host.printPdfPath = pdfDir.filePath(QStringLiteral("scheda.pdf"));
  }
  void TearDown() override { app().destroyWindows(); }

  // The report is kept in a member because the returned page is a reference into it; the reference
  // stays valid until the next call or the end of the fixture.
  const PreparedPage& prepared() {
    report = kit::makeCardReport(TfrmStampaIstruttore::settings());
    kit::fillCardReport(*report, TfrmStampaIstruttore::settings(), card);
    return report->preparedPages().at(0);
  }

  // The clock is pinned to 14/03/2024 09:05, and both the departure date and time rows and the
  // footer of the page read this value.
  core::PinnedClock pin{core::DateTime{{14, 3, 2024}, 9, 5, 0}};
  TempExeDir dir;
  ScriptedDialogHost host;
  QTemporaryDir pdfDir;
  TfrmServizi* card = nullptr;
  std::unique_ptr<Report> report;
};

TEST_F(TripCardPrint, TwentyFourRowsFromTheCardAsItStands) {
  // Blanks around the text are dropped on the page: "  Milano  " prints as "Milano", and " 10:15"
  // in the first refuelling row prints as "10:15".
  card->txtLuogo->setText(QStringLiteral("  Milano  "));
  card->txtTarga->setText(QStringLiteral("AB123CD"));
  card->txtDataRif[0]->setText(QStringLiteral("14/03/2024"));
  card->txtOraRif[0]->setText(QStringLiteral(" 10:15"));
  card->txtStazione[0]->setText(QStringLiteral("Q8 Modena Nord"));
  card->txtLitri[0]->setText(QStringLiteral("40"));
  card->txtImporto[0]->setText(QStringLiteral("72,40"));
  // A row with only a station prints it with the other values empty.
  card->txtStazione[2]->setText(QStringLiteral("Eni"));
  // The edits of row 3 are cleared, so its litres and amount print as nothing after their labels,
  // while rows that were never touched print 0 and € 0,00.
  card->txtLitri[2]->clear();
  card->txtImporto[2]->clear();
  const PreparedPage& page = prepared();
  EXPECT_EQ(report->name(), "Scheda Viaggio");
  EXPECT_EQ(page.orientation, QPageLayout::Portrait);
  EXPECT_EQ(page.find("txtTitolo")->text(), "SCHEDA RIEPILOGATIVA VIAGGIO");
  const QString kEmptyRefuel = QStringLiteral("Data:    Ora:    Stazione:    Litri: 0   Importo: € 0,00");
  // The totals stay 0 and 0,00 even though row 1 holds 40 litres, because the print copies the
  // card's total edits as they stand and adds nothing up.
  const std::vector<CardRow> rows = {
      {"txtDataPartenza", "Data partenza:", "14/03/2024"},
      {"txtOraPartenza", "Ora partenza:", "09:05"},
      {"txtDataRientro", "Data rientro:", ""},
      {"txtOraRientro", "Ora rientro:", ""},
      {"txtLuogo", "Luogo destinazione:", "Milano"},
      {"txtItinerario", "Itinerario:", ""},
      {"txtScopo", "Scopo del viaggio:", ""},
      {"txtVeicolo", "Marca e modello veicolo:", ""},
      {"txtTarga", "Targa:", "AB123CD"},
      {"txtConduttore", "Conduttore:", ""},
      {"txtSupplementare", "Conduttore supplementare:", ""},
      {"txtPersone", "Altre persone a bordo:", ""},
      {"txtTotViaggiatori", "Tot. viaggiatori:", "0"},
      {"txtMerce", "Merce trasportata:", ""},
      {"txtRifornimento01", "Rifornimento 1:",
       "Data: 14/03/2024   Ora: 10:15   Stazione: Q8 Modena Nord   Litri: 40   Importo: € 72,40"},
      {"txtRifornimento02", "Rifornimento 2:", kEmptyRefuel},
      {"txtRifornimento03", "Rifornimento 3:", "Data:    Ora:    Stazione: Eni   Litri:    Importo: € "},
      {"txtRifornimento04", "Rifornimento 4:", kEmptyRefuel},
      {"txtRifornimento05", "Rifornimento 5:", kEmptyRefuel},
      {"txtLitriTot", "Tot. litri:", "0"},
      {"txtImportoTot", "Importo totale:", "0,00"},
      {"txtKmPartenza", "Km alla partenza:", "0"},
      {"txtKmRientro", "Km al rientro:", "0"},
      {"txtKmPercorsi", "Km percorsi:", "0"},
  };
  // This guards the list itself, so an entry that is lost or added here fails at once and is not
  // hidden inside the row comparison.
  ASSERT_EQ(rows.size(), 24u);
  expectCardRows(page, rows);
  // The footer takes the pinned clock's date, with the time formatted by the same timeText helper
  // used here.
  EXPECT_EQ(page.find("txtCalce")->text(), "Stampa eseguita in data 14/03/2024 alle ore " + timeText(QTime(9, 5)));
  // The card has no attachment rows, so the page carries no lblFile01 object.
  EXPECT_EQ(page.find("lblFile01"), nullptr);
  EXPECT_TRUE(dir.read("Registro_Viaggi.pro").isEmpty());  // nothing read, nothing saved
}

// The card's Stampa opens the print form as a modal window, and the script confirms it with
// btnStampa: one print dialog follows, no message box appears, and a PDF is written.
TEST_F(TripCardPrint, PrintsThroughThePrintDialogAndCloses) {
  host.modalScripts.push_back([](platform::Form& f) {
    EXPECT_EQ(f.windowTitle(), " Stampa documento");
    click(find<QPushButton>(&f, "btnStampa"));
  });
  click(card->cmdStampa);
  EXPECT_EQ(host.modalShown, QStringList{"TfrmStampaIstruttore"});
  EXPECT_EQ(host.printDialogs, 1);
  EXPECT_TRUE(host.boxes.empty());
  ASSERT_TRUE(QFile::exists(host.printPdfPath));
  keepPdf(host.printPdfPath, "scheda_viaggio.pdf");
  const std::optional<QString> pdf = pdfText(host.printPdfPath);
  // With no text from pdfText the content checks are skipped; the file's existence has already
  // been asserted.
  if (!pdf) return;
  const QString& text = *pdf;
  // Each form feed in the extracted text ends a page, so a count of one means the card fits on a
  // single page.
  EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
  for (const char* expected : {"SCHEDA RIEPILOGATIVA VIAGGIO", "Rifornimento 5:", "Importo: € 0,00", "Stampa eseguita in data"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(TripCardPrint, AFileThatCannotBeWrittenIsSaidAndAnnullaPrintsNothing) {
  host.printPdfPath = pdfDir.filePath(QStringLiteral("manca/scheda.pdf"));  // cannot be written
  host.modalScripts.push_back([](platform::Form& f) { click(find<QPushButton>(&f, "btnStampa")); });
  click(card->cmdStampa);
  // A failed write gives exactly one error box, whose text is the one printFileError builds for
  // that path.
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Error);
  EXPECT_EQ(host.last().text, platform::printFileError(host.printPdfPath));

  host.clear();
  // In the second round, Annulla closes the print form, and no box appears afterwards.
  host.modalScripts.push_back([](platform::Form& f) { click(find<QPushButton>(&f, "btnAnnulla")); });
  click(card->cmdStampa);
  EXPECT_EQ(host.printDialogs, 1);
  EXPECT_TRUE(host.boxes.empty());
}

}  // namespace
