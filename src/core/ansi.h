#pragma once
// Windows-1252, the code page of every text stored in our files. Our own table:
// the five bytes the code page leaves undefined map to the C1 controls of the same value.
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// One byte per character; a character the code page lacks becomes '?'.
std::string toAnsi(std::u16string_view text);
std::u16string fromAnsi(std::string_view bytes);
char16_t ansiToUnicode(std::uint8_t byte);
// Returns false (and leaves out untouched) for a character the code page lacks.
bool unicodeToAnsi(char16_t ch, std::uint8_t& out);
// Whether the character is a control character (U+0000 to U+001F, U+007F to U+009F).
bool isControl(char16_t ch);
// Whether a stored text may hold the character: one the code page has, and no control
// character (U+0000 to U+001F, U+007F to U+009F). A surrogate, half of a character
// outside the code page, never is.
bool isStorable(char16_t ch);

}  // namespace core
