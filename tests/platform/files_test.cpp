// Files written whole: the new content replaces the old only once it is on the disk;
// every failure, a full disk included, leaves the old file byte for byte and no
// temporary file behind.
#include "platform/files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <stdexcept>
#include <string>

#include "support/helpers.h"
#include "support/no_free_descriptor.h"
#include "support/small_disk.h"

using platform::copyWholeFile;
using platform::PieceWriter;
using platform::renameFile;
using platform::RenameOutcome;
using platform::writeWholeFile;

namespace {

QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

class WholeFile : public ::testing::Test {
 protected:
  QStringList entries(const QString& folder = QString()) const {
    return entriesOf(folder.isEmpty() ? dir.path() : dir.file(folder));
  }
  TempExeDir dir;
};

TEST_F(WholeFile, CreatesAndReplacesKeepingPermissionsAndLinks) {
  QString why;
  ASSERT_TRUE(writeWholeFile(dir.file("a.ini"), QByteArray("first"), &why)) << why.toStdString();
  EXPECT_EQ(dir.read("a.ini"), "first");
  EXPECT_TRUE(why.isEmpty());

  // Longer before than after: nothing of the old file may remain.
  dir.write("b.jpg", QByteArray(100000, 'x'));
  ASSERT_EQ(::chmod(QFile::encodeName(dir.file("b.jpg")).constData(), 0600), 0);
  ASSERT_TRUE(writeWholeFile(dir.file("b.jpg"), QByteArray("\0\1\2 short", 9)));
  EXPECT_EQ(dir.read("b.jpg"), QByteArray("\0\1\2 short", 9));
  EXPECT_EQ(modeOf(dir.file("b.jpg")), mode_t{0600});

  // Through a link: the file it points to is replaced, the link stays a link.
  ASSERT_TRUE(QFile::link(dir.file("a.ini"), dir.file("link.ini")));
  ASSERT_TRUE(writeWholeFile(dir.file("link.ini"), QByteArray("through the link")));
  EXPECT_TRUE(QFileInfo(dir.file("link.ini")).isSymLink());
  EXPECT_EQ(dir.read("a.ini"), "through the link");

  // An empty content is a file of no bytes, not a failure.
  ASSERT_TRUE(writeWholeFile(dir.file("empty"), QByteArray()));
  EXPECT_TRUE(dir.exists("empty"));
  EXPECT_EQ(dir.read("empty"), "");

  EXPECT_EQ(entries(), QStringList({"a.ini", "b.jpg", "empty", "link.ini"}));  // no temporary file left
}

TEST_F(WholeFile, PiecesMakeOneFile) {
  ASSERT_TRUE(writeWholeFile(dir.file("p.xls"), [](const PieceWriter& write) {
    return write("one ") && write("") && write("two ") && write(std::string(3 << 20, 'z'));
  }));
  EXPECT_EQ(dir.read("p.xls"), "one two " + QByteArray(3 << 20, 'z'));
}

TEST_F(WholeFile, FailuresLeaveTheOldFileWholeAndNoTemporaryFile) {
  const QByteArray old = "old content";
  struct Case {
    const char* name;
    QString path;
    std::function<bool(const PieceWriter&)> produce;
  } cases[] = {
      {"a folder in its place", dir.file("folder"), [](const PieceWriter& w) { return w("new"); }},
      {"a pipe in its place", dir.file("pipe"), [](const PieceWriter& w) { return w("new"); }},
      {"missing folder", dir.file("nowhere/f.ini"), [](const PieceWriter& w) { return w("new"); }},
      {"producer gives up halfway", dir.file("f.ini"), [](const PieceWriter& w) { return w("half") && false; }},
  };
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0644), 0);
  dir.write("f.ini", old);
  const QStringList before = entries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString why;
    EXPECT_FALSE(writeWholeFile(c.path, c.produce, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(dir.read("f.ini"), old);
    EXPECT_EQ(entries(), before);
  }
  EXPECT_TRUE(QFileInfo(dir.file("folder")).isDir());

  // A producer's own exception passes on, after the temporary file has gone.
  EXPECT_THROW(writeWholeFile(dir.file("f.ini"),
                              [](const PieceWriter& w) -> bool {
                                w("partial");
                                throw std::runtime_error("no more");
                              }),
               std::runtime_error);
  EXPECT_EQ(dir.read("f.ini"), old);
  EXPECT_EQ(entries(), before);
}

// ---- Leftovers of a crash -----------------------------------------------------------

// A pid that no process has now: a child that has already ended.
pid_t endedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(WholeFile, TemporariesOfEndedProcessesGoOthersStay) {
  const QString dead = QString::number(endedPid());
  const QString self = QString::number(::getpid());
  const QString alive = QString::number(::getppid());  // runs while this test does
  const QStringList gone = {".~velmora-" + dead + "-0.tmp", ".~velmora-" + dead + "-17.tmp",
                            // this pid's, written by no one now: an earlier run that had it
                            ".~velmora-" + self + "-99999.tmp"};
  const QStringList kept = {
      ".~velmora-" + alive + "-0.tmp",  // its process runs
      ".~velmora-" + dead + "-0.tmp.bak", "~velmora-" + dead + "-0.tmp", ".~velmora-" + dead + ".tmp",
      ".~velmora-" + dead + "-x.tmp",   ".~velmora--1.tmp",            ".~velmora-0-0.tmp",
      "data.pro",                       ".~velmora-" + dead + "-1.tmp"  // a folder of that name
  };
  for (const QString& name : gone + kept.mid(0, kept.size() - 1)) dir.write(name, "x");
  ASSERT_TRUE(QDir(dir.path()).mkdir(kept.last()));
  ASSERT_TRUE(QFile::link(dir.file("data.pro"), dir.file(".~velmora-" + dead + "-2.tmp")));
  // A dead process's temporary that another user owns is that user's, even for root.
  const QString othersName = ".~velmora-" + dead + "-3.tmp";
  dir.write(othersName, "x");
  const uid_t other = ::geteuid() == 0 ? 65534 : ::geteuid();
  if (::geteuid() == 0) ASSERT_EQ(::chown(QFile::encodeName(dir.file(othersName)).constData(), other, other), 0);
  QStringList left = kept + QStringList{".~velmora-" + dead + "-2.tmp"};
  if (::geteuid() == 0) left << othersName;
  else ASSERT_TRUE(QFile::remove(dir.file(othersName)));  // only root can give a file away
  left.sort();

  platform::removeLeftoverTemporaries(dir.path());
  EXPECT_EQ(entries(), left);

  // A write into the folder clears them too, and leaves its own file alone.
  for (const QString& name : gone) dir.write(name, "x");
  ASSERT_TRUE(writeWholeFile(dir.file("export.xls"), QByteArray("new")));
  left << "export.xls";
  left.sort();
  EXPECT_EQ(entries(), left);
}

TEST_F(WholeFile, TheTemporaryBeingWrittenIsNoLeftover) {
  bool stillThere = false;
  ASSERT_TRUE(writeWholeFile(dir.file("big.xls"), [&](const PieceWriter& write) {
    if (!write("first half ")) return false;
    // Another write into the same folder, while this one is under way.
    EXPECT_TRUE(writeWholeFile(dir.file("other.ini"), QByteArray("x")));
    platform::removeLeftoverTemporaries(dir.path());
    for (const QString& e : entries()) stillThere |= e.startsWith(".~velmora-");
    return write("second half");
  }));
  EXPECT_TRUE(stillThere);
  EXPECT_EQ(dir.read("big.xls"), "first half second half");
  EXPECT_EQ(entries(), QStringList({"big.xls", "other.ini"}));
}

// ---- A full disk ------------------------------------------------------------------

TEST(WholeFileFullDisk, NothingFitsAndTheOldFileStaysByteForByte) {
  SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.skipReason().toStdString();
  const QByteArray old(20000, 'o');
  disk.write("unins000.dll", old);
  disk.write("source.bin", QByteArray(8000, 's'));
  disk.fill();
  const QStringList before = disk.entries();

  struct Case {
    const char* name;
    std::function<bool(QString*)> write;
  } cases[] = {
      {"a few bytes", [&](QString* why) { return writeWholeFile(disk.file("unins000.dll"), QByteArray("x"), why); }},
      {"more than the old file",
       [&](QString* why) { return writeWholeFile(disk.file("unins000.dll"), QByteArray(300000, 'n'), why); }},
      {"a copy", [&](QString* why) { return copyWholeFile(disk.file("source.bin"), disk.file("unins000.dll"), why); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString why;
    EXPECT_FALSE(c.write(&why));
    EXPECT_TRUE(why.contains(QStringLiteral("unins000.dll"))) << why.toStdString();
    EXPECT_EQ(disk.read("unins000.dll"), old);
    EXPECT_EQ(disk.entries(), before);
  }

  // A producer learns of the failure and can stop.
  int calls = 0;
  EXPECT_FALSE(writeWholeFile(disk.file("unins000.dll"), [&](const PieceWriter& write) {
    for (int i = 0; i < 100; ++i) {
      ++calls;
      if (!write(std::string(4096, 'p'))) return false;
    }
    return true;
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(disk.read("unins000.dll"), old);
  EXPECT_EQ(disk.entries(), before);

  // Room again: the same write goes through.
  ASSERT_TRUE(QFile::remove(disk.file(QString::fromLatin1(SmallDisk::kFiller))));
  EXPECT_TRUE(writeWholeFile(disk.file("unins000.dll"), QByteArray("new")));
  EXPECT_EQ(disk.read("unins000.dll"), "new");
  EXPECT_EQ(disk.entries(), QStringList({"source.bin", "unins000.dll"}));
}

// ---- Copies -----------------------------------------------------------------------

TEST_F(WholeFile, CopyCreatesAndReplaces) {
  QDir(dir.path()).mkdir("dest");
  dir.write("new.bin", QByteArray("\0\x01\xff binary", 10));
  ASSERT_TRUE(copyWholeFile(dir.file("new.bin"), dir.file("dest/doc.bin")));
  EXPECT_EQ(dir.read("dest/doc.bin"), QByteArray("\0\x01\xff binary", 10));

  dir.write("newer.bin", "second");
  ASSERT_TRUE(copyWholeFile(dir.file("newer.bin"), dir.file("dest/doc.bin")));
  EXPECT_EQ(dir.read("dest/doc.bin"), "second");
  EXPECT_EQ(dir.read("newer.bin"), "second");
  EXPECT_EQ(entries("dest"), QStringList{"doc.bin"});  // no temporary file left behind
}

TEST_F(WholeFile, FailedCopyKeepsTheFileAlreadyThere) {
  QDir(dir.path()).mkpath("dest");
  QDir(dir.path()).mkpath("a folder");
  dir.write("dest/doc.pdf", "original");
  // A leftover temporary-looking name from an earlier run is neither used nor removed.
  dir.write("dest/doc.pdf.tmp0", "someone else's");
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("a pipe")).constData(), 0644), 0);

  struct Case {
    const char* name;
    QString source;
    QString destination;
  } cases[] = {
      {"missing source", dir.file("gone.pdf"), dir.file("dest/doc.pdf")},
      {"source is a folder", dir.file("a folder"), dir.file("dest/doc.pdf")},
      {"source is a pipe", dir.file("a pipe"), dir.file("dest/doc.pdf")},
      {"destination folder missing", dir.file("dest/doc.pdf.tmp0"), dir.file("nowhere/doc.pdf")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString why;
    EXPECT_FALSE(copyWholeFile(c.source, c.destination, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(dir.read("dest/doc.pdf"), "original");
    EXPECT_EQ(dir.read("dest/doc.pdf.tmp0"), "someone else's");
    EXPECT_EQ(entries("dest"), QStringList({"doc.pdf", "doc.pdf.tmp0"}));
  }

  // Replacing a folder with a file fails and leaves the folder.
  QDir(dir.path()).mkpath("dest/sub");
  dir.write("src.txt", "s");
  EXPECT_FALSE(copyWholeFile(dir.file("src.txt"), dir.file("dest/sub")));
  EXPECT_TRUE(QFileInfo(dir.file("dest/sub")).isDir());
  EXPECT_EQ(entries("dest"), QStringList({"doc.pdf", "doc.pdf.tmp0", "sub"}));
}

// ---- Renames ----------------------------------------------------------------------

// What the name `path` is now: "absent", "folder", "pipe", "link to <what it says>" or
// "file <content>".
QString whatIs(const QString& path) {
  const QByteArray local = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(local.constData(), &st) != 0) return "absent";
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = ::readlink(local.constData(), target, sizeof target);
    return "link to " + QFile::decodeName(QByteArray(target, n > 0 ? int(n) : 0));
  }
  if (S_ISDIR(st.st_mode)) return "folder";
  if (S_ISFIFO(st.st_mode)) return "pipe";
  QFile f(path);
  return "file " + QString::fromLatin1(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)"));
}

void makeLink(const QString& target, const QString& link) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

TEST_F(WholeFile, RenameMovesTheFileItselfOverWhatWasThere) {
  QDir(dir.path()).mkpath("other");
  const QString first = QStringLiteral("Citta\u0300.pdf");
  dir.write(first, "A");
  QString why;
  EXPECT_EQ(renameFile(dir.file(first), dir.file("b.pdf"), &why), RenameOutcome::Renamed) << why.toStdString();
  EXPECT_EQ(whatIs(dir.file(first)), "absent");
  EXPECT_EQ(whatIs(dir.file("b.pdf")), "file A");

  // Over a file: the file there goes, and the one renamed keeps its own permissions
  // (its content is not written again, unlike a write's).
  dir.write("c.pdf", "C");
  ASSERT_EQ(::chmod(QFile::encodeName(dir.file("b.pdf")).constData(), 0644), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(dir.file("c.pdf")).constData(), 0600), 0);
  EXPECT_EQ(renameFile(dir.file("c.pdf"), dir.file("b.pdf")), RenameOutcome::Renamed);
  EXPECT_EQ(whatIs(dir.file("c.pdf")), "absent");
  EXPECT_EQ(whatIs(dir.file("b.pdf")), "file C");
  EXPECT_EQ(modeOf(dir.file("b.pdf")), mode_t{0600});

  // Through a link at the new name: the file it points to is replaced, the link stays.
  dir.write("other/target.pdf", "OLD");
  makeLink("other/target.pdf", dir.file("link.pdf"));
  dir.write("d.pdf", "D");
  EXPECT_EQ(renameFile(dir.file("d.pdf"), dir.file("link.pdf")), RenameOutcome::Renamed);
  EXPECT_EQ(whatIs(dir.file("d.pdf")), "absent");
  EXPECT_EQ(whatIs(dir.file("link.pdf")), "link to other/target.pdf");
  EXPECT_EQ(whatIs(dir.file("other/target.pdf")), "file D");
  EXPECT_EQ(entries(), QStringList({"b.pdf", "link.pdf", "other"}));
}

// A refused rename leaves both names exactly as they were. None of these refusals rests
// on permissions, so they hold for root too.
TEST_F(WholeFile, RenameRefusalsLeaveBothNamesAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(const QString& in)> make;  // the case's files, in its own folder
    const char* source;
    const char* destination;
    const char* reason;  // a part of the reason given
    const char* sourceAfter;
    const char* destinationAfter;
  };
  const auto document = [this](const QString& in) { dir.write(in + "/doc.pdf", "DOC"); };
  const auto aliased = [&](const QString& in) {
    document(in);
    makeLink("doc.pdf", dir.file(in + "/alias.pdf"));
  };
  const Case cases[] = {
      // One document under two names: renamed one onto the other, it would become a link
      // to itself, or keep both names while the rename said it had moved.
      {"source is a link to the destination", aliased, "alias.pdf", "doc.pdf", "it is a link", "link to doc.pdf",
       "file DOC"},
      {"destination is a link to the source", aliased, "doc.pdf", "alias.pdf", "is the same file", "file DOC",
       "link to doc.pdf"},
      {"destination is a hard link of the source",
       [&](const QString& in) {
         document(in);
         ASSERT_EQ(::link(QFile::encodeName(dir.file(in + "/doc.pdf")).constData(),
                          QFile::encodeName(dir.file(in + "/hard.pdf")).constData()),
                   0);
       },
       "hard.pdf", "doc.pdf", "is the same file", "file DOC", "file DOC"},
      {"source and destination one name", document, "doc.pdf", "doc.pdf", "is the same file", "file DOC",
       "file DOC"},
      // Not a document of its own.
      {"source is a link to a document elsewhere",
       [&](const QString& in) {
         dir.write("elsewhere.pdf", "ELSEWHERE");
         makeLink("../elsewhere.pdf", dir.file(in + "/link.pdf"));
       },
       "link.pdf", "new.pdf", "it is a link", "link to ../elsewhere.pdf", "absent"},
      {"source is a pipe",
       [&](const QString& in) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(in + "/pipe")).constData(), 0644), 0);
       },
       "pipe", "new.pdf", "not a regular file", "pipe", "absent"},
      {"source is missing", document, "gone.pdf", "doc.pdf", "gone.pdf", "absent", "file DOC"},
      // Nowhere a file can go.
      {"a folder at the destination",
       [&](const QString& in) {
         document(in);
         ASSERT_TRUE(QDir(dir.file(in)).mkdir("sub"));
       },
       "doc.pdf", "sub", "a folder is in its place", "file DOC", "folder"},
      {"a link to a folder at the destination",
       [&](const QString& in) {
         document(in);
         ASSERT_TRUE(QDir(dir.file(in)).mkdir("sub"));
         makeLink("sub", dir.file(in + "/sublink"));
       },
       "doc.pdf", "sublink", "a folder is in its place", "file DOC", "link to sub"},
      {"destination folder missing", document, "doc.pdf", "nowhere/doc.pdf", "cannot rename", "file DOC", "absent"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString in = "case" + QString::number(++n);
    ASSERT_TRUE(QDir(dir.path()).mkdir(in));
    c.make(in);
    const QString source = dir.file(in + "/" + c.source), destination = dir.file(in + "/" + c.destination);
    QString why;
    EXPECT_EQ(renameFile(source, destination, &why), RenameOutcome::Unchanged);
    EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
    EXPECT_EQ(whatIs(source), c.sourceAfter);
    EXPECT_EQ(whatIs(destination), c.destinationAfter);
  }
  // The document a link named is untouched.
  EXPECT_EQ(whatIs(dir.file("elsewhere.pdf")), "file ELSEWHERE");
}

// Out of descriptors, the folder cannot be opened to be flushed, while the rename itself
// needs none: the one failure that comes once the file has its new name.
TEST_F(WholeFile, RenameWhoseFolderCannotBeFlushedSaysTheFileHasTheNewName) {
  dir.write("a.pdf", "A");
  QString why;
  RenameOutcome outcome = RenameOutcome::Renamed;
  {
    NoFreeDescriptor full;
    ASSERT_TRUE(full.held());
    outcome = renameFile(dir.file("a.pdf"), dir.file("b.pdf"), &why);
  }
  EXPECT_EQ(outcome, RenameOutcome::RenamedNotFlushed);
  EXPECT_TRUE(why.contains("cannot flush")) << why.toStdString();
  EXPECT_EQ(whatIs(dir.file("a.pdf")), "absent");
  EXPECT_EQ(whatIs(dir.file("b.pdf")), "file A");
}

}  // namespace
