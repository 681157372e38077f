#include "platform/printing.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <charconv>
#include <exception>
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

// How a document drawn on a printer came out.
enum class Drawn {
  Whole,
  NotBegun,    // the printer could not start it
  Unfinished,  // a page could not be started, or the printer could not end it
  Threw,       // the drawing threw a std::exception (its text is logged)
};

// The document drawn on the printer as it is set up.
Drawn drawOnPrinter(QPrinter& printer, const std::function<bool(QPainter&)>& draw) {
  QPainter painter;
  if (!painter.begin(&printer)) return Drawn::NotBegun;
  bool drawn = false;
  bool threw = false;
  try {
    drawn = draw(painter);
  } catch (const std::exception& e) {
    // The user is told the print did not succeed; what went wrong inside the drawing is
    // only worth something to whoever looks into it, so it goes to the log.
    qWarning().noquote() << QStringLiteral("Stampa non riuscita, il disegno del documento si è interrotto:")
                         << QString::fromUtf8(e.what());
    threw = true;
  }
  const bool ended = painter.isActive() && painter.end();
  if (threw) return Drawn::Threw;
  if (!drawn || !ended || printer.printerState() == QPrinter::Error) return Drawn::Unfinished;
  return Drawn::Whole;
}

// Qt's PDF engine keeps one data stream for the printer's whole life, and a data stream
// whose write once failed (a full disk) writes nothing more until its status is reset,
// which the engine never does: every later print on that printer would make an empty
// file. A new engine comes from how Qt 6.4 builds its printer, not from a documented
// promise: QPrinter::setPdfVersion rebuilds the PDF engine, with a new stream, and
// carries the printer's own settings (page layout, resolution, names, copies) over to
// it. The full-disk print tests are what hold this: a later Qt that kept the engine
// would fail them.
void renewPdfEngine(QPrinter& printer) {
  // An engine still printing cannot be replaced under its painter.
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.printerState() == QPrinter::Active) return;
  const QPrinter::PdfVersion version = printer.pdfVersion();
  printer.setPdfVersion(version == QPrinter::PdfVersion_1_4 ? QPrinter::PdfVersion_1_6 : QPrinter::PdfVersion_1_4);
  printer.setPdfVersion(version);
}

// Leaves the printer ready to print the next document into the chosen file, on every
// way out: a printer left naming the temporary file would write its next print there,
// report success, and never write the chosen file; one left with the engine of a failed
// print would write nothing at all.
class PrinterBack {
 public:
  PrinterBack(QPrinter& printer, QString file) : printer_(printer), file_(std::move(file)) {}
  ~PrinterBack() {
    if (!printed_) renewPdfEngine(printer_);
    printer_.setOutputFileName(file_);
  }
  PrinterBack(const PrinterBack&) = delete;
  PrinterBack& operator=(const PrinterBack&) = delete;

  void printed() { printed_ = true; }

 private:
  QPrinter& printer_;
  QString file_;
  bool printed_ = false;
};

// The trailer's dictionary read as PDF objects, so that a key is a key of that
// dictionary only: a name inside a string, an array or a nested dictionary is none,
// and neither is a name given as a value ("/Foo /Size").
class TrailerReader {
 public:
  // A value the trailer gives a key: an unsigned integer ("3"), a reference ("2 0 R")
  // or anything else.
  struct Value {
    enum Kind { None, Integer, Reference, Other } kind = None;
    long long number = -1;
    long long generation = -1;
  };

  explicit TrailerReader(std::string_view text) : text_(text) {}

  // Reads "<< ... >>", with nothing but blanks around it, keeping the values of its
  // keys /Size and /Root; false for anything else, or either key given twice.
  bool read(Value& size, Value& root) {
    skipBlanks();
    if (!text_.substr(at_).starts_with("<<")) return false;
    at_ += 2;
    if (!dictionary(0, &size, &root)) return false;
    skipBlanks();
    return at_ == text_.size();
  }

 private:
  // A bound on nesting, so a damaged file cannot run the reader out of stack.
  static constexpr int kDeepest = 32;

  static bool isBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
  static bool isDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
  }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  bool atEnd() const { return at_ >= text_.size(); }
  // Whether a token ends here: "3" followed by "x" is no number.
  bool tokenEnds() const { return atEnd() || isBlank(text_[at_]) || isDelimiter(text_[at_]); }

  void skipBlanks() {
    while (!atEnd()) {
      if (isBlank(text_[at_])) {
        ++at_;
      } else if (text_[at_] == '%') {  // a comment runs to the end of its line
        while (!atEnd() && text_[at_] != '\n' && text_[at_] != '\r') ++at_;
      } else {
        break;
      }
    }
  }

  // The token at the cursor up to its end.
  std::string_view token() {
    const std::size_t from = at_;
    while (!tokenEnds()) ++at_;
    return text_.substr(from, at_ - from);
  }

  // A whole token of decimal digits, or -1 with the cursor where it was.
  long long unsignedInteger() {
    const std::size_t from = at_;
    long long value = 0;
    while (!atEnd() && isDigit(text_[at_]) && at_ - from < 18) value = value * 10 + (text_[at_++] - '0');
    if (at_ == from || !tokenEnds()) {
      at_ = from;
      return -1;
    }
    return value;
  }

  // After "<<": pairs of a name and a value up to ">>". At the top level the values of
  // /Size and /Root are kept.
  bool dictionary(int depth, Value* size, Value* root) {
    for (;;) {
      skipBlanks();
      if (atEnd()) return false;
      if (text_.substr(at_).starts_with(">>")) {
        at_ += 2;
        return true;
      }
      if (text_[at_] != '/') return false;
      ++at_;
      const std::string_view key = token();
      Value* kept = key == "Size" ? size : key == "Root" ? root : nullptr;
      const Value value = object(depth + 1);
      if (value.kind == Value::None) return false;
      if (kept) {
        if (kept->kind != Value::None) return false;
        *kept = value;
      }
    }
  }

  // One object at the cursor; kind None when there is none, whole and well formed.
  Value object(int depth) {
    Value value;
    skipBlanks();
    if (atEnd() || depth > kDeepest) return value;
    const char first = text_[at_];
    if (first == '(') {
      // A string: nested parentheses balance, a backslash takes the next byte as it is.
      ++at_;
      for (int open = 1; open > 0;) {
        if (atEnd()) return value;
        const char c = text_[at_++];
        if (c == '\\') {
          if (atEnd()) return value;
          ++at_;
        } else if (c == '(') {
          ++open;
        } else if (c == ')') {
          --open;
        }
      }
    } else if (text_.substr(at_).starts_with("<<")) {
      at_ += 2;
      if (!dictionary(depth, nullptr, nullptr)) return value;
    } else if (first == '<') {
      ++at_;
      while (!atEnd() && text_[at_] != '>') {
        const char c = text_[at_++];
        if (!isBlank(c) && !isDigit(c) && !((c | 0x20) >= 'a' && (c | 0x20) <= 'f')) return value;
      }
      if (atEnd()) return value;
      ++at_;
    } else if (first == '[') {
      ++at_;
      for (;;) {
        skipBlanks();
        if (atEnd()) return value;
        if (text_[at_] == ']') break;
        if (object(depth + 1).kind == Value::None) return value;
      }
      ++at_;
    } else if (first == '/') {
      ++at_;
      token();
    } else if (isDigit(first)) {
      value.number = unsignedInteger();
      if (value.number < 0) return numberOrNothing();
      value.kind = Value::Integer;
      // "2 0 R" is one object, a reference.
      const std::size_t after = at_;
      skipBlanks();
      const long long generation = unsignedInteger();
      skipBlanks();
      if (generation >= 0 && !atEnd() && text_[at_] == 'R') {
        ++at_;
        if (tokenEnds()) {
          value.kind = Value::Reference;
          value.generation = generation;
          return value;
        }
      }
      at_ = after;
      return value;
    } else if (first == '+' || first == '-' || first == '.') {
      return numberOrNothing();
    } else if (isDelimiter(first)) {
      return value;
    } else {
      const std::string_view word = token();
      if (word != "true" && word != "false" && word != "null") return value;
    }
    value.kind = Value::Other;
    return value;
  }

  // A signed or real number ("-1", "0.5"), which no key read here takes.
  Value numberOrNothing() {
    Value value;
    const std::string_view number = token();
    std::size_t digits = 0, points = 0;
    for (std::size_t i = 0; i < number.size(); ++i) {
      const char c = number[i];
      if (isDigit(c)) ++digits;
      else if (c == '.') ++points;
      else if (i > 0 || (c != '+' && c != '-')) return value;
    }
    if (digits > 0 && points <= 1) value.kind = Value::Other;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// The digits of `text`, all of them, as a number; -1 when anything else is there.
long long digitsOnly(std::string_view text) {
  std::size_t used = 0;
  const long long value = leadingNumber(text, used);
  return used == text.size() && !text.empty() && text.front() != '-' ? value : -1;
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

QString filePrintError(const QString& path) {
  return QStringLiteral("Attenzione: la stampa del documento nel file \"%1\" non è andata a buon fine.")
      .arg(QFileInfo(path).fileName());
}

bool printDocument(QPrinter& printer, const std::function<bool(QPainter& painter)>& draw, QString* error) {
  const QString file = printFileOf(printer);
  if (file.isEmpty()) {
    const Drawn drawn = drawOnPrinter(printer, draw);
    if (drawn == Drawn::Whole) return true;
    if (error) {
      *error = drawn == Drawn::NotBegun ? printerUnavailableError(printer.printerName())
                                        : paperPrintError(printer.printerName());
    }
    return false;
  }

  PrinterBack back(printer, file);
  Drawn drawn = Drawn::NotBegun;  // when not even the temporary file could be made
  const bool written = writeWholeFileNamed(file, [&](const QString& temporary) {
    printer.setOutputFileName(temporary);
    drawn = drawOnPrinter(printer, draw);
    if (drawn != Drawn::Whole) return false;
    QFile pdf(temporary);
    if (!pdf.open(QIODevice::ReadOnly)) return false;
    if (pdf.size() == 0) return false;
    const uchar* bytes = pdf.map(0, pdf.size());
    if (bytes) return isWholePdf(QByteArrayView(bytes, pdf.size()));
    return isWholePdf(pdf.readAll());
  });
  if (written) {
    back.printed();
    return true;
  }
  // A drawing that threw says nothing about the file: telling the user to check the
  // folder's rights and the free space would send them after the wrong thing.
  if (error) *error = drawn == Drawn::Threw ? filePrintError(file) : printFileError(file);
  return false;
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
    const long long offset = digitsOnly(entry.substr(0, 10));
    const long long generation = digitsOnly(entry.substr(11, 5));
    if (offset < 0 || generation < 0) return false;
    // Each object stands where the table says, of the generation it says:
    // "<number> <generation> obj".
    char header[48];
    char* end = std::to_chars(header, header + 20, object).ptr;
    *end++ = ' ';
    end = std::to_chars(end, end + 20, generation).ptr;
    const std::string_view expected(header, static_cast<std::size_t>(end - header));
    if (static_cast<unsigned long long>(offset) >= static_cast<unsigned long long>(xref)) return false;
    const std::string_view written = all.substr(static_cast<std::size_t>(offset));
    if (!written.starts_with(expected) || !written.substr(expected.size()).starts_with(" obj")) return false;
  }
  if (!table.starts_with("trailer\n")) return false;

  // The trailer's dictionary describes the same table: /Size is its count, /Root a
  // reference to an object it lists in use, of that object's generation.
  TrailerReader::Value size;
  TrailerReader::Value root;
  if (!TrailerReader(table.substr(8)).read(size, root)) return false;
  if (size.kind != TrailerReader::Value::Integer || size.number != count) return false;
  if (root.kind != TrailerReader::Value::Reference || root.number < 1 || root.number >= count) return false;
  const std::string_view catalog = entries.substr(static_cast<std::size_t>(root.number) * 20, 20);
  return catalog[17] == 'n' && digitsOnly(catalog.substr(11, 5)) == root.generation;
}

}  // namespace platform
