// The filtered edit composes what the user puts in: an accent written as a letter and a
// combining mark is kept as the accented letter wherever the filter keeps that letter,
// whatever way it arrives; a mark arriving alone right after its letter joins it.
#include <functional>

#include "core/attachments.h"
#include "platform/edits.h"
#include "support/edit_input.h"
#include "support/helpers.h"

using platform::FilteredEdit;

namespace {

// A stored edit as the cards have it: what Windows-1252 holds, and a limit.
struct StoredEdit {
  QWidget window;
  FilteredEdit* edit = new FilteredEdit(&window, QStringLiteral("txtNote"));
  explicit StoredEdit(int limit = 20) {
    window.resize(400, 100);
    edit->setGeometry(10, 10, 380, 24);
    edit->setInputFilter(platform::storableText);
    edit->setInputLimit(limit);
    activate(edit);
  }
};

struct Way {
  const char* name;
  std::function<void(QLineEdit*, const QString&)> put;
  bool menu = false;  // through the edit's menu
};
// Typed one character a key: a mark comes as a key of its own, after its letter.
void typed(QLineEdit* e, const QString& text) {
  e->setFocus();
  typeText(e, text);
}
// Committed by an input method one character at a time, as a dead-key method may.
void committedOneByOne(QLineEdit* e, const QString& text) {
  for (QChar c : text) inputMethod(e, QString(c));
}
void pastedOneByOne(QLineEdit* e, const QString& text) {
  for (QChar c : text) pasteByKey(e, QString(c));
}
void droppedOneByOne(QLineEdit* e, const QString& text) {
  for (QChar c : text) drop(e, QString(c));
}

const Way kWays[] = {
    {"typed", typed},
    {"pasted by key", pasteByKey},
    {"pasted by menu", pasteByMenu, true},
    {"dropped", drop},
    {"input method", inputMethod},
    {"input method, a character a commit", committedOneByOne},
    {"pasted a character at a time", pastedOneByOne},
    {"dropped a character at a time", droppedOneByOne},
};

}  // namespace

TEST(FilteredEditComposition, EveryWayInKeepsTheAccentWhereTheCodePageHasTheLetter) {
  struct Case {
    const char* name;
    QString incoming;
    QString kept;
  };
  const Case cases[] = {
      {"grave and acute", QStringLiteral("Citta\u0300 Perche\u0301"), QStringLiteral("Citt\u00E0 Perch\u00E9")},
      {"capital, cedilla, diaeresis, tilde", QStringLiteral("E\u0300 c\u0327 u\u0308 n\u0303"),
       QStringLiteral("\u00C8 \u00E7 \u00FC \u00F1")},
      {"caron on s: byte 9A", QStringLiteral("s\u030C"), QStringLiteral("\u0161")},
      // No composed letter in Windows-1252: the letter stays, the mark goes.
      {"caron on e", QStringLiteral("Zdene\u030Ck"), QStringLiteral("Zdenek")},
      {"ogonek", QStringLiteral("o\u0328!"), QStringLiteral("o!")},
      {"two marks, one with a letter in the code page", QStringLiteral("c\u0327\u0301 e\u0323\u0301"),
       QStringLiteral("\u00E7 \u00E9")},
      {"a mark with no letter", QStringLiteral("\u0301x"), QStringLiteral("x")},
      {"a mark after a blank", QStringLiteral("a \u0301"), QStringLiteral("a ")},
      // Composed letters stay as they are; the Angstrom sign becomes the letter Å.
      {"already composed", QStringLiteral("\u00E0\u00E9"), QStringLiteral("\u00E0\u00E9")},
      {"Angstrom sign", QStringLiteral("\u212B"), QStringLiteral("\u00C5")},
      {"a composed letter the code page lacks goes whole", QStringLiteral("Zden\u011Bk"), QStringLiteral("Zdenk")},
  };
  for (const Way& way : kWays) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.name);
      StoredEdit s;
      way.put(s.edit, c.incoming);
      EXPECT_EQ(s.edit->text(), c.kept);
    }
  }
}

TEST(FilteredEditComposition, AMarkJoinsTheLetterBeforeTheCursorOnlyWhereThatLetterIsAdmitted) {
  // Between two letters: the one before the cursor takes the accent, the cursor stays
  // after it.
  StoredEdit s;
  s.edit->setText(QStringLiteral("perche!"));
  s.edit->setFocus();
  s.edit->setCursorPosition(6);
  typeText(s.edit, QStringLiteral("\u0301"));
  EXPECT_EQ(s.edit->text(), QStringLiteral("perch\u00E9!"));
  EXPECT_EQ(s.edit->cursorPosition(), 6);

  // A full edit: the composed letter takes the letter's room, nothing more.
  StoredEdit full(5);
  full.edit->setFocus();
  typeText(full.edit, QStringLiteral("citta\u0300"));
  EXPECT_EQ(full.edit->text(), QStringLiteral("citt\u00E0"));
  pasteByKey(full.edit, QStringLiteral("a\u0300"));  // a whole accented letter has no room
  EXPECT_EQ(full.edit->text(), QStringLiteral("citt\u00E0"));

  // A filter that refuses the accented letter keeps the plain letter and drops the mark,
  // whichever way they come.
  StoredEdit plain;
  plain.edit->setInputFilter([](const QString& in) {
    QString out = platform::storableText(in);
    out.remove(QChar(0x00E9));
    return out;
  });
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    plain.edit->clear();
    way.put(plain.edit, QStringLiteral("te\u0301a\u0300"));
    EXPECT_EQ(plain.edit->text(), QStringLiteral("te\u00E0"));
  }

  // The read-only edit takes no mark either.
  StoredEdit readOnly;
  readOnly.edit->setText(QStringLiteral("e"));
  readOnly.edit->setReadOnly(true);
  readOnly.edit->end(false);
  for (const Way& way : kWays) {
    if (way.menu) continue;  // a read-only edit's menu has no Paste
    SCOPED_TRACE(way.name);
    way.put(readOnly.edit, QStringLiteral("\u0301"));
    EXPECT_EQ(readOnly.edit->text(), QStringLiteral("e"));
  }
}

// A picked file's name is taken composed (a Mac names "Città" with "a" and a combining
// accent), then attached only where the record keeps the composed name as it is.
TEST(ComposedText, AnAttachmentNameIsComposedThenChecked) {
  QString graves246, composed246;  // 492 characters, and the 246 they compose into
  for (int i = 0; i < 246; ++i) {
    graves246 += QStringLiteral("e\u0300");
    composed246 += QChar(0x00E8);
  }
  struct Case {
    QString name;
    QString composed;
    bool attachable;
  } cases[] = {
      {QStringLiteral("Citta\u0300.pdf"), QStringLiteral("Citt\u00E0.pdf"), true},
      {QStringLiteral("Perche\u0301 E\u0300 c\u0327a n\u0303 u\u0308.txt"),
       QStringLiteral("Perch\u00E9 \u00C8 \u00E7a \u00F1 \u00FC.txt"), true},
      {QStringLiteral("s\u030C.pdf"), QStringLiteral("\u0161.pdf"), true},  // byte 9A
      {QStringLiteral("\u212B.pdf"), QStringLiteral("\u00C5.pdf"), true},   // the Angstrom sign is Å
      {graves246 + QStringLiteral(".pdf"), composed246 + QStringLiteral(".pdf"), true},  // 250 bytes composed
      {graves246 + QStringLiteral("e\u0300.pdf"), composed246 + QStringLiteral("\u00E8.pdf"), false},  // 251
      // Composed into a letter Windows-1252 lacks, or into none at all: refused.
      {QStringLiteral("Zdene\u030Ck.pdf"), QStringLiteral("Zden\u011Bk.pdf"), false},
      {QStringLiteral("x\u0301.pdf"), QStringLiteral("x\u0301.pdf"), false},
      {QStringLiteral("\u0301abc.pdf"), QStringLiteral("\u0301abc.pdf"), false},
      // Already composed, or nothing to compose: as it is.
      {QStringLiteral("Citt\u00E0 \u20AC.pdf"), QStringLiteral("Citt\u00E0 \u20AC.pdf"), true},
      {QStringLiteral("libretto.pdf"), QStringLiteral("libretto.pdf"), true},
      {QStringLiteral("\u0141\u00F3d\u017A.pdf"), QStringLiteral("\u0141\u00F3d\u017A.pdf"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const QString name = platform::composedText(c.name);
    EXPECT_EQ(name, c.composed);
    EXPECT_EQ(core::isAttachableName(name.toStdString()), c.attachable);
  }
}
