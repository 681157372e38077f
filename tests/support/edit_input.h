#pragma once
// The ways user text reaches a line edit besides typing (support/helpers.h types): a
// paste by keyboard and by the edit's menu, a drop at the edit's end, an input method's
// commit; and the edit shortcuts pressed as keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

inline void pasteByKey(QLineEdit* e, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  e->setFocus();
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

inline void pasteByMenu(QLineEdit* e, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(e, &open);
  auto* menu = e->findChild<QMenu*>();
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"))) paste = a;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  delete menu;
}

// Drops `text` at the edit's right end, after its text.
inline void drop(QLineEdit* e, const QString& text) {
  const QPoint at(e->width() - 2, 5);
  QMimeData mime;
  mime.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(e, &enter);
  QDropEvent dropped(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(e, &dropped);
}

inline void inputMethod(QLineEdit* e, const QString& text) {
  QInputMethodEvent composed;
  composed.setCommitString(text);
  QApplication::sendEvent(e, &composed);
}

// Presses the first key sequence the platform binds to `key` (Ctrl+A, Ctrl+C, ...) in `w`.
inline void pressShortcut(QWidget* w, QKeySequence::StandardKey key) {
  const QList<QKeySequence> bound = QKeySequence::keyBindings(key);
  ASSERT_FALSE(bound.isEmpty());
  const QKeyCombination combination = bound.front()[0];
  QTest::keyClick(w, combination.key(), combination.keyboardModifiers());
}
