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

// What is said when a print into `path` fails (a full disk, a read-only folder, a
// folder in its place): the program's access wording, naming the file.
QString printFileError(const QString& path);

// What is said when a print on paper fails, naming the printer (`printerName`, as the
// printer gives it; without one the sentence names none): the document could not be
// printed whole, or the printer could not even start it.
QString paperPrintError(const QString& printerName);
QString printerUnavailableError(const QString& printerName);

// Draws one document on `printer`: `draw` is given a painter begun on the printer,
// starts each page after the first with QPrinter::newPage and returns false when it
// cannot go on (a page that could not be started). A drawing that throws a
// std::exception has failed like one that returns false: nothing it throws leaves
// here. Returns false, with the text to say in *error, when the document could not be
// printed whole: on paper paperPrintError or printerUnavailableError, into a file
// printFileError. Whatever the outcome, the printer names the chosen file again
// afterwards, so the same printer can print again into it.
bool printDocument(QPrinter& printer, const std::function<bool(QPainter& painter)>& draw, QString* error);

// Whether `pdf` holds a whole document as Qt's PDF writer writes it, every byte where
// the writer meant it: it ends with the trailer ("startxref", the offset, "%%EOF"), the
// cross-reference table stands at that offset, each object it lists stands at its
// offset, and the trailer's dictionary agrees with the table (its /Size is the table's
// count, its /Root names an object the table lists in use). A file that lost bytes
// anywhere (a write that failed, then one that did not) or its end fails.
bool isWholePdf(QByteArrayView pdf);

}  // namespace platform
