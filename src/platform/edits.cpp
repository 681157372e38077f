#include "platform/edits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <cstdint>

#include "core/ansi.h"

namespace platform {

namespace {

// Whether QLineEdit would insert the key's text (its rule, so that no key it inserts
// passes by the filter): a format character (zero-width spaces and joiners, direction
// marks, the byte-order mark) whatever the modifiers; otherwise, with no Ctrl held (Ctrl
// and Ctrl+Shift keys are commands), a printable or private-use character or a
// character outside the basic plane.
bool insertsText(const QKeyEvent* event) {
  const QString text = event->text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return true;
  return first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

}  // namespace

FilteredEdit::FilteredEdit(QWidget* parent, const QString& objectName) : QLineEdit(parent) {
  setObjectName(objectName);
}

bool FilteredEdit::admitsWhole(const QString& piece) const { return !filter_ || filter_(piece) == piece; }

QString composedText(const QString& incoming, const std::function<bool(const QString&)>& keeps) {
  QString out;
  out.reserve(incoming.size());
  qsizetype base = -1;  // where the letter the next mark may join stands in `out`
  for (qsizetype i = 0; i < incoming.size();) {
    const qsizetype n =
        incoming.at(i).isHighSurrogate() && i + 1 < incoming.size() && incoming.at(i + 1).isLowSurrogate() ? 2 : 1;
    const QString one = incoming.mid(i, n);
    i += n;
    if (n == 1 && one.front().isMark()) {
      // The letter and the mark become one character where there is one that `keeps`
      // takes; else the letter stays as it is and the mark follows it.
      if (base >= 0) {
        const QString joined = (QString(out.at(base)) + one).normalized(QString::NormalizationForm_C);
        if (joined.size() == 1 && (!keeps || keeps(joined))) {
          out[base] = joined.front();
          continue;
        }
      }
      out += one;
      continue;
    }
    // A character on its own in its composed form (the Angstrom sign is the letter Å).
    const QString alone = one.normalized(QString::NormalizationForm_C);
    out += alone;
    base = alone.size() == 1 && !alone.front().isSurrogate() ? out.size() - 1 : -1;
  }
  return out;
}

QString FilteredEdit::composed(const QString& incoming) const {
  // The mark left apart where the edit would not take the composed letter: the filter
  // then drops it.
  return composedText(incoming, [this](const QString& letter) { return admitsWhole(letter); });
}

FilteredEdit::Admission FilteredEdit::admitAt(const QString& incoming, qsizetype at, qsizetype replaced) const {
  const QString current = text();
  const qsizetype kept = current.size() - replaced;
  // A mark arriving right after its letter: the letter and the mark become the composed
  // letter in the letter's place, taking no more room than the letter did.
  if (at > 0 && at <= current.size() && !incoming.isEmpty() && incoming.front().isMark()) {
    const QChar before = current.at(at - 1);
    if (!before.isSurrogate() && !before.isMark()) {
      const QString joined = composed(QString(before) + incoming);
      if (joined.front() != before) {
        const QString in = admit(joined, kept - 1);
        if (!in.isEmpty()) return {in, true};
      }
    }
  }
  return {admit(incoming, kept), false};
}

FilteredEdit::Admission FilteredEdit::admitAtCursor(const QString& incoming) const {
  const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
  return admitAt(incoming, at, selectedText().size());
}

void FilteredEdit::insertAdmission(const Admission& admission) {
  if (admission.text.isEmpty()) return;  // refused: the selection, if any, stays
  if (admission.joinsPrevious) {
    const int at = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(at - 1, int(selectedText().size()) + 1);
  }
  insert(admission.text);
}

QString FilteredEdit::admit(const QString& incoming, qsizetype kept) const {
  const QString whole = composed(incoming);
  QString in = filter_ ? filter_(whole) : whole;
  if (limit_ > 0) {
    const qsizetype room = std::max<qsizetype>(0, limit_ - kept);
    if (in.size() > room) {
      in.truncate(room);
      if (!in.isEmpty() && in.back().isHighSurrogate()) in.chop(1);  // never half a character
    }
  }
  return in;
}

void FilteredEdit::pasteAdmitted(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  insertAdmission(admitAtCursor(QGuiApplication::clipboard()->text(mode)));
}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly()) {
    if (event->matches(QKeySequence::Paste)) {
      pasteAdmitted();
      event->accept();
      return;
    }
    if (insertsText(event)) {
      const QString typed = event->text();
      const Admission admission = admitAtCursor(typed);
      if (admission.joinsPrevious || admission.text != typed) {
        // A refused key does nothing at all: the selection, if any, stays.
        insertAdmission(admission);
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

void FilteredEdit::inputMethodEvent(QInputMethodEvent* event) {
  // QLineEdit lets an input method write into a read-only edit: not ours.
  if (isReadOnly()) {
    event->ignore();
    return;
  }
  const QString commit = event->commitString();
  if (!commit.isEmpty()) {
    if (event->replacementStart() == 0 && event->replacementLength() == 0) {
      // The commit takes the selection's place; a mark joining the letter before it
      // replaces that letter too (one character before the cursor).
      const Admission admission = admitAtCursor(commit);
      if (admission.joinsPrevious) event->setCommitString(admission.text, -1, 1);
      else if (admission.text != commit) event->setCommitString(admission.text);
    } else {
      const QString in = admit(commit, text().size() - selectedText().size());
      if (in != commit) event->setCommitString(in, event->replacementStart(), event->replacementLength());
    }
  }
  QLineEdit::inputMethodEvent(event);
}

void FilteredEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    // The submenu of Unicode control characters inserts past the filter: not offered.
    if (action->menu()) {
      menu->removeAction(action);
      continue;
    }
    // The menu's Paste goes through the filter like every other paste.
    const bool paste = disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
                       disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
    if (paste) connect(action, &QAction::triggered, this, [this] { pasteAdmitted(); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void FilteredEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the mouse selection where the system has one.
  if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteAdmitted(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FilteredEdit::dropEvent(QDropEvent* event) {
  const QMimeData* data = event->mimeData();
  // Text moved within the edit is already in it.
  if (isReadOnly() || !data || !data->hasText() || event->source() == this) {
    QLineEdit::dropEvent(event);
    return;
  }
  // A drop inserts at the drop point and replaces no selection.
  const int at = cursorPositionAt(event->position().toPoint());
  const Admission admission = admitAt(data->text(), at, 0);
  if (admission.text.isEmpty()) {
    event->ignore();
    return;
  }
  if (admission.joinsPrevious) {
    // The drag is over (the drop cursor goes); the letter before the drop point and
    // the mark become the composed letter.
    QDragLeaveEvent over;
    QLineEdit::dragLeaveEvent(&over);
    setSelection(at - 1, 1);
    insert(admission.text);
    event->acceptProposedAction();
    return;
  }
  QMimeData admittedData;
  admittedData.setText(admission.text);
  QDropEvent admittedDrop(event->position(), event->possibleActions(), &admittedData, event->buttons(),
                          event->modifiers(), event->type());
  admittedDrop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&admittedDrop);
  event->setDropAction(admittedDrop.dropAction());
  event->setAccepted(admittedDrop.isAccepted());
}

bool isEditShortcut(const QKeyEvent* event) {
  for (QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                        QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
    if (event->matches(key)) return true;
  return false;
}

QString withoutControls(const QString& text) {
  QString out = text;
  out.removeIf([](QChar c) { return core::isControl(c.unicode()); });
  return out;
}

bool isStorable(QChar c) { return core::isStorable(c.unicode()); }

QString storableText(const QString& text) {
  QString out = text;
  out.removeIf([](QChar c) { return !isStorable(c); });
  return out;
}

}  // namespace platform
