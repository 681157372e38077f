#include "core/composition.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

namespace core {

namespace {

// The canonical composition of `text`; the text as it is should ICU fail.
Text normalizedC(TextView text) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  if (U_FAILURE(status)) return Text(text);
  // Composing rarely lengthens a text, and never threefold.
  Text out(text.size() * 3 + 1, u'\0');
  const int32_t n = unorm2_normalize(nfc, text.data(), static_cast<int32_t>(text.size()), out.data(),
                                     static_cast<int32_t>(out.size()), &status);
  if (U_FAILURE(status)) return Text(text);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

}  // namespace

bool isCombiningMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

Text composed(TextView text, const std::function<bool(TextView)>& keeps) {
  Text out;
  out.reserve(text.size());
  // Where the letter the next mark may join stands in `out`; none at the start, after a
  // character outside the basic plane, or after one whose composed form is two.
  std::size_t base = Text::npos;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                                  text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF
                              ? 2
                              : 1;
    const TextView one = text.substr(i, n);
    i += n;
    if (n == 1 && isCombiningMark(one.front())) {
      // The letter and the mark become one character where there is one and it is kept;
      // else the letter stays as it is and the mark follows it.
      if (base != Text::npos) {
        const Text joined = normalizedC(Text(1, out[base]) + Text(one));
        if (joined.size() == 1 && (!keeps || keeps(joined))) {
          out[base] = joined.front();
          continue;
        }
      }
      out += one;
      continue;
    }
    const Text alone = normalizedC(one);
    out += alone;
    base = alone.size() == 1 && !(alone.front() >= 0xD800 && alone.front() <= 0xDFFF) ? out.size() - 1 : Text::npos;
  }
  return out;
}

}  // namespace core
