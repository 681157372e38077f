#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/app.h"
#include "core/attachments.h"
#include "core/record.h"
#include "drivers/driver_record.h"
#include "kit/messages.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "shell/frm_allega_cartella.h"
#include "support/app/card_window.h"
#include "support/helpers.h"
#include "support/no_free_descriptor.h"
#include "support/scripted_host.h"
#include "support/small_disk.h"
#include "trips/trip_record.h"
#include "vehicles/frm_autoparco.h"
#include "vehicles/vehicle_record.h"

namespace {

const QString kQuestion = QString::fromUtf8(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");

const QString kRenameFailed = QString::fromUtf8(
    "Attenzione: impossibile rinominare il file \"Città.pdf\" nella cartella dei documenti allegati. "
    "Il file non è stato allegato.");

const QString kRefusedName =
    QString::fromUtf8("Attenzione: il file scelto non può essere allegato perché il suo nome non è valido.");

// The dialog holds names and descriptions to one width, which must be every card's.
template <std::size_t N>
consteval bool attachmentFieldsAre(const std::array<core::FieldDef, N>& fields, int width) {
  for (const char* name : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"})
    if (core::fieldWidth(fields, name) != width) return false;
  return true;
}
static_assert(attachmentFieldsAre(vehicles::VehicleRecord::fields, core::kAttachmentFieldWidth));
static_assert(attachmentFieldsAre(trips::TripRecord::fields, core::kAttachmentFieldWidth));
static_assert(attachmentFieldsAre(drivers::DriverRecord::fields, core::kAttachmentFieldWidth));

// A stand-in for a card with the six hidden labels the dialog reads and writes.
class StandInCard : public platform::Form {
 public:
  explicit StandInCard(const QString& className)
      : platform::Form(nullptr, className, platform::WindowKind::Maximized, " " + className, 400, 300) {
    for (const char* base : {"lblFile0", "lblDesc0"})
      for (int n = 1; n <= 3; ++n) {
        auto* l = new QLabel(this);
        l->setObjectName(base + QString::number(n));
        l->setVisible(false);
      }
  }
  QLabel* label(const QString& name) { return findChild<QLabel*>(name); }
  QStringList texts() {
    QStringList out;
    for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
      out << label(name)->text();
    return out;
  }
};

class AttachmentsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* cls : {"TfrmAutoparco", "TfrmServizi", "TfrmAnagrafica"}) app().adopt(new StandInCard(cls));
  }
  void TearDown() override { app().destroyWindows(); }
  StandInCard* card(const char* cls) { return static_cast<StandInCard*>(app().window(cls)); }
  // A file to pick, outside the executable's folder.
  QString source(const QString& name, const QByteArray& bytes) {
    const QString path = picked.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QString attached(const QString& name) { return "Documenti_Allegati/" + name; }
  QStringList folderEntries() {
    return QDir(exe.file("Documenti_Allegati")).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  TempExeDir exe;
  QTemporaryDir picked;
  ScriptedDialogHost host;
  ShellOpenRecorder opened;
};

TEST_F(AttachmentsDialog, BrowseCopiesTheFileUnderItsBareName) {
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  EXPECT_FALSE(dlg.btnApri[1]->isEnabled());
  host.openFiles.push_back(source("scansioni/Libretto di circolazione.pdf", "PDF-1"));
  click(dlg.btnSfoglia[1]);

  EXPECT_EQ(dlg.txtFile[1]->text(), "Libretto di circolazione.pdf");
  EXPECT_TRUE(dlg.btnApri[1]->isEnabled());
  EXPECT_EQ(exe.read(attached("Libretto di circolazione.pdf")), "PDF-1");
  EXPECT_TRUE(host.boxes.empty());

  // "Apri" opens the copy in the attachments folder, never the picked file.
  click(dlg.btnApri[1]);
  EXPECT_EQ(opened.targets, QStringList(platform::exePath("Documenti_Allegati/Libretto di circolazione.pdf")));

  // A cancelled file dialog changes nothing.
  click(dlg.btnSfoglia[1]);
  EXPECT_EQ(dlg.txtFile[1]->text(), "Libretto di circolazione.pdf");
  EXPECT_TRUE(dlg.txtFile[0]->text().isEmpty());
  EXPECT_TRUE(dlg.txtFile[2]->text().isEmpty());
}

// Records what the file dialog was asked to show.
class FileDialogSpy : public ScriptedDialogHost {
 public:
  QString caption, filter;
  QString openFile(QWidget* parent, const QString& c, const QString& dir, const QString& f) override {
    caption = c;
    filter = f;
    return ScriptedDialogHost::openFile(parent, c, dir, f);
  }
};

TEST_F(AttachmentsDialog, FileDialogLetsAnyFileBeChosen) {
  FileDialogSpy spy;
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  spy.openFiles.push_back(source("LEGGIMI", "README"));
  click(dlg.btnSfoglia[0]);
  EXPECT_EQ(spy.caption, "Selezionare il file da allegare:");
  EXPECT_TRUE(spy.filter.startsWith("Tutti i file ("));

  // The filter's patterns, as a file dialog reads them, let through a name without
  // an extension as well as one with.
  const QString patterns = spy.filter.section('(', 1).chopped(1);
  for (const QString name : {"LEGGIMI", "libretto.pdf", ".nascosto"}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(QDir::match(patterns.split(' '), name));
  }
  EXPECT_EQ(dlg.txtFile[0]->text(), "LEGGIMI");
  EXPECT_EQ(exe.read(attached("LEGGIMI")), "README");
}

TEST_F(AttachmentsDialog, SameNameAsksBeforeOverwriting) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  exe.write(attached("polizza.pdf"), "OLD");

  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  // No: the row refers to the file already there, which stays as it was.
  host.answers.push_back(false);
  host.openFiles.push_back(source("polizza.pdf", "NEW"));
  click(dlg.btnSfoglia[0]);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Question);
  EXPECT_EQ(host.last().text, kQuestion);
  EXPECT_EQ(dlg.txtFile[0]->text(), "polizza.pdf");
  EXPECT_EQ(exe.read(attached("polizza.pdf")), "OLD");

  // Yes: replaced, with no temporary file left behind.
  host.answers.push_back(true);
  host.openFiles.push_back(source("polizza.pdf", "NEW"));
  click(dlg.btnSfoglia[2]);
  EXPECT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(dlg.txtFile[2]->text(), "polizza.pdf");
  EXPECT_EQ(exe.read(attached("polizza.pdf")), "NEW");
  EXPECT_EQ(folderEntries(), QStringList("polizza.pdf"));
}

// The card keeps a name in a Windows-1252 field of 250 bytes: a name it cannot keep as
// it is would come back from the archive naming no file, so it is refused before any
// copy and the row keeps the name it had.
TEST_F(AttachmentsDialog, NameTheCardCannotKeepIsRefusedBeforeAnyCopy) {
  struct Case {
    QString name;
    bool attached;
  } cases[] = {
      {QString::fromUtf8("Łódź contratto.pdf"), false},
      {QStringLiteral("Zdene\u030Ck.pdf"), false},  // composed, ě: still not in Windows-1252
      {QString::fromUcs4(U"Foto \U0001F697.jpg"), false},
      {QStringLiteral("contratto\t2024.pdf"), false},
      {QString(247, 'a') + ".pdf", false},  // 251 bytes
      {QString(246, 'b') + ".pdf", true},   // 250 bytes
      {QString::fromUtf8("Città €.pdf"), true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    TfrmAllegaCartella dlg(nullptr);
    dlg.show();
    dlg.txtFile[1]->setText("precedente.pdf");
    const QStringList before = folderEntries();
    const QByteArray bytes = "FILE-" + QByteArray::number(++n);
    host.boxes.clear();
    host.openFiles.push_back(source(c.name, bytes));
    click(dlg.btnSfoglia[1]);
    if (c.attached) {
      EXPECT_TRUE(host.boxes.empty());
      EXPECT_EQ(dlg.txtFile[1]->text(), c.name);
      EXPECT_EQ(exe.read(attached(c.name)), bytes);
    } else {
      ASSERT_EQ(host.boxes.size(), 1u);
      EXPECT_EQ(host.last().kind, platform::MsgKind::Error);
      EXPECT_EQ(host.last().text, kRefusedName);
      EXPECT_EQ(dlg.txtFile[1]->text(), "precedente.pdf");
      EXPECT_EQ(folderEntries(), before);
    }
  }
}

// A Mac names "Città" as "Citta" and a combining grave: the file is read under that name,
// and copied and shown under the composed one, which the record keeps and finds again.
TEST_F(AttachmentsDialog, NameWithCombiningMarksIsAttachedComposed) {
  const QString written = QStringLiteral("Citta\u0300 Perche\u0301.pdf");
  const QString composed = QString::fromUtf8("Città Perché.pdf");
  ASSERT_NE(written, composed);
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  const QString path = source(written, "NFD");
  host.openFiles.push_back(path);
  click(dlg.btnSfoglia[0]);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(dlg.txtFile[0]->text(), composed);
  EXPECT_EQ(folderEntries(), QStringList(composed));
  EXPECT_EQ(exe.read(attached(composed)), "NFD");
  EXPECT_TRUE(QFileInfo::exists(path));  // the picked file stays under its own name
  click(dlg.btnApri[0]);
  EXPECT_EQ(opened.targets, QStringList(platform::exePath("Documenti_Allegati/" + composed)));
}

// A file picked from the attachments folder itself under a name the card cannot keep as
// it is takes the card's name there: copied, the folder would hold the document twice.
TEST_F(AttachmentsDialog, FileInTheFolderUnderAnotherNameThanTheCardKeepsIsRenamedNotCopied) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const struct {
    QString written, kept;
  } cases[] = {
      {QStringLiteral("Citta\u0300 Perche\u0301.pdf"), QString::fromUtf8("Città Perché.pdf")},
      {QStringLiteral("  libretto.pdf "), QStringLiteral("libretto.pdf")},
      {QStringLiteral("\u212B.pdf"), QStringLiteral("\u00C5.pdf")},  // the Ångström sign composes to Å
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kept.toStdString());
    exe.write(attached(c.written), "DOC");
    TfrmAllegaCartella dlg(nullptr);
    dlg.show();
    host.boxes.clear();
    host.openFiles.push_back(exe.file(attached(c.written)));
    click(dlg.btnSfoglia[1]);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(dlg.txtFile[1]->text().trimmed(), c.kept);
    EXPECT_EQ(folderEntries(), QStringList(c.kept));
    EXPECT_EQ(exe.read(attached(c.kept)), "DOC");
    QFile::remove(exe.file(attached(c.kept)));
  }
}

TEST_F(AttachmentsDialog, FileInTheFolderTakingAnExistingNameAsksFirst) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const QString written = QStringLiteral("Perche\u0301.pdf");
  const QString composed = QString::fromUtf8("Perché.pdf");
  exe.write(attached(written), "MAC");
  exe.write(attached(composed), "OLD");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();

  // No: the row refers to the file already under the composed name; both stay.
  host.answers.push_back(false);
  host.openFiles.push_back(exe.file(attached(written)));
  click(dlg.btnSfoglia[0]);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Question);
  EXPECT_EQ(host.last().text, kQuestion);
  EXPECT_EQ(dlg.txtFile[0]->text(), composed);
  EXPECT_EQ(exe.read(attached(composed)), "OLD");
  EXPECT_EQ(exe.read(attached(written)), "MAC");

  // Yes: the picked file takes the name, in place of the other.
  host.answers.push_back(true);
  host.openFiles.push_back(exe.file(attached(written)));
  click(dlg.btnSfoglia[2]);
  EXPECT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(dlg.txtFile[2]->text(), composed);
  EXPECT_EQ(exe.read(attached(composed)), "MAC");
  EXPECT_EQ(folderEntries(), QStringList(composed));
}

TEST_F(AttachmentsDialog, FileInTheFolderThatCannotTakeTheNameIsReportedAndKept) {
  // A folder already has the composed name: the rename cannot be done, and is said.
  ASSERT_TRUE(QDir(exe.path()).mkpath(QString::fromUtf8("Documenti_Allegati/Città.pdf")));
  const QString written = QStringLiteral("Citta\u0300.pdf");
  exe.write(attached(written), "MAC");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  dlg.txtFile[0]->setText("precedente.pdf");
  host.answers.push_back(true);
  host.openFiles.push_back(exe.file(attached(written)));
  click(dlg.btnSfoglia[0]);
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].kind, platform::MsgKind::Question);
  EXPECT_EQ(host.boxes[1].kind, platform::MsgKind::Error);
  EXPECT_EQ(host.boxes[1].text, kRenameFailed);
  EXPECT_EQ(dlg.txtFile[0]->text(), "precedente.pdf");
  EXPECT_EQ(exe.read(attached(written)), "MAC");
  EXPECT_TRUE(QFileInfo(exe.file(attached(QString::fromUtf8("Città.pdf")))).isDir());
}

// The card's name is a link to a file on another file system, which no rename crosses:
// the rename changes nothing, and the copy writes the document through the link, as it
// would for a file from elsewhere.
TEST_F(AttachmentsDialog, RenameThatCannotReachTheLinkedFileFallsBackToTheCopy) {
  SmallDisk other;
  if (!other.mounted()) GTEST_SKIP() << other.skipReason().toStdString();
  platform::setExeDir(exe.path());  // the other disk holds only the linked file
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const QString kept = QString::fromUtf8("Città.pdf"), written = QStringLiteral("Citta\u0300.pdf");
  other.write(kept, "OLD");
  ASSERT_TRUE(QFile::link(other.file(kept), exe.file(attached(kept))));
  exe.write(attached(written), "MAC");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  dlg.txtFile[1]->setText("precedente.pdf");
  host.answers.push_back(true);
  host.openFiles.push_back(exe.file(attached(written)));
  click(dlg.btnSfoglia[1]);

  ASSERT_EQ(host.boxes.size(), 1u);  // the question, and no failure
  EXPECT_EQ(host.last().kind, platform::MsgKind::Question);
  EXPECT_EQ(host.last().text, kQuestion);
  EXPECT_EQ(dlg.txtFile[1]->text(), kept);
  EXPECT_TRUE(QFileInfo(exe.file(attached(kept))).isSymLink());
  EXPECT_EQ(other.read(kept), "MAC");
  EXPECT_EQ(other.entries(), QStringList(kept));
  EXPECT_EQ(exe.read(attached(written)), "MAC");
}

// A link picked in the folder is not a document of the folder: the folder gets the
// document it names, a regular file under the card's name, and the link and the document
// stay as they were.
TEST_F(AttachmentsDialog, LinkInTheFolderIsCopiedAsTheDocumentItNames) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const QString document = source("altrove/contratto.pdf", "DOC");
  const QString kept = QString::fromUtf8("Città.pdf"), link = QStringLiteral("Citta\u0300.pdf");
  ASSERT_TRUE(QFile::link(document, exe.file(attached(link))));
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  host.openFiles.push_back(exe.file(attached(link)));
  click(dlg.btnSfoglia[0]);

  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(dlg.txtFile[0]->text(), kept);
  const QFileInfo copy(exe.file(attached(kept)));
  EXPECT_TRUE(copy.isFile() && !copy.isSymLink());
  EXPECT_EQ(exe.read(attached(kept)), "DOC");
  EXPECT_EQ(QFileInfo(exe.file(attached(link))).symLinkTarget(), document);
  EXPECT_EQ(folderEntries(), QStringList({link, kept}));  // sorted: "a" and a combining mark first
  EXPECT_FALSE(QFileInfo(document).isSymLink());
  QFile original(document);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), "DOC");
}

// Out of descriptors, the folder cannot be flushed once the file has the card's name: a
// power cut may still take the name back, so that is no attachment, and it is said as
// the failure it is.
TEST_F(AttachmentsDialog, RenameWhoseFlushFailsIsReportedAndTheRowKeepsItsName) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const QString kept = QString::fromUtf8("Città.pdf"), written = QStringLiteral("Citta\u0300.pdf");
  exe.write(attached(written), "MAC");
  TfrmAllegaCartella dlg(nullptr);
  dlg.txtFile[0]->setText("precedente.pdf");
  host.openFiles.push_back(exe.file(attached(written)));
  {
    NoFreeDescriptor full;
    ASSERT_TRUE(full.held());
    dlg.btnSfogliaClick(0);
  }
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Error);
  EXPECT_EQ(host.last().text, kRenameFailed);
  EXPECT_EQ(dlg.txtFile[0]->text(), "precedente.pdf");
  EXPECT_EQ(folderEntries(), QStringList(kept));
  EXPECT_EQ(exe.read(attached(kept)), "MAC");

  // Picked again under its new name, the file is in place.
  host.openFiles.push_back(exe.file(attached(kept)));
  dlg.btnSfogliaClick(0);
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(dlg.txtFile[0]->text(), kept);
}

// A description is stored in the same record: typed or pasted, it stops at its field's
// width and takes only what the field can hold.
TEST_F(AttachmentsDialog, DescriptionTakesOnlyWhatItsFieldHolds) {
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  for (QLineEdit* desc : dlg.txtDesc) {
    SCOPED_TRACE(desc->objectName().toStdString());
    typeInto(desc, "Polizza ");
    QGuiApplication::clipboard()->setText(QString::fromUcs4(U"\U0001F697\t\u20AC\u0141") + QString(300, 'x'));
    QTest::keyClick(desc, Qt::Key_V, Qt::ControlModifier);
    const std::string full = "Polizza \u20AC" + std::string(241, 'x');
    EXPECT_EQ(desc->text().toStdString(), full);
    QTest::keyClicks(desc, "yz");
    EXPECT_EQ(desc->text().toStdString(), full);
  }
}

TEST_F(AttachmentsDialog, FileChosenInsideTheFolderIsKeptAsItIs) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  exe.write(attached("contratto.doc"), "CONTRACT");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  host.openFiles.push_back(exe.file(attached("contratto.doc")));
  click(dlg.btnSfoglia[0]);
  EXPECT_TRUE(host.boxes.empty());  // no question about overwriting it with itself
  EXPECT_EQ(dlg.txtFile[0]->text(), "contratto.doc");
  EXPECT_EQ(exe.read(attached("contratto.doc")), "CONTRACT");
  EXPECT_EQ(folderEntries(), QStringList("contratto.doc"));
}

// Another name of the file the card's name holds (a hard link, or a link to it), under a
// name that composes into the card's: that is the card's file already, in place. It is
// neither renamed onto itself nor copied over itself, and both names stay one file.
TEST_F(AttachmentsDialog, AnotherNameOfTheCardsFileIsKeptAsItIs) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  const QString kept = QString::fromUtf8("Città.pdf"), written = QStringLiteral("Citta\u0300.pdf");
  for (const bool hard : {true, false}) {
    SCOPED_TRACE(hard ? "hard link" : "link");
    exe.write(attached(kept), "DOC");
    if (hard)
      ASSERT_EQ(::link(QFile::encodeName(exe.file(attached(kept))).constData(),
                       QFile::encodeName(exe.file(attached(written))).constData()),
                0);
    else
      ASSERT_TRUE(QFile::link(exe.file(attached(kept)), exe.file(attached(written))));
    TfrmAllegaCartella dlg(nullptr);
    dlg.show();
    host.boxes.clear();
    host.openFiles.push_back(exe.file(attached(written)));
    click(dlg.btnSfoglia[0]);
    EXPECT_TRUE(host.boxes.empty());  // no question about overwriting it with itself
    EXPECT_EQ(dlg.txtFile[0]->text(), kept);
    EXPECT_EQ(folderEntries(), QStringList({written, kept}));
    EXPECT_FALSE(QFileInfo(exe.file(attached(kept))).isSymLink());
    EXPECT_EQ(QFileInfo(exe.file(attached(written))).isSymLink(), !hard);
    EXPECT_TRUE(core::isSameFile(exe.file(attached(kept)).toStdString(), exe.file(attached(written)).toStdString()));
    EXPECT_EQ(exe.read(attached(kept)), "DOC");
    QFile::remove(exe.file(attached(written)));
    QFile::remove(exe.file(attached(kept)));
  }
}

TEST_F(AttachmentsDialog, FailedCopyIsReportedAndKeepsNameAndExistingFile) {
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  exe.write(attached("foto.jpg"), "KEEP");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  dlg.txtFile[0]->setText("precedente.pdf");

  const QString vanished = source("foto.jpg", "X");
  QFile::remove(vanished);  // gone between the file dialog and the copy
  host.answers.push_back(true);
  host.openFiles.push_back(vanished);
  click(dlg.btnSfoglia[0]);

  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].kind, platform::MsgKind::Question);
  EXPECT_EQ(host.boxes[1].kind, platform::MsgKind::Error);
  EXPECT_TRUE(host.boxes[1].text.startsWith("Attenzione: ")) << host.boxes[1].text.toStdString();
  EXPECT_TRUE(host.boxes[1].text.contains("foto.jpg"));
  EXPECT_EQ(dlg.txtFile[0]->text(), "precedente.pdf");
  EXPECT_EQ(exe.read(attached("foto.jpg")), "KEEP");
  EXPECT_EQ(folderEntries(), QStringList("foto.jpg"));
}

TEST_F(AttachmentsDialog, FolderThatCannotBeCreatedIsReported) {
  exe.write("Documenti_Allegati", "a file in the way");
  TfrmAllegaCartella dlg(nullptr);
  dlg.show();
  host.openFiles.push_back(source("a.txt", "A"));
  click(dlg.btnSfoglia[2]);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Error);
  EXPECT_TRUE(host.last().text.startsWith("Attenzione: "));
  EXPECT_TRUE(dlg.txtFile[2]->text().isEmpty());
  EXPECT_EQ(exe.read("Documenti_Allegati"), "a file in the way");
}

TEST_F(AttachmentsDialog, FolderIsCreatedWithMissingParents) {
  platform::setExeDir(exe.file("deep/er"));
  TfrmAllegaCartella dlg(nullptr);
  host.openFiles.push_back(source("b.txt", "B"));
  dlg.btnSfogliaClick(0);
  EXPECT_EQ(exe.read("deep/er/Documenti_Allegati/b.txt"), "B");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(AttachmentsDialog, OpenFillsFromTheCardAndApplyWritesBackTrimmed) {
  StandInCard* servizi = card("TfrmServizi");
  servizi->label("lblFile01")->setText("  a.pdf ");
  servizi->label("lblDesc01")->setText(" Prima ");
  servizi->label("lblFile03")->setText("c.pdf");
  ASSERT_TRUE(QDir(exe.path()).mkpath("Documenti_Allegati"));
  exe.write(attached("c.pdf"), "C");

  host.onModal = [&](platform::Form& f) {
    auto& dlg = static_cast<TfrmAllegaCartella&>(f);
    EXPECT_EQ(dlg.memory(), "servizi");
    EXPECT_EQ(dlg.txtFile[0]->text(), "a.pdf");
    EXPECT_EQ(dlg.txtDesc[0]->text(), "Prima");
    EXPECT_TRUE(dlg.btnApri[0]->isEnabled());
    EXPECT_FALSE(dlg.btnApri[1]->isEnabled());
    // Clearing a row drops its name only: the description and the file stay.
    click(dlg.imgCancella[2]);
    EXPECT_TRUE(dlg.txtFile[2]->text().isEmpty());
    EXPECT_FALSE(dlg.btnApri[2]->isEnabled());
    typeInto(dlg.txtDesc[1], "  Seconda descrizione  ");
    typeInto(dlg.txtDesc[2], "Terza");
    click(dlg.btnApplica);
    EXPECT_FALSE(dlg.isVisible());
  };
  TfrmAllegaCartella::open(servizi, "servizi");

  EXPECT_EQ(host.modalShown, QStringList("TfrmAllegaCartella"));
  EXPECT_EQ(servizi->texts(), QStringList({"a.pdf", "", "", "Prima", "Seconda descrizione", "Terza"}));
  EXPECT_EQ(exe.read(attached("c.pdf")), "C");
  EXPECT_EQ(card("TfrmAutoparco")->texts(), QStringList(6));
  EXPECT_EQ(card("TfrmAnagrafica")->texts(), QStringList(6));
}

TEST_F(AttachmentsDialog, EachKeyWordWritesOnlyItsCard) {
  struct Case {
    const char* keyWord;
    const char* window;
  } cases[] = {
      {"autoparco", "TfrmAutoparco"}, {"servizi", "TfrmServizi"}, {"  anagrafica ", "TfrmAnagrafica"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keyWord);
    TfrmAllegaCartella dlg(nullptr);
    dlg.setMemory(c.keyWord);
    dlg.show();
    dlg.txtFile[1]->setText(" x.pdf");
    click(dlg.btnApplica);
    EXPECT_FALSE(dlg.isVisible());
    for (const char* cls : {"TfrmAutoparco", "TfrmServizi", "TfrmAnagrafica"})
      EXPECT_EQ(card(cls)->label("lblFile02")->text(), QString(cls) == c.window ? "x.pdf" : "") << cls;
    card(c.window)->label("lblFile02")->clear();
  }
}

TEST_F(AttachmentsDialog, UnknownKeyWordBlocksApplyAndAnnullaWritesNothing) {
  StandInCard* autoparco = card("TfrmAutoparco");
  autoparco->label("lblFile01")->setText("vecchio.pdf");
  for (const char* keyWord : {"", "Autoparco", "autoparco_lettura", "anagrafiche"}) {
    SCOPED_TRACE(keyWord);
    TfrmAllegaCartella dlg(nullptr);
    dlg.setMemory(keyWord);
    dlg.show();
    dlg.txtFile[0]->setText("nuovo.pdf");
    click(dlg.btnApplica);
    EXPECT_TRUE(dlg.isVisible());
    click(dlg.btnAnnulla);
    EXPECT_FALSE(dlg.isVisible());
  }

  // Annulla after attaching: the file is in the folder, the card is unchanged.
  host.onModal = [&](platform::Form& f) {
    auto& dlg = static_cast<TfrmAllegaCartella&>(f);
    host.openFiles.push_back(source("nuovo.pdf", "N"));
    click(dlg.btnSfoglia[0]);
    EXPECT_EQ(dlg.txtFile[0]->text(), "nuovo.pdf");
    click(dlg.btnAnnulla);
  };
  TfrmAllegaCartella::open(autoparco, "autoparco");
  EXPECT_EQ(autoparco->texts(), QStringList({"vecchio.pdf", "", "", "", "", ""}));
  EXPECT_TRUE(exe.exists(attached("nuovo.pdf")));
}

TEST_F(AttachmentsDialog, KeyWordOfAMissingCardWritesNothing) {
  app().destroyWindows();
  app().adopt(new StandInCard("TfrmServizi"));
  TfrmAllegaCartella dlg(nullptr);
  dlg.setMemory("anagrafica");
  dlg.show();
  dlg.txtFile[0]->setText("a.pdf");
  click(dlg.btnApplica);
  EXPECT_EQ(card("TfrmServizi")->texts(), QStringList(6));
}

TEST_F(AttachmentsDialog, TabOrderRunsRowByRow) {
  TfrmAllegaCartella dlg(nullptr);
  QStringList order;
  QWidget* w = dlg.txtFile[0];
  for (int i = 0; i < 14; ++i) {
    order << w->objectName();
    w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
  }
  EXPECT_EQ(order, QStringList({"txtFile01", "btnSfoglia01", "btnApri01", "txtDesc01", "txtFile02", "btnSfoglia02",
                                "btnApri02", "txtDesc02", "txtFile03", "btnSfoglia03", "btnApri03", "txtDesc03",
                                "btnApplica", "btnAnnulla"}));
  EXPECT_EQ(dlg.imgCancella[0]->focusPolicy(), Qt::NoFocus);
}

// Through a real card: the name attached is the name the record keeps, so after a save
// and a reload "Apri" still finds the copied file. The file picked is named composed, or
// with a combining accent as a Mac names it: the record keeps the composed name either way.
class AttachmentOnACard : public CardWindowTest<TfrmAutoparco, &App::frmAutoparco>,
                          public ::testing::WithParamInterface<const char16_t*> {
 protected:
  QTemporaryDir picked;
  ShellOpenRecorder opened;
};

TEST_P(AttachmentOnACard, AttachedNameOpensItsFileAfterSaveAndReload) {
  const QString name = QString::fromUtf8("Città €.pdf");
  const QString path = picked.filePath(QString::fromUtf16(GetParam()));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CONTRATTO");
  }
  showActive();
  host.modalScripts.push_back([&](platform::Form& f) {
    auto& d = static_cast<TfrmAllegaCartella&>(f);
    host.openFiles.push_back(path);
    click(d.btnSfoglia[0]);
    typeText(d.txtDesc[0], QString::fromUtf8("Contratto di noleggio €"));
    click(d.btnApplica);
  });
  click(w->cmdFile);
  w->txtTipo->setText("Autovettura");
  w->txtMarca->setText("Fiat");
  w->txtModello->setText("Panda");
  w->txtTarga->setText("AB123CD");
  click(w->cmdSalva);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.last().kind, platform::MsgKind::Information);
  EXPECT_EQ(host.last().text, kit::msg::kInserted);

  // Stored byte for byte in Windows-1252, not cut and with no "?".
  const core::RecordLayout layout(vehicles::VehicleRecord::fields);
  const QByteArray record = dir.read("Parco_Automezzi.pro");
  EXPECT_EQ(record.mid(int(layout.offset(layout.indexOf("File01"))), 12), QByteArray("\x0B" "Citt\xE0 \x80.pdf"));

  click(w->cmdNuovo);
  EXPECT_TRUE(w->lblFile01->text().isEmpty());
  click(w->cmdPrimo);
  EXPECT_EQ(w->lblFile01->text(), name);

  host.modalScripts.push_back([&](platform::Form& f) {
    auto& d = static_cast<TfrmAllegaCartella&>(f);
    EXPECT_EQ(d.txtFile[0]->text(), name);
    EXPECT_EQ(d.txtDesc[0]->text(), QString::fromUtf8("Contratto di noleggio €"));
    click(d.btnApri[0]);
    click(d.btnAnnulla);
  });
  click(w->cmdFile);
  ASSERT_EQ(opened.targets, QStringList(platform::exePath("Documenti_Allegati/" + name)));
  EXPECT_EQ(dir.read("Documenti_Allegati/" + name), "CONTRATTO");
}

INSTANTIATE_TEST_SUITE_P(Names, AttachmentOnACard, ::testing::Values(u"Citt\u00E0 \u20AC.pdf", u"Citta\u0300 \u20AC.pdf"),
                         [](const auto& name) { return name.index == 0 ? "Composed" : "WithACombiningAccent"; });

}  // namespace
