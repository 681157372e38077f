#include "core/file_names.h"

#include <algorithm>
#include <cstdint>

#include "core/ansi.h"

namespace core {

namespace {

bool isRefused(char16_t c) {
  if (isControl(c)) return true;
  switch (c) {
    case u'\\': case u'/': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool isYearText(TextView text) {
  return text.size() == 4 && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

Text yearText(int year) {
  Text out(4, u'0');
  int rest = year < 0 ? 0 : year;
  for (std::size_t i = 4; i-- > 0; rest /= 10) out[i] = char16_t(u'0' + rest % 10);
  return out;
}

Text distinctFileNamePart(TextView text) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  Text out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (!isRefused(c) && c != u'%') {
      out += c;
      continue;
    }
    std::uint8_t byte = 0;
    if (!unicodeToAnsi(c, byte)) byte = static_cast<std::uint8_t>(c);  // U+0080..U+009F
    out += u'%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

}  // namespace core
