#pragma once
// Text as a user puts it in or a file system hands it over may carry an accent as a
// letter followed by a combining mark (a Mac names its files that way: "Citta" and a
// grave accent); the program keeps the accented letter, one character, as Windows-1252
// stores it. The composition is Unicode's canonical one (NFC).
#include <functional>

#include "core/text.h"

namespace core {

// Whether the character is a combining mark (an accent or another sign that joins the
// character before it).
bool isCombiningMark(char32_t c);

// `text` with each combining mark composed into the letter before it where Unicode has
// the composed letter and `keeps` takes it (every composed letter when `keeps` is empty);
// where there is none, the letter stays and the mark follows it. Every other character
// is put in its composed form (the Angstrom sign is the letter Å).
Text composed(TextView text, const std::function<bool(TextView)>& keeps = {});

}  // namespace core
