/*
 * Text helpers shared by the windows: 1-based substrings, trimming and A-Z folding; calendar dates
 * with validity, day serials, formatting and dd/mm/yyyy parsing; decimal-comma numbers with
 * parsing, general formatting and the amount and kilometre normalisers; UTF-8 conversion; month
 * names and composed dates. The date and number parsers are templates, so UTF-16 texts and stored
 * Windows-1252 bytes are read by the same code. The normalisers round the magnitude with
 * RoundToDecimals and print the result with formatGeneral.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <type_traits>

namespace core {

Text LeftChars(TextView text, std::uint16_t n) {
  return Text(text.substr(0, std::min<std::size_t>(n, text.size())));
}

Text RightChars(TextView text, std::uint16_t n) {
  // Capping the count keeps text.size() - count from wrapping: "abc" with n 5 gives count 3 and
  // the whole text.
  std::size_t count = std::min<std::size_t>(n, text.size());
  return Text(text.substr(text.size() - count));
}

Text MidChars(TextView text, std::uint16_t position, std::uint16_t n) {
  // Position 0 is read as 1. For "abcdef", position 5 and n 10, the result is substr(4, min(10,
  // 2)) = "ef".
  std::size_t pos = position == 0 ? 1 : position;
  if (pos > text.size()) return Text();
  return Text(text.substr(pos - 1, std::min<std::size_t>(n, text.size() - pos + 1)));
}

bool IsAllDigits(TextView text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

double RoundToDecimals(double value, int decimals) {
  double m = 1.0;
  // Decimals of 0 or less leave m at 1.
  for (int i = 0; i < decimals; ++i) m = m * 10.0;  // each step rounded to double
  // Adds 0.5 in long double, then truncates toward zero, so 12.5 at 0 decimals gives 13. A
  // negative value rounds toward zero instead (-7 gives -6.5, then -6), so the normalisers pass
  // the magnitude.
  long double scaled = static_cast<long double>(value) * static_cast<long double>(m) + 0.5L;
  long double truncated = std::trunc(scaled);
  return static_cast<double>(truncated / static_cast<long double>(m));
}

Text trim(TextView text) {
  // Every code unit up to U+0020 counts as blank, control characters included.
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return Text(text.substr(b, e - b));
}

Text upperAZ(TextView text) {
  Text out(text);
  for (auto& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return out;
}

Text lowerAZ(TextView text) {
  Text out(text);
  for (auto& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return out;
}

namespace {
// Gregorian rule: 1900 is not a leap year, 2000 is.
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysIn(int m, int y) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Indexes with m - 1, so m must be 1..12. valid() checks the month before calling this.
  return m == 2 && isLeap(y) ? 29 : d[m - 1];
}
}  // namespace

bool Date::valid() const {
  // The && chain short-circuits, so daysIn never sees an out-of-range month or year.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month, year);
}

Date sameDayIn(const Date& day, int month, int year) {
  // Clamps the day: day 31 in February 2023 gives 28/02/2023.
  return Date{std::min(day.day, daysIn(month, year)), month, year};
}

long long Date::serial() const {
  // Days from civil (proleptic Gregorian), shifted so 01/01/0001 is 0.
  long long y = year - (month <= 2 ? 1 : 0);
  // Floor division, so years before 0 still land in the right 400-year era of 146097 days.
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long mp = (month + 9) % 12;
  long long doy = (153 * mp + 2) / 5 + day - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;
}

Date Date::fromSerial(long long serial) {
  // Inverse of serial(). Serial 0 gives z 306, yoe 0, doy 306, mp 10, which is day 1, month 1,
  // year 1.
  long long z = serial + 306;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  // Takes out the leap days counted within the era (every 1460, 36524 and 146096 days) before
  // dividing by 365.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Date{d, m, static_cast<int>(y + (m <= 2 ? 1 : 0))};
}

Text formatDate(const Date& d) {
  char buf[16];
  // Zero-padded fields: day 5, month 3, year 2024 gives "05/03/2024".
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day % 100, d.month % 100, d.year % 10000);
  return fromUtf8(buf);
}

namespace {
// d or dd, m or mm, yyyy, separated by "/": the same reading for texts and for stored
// Windows-1252 bytes, whose digits and "/" are the same characters.
template <typename Char>
std::optional<Date> readDate(std::basic_string_view<Char> text) {
  // The form every stored date has, dd/mm/yyyy, read at once (scans read thousands).
  if (text.size() == 10 && text[2] == Char('/') && text[5] == Char('/')) {
    auto digit = [&](std::size_t i) {
      // Through unsigned, a character below '0' wraps to a large value, so the single test x <= 9
      // rejects both sides.
      return static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(text[i])) - unsigned{'0'};
    };
    const unsigned d[8] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8), digit(9)};
    if (std::all_of(std::begin(d), std::end(d), [](unsigned x) { return x <= 9; })) {
      const Date date{static_cast<int>(d[0] * 10 + d[1]), static_cast<int>(d[2] * 10 + d[3]),
                      static_cast<int>(((d[4] * 10 + d[5]) * 10 + d[6]) * 10 + d[7])};
      // A well-shaped but impossible date such as 31/02/2024 returns nothing here, without trying
      // the general reading.
      if (!date.valid()) return std::nullopt;
      return date;
    }
  }
  // The general reading, e.g. "5/3/2024" gives parts 5, 3, 2024. Any blank or other character
  // fails.
  int parts[3] = {0, 0, 0};
  int digits[3] = {0, 0, 0};
  int part = 0;
  for (Char c : text) {
    if (c == Char('/')) {
      if (++part > 2) return std::nullopt;
    } else if (c >= Char('0') && c <= Char('9')) {
      // Limits each part to 4 digits, so the sums stay small. The exact digit counts are checked
      // below.
      if (++digits[part] > 4) return std::nullopt;
      parts[part] = parts[part] * 10 + (c - Char('0'));
    } else {
      return std::nullopt;
    }
  }
  // Day and month need 1 or 2 digits and the year exactly 4, so "5/3/24" fails.
  if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
    return std::nullopt;
  Date d{parts[0], parts[1], parts[2]};
  if (!d.valid()) return std::nullopt;
  return d;
}
}  // namespace

std::optional<Date> parseDate(TextView text) { return readDate(text); }
std::optional<Date> parseDate(std::string_view ansiText) { return readDate(ansiText); }

bool IsValidDateText(TextView text) { return parseDate(text).has_value(); }

Text formatGeneral(double value) {
  // Zero, -0.0 included, and infinities or NaN all print as "0".
  if (value == 0.0 || !std::isfinite(value)) return Text(u"0");
  // Fifteen significant digits, rounded once; then fixed or exponent form.
  char buf[64];
  // One digit before the point and 14 after: 15 significant digits, rounded once by printf. 1234.5
  // gives "1.23450000000000E+03".
  std::snprintf(buf, sizeof buf, "%.14E", value);
  std::string s(buf);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const auto epos = s.find('E');
  const int exponent = std::atoi(s.c_str() + epos + 1);  // of the first digit
  // Drops the point, so for that value digits is "123450000000000" and the exponent is 3.
  std::string digits = s.substr(0, 1) + s.substr(2, epos - 2);
  // Strips trailing zeros ("12345"). A nonzero value's leading digit keeps the string from
  // emptying.
  digits.erase(digits.find_last_not_of('0') + 1);  // the first digit is never 0
  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -5) {
    // "1,5E20", "1E-6": no plus sign, no leading zeros in the exponent.
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "," + digits.substr(1);
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // 0.00123 has exponent -3, giving "0," + "00" + "123".
    out += "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // Exponent 3 means 4 whole digits: "12345" gives "1234,5", and "12" gives "1200".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits + std::string(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole) + "," + digits.substr(whole);
    }
  }
  return fromUtf8(out);
}

namespace {

// A character's code, a byte read as unsigned.
template <typename Char>
std::uint32_t code(Char c) {
  // Bytes go through unsigned char, so Windows-1252 letters at 0x80 and above are never taken for
  // blanks.
  if constexpr (sizeof(Char) == 1) return static_cast<unsigned char>(c);
  else return static_cast<std::uint32_t>(c);
}

// The same reading for texts and for stored Windows-1252 bytes: every character a
// number holds is ASCII, and the characters a trim removes (up to U+0020) are the same
// bytes.
template <typename Char>
std::optional<double> readDecimal(std::basic_string_view<Char> text) {
  std::size_t b = 0, e = text.size();
  while (b < e && code(text[b]) <= 0x20) ++b;
  while (e > b && code(text[e - 1]) <= 0x20) --e;
  const std::basic_string_view<Char> t = text.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  // At most one character out per character in: the stack holds the texts of the fields.
  char stack[320];
  std::string heap;
  char* s = stack;
  if (t.size() + 1 > sizeof stack) {
    heap.resize(t.size() + 1);
    s = heap.data();
  }
  std::size_t n = 0;
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return t[k] >= Char('0') && t[k] <= Char('9'); };
  // The text is copied into C form for from_chars: the comma becomes '.', so "1.5" stops at the
  // dot and is then rejected as leftover text.
  if (t[i] == Char('+') || t[i] == Char('-')) s[n++] = static_cast<char>(t[i++]);
  bool anyDigit = false;
  while (i < t.size() && digit(i)) { s[n++] = static_cast<char>(t[i++]); anyDigit = true; }
  if (i < t.size() && t[i] == Char(',')) {
    s[n++] = '.';
    ++i;
    while (i < t.size() && digit(i)) { s[n++] = static_cast<char>(t[i++]); anyDigit = true; }
  }
  // A digit is needed on either side of the comma: ",5" gives 0.5 and "5," gives 5, while "," and
  // "-" give nothing.
  if (!anyDigit) return std::nullopt;
  if (i < t.size() && (t[i] == Char('e') || t[i] == Char('E'))) {
    s[n++] = 'e';
    ++i;
    if (i < t.size() && (t[i] == Char('+') || t[i] == Char('-'))) s[n++] = static_cast<char>(t[i++]);
    bool expDigit = false;
    while (i < t.size() && digit(i)) { s[n++] = static_cast<char>(t[i++]); expDigit = true; }
    // An exponent mark needs digits, so "1e" gives nothing.
    if (!expDigit) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // from_chars does not take a leading '+', so it is skipped.
  const char* first = s + (s[0] == '+' ? 1 : 0);
  double v = 0;
  auto [ptr, ec] = std::from_chars(first, s + n, v);
  // Out-of-range values such as "1e400" give nothing instead of infinity.
  if (ec != std::errc() || ptr != s + n || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> parseDecimal(TextView text) { return readDecimal(text); }
std::optional<double> parseDecimal(std::string_view ansiText) { return readDecimal(ansiText); }

Text normaliseAmount(TextView text) {
  auto v = parseDecimal(text);
  if (!v) return Text(u"0,00");
  // RoundToDecimals adds 0.5 and truncates toward zero, which for a negative value
  // would give "-6,9999" for -7: a negative amount is the mirror image of its absolute
  // value instead, and one that rounds to nothing is no negative amount.
  const double rounded = RoundToDecimals(std::fabs(*v), 4);
  // "-12,5" rounds to 12.5 and prints "12,5". The comma is second to last, so "0" is added, then
  // the sign: "-12,50".
  Text s = formatGeneral(rounded);
  auto comma = s.find(u',');
  // A whole number gets ",00" ("7" gives "7,00"). Three or four decimals stay as they are.
  if (comma == Text::npos) s += u",00";
  else if (comma == s.size() - 2) s += u"0";
  // "-0,00001" rounds to 0, so it gives "0,00" with no sign.
  if (*v < 0 && rounded != 0) s.insert(0, 1, u'-');
  return s;
}

std::string toUtf8(TextView text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Joins a surrogate pair, e.g. D83D DE00 becomes U+1F600. A lone surrogate is written as a
    // three-byte sequence of its own value.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (c < 0x80) out.push_back(static_cast<char>(c));
    else if (c < 0x800) { out.push_back(static_cast<char>(0xC0 | (c >> 6))); out.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
    else if (c < 0x10000) { out.push_back(static_cast<char>(0xE0 | (c >> 12))); out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F))); out.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
    else { out.push_back(static_cast<char>(0xF0 | (c >> 18))); out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F))); out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F))); out.push_back(static_cast<char>(0x80 | (c & 0x3F))); }
  }
  return out;
}

Text fromUtf8(std::string_view s) {
  Text out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp; int len;
    // The lead byte gives the length. A stray byte becomes U+FFFD and one byte is skipped.
    // Continuation bytes are not checked; only their low 6 bits are taken.
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; len = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; len = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; len = 4; }
    else { out.push_back(0xFFFD); ++i; continue; }
    // A sequence cut short by the end gives one U+FFFD and ends the text.
    if (i + len > s.size()) { out.push_back(0xFFFD); break; }
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    // Code points above U+FFFF are split back into a surrogate pair.
    if (cp >= 0x10000) { cp -= 0x10000; out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10))); out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF))); }
    else out.push_back(static_cast<char16_t>(cp));
  }
  return out;
}

// ---- Months, composed dates, kilometres ---------------------------------------------

Text monthName(int month) {
  if (month < 1 || month > 12) return Text();
  const std::string_view name = kMonthNames[static_cast<std::size_t>(month - 1)];
  return Text(name.begin(), name.end());  // ASCII
}

std::optional<int> monthNumber(TextView name) {
  // Both sides are trimmed and lowered, so " MARZO " matches "marzo", month 3.
  const Text wanted = lowerAZ(trim(name));
  for (int m = 1; m <= 12; ++m) {
    if (lowerAZ(monthName(m)) == wanted) return m;
  }
  return std::nullopt;
}

Text composeDate(TextView day, TextView monthName, TextView year) {
  const auto month = monthNumber(monthName);
  // An unknown month gives an empty text, which parseDate then rejects.
  if (!month) return Text();
  Text out = trim(day);
  out += u'/';
  // Always two month digits: " 5", "Marzo", "2024" gives "5/03/2024".
  out += static_cast<char16_t>(u'0' + *month / 10);
  out += static_cast<char16_t>(u'0' + *month % 10);
  out += u'/';
  out += trim(year);
  return out;
}

Text normaliseKm(TextView text) {
  const auto value = parseDecimal(text);  // "" and a non-number alike
  if (!value) return Text(u"0");
  // Rounded on the magnitude, so a negative reading rounds like its positive twin.
  const double whole = RoundToDecimals(std::fabs(*value), 0);
  return formatGeneral(*value < 0 ? -whole : whole);
}

}  // namespace core
