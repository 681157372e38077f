#pragma once
// The edit of the record cards: a line edit whose user input passes through one
// filter and one length limit, whatever way it arrives (a typed key, a paste by
// keyboard, menu or middle click, a drop, an input method's text), while text set by
// code (a loaded record, a picker, the calendar) is taken whole and never cut.
//
// User input is composed first (Unicode NFC, character by character): a letter and the
// combining marks after it become the accented letter wherever there is one that the
// filter keeps; where there is none (or the filter refuses it) the letter stays and the
// mark is left to the filter, which drops it from a stored edit. A mark that arrives on
// its own right after its letter (a key of its own, an input method's commit, a paste
// or a drop just after the letter) turns that letter into the composed one the same way.
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <functional>

class QFocusEvent;
class QKeyEvent;

namespace platform {

// `incoming` with each combining mark composed into the letter before it where Unicode
// has the composed letter and `keeps` takes it (every one when `keeps` is empty); where
// there is none the letter stays and the mark follows it. Every other character is put in
// its composed form (the Angstrom sign is the letter Å). What the edits compose user
// input with, and how a picked attachment's name is taken (a Mac names "Città" with "a"
// and a combining accent).
QString composedText(const QString& incoming, const std::function<bool(const QString&)>& keeps = {});

class FilteredEdit : public QLineEdit {
  Q_OBJECT
 public:
  FilteredEdit(QWidget* parent, const QString& objectName);

  // Given a piece of text the user is putting in, returns what may enter (null: all).
  void setInputFilter(std::function<QString(const QString&)> filter) { filter_ = std::move(filter); }
  // The most characters user input may bring the text to (0: no limit). Unlike
  // QLineEdit::setMaxLength, it never cuts text set by code.
  void setInputLimit(int limit) { limit_ = limit; }
  int inputLimit() const { return limit_; }

  // Pastes the clipboard (or the mouse selection) as user input at the cursor: composed,
  // filtered and cut to the room the limit leaves (the selection counts as room, since
  // the paste replaces it). The read-only edit takes nothing.
  void pasteAdmitted(QClipboard::Mode mode = QClipboard::Clipboard);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // What user input may put in at `at`, replacing the `replaced` characters there: its
  // text, and whether it replaces the character before `at` too (a mark composed with
  // its letter).
  struct Admission {
    QString text;
    bool joinsPrevious = false;
  };
  Admission admitAt(const QString& incoming, qsizetype at, qsizetype replaced) const;
  // The same at the cursor, replacing the selection.
  Admission admitAtCursor(const QString& incoming) const;
  // Puts an admission at the cursor in place of the selection (and of the character
  // before it when it joins it); an empty one does nothing.
  void insertAdmission(const Admission& admission);
  // `incoming` composed, filtered and cut to the room left beside the `kept` characters.
  QString admit(const QString& incoming, qsizetype kept) const;
  // `incoming` with each combining mark composed into the letter before it where the
  // composed letter exists and the filter keeps it, every other character in its
  // composed form (composedText).
  QString composed(const QString& incoming) const;
  // Whether the filter keeps `piece` whole.
  bool admitsWhole(const QString& piece) const;

  std::function<QString(const QString&)> filter_;
  int limit_ = 0;
};

// Whether the key is one of the usual edit shortcuts: select all, copy, cut, paste,
// undo, redo. A key filter that refuses what its field cannot hold lets them through (a
// paste still obeying the field's rule).
bool isEditShortcut(const QKeyEvent* event);

// `text` without its control characters (U+0000 to U+001F, U+007F to U+009F): the
// input filter of an edit that takes any other text.
QString withoutControls(const QString& text);

// `text` without what an archive field cannot hold: the control characters, and every
// character Windows-1252 lacks (an emoji, a zero-width space, a Greek letter). The input
// filter of every edit whose text is stored, so that nothing typed or pasted is changed
// into "?" at the save.
QString storableText(const QString& text);
bool isStorable(QChar c);

}  // namespace platform
