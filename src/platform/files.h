#pragma once
// Files written whole: the credentials file, the vehicle photos, the exports, the
// attachment copies (and an attachment renamed in its folder). A file is never
// rewritten in place. The new content goes into a temporary file in the same folder;
// every write is checked, the file is flushed to the disk (fsync) and closed with its
// result checked, then renamed over the old one, and the folder is flushed so that the
// rename survives a power cut too. A file renamed by renameFile is the exception: its
// content is not written again, so there is no temporary file and no flush of its data,
// only the rename itself and the flush of the folders.
//
// Error contract (every write and copy here; renameFile has its own, below): true when
// the file at the path holds the new content and has reached the disk. On any failure -
// a full disk, a missing folder, a folder or a file that is not a regular one in its
// place, an existing file that may not be written (read-only, immutable), a failed
// flush - false, with a text naming the file and the reason in *error when given; the
// temporary file has been removed and a file already at the path is left byte for byte
// as it was. Nothing here throws.
//
// The one step that comes after the rename is the folder's flush: when that alone
// fails, the file already holds the new content, and false is still returned, since
// the replacement may not survive a power cut. A file system that cannot flush a
// folder at all is not a failure.
//
// A path that is a link to a file replaces the file it points to (the link stays); an
// existing file keeps its permissions, a new one gets the usual ones (0666 less umask).
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string_view>

namespace platform {

// Writes `bytes` as the whole content of the file at `path`.
bool writeWholeFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// Hands each piece of the content to the file; false once a write has failed (the
// producer should then stop: what it hands on is dropped).
using PieceWriter = std::function<bool(std::string_view piece)>;

// Writes the content that `produce` hands over in pieces, for files too large to be
// built in memory first. `produce` returns false to give up, which is a failure too.
bool writeWholeFile(const QString& path, const std::function<bool(const PieceWriter& write)>& produce,
                    QString* error = nullptr);

// Writes the content that `produce` writes by name into the temporary file it is given
// (the new file, beside the one at `path`), for a writer that takes only a file name (a
// printer printing into a file). `produce` checks what it wrote and returns false when
// it is not whole; the file is then dropped and the old one stays.
bool writeWholeFileNamed(const QString& path, const std::function<bool(const QString& temporary)>& produce,
                         QString* error = nullptr);

// A process killed while it wrote a file leaves its temporary file behind (a hidden
// ".~velmora-<pid>-<n>.tmp" beside the file). Removes those in `folder` whose process
// no longer runs and that the program's own user owns; every other file, and the
// temporaries being written now, stay. Each
// write above does it in its own folder first; the program does it in its own folder
// at start-up.
void removeLeftoverTemporaries(const QString& folder);

// Copies the regular file `source` as the whole content of `destination`; the source
// is only read.
bool copyWholeFile(const QString& source, const QString& destination, QString* error = nullptr);

// What renameFile did.
enum class RenameOutcome {
  Renamed,            // the file has the new name, and the name has reached the disk
  Unchanged,          // refused or failed before the rename: both names are as they were
  RenamedNotFlushed,  // the file has the new name, but a folder's flush failed
};

// Gives the regular file `source` the name `destination`, in one step, without writing
// its content again: the file keeps its bytes and its own permissions. A file already at
// `destination` is replaced as the writes above replace it: through a link, the file it
// points to is replaced and the link stays; a folder, something other than a regular
// file or a file that may not be written there is refused.
//
// Only a regular file is moved, never a link at `source`, whatever it points to: moved,
// the link would stand under the new name in place of the document it names. Nor is a
// file renamed onto another name of itself (the same device and inode, as a link at
// `destination` or a hard link makes them): that would replace the file with a link to
// itself, or do nothing while both names stay. Both names must be on one file system
// once a link at `destination` is followed: a rename cannot cross two.
//
// Each refusal, and a failed rename, is Unchanged: both names are exactly as they
// were, and *error (when given) says why. After the rename the folders of both names
// are flushed, so that the new name survives a power cut; when that alone fails the
// result is RenamedNotFlushed: the file already has the new name (the old one is gone),
// which a power cut may still undo, and *error names the folder (a file system that
// cannot flush a folder at all is no failure, as above). Only Renamed is a success.
RenameOutcome renameFile(const QString& source, const QString& destination, QString* error = nullptr);

}  // namespace platform
