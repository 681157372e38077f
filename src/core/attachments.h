#pragma once
// Files attached to the cards: bare names, the names the attachments folder accepts,
// and the folder itself (the copy into it is platform/files). Paths are UTF-8.
#include <string>

namespace core {

// The name of the file without its folder ("/home/a/b.pdf" -> "b.pdf").
std::string bareFileName(const std::string& path);

// The width, in Windows-1252 bytes, of each attachment field of a card's record: a
// file's bare name and its description.
inline constexpr int kAttachmentFieldWidth = 250;

// Whether a picked file's bare name can be attached: the card keeps the name trimmed in
// a record field, and the file must be found again under the name read back. So the
// name holds no path separator, no control character and nothing Windows-1252 lacks
// (the archive would store a "?" in its place); trimmed, it is not empty, "." or "..",
// and its Windows-1252 bytes fit the field.
bool isAttachableName(const std::string& bareName);

// Whether both paths exist and name the same file (through links too).
bool isSameFile(const std::string& a, const std::string& b);

// Creates `folder` with any missing parents. Returns false and sets `error` when it
// cannot be created or exists as something other than a folder.
bool ensureFolder(const std::string& folder, std::string* error = nullptr);

}  // namespace core
