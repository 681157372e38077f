#pragma once
// One printed document, on paper or into a file, whatever window prints (cards, lists,
// summaries, charts, the booking board, the visit print).
//
// Qt's PDF writer reports no failed write: QPainter::end, QPrinter::newPage and the
// printer's state all say success when a full disk left the file cut short. So a print
// into a file is written whole, like the exports (platform::writeWholeFileNamed): the
// printer writes into a temporary file beside the chosen one, which is then checked to
// hold every byte the writer meant (isWholePdf), flushed and renamed over the chosen
// file. On any failure the earlier file stays byte for byte, no temporary file is left,
// and the text said is the program's own, naming the file.
#include <QByteArrayView>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace platform {

// The file a printer set up by the print dialog writes into; empty when it prints on
// paper.
QString printFileOf(const QPrinter& printer);

// What is said when a print into `path` fails at the file (a full disk, a read-only
// folder, a folder in its place, a page the printer could not start): the program's
// access wording, naming the file.
QString printFileError(const QString& path);

// What is said when the drawing of a document printed into `path` failed (it threw):
// the print did not succeed, naming the file, in the words of paperPrintError.
QString filePrintError(const QString& path);

// What is said when a print on paper fails, naming the printer (`printerName`, as the
// printer gives it; without one the sentence names none): the document could not be
// printed whole, or the printer could not even start it.
QString paperPrintError(const QString& printerName);
QString printerUnavailableError(const QString& printerName);

// Draws one document on `printer`: `draw` is given a painter begun on the printer,
// starts each page after the first with QPrinter::newPage and returns false when it
// cannot go on (a page that could not be started). A drawing that throws a
// std::exception has failed too: nothing it throws leaves here, and its text is logged
// (qWarning). Returns false, with the text to say in *error, when the document could
// not be printed whole: on paper paperPrintError (printerUnavailableError when the
// printer could not start it); into a file filePrintError when the drawing threw,
// printFileError for any other failure. Whatever the outcome, the printer names the
// chosen file again afterwards and prints the next document whole into it: a failed
// print leaves no trace on it.
bool printDocument(QPrinter& printer, const std::function<bool(QPainter& painter)>& draw, QString* error);

// Whether `pdf` holds a whole document as Qt's PDF writer writes it, every byte where
// the writer meant it: it ends with the trailer ("startxref", the offset, "%%EOF"), the
// cross-reference table stands at that offset, each object it lists in use stands at
// its offset with the generation the table gives ("2 0 obj"), and the trailer's
// dictionary agrees with the table: its key /Size (a whole number) is the table's
// count, its key /Root refers to an object the table lists in use, of that generation
// ("2 0 R"). The keys are read as keys of the trailer's "<< ... >>" only, not in a
// string, an array or a nested dictionary, nor as a value. A file that lost bytes
// anywhere (a write that failed, then one that did not) or its end fails.
bool isWholePdf(QByteArrayView pdf);

}  // namespace platform
