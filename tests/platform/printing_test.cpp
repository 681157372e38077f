// A print into a file is written whole: the new PDF replaces the earlier file only once
// every byte the printer meant is in it; on a full disk, a missing folder or a folder in
// its place the earlier file stays byte for byte, no temporary file is left, and the
// failure is said in the program's words.
#include "platform/printing.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <stdexcept>
#include <utility>

#include "platform/report/report.h"
#include "support/helpers.h"
#include "support/scripted_host.h"
#include "support/small_disk.h"

using platform::filePrintError;
using platform::isWholePdf;
using platform::printDocument;
using platform::printFileError;

namespace {

// A PDF as Qt's writer lays one out (a blank after the sizes), built by hand: objects 1
// at 9 and 2 at 29, the table at 49, the catalog object 2.
const QByteArray kHandBuilt =
    "%PDF-1.4\n"
    "1 0 obj\n<<>>\nendobj\n"
    "2 0 obj\n<<>>\nendobj\n"
    "xref\n0 3\n"
    "0000000000 65535 f \n"
    "0000000009 00000 n \n"
    "0000000029 00000 n \n"
    "trailer\n<<\n/Size 3 \n/Info 1 0 R\n/Root 2 0 R\n>>\n"
    "startxref\n49 \n%%EOF\n";

// kHandBuilt with `from` replaced by `to` (which must be there).
QByteArray spoiled(const char* from, const char* to) {
  EXPECT_TRUE(kHandBuilt.contains(from)) << from;
  return QByteArray(kHandBuilt).replace(from, to);
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A printer that writes `path`, as the print dialog leaves it.
void printInto(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// Two pages with some text and a large picture, so the PDF is far from small.
bool drawTwoPages(QPrinter& printer, QPainter& painter) {
  QImage noise(600, 600, QImage::Format_RGB32);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, y % 256));
  painter.drawText(100, 100, QStringLiteral("Pagina uno"));
  painter.drawImage(QRect(100, 200, 3000, 3000), noise);
  if (!printer.newPage()) return false;
  painter.drawText(100, 100, QStringLiteral("Pagina due"));
  return true;
}

// Pages of text only, `pages` of them: small writes the file keeps in its buffer, so on
// a full disk the failed write is met by the next page's start. *refused tells whether
// a page could not be started.
bool drawTextPages(QPrinter& printer, QPainter& painter, int pages, bool* refused) {
  for (int page = 1; page <= pages; ++page) {
    if (page > 1 && !printer.newPage()) {
      *refused = true;
      return false;
    }
    for (int line = 0; line < 60; ++line)
      painter.drawText(100, 300 + line * 150, QStringLiteral("Riga %1 della pagina %2").arg(line).arg(page));
  }
  return true;
}

// The warnings logged while it lives that start with `prefix`.
class LoggedWarnings {
 public:
  explicit LoggedWarnings(QString prefix) {
    prefix_ = std::move(prefix);
    lines_.clear();
    previous_ = qInstallMessageHandler(&LoggedWarnings::keep);
  }
  ~LoggedWarnings() { qInstallMessageHandler(previous_); }
  LoggedWarnings(const LoggedWarnings&) = delete;
  LoggedWarnings& operator=(const LoggedWarnings&) = delete;

  QStringList lines() const { return lines_; }

 private:
  static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(prefix_)) lines_ << text;
  }
  static inline QString prefix_;
  static inline QStringList lines_;
  QtMessageHandler previous_ = nullptr;
};

// What a drawing that threw leaves in the log, and the line a throw of "disegno
// interrotto" leaves.
const QString kDrawingLog = QStringLiteral("Stampa non riuscita, il disegno del documento si è interrotto:");
const QString kThrownLog = kDrawingLog + QStringLiteral(" disegno interrotto");

TEST(WholePdf, TheTrailerTheTableAndEveryObjectStandWhereTheWriterMeant) {
  struct Case {
    const char* name;
    QByteArray bytes;
  } whole[] = {
      {"as Qt writes it", kHandBuilt},
      {"an object of generation 1 in the table, its header and the root",
       QByteArray(kHandBuilt)
           .replace("0000000029 00000 n", "0000000029 00001 n")
           .replace("2 0 obj", "2 1 obj")
           .replace("/Root 2 0 R", "/Root 2 1 R")},
      // What a string, an array or a nested dictionary holds is no key of the trailer,
      // an escaped parenthesis ending no string.
      {"strings, arrays and dictionaries around the keys",
       spoiled("/Info 1 0 R\n", "/Info 1 0 R\n/Title (chiusa \\) /Size 9 (annidata /Root 1 0 R) \\\\)\n"
                                "/ID [<00ff> <00FF>] /Extra << /Size 4 /Root 1 0 R >>\n")},
  };
  for (const Case& c : whole) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(isWholePdf(c.bytes));
  }
  const Case broken[] = {
      {"empty", QByteArray()},
      {"cut before its end", kHandBuilt.chopped(1)},
      {"cut inside the table", kHandBuilt.left(60)},
      {"a piece lost inside an object", QByteArray(kHandBuilt).remove(12, 3)},
      {"a piece lost before the table", QByteArray(kHandBuilt).remove(44, 2)},
      {"the table moved", QByteArray(kHandBuilt).replace("startxref\n49 \n", "startxref\n48 \n")},
      {"an object out of place", QByteArray(kHandBuilt).replace("0000000029 00000 n", "0000000028 00000 n")},
      {"no PDF at all", QByteArray("hello world, no pdf here %%EOF\n")},
      {"the table past the trailer", QByteArray(kHandBuilt).replace("startxref\n49 \n", "startxref\n999 \n")},
      {"a table longer than the file", QByteArray(kHandBuilt).replace("xref\n0 3\n", "xref\n0 9\n")},
      // The trailer's dictionary describes another table.
      {"a size larger than the table", spoiled("/Size 3 ", "/Size 4 ")},
      {"a size smaller than the table", spoiled("/Size 3 ", "/Size 2 ")},
      {"no size", spoiled("/Size 3 \n", "")},
      {"a size that is no number", spoiled("/Size 3 ", "/Size x ")},
      {"only a longer name than the size", spoiled("/Size 3 ", "/Sizes 3 ")},
      {"no root", spoiled("/Root 2 0 R\n", "")},
      {"a root past the table", spoiled("/Root 2 0 R", "/Root 3 0 R")},
      {"the free object 0 as the root", spoiled("/Root 2 0 R", "/Root 0 0 R")},
      {"a root the table lists as free", spoiled("0000000029 00000 n \n", "0000000000 00000 f \n")},
      {"a root of another generation", spoiled("/Root 2 0 R", "/Root 2 1 R")},
      // Each entry's generation is the one its object is written with.
      {"the root's entry of generation 1", spoiled("0000000029 00000 n", "0000000029 00001 n")},
      {"another object's entry of generation 1", spoiled("0000000009 00000 n", "0000000009 00001 n")},
      // The keys are the trailer dictionary's own, whole.
      {"a size only inside a string", spoiled("/Size 3 \n", "/Title (/Size 3 )\n")},
      {"a size only inside an array", spoiled("/Size 3 \n", "/Foo [/Size 3 ]\n")},
      {"a size only inside a nested dictionary", spoiled("/Size 3 \n", "/Foo << /Size 3 >>\n")},
      {"a value named size", spoiled("/Size 3 ", "/Foo /Size 3 ")},
      {"a size running on into letters", spoiled("/Size 3 ", "/Size 3x ")},
      {"a size given twice", spoiled("/Size 3 ", "/Size 3 /Size 3 ")},
      {"a root only inside a string", spoiled("/Root 2 0 R\n", "/Title (/Root 2 0 R)\n")},
      {"a root running on into letters", spoiled("/Root 2 0 R", "/Root 2 0 Rx")},
      {"a string never closed", spoiled("/Info 1 0 R", "/Title (aperta \\) /Info 1 0 R")},
      {"a dictionary never closed", spoiled("/Root 2 0 R\n>>\n", "/Root 2 0 R\n")},
  };
  for (const Case& c : broken) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(isWholePdf(c.bytes));
  }
}

TEST(PrintIntoAFile, WritesAWholePdfAndLeavesNoTemporaryFile) {
  TempExeDir dir;
  dir.write("stampa.pdf", "earlier");
  QPrinter printer(QPrinter::HighResolution);
  printInto(printer, dir.file("stampa.pdf"));
  QString error;
  ASSERT_TRUE(printDocument(printer, [&](QPainter& p) { return drawTwoPages(printer, p); }, &error))
      << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  const QByteArray pdf = dir.read("stampa.pdf");
  EXPECT_GT(pdf.size(), 4096);
  EXPECT_TRUE(isWholePdf(pdf));
  EXPECT_EQ(entries(dir.path()), QStringList{"stampa.pdf"});
  // The printer names the chosen file again, not the temporary one.
  EXPECT_EQ(printer.outputFileName(), dir.file("stampa.pdf"));
}

TEST(PrintIntoAFile, AFailureKeepsTheEarlierFileAndSaysItInTheProgramsWords) {
  TempExeDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("cartella.pdf"));
  // The file's failures are said in the access wording; a drawing that threw, as a
  // print that did not succeed.
  struct Case {
    const char* name;
    QString path;
    std::function<bool(QPrinter&, QPainter&)> draw;
    QString (*says)(const QString& path);
  } cases[] = {
      {"a missing folder", dir.file("manca/stampa.pdf"), drawTwoPages, printFileError},
      {"a folder in its place", dir.file("cartella.pdf"), drawTwoPages, printFileError},
      {"the drawing gives up", dir.file("stampa.pdf"), [](QPrinter&, QPainter&) { return false; }, printFileError},
      {"the drawing throws", dir.file("stampa.pdf"),
       [](QPrinter&, QPainter&) -> bool { throw std::runtime_error("disegno interrotto"); }, filePrintError},
      {"the drawing throws on its second page", dir.file("stampa.pdf"),
       [](QPrinter& printer, QPainter& painter) -> bool {
         drawTwoPages(printer, painter);
         throw std::runtime_error("disegno interrotto");
       },
       filePrintError},
  };
  dir.write("stampa.pdf", "earlier");
  const QStringList before = entries(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPrinter printer(QPrinter::HighResolution);
    printInto(printer, c.path);
    QString error;
    EXPECT_FALSE(printDocument(printer, [&](QPainter& p) { return c.draw(printer, p); }, &error));
    EXPECT_EQ(error, c.says(c.path));
    EXPECT_EQ(dir.read("stampa.pdf"), "earlier");
    EXPECT_EQ(entries(dir.path()), before);
  }
  EXPECT_EQ(printFileError(dir.file("manca/stampa.pdf")),
            "Attenzione: il sistema non permette di accedere al file \"stampa.pdf\".\n\r\n\r"
            "Accertarsi di possedere i privilegi di scrittura nella cartella scelta e che il disco non sia pieno.");
}

// A drawing that throws is said as a print that did not succeed, its own text logged;
// it leaves the printer naming the chosen file, not the temporary one: the next print on
// the same printer writes the chosen file. What printDocument does not catch (no
// std::exception) goes on to the caller, and the printer is put back all the same.
TEST(PrintIntoAFile, AfterADrawingThatThrowsTheSamePrinterPrintsIntoTheChosenFile) {
  TempExeDir dir;
  const QString chosen = dir.file("stampa.pdf");
  struct Case {
    const char* name;
    std::function<bool(QPrinter&, QPainter&)> draw;
    bool escapes;
  } cases[] = {
      {"a std::exception", [](QPrinter&, QPainter&) -> bool { throw std::runtime_error("disegno interrotto"); },
       false},
      {"anything else, after a page", [](QPrinter& printer, QPainter& painter) -> bool {
         drawTwoPages(printer, painter);
         throw 7;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("stampa.pdf", "earlier");
    QPrinter printer(QPrinter::HighResolution);
    printInto(printer, chosen);
    QString error;
    const LoggedWarnings log(kDrawingLog);
    if (c.escapes) {
      EXPECT_THROW(printDocument(printer, [&](QPainter& p) { return c.draw(printer, p); }, &error), int);
      EXPECT_EQ(log.lines(), QStringList());
    } else {
      EXPECT_FALSE(printDocument(printer, [&](QPainter& p) { return c.draw(printer, p); }, &error));
      EXPECT_EQ(error, "Attenzione: la stampa del documento nel file \"stampa.pdf\" non è andata a buon fine.");
      EXPECT_EQ(log.lines(), QStringList{kThrownLog});
    }
    EXPECT_EQ(printer.outputFileName(), chosen);
    EXPECT_EQ(dir.read("stampa.pdf"), "earlier");
    EXPECT_EQ(entries(dir.path()), QStringList{"stampa.pdf"});

    error.clear();
    ASSERT_TRUE(printDocument(printer, [&](QPainter& p) { return drawTwoPages(printer, p); }, &error))
        << error.toStdString();
    EXPECT_TRUE(isWholePdf(dir.read("stampa.pdf")));
    EXPECT_EQ(entries(dir.path()), QStringList{"stampa.pdf"});
  }
}

// On paper the failures are said in the program's words, naming the printer.
TEST(PrintOnPaper, AFailureIsSaidInItalianNamingThePrinter) {
  EXPECT_EQ(platform::paperPrintError(QStringLiteral("Ufficio")),
            "Attenzione: la stampa del documento sulla stampante \"Ufficio\" non è andata a buon fine.");
  EXPECT_EQ(platform::paperPrintError(QString()), "Attenzione: la stampa del documento non è andata a buon fine.");
  EXPECT_EQ(platform::printerUnavailableError(QStringLiteral("Ufficio")),
            "Attenzione: la stampante \"Ufficio\" non è disponibile.");
  EXPECT_EQ(platform::printerUnavailableError(QString()), "Attenzione: la stampante non è disponibile.");

  // A printer that cannot start a document.
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);  // no file: nowhere to print
    QString error;
    EXPECT_FALSE(printDocument(printer, [](QPainter&) { return true; }, &error));
    EXPECT_EQ(error, platform::printerUnavailableError(printer.printerName()));
  }
  // A document begun on the printer that cannot be drawn whole, or whose drawing
  // throws (its text logged): the preview's printer stands for one on paper.
  const struct {
    std::function<bool(QPainter&)> draw;
    QStringList logged;
  } cases[] = {
      {[](QPainter&) { return false; }, {}},
      {[](QPainter&) -> bool { throw std::runtime_error("disegno interrotto"); }, {kThrownLog}},
  };
  for (const auto& c : cases) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewWidget preview(&printer);
    QString error = QStringLiteral("none");
    bool printed = true;
    const LoggedWarnings log(kDrawingLog);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter* p) {
      printed = printDocument(*p, c.draw, &error);
    });
    preview.updatePreview();
    EXPECT_FALSE(printed);
    EXPECT_EQ(error, platform::paperPrintError(printer.printerName()));
    EXPECT_EQ(log.lines(), c.logged);
  }
}

TEST(PrintIntoAFile, AFullDiskKeepsTheEarlierFileByteForByteOrLeavesNone) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QByteArray earlier = QByteArray(3000, 'e');
  for (bool withEarlier : {true, false}) {
    SCOPED_TRACE(withEarlier ? "an earlier file" : "no earlier file");
    QFile::remove(disk.path() + "/stampa.pdf");
    if (withEarlier) disk.write("stampa.pdf", earlier);
    // Room for some of the PDF, not for all of it.
    disk.fill(16 * 1024);
    QPrinter printer(QPrinter::HighResolution);
    printInto(printer, disk.path() + "/stampa.pdf");
    QString error;
    EXPECT_FALSE(printDocument(printer, [&](QPainter& p) { return drawTwoPages(printer, p); }, &error));
    EXPECT_EQ(error, printFileError("stampa.pdf"));
    EXPECT_EQ(QFile::exists(disk.path() + "/stampa.pdf"), withEarlier);
    if (withEarlier) {
      EXPECT_EQ(disk.read("stampa.pdf"), earlier);
    }
    QStringList expected = {QString::fromLatin1(SmallDisk::kFiller)};
    if (withEarlier) expected << "stampa.pdf";
    expected.sort();
    EXPECT_EQ(entries(disk.path()), expected);
    disk.unfill();
  }
}

// Qt's PDF engine writes nothing more once a write into its file failed: a printer
// whose print failed on a full disk is given a new engine, with its settings, so that
// once there is room again the same printer prints the next document whole.
TEST(PrintIntoAFile, AfterAFullDiskTheSamePrinterPrintsTheNextDocumentWhole) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QString chosen = disk.file("stampa.pdf");
  struct Case {
    const char* name;
    std::size_t room;  // left on the disk for the failed print
    std::function<bool(QPrinter&, QPainter&, bool* refused)> draw;
    bool pageRefused;  // how the failure shows: a page not started, or a file cut short
  } cases[] = {
      {"a page the printer cannot start", 0,
       [](QPrinter& printer, QPainter& painter, bool* refused) { return drawTextPages(printer, painter, 30, refused); },
       true},
      {"a file cut short, every page started", 16 * 1024,
       [](QPrinter& printer, QPainter& painter, bool*) { return drawTwoPages(printer, painter); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk.write("stampa.pdf", "earlier");
    QPrinter printer(QPrinter::HighResolution);
    printInto(printer, chosen);
    printer.setDocName(QStringLiteral("Prova"));
    printer.setCreator(QStringLiteral("Velmora 4.0"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
    printer.setFullPage(true);
    const QPageLayout layout = printer.pageLayout();

    disk.fill(c.room);
    QString error;
    bool refused = false;
    EXPECT_FALSE(printDocument(printer, [&](QPainter& p) { return c.draw(printer, p, &refused); }, &error));
    EXPECT_EQ(refused, c.pageRefused);
    EXPECT_EQ(error, printFileError(chosen));
    EXPECT_EQ(disk.read("stampa.pdf"), "earlier");
    disk.unfill();

    // The same printer, as it was set up.
    EXPECT_EQ(printer.outputFileName(), chosen);
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(layout));
    EXPECT_TRUE(printer.fullPage());
    EXPECT_EQ(printer.resolution(), 1200);
    EXPECT_EQ(printer.docName(), "Prova");
    EXPECT_EQ(printer.creator(), "Velmora 4.0");
    for (int print = 1; print <= 2; ++print) {
      SCOPED_TRACE(print);
      refused = false;
      error.clear();
      ASSERT_TRUE(printDocument(printer, [&](QPainter& p) { return drawTextPages(printer, p, 30, &refused); }, &error))
          << error.toStdString();
      EXPECT_TRUE(isWholePdf(disk.read("stampa.pdf")));
      EXPECT_EQ(disk.entries(), QStringList{"stampa.pdf"});
    }
  }
}

TEST(PrintIntoAFile, AReportOnAFullDiskThrowsTheProgramsWordsAndKeepsTheEarlierFile) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  platform::report::Report report(QStringLiteral("Prova"));
  auto& page = report.addPage(QStringLiteral("Pagina"));
  auto& band = page.addBand(platform::report::BandKind::MasterData, QStringLiteral("Dati"), 900);
  auto& picture = band.addPicture(QStringLiteral("Foto"), QRectF(0, 0, 600, 600));
  picture.image = QImage(800, 800, QImage::Format_RGB32);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 800; ++x) picture.image.setPixel(x, y, qRgb((x * 31) % 256, (y * 17) % 256, (x ^ y) % 256));
  report.prepare();
  disk.write("prova.pdf", "earlier");
  disk.fill(8 * 1024);
  try {
    report.exportPdf(disk.path() + "/prova.pdf");
    ADD_FAILURE() << "no failure reported";
  } catch (const platform::report::ReportError& e) {
    EXPECT_EQ(e.message(), printFileError("prova.pdf"));
  }
  EXPECT_EQ(disk.read("prova.pdf"), "earlier");
  EXPECT_EQ(entries(disk.path()).size(), 2);
}

// The preview draws its pages as pictures even when its printer names a file; printed
// from the preview into a file, the report is written whole like any print.
TEST(PrintIntoAFile, ThePreviewDrawsItsPagesAndItsPrintWritesTheFileWhole) {
  TempExeDir dir;
  ScriptedDialogHost host;
  platform::report::Report report(QStringLiteral("Prova"));
  auto& page = report.addPage(QStringLiteral("Pagina"));
  auto& band = page.addBand(platform::report::BandKind::MasterData, QStringLiteral("Dati"), 100);
  band.addMemo(QStringLiteral("Testo"), QRectF(0, 0, 300, 40)).setText(QStringLiteral("anteprima"));
  report.prepare();
  dir.write("anteprima.pdf", "earlier");
  int previewPages = -1;
  host.onQtModal = [&](QDialog& dialog) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
    ASSERT_NE(preview, nullptr);
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    printInto(*preview->printer(), dir.file("anteprima.pdf"));
    widget->updatePreview();
    previewPages = widget->pageCount();
    EXPECT_EQ(dir.read("anteprima.pdf"), "earlier");  // the preview writes nothing
    widget->print();
  };
  report.preview(nullptr);
  EXPECT_EQ(previewPages, 1);
  EXPECT_TRUE(isWholePdf(dir.read("anteprima.pdf")));
  EXPECT_EQ(entries(dir.path()), QStringList{"anteprima.pdf"});
}

}  // namespace
