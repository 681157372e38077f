#include "platform/printing.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"

namespace platform {

namespace {

// The number at the start of `text` (decimal digits only), or -1.
long long leadingNumber(std::string_view text, std::size_t& used) {
  long long value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || value < 0) return -1;
  used = static_cast<std::size_t>(end - text.data());
  return value;
}

QString paperFailure(const QPrinter& printer, bool begun) {
  return begun ? paperPrintError(printer.printerName()) : printerUnavailableError(printer.printerName());
}

// The document drawn on the printer as it is set up; false with the printer's own
// failure in *failure.
bool drawOnPrinter(QPrinter& printer, const std::function<bool(QPainter&)>& draw, QString* failure) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (failure) *failure = paperFailure(printer, false);
    return false;
  }
  bool drawn = false;
  try {
    drawn = draw(painter);
  } catch (const std::exception&) {
    // A drawing that throws has not drawn the document: the same failure as one that
    // gives up, said by every route in the same words.
  }
  const bool ended = painter.isActive() && painter.end();
  if (!drawn || !ended || printer.printerState() == QPrinter::Error) {
    if (failure) *failure = paperFailure(printer, true);
    return false;
  }
  return true;
}

// Puts the chosen file back on the printer on every way out: a printer left naming the
// temporary file would write its next print there, report success, and never write the
// chosen file.
class FileNameBack {
 public:
  FileNameBack(QPrinter& printer, QString file) : printer_(printer), file_(std::move(file)) {}
  ~FileNameBack() { printer_.setOutputFileName(file_); }
  FileNameBack(const FileNameBack&) = delete;
  FileNameBack& operator=(const FileNameBack&) = delete;

 private:
  QPrinter& printer_;
  QString file_;
};

// The value of `key` in a PDF dictionary's text, with the text after it; empty when the
// key is not there.
std::string_view dictionaryValue(std::string_view dictionary, std::string_view key) {
  for (std::size_t at = dictionary.find(key); at != std::string_view::npos; at = dictionary.find(key, at + 1)) {
    std::string_view rest = dictionary.substr(at + key.size());
    // "/Size" is not "/SizeX": a name ends at a blank.
    if (rest.empty() || (rest.front() != ' ' && rest.front() != '\n' && rest.front() != '\r')) continue;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\n' || rest.front() == '\r')) rest.remove_prefix(1);
    return rest;
  }
  return {};
}

}  // namespace

QString printFileOf(const QPrinter& printer) {
  // The print preview draws its pages as pictures, whatever file the printer names.
  const QPaintEngine* engine = const_cast<QPrinter&>(printer).paintEngine();
  if (engine && engine->type() == QPaintEngine::Picture) return QString();
  return printer.outputFileName();
}

QString paperPrintError(const QString& printerName) {
  if (printerName.isEmpty()) return QStringLiteral("Attenzione: la stampa del documento non è andata a buon fine.");
  return QStringLiteral("Attenzione: la stampa del documento sulla stampante \"%1\" non è andata a buon fine.")
      .arg(printerName);
}

QString printerUnavailableError(const QString& printerName) {
  if (printerName.isEmpty()) return QStringLiteral("Attenzione: la stampante non è disponibile.");
  return QStringLiteral("Attenzione: la stampante \"%1\" non è disponibile.").arg(printerName);
}

QString printFileError(const QString& path) {
  return QStringLiteral("Attenzione: il sistema non permette di accedere al file \"%1\".\n\r\n\r"
                        "Accertarsi di possedere i privilegi di scrittura nella cartella scelta e che il disco "
                        "non sia pieno.")
      .arg(QFileInfo(path).fileName());
}

bool printDocument(QPrinter& printer, const std::function<bool(QPainter& painter)>& draw, QString* error) {
  const QString file = printFileOf(printer);
  if (file.isEmpty()) return drawOnPrinter(printer, draw, error);

  const FileNameBack back(printer, file);
  const bool written = writeWholeFileNamed(file, [&](const QString& temporary) {
    printer.setOutputFileName(temporary);
    if (!drawOnPrinter(printer, draw, nullptr)) return false;
    QFile pdf(temporary);
    if (!pdf.open(QIODevice::ReadOnly)) return false;
    if (pdf.size() == 0) return false;
    const uchar* bytes = pdf.map(0, pdf.size());
    if (bytes) return isWholePdf(QByteArrayView(bytes, pdf.size()));
    return isWholePdf(pdf.readAll());
  });
  if (!written && error) *error = printFileError(file);
  return written;
}

bool isWholePdf(QByteArrayView pdf) {
  const std::string_view all(pdf.data(), static_cast<std::size_t>(pdf.size()));
  constexpr std::string_view kEof = "%%EOF\n";
  if (!all.starts_with("%PDF-") || !all.ends_with(kEof)) return false;
  // "startxref\n<offset>\n%%EOF\n" closes the file.
  const std::size_t start = all.rfind("startxref\n");
  if (start == std::string_view::npos) return false;
  std::string_view tail = all.substr(start + 10);
  std::size_t used = 0;
  const long long xref = leadingNumber(tail, used);
  // Qt writes a blank after the offset.
  while (used < tail.size() && tail[used] == ' ') ++used;
  if (xref < 0 || tail.substr(used) != "\n%%EOF\n") return false;
  if (static_cast<unsigned long long>(xref) >= start) return false;

  // "xref\n0 <count>\n", then <count> entries of 20 bytes: "oooooooooo ggggg n \n".
  std::string_view table = all.substr(static_cast<std::size_t>(xref), start - static_cast<std::size_t>(xref));
  if (!table.starts_with("xref\n0 ")) return false;
  table.remove_prefix(7);
  const long long count = leadingNumber(table, used);
  if (count < 1 || used >= table.size() || table[used] != '\n') return false;
  table.remove_prefix(used + 1);
  if (static_cast<unsigned long long>(count) > table.size() / 20) return false;
  const std::string_view entries = table;
  for (long long object = 0; object < count; ++object, table.remove_prefix(20)) {
    const std::string_view entry = table.substr(0, 20);
    if (entry[10] != ' ' || entry[16] != ' ' || entry[18] != ' ' || entry[19] != '\n') return false;
    if (entry[17] == 'f') continue;
    if (entry[17] != 'n') return false;
    std::size_t digits = 0;
    const long long offset = leadingNumber(entry.substr(0, 10), digits);
    if (offset < 0 || digits != 10) return false;
    // Each object stands where the table says: "<number> 0 obj".
    const std::string header = std::to_string(object) + " 0 obj";
    if (static_cast<unsigned long long>(offset) >= static_cast<unsigned long long>(xref) ||
        all.substr(static_cast<std::size_t>(offset), header.size()) != header)
      return false;
  }
  if (!table.starts_with("trailer\n")) return false;

  // The trailer's dictionary describes the same table: /Size is its count, /Root names
  // an object it lists in use ("<number> 0 R").
  const std::string_view size = dictionaryValue(table, "/Size");
  if (leadingNumber(size, used) != count) return false;
  const std::string_view root = dictionaryValue(table, "/Root");
  const long long catalog = leadingNumber(root, used);
  if (catalog < 1 || catalog >= count || !root.substr(used).starts_with(" 0 R")) return false;
  return entries[static_cast<std::size_t>(catalog) * 20 + 17] == 'n';
}

}  // namespace platform
