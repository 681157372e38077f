#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/qtext.h"

namespace platform {

namespace {

// Qt's QSaveFile is not used: in Qt 6.4 its commit() reported success after a flush
// had failed on a full disk, leaving an empty file in place of the old one. Every step
// here is a system call whose result is checked.

QString reason(const char* what, const std::string& path, int err) {
  return QString::fromLatin1(what) + QLatin1Char(' ') + QFile::decodeName(path.c_str()) + QStringLiteral(": ") +
         QString::fromLocal8Bit(std::strerror(err));
}

void fail(QString* error, const QString& text) {
  if (error) *error = text;
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Where the content goes and what the file there is now.
struct Target {
  std::string path;
  bool exists = false;
  mode_t mode = 0;
  dev_t device = 0;  // which file it is, when it exists
  ino_t inode = 0;
};

bool resolve(const std::string& given, Target& target, QString* error) {
  target.path = given;
  struct stat st {};
  // A link to a file: the file is replaced, the link kept. A dangling link is replaced.
  if (::lstat(given.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(given.c_str(), nullptr)) {
      target.path = real;
      std::free(real);
    }
  }
  if (::stat(target.path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    fail(error, reason("cannot write", target.path, errno));
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    fail(error, QStringLiteral("cannot write ") + QFile::decodeName(target.path.c_str()) +
                    QStringLiteral(": a folder is in its place"));
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    fail(error, QStringLiteral("cannot write ") + QFile::decodeName(target.path.c_str()) +
                    QStringLiteral(": not a regular file"));
    return false;
  }
  // A file the user made read-only (or that is immutable) is not replaced behind
  // their back, although the folder would allow the rename.
  if (::access(target.path.c_str(), W_OK) != 0) {
    fail(error, reason("cannot write", target.path, errno));
    return false;
  }
  target.exists = true;
  target.mode = st.st_mode & 07777;
  target.device = st.st_dev;
  target.inode = st.st_ino;
  return true;
}

// ---- the temporary files ------------------------------------------------------------
//
// A temporary file is named ".~velmora-<pid>-<n>.tmp" in the target's folder. A process
// killed while writing leaves its temporary behind; the next writer into that folder,
// and the program at its start, remove those whose process no longer runs.

constexpr std::string_view kTempPrefix = ".~velmora-";
constexpr std::string_view kTempSuffix = ".tmp";

// The temporaries this process is writing now (full paths): never leftovers, even when
// an earlier process had the same pid.
std::mutex& liveMutex() {
  static std::mutex m;
  return m;
}
std::set<std::string>& liveTemporaries() {
  static std::set<std::string> live;
  return live;
}

void markLive(const std::string& name, bool live) {
  std::lock_guard lock(liveMutex());
  if (live) liveTemporaries().insert(name);
  else liveTemporaries().erase(name);
}

// The pid in a temporary's name, or 0 for a name that is not one of ours.
pid_t temporaryPid(std::string_view name) {
  if (name.size() <= kTempPrefix.size() + kTempSuffix.size() || !name.starts_with(kTempPrefix) ||
      !name.ends_with(kTempSuffix))
    return 0;
  name.remove_prefix(kTempPrefix.size());
  name.remove_suffix(kTempSuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == name.size()) return 0;
  auto digits = [](std::string_view d) {
    return !d.empty() && d.size() <= 10 && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
  const long long pid = std::stoll(std::string(name.substr(0, dash)));
  return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

void removeLeftovers(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const pid_t self = ::getpid();
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t pid = temporaryPid(entry->d_name);
    if (pid == 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    if (pid == self) {
      std::lock_guard lock(liveMutex());
      if (liveTemporaries().count(path)) continue;
    } else if (processRuns(pid)) {
      continue;
    }
    leftovers.push_back(path);
  }
  ::closedir(dir);
  const uid_t user = ::geteuid();
  for (const std::string& path : leftovers) {
    // Only a regular file of ours: a link or a folder of that name, or a file another
    // user owns (root may remove it, but it is not root's to remove), is someone else's.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == user) ::unlink(path.c_str());
  }
}

// Creates a new temporary file in `folder`: its descriptor, or -1 with errno set.
int createTemporary(const std::string& folder, std::string& name) {
  static std::atomic<unsigned> counter{0};
  removeLeftovers(folder);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // Short and independent of the file's own name, which may already be as long as
    // a name can be.
    name = folder + "/" + std::string(kTempPrefix) + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
           std::string(kTempSuffix);
    markLive(name, true);
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) markLive(name, false);
    if (fd < 0 && errno != EEXIST) break;
  }
  return fd;
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Flushes the folder, so that the entries renamed in it survive a power cut.
bool syncFolder(const std::string& folder, int& err) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  err = errno;
  // Some file systems cannot flush a folder at all: nothing is left to do there.
  if (!ok && (err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP)) ok = true;
  ::close(fd);
  return ok;
}

// What makes the content of the temporary file: it is given the file's descriptor
// (open for writing) and its name; it sets `writeErr` (an errno) when a write failed,
// and returns false to give up.
using Fill = std::function<bool(int fd, const std::string& temp, int& writeErr)>;

// The one routine. `fill` makes the content; when it gives up it may say why in
// `produceError` (else the failed write says it).
bool writeWhole(const std::string& path, const Fill& fill, QString* produceError, QString* error) {
  Target target;
  if (!resolve(path, target, error)) return false;
  const std::string folder = folderOf(target.path);

  std::string temp;
  int fd = createTemporary(folder, temp);
  if (fd < 0) {
    fail(error, reason("cannot create a file in", folder, errno));
    return false;
  }
  auto abandon = [&](const QString& text) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    markLive(temp, false);
    fail(error, text);
    return false;
  };

  if (target.exists && ::fchmod(fd, target.mode) != 0) return abandon(reason("cannot write", temp, errno));

  int writeErr = 0;
  bool produced = false;
  try {
    produced = fill(fd, temp, writeErr);
  } catch (...) {
    abandon(QString());
    throw;
  }
  if (writeErr != 0) return abandon(reason("cannot write", target.path, writeErr));
  if (!produced) {
    return abandon(produceError && !produceError->isEmpty()
                       ? *produceError
                       : QStringLiteral("cannot write ") + QFile::decodeName(target.path.c_str()) +
                             QStringLiteral(": the content could not be made"));
  }
  if (::fsync(fd) != 0) return abandon(reason("cannot write", target.path, errno));
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return abandon(reason("cannot write", target.path, errno));
  if (::rename(temp.c_str(), target.path.c_str()) != 0) return abandon(reason("cannot replace", target.path, errno));
  markLive(temp, false);

  int err = 0;
  if (!syncFolder(folder, err)) {
    fail(error, reason("the new file may not survive a power cut: cannot flush", folder, err));
    return false;
  }
  return true;
}

// The content handed over in pieces, each written at once.
Fill pieces(const std::function<bool(const PieceWriter&)>& produce) {
  return [&produce](int fd, const std::string&, int& writeErr) {
    const PieceWriter write = [&](std::string_view piece) {
      if (writeErr != 0) return false;
      if (writeAll(fd, piece)) return true;
      writeErr = errno;
      return false;
    };
    return produce(write);
  };
}

}  // namespace

void removeLeftoverTemporaries(const QString& folder) { removeLeftovers(toLocalPath(folder)); }

bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error) {
  const std::function<bool(const PieceWriter&)> produce = [bytes](const PieceWriter& write) {
    return write(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
  };
  return writeWhole(toLocalPath(path), pieces(produce), nullptr, error);
}

bool writeWholeFile(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                    QString* error) {
  return writeWhole(toLocalPath(path), pieces(produce), nullptr, error);
}

bool writeWholeFileNamed(const QString& path, const std::function<bool(const QString& temporary)>& produce,
                         QString* error) {
  return writeWhole(
      toLocalPath(path),
      [&produce](int, const std::string& temp, int&) { return produce(QFile::decodeName(temp.c_str())); }, nullptr,
      error);
}

namespace {

// Why the file `source` (of status `st`) cannot be copied or renamed ("copy", "rename")
// as a document, or nothing when it is a regular file. Only the rename sees a link: it
// looks at the name itself, where the copy reads through the link.
QString sourceRefusal(const struct stat& st, const char* verb, const QString& source) {
  const QString head = QStringLiteral("cannot ") + QLatin1String(verb) + QLatin1Char(' ') + source;
  if (S_ISLNK(st.st_mode)) return head + QStringLiteral(": it is a link");
  if (S_ISDIR(st.st_mode)) return head + QStringLiteral(": it is a folder");
  if (!S_ISREG(st.st_mode)) return head + QStringLiteral(": not a regular file");
  return QString();
}

}  // namespace

bool copyWholeFile(const QString& source, const QString& destination, QString* error) {
  const std::string from = toLocalPath(source);
  // Not blocked by a pipe in the source's place; a regular file reads as usual.
  const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) {
    fail(error, reason("cannot read", from, errno));
    return false;
  }
  struct stat st {};
  QString refused;
  if (::fstat(in, &st) != 0) refused = reason("cannot read", from, errno);
  else refused = sourceRefusal(st, "copy", source);
  if (!refused.isEmpty()) {
    ::close(in);
    fail(error, refused);
    return false;
  }
  QString readError;
  const std::function<bool(const PieceWriter&)> produce = [&](const PieceWriter& write) {
    std::vector<char> buffer(std::size_t{1} << 20);
    for (;;) {
      const ssize_t n = ::read(in, buffer.data(), buffer.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        readError = reason("cannot read", from, errno);
        return false;
      }
      if (n == 0) return true;
      if (!write(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
    }
  };
  const bool ok = writeWhole(toLocalPath(destination), pieces(produce), &readError, error);
  ::close(in);
  return ok;
}

RenameOutcome renameFile(const QString& source, const QString& destination, QString* error) {
  const std::string from = toLocalPath(source);
  // The name itself (lstat), not what it points to: rename(2) moves the name, so a link
  // would be moved in place of the document.
  struct stat st {};
  if (::lstat(from.c_str(), &st) != 0) {
    fail(error, reason("cannot rename", from, errno));
    return RenameOutcome::Unchanged;
  }
  if (const QString refused = sourceRefusal(st, "rename", source); !refused.isEmpty()) {
    fail(error, refused);
    return RenameOutcome::Unchanged;
  }
  Target target;
  if (!resolve(toLocalPath(destination), target, error)) return RenameOutcome::Unchanged;
  // The destination, once a link there is followed, is the source itself (a link to it,
  // or a hard link): rename(2) would put the link in place of the file, or do nothing
  // and report success with both names still there.
  if (target.exists && target.device == st.st_dev && target.inode == st.st_ino) {
    fail(error, QStringLiteral("cannot rename ") + source + QStringLiteral(": ") + destination +
                    QStringLiteral(" is the same file"));
    return RenameOutcome::Unchanged;
  }
  if (::rename(from.c_str(), target.path.c_str()) != 0) {
    fail(error, reason("cannot rename", from, errno));
    return RenameOutcome::Unchanged;
  }
  // From here on the file has the new name: a failure is no longer Unchanged.
  std::vector<std::string> folders{folderOf(target.path)};
  if (folderOf(from) != folders.front()) folders.push_back(folderOf(from));
  int err = 0;
  for (const std::string& folder : folders) {
    if (!syncFolder(folder, err)) {
      fail(error, reason("the new name may not survive a power cut: cannot flush", folder, err));
      return RenameOutcome::RenamedNotFlushed;
    }
  }
  return RenameOutcome::Renamed;
}

}  // namespace platform
