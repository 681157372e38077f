#include "core/search_filter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <new>
#include <span>

#include "core/ansi.h"
#include "core/archive.h"
#include "core/part_threads.h"

namespace core {

namespace {

inline char foldLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline char16_t foldUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

TextView trimmedView(TextView text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return text.substr(b, e - b);
}

bool isBlankOnly(TextView text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' '; });
}

// The stored value of a field, trimmed as the converted text would be.
std::string_view trimmedBytes(const RecordBuffer& record, std::size_t field) {
  return trimBytes(record.rawValue(field));
}

// Every Windows-1252 byte's character, for the conversions of a scan.
const std::array<char16_t, 256>& ansiChars() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (std::size_t b = 0; b < t.size(); ++b) t[b] = ansiToUnicode(static_cast<std::uint8_t>(b));
    return t;
  }();
  return table;
}

void appendTrimmed(Text& out, const RecordBuffer& record, std::size_t field) {
  const std::string_view v = trimmedBytes(record, field);
  const std::size_t at = out.size();
  out.resize(at + v.size());
  const std::array<char16_t, 256>& chars = ansiChars();
  char16_t* p = out.data() + at;
  for (char c : v) *p++ = chars[static_cast<std::uint8_t>(c)];
}

void appendPadded(Text& out, TextView text, int width) {
  const std::size_t n = static_cast<std::size_t>(width);
  out.append(text.substr(0, std::min(n, text.size())));
  if (text.size() < n) out.append(n - text.size(), u' ');
}

}  // namespace

// ---- Filters ---------------------------------------------------------------------

int countFilters(const std::vector<Text>& filters) {
  return static_cast<int>(std::count_if(filters.begin(), filters.end(), [](const Text& f) { return !isBlankOnly(f); }));
}

bool filterMatches(TextView filter, TextView field) {
  if (isBlankOnly(filter)) return false;
  return lowerAZ(field).find(lowerAZ(filter)) != Text::npos;
}

RecordFilter::RecordFilter(std::vector<Term> terms) {
  for (const Term& t : terms) {
    if (isBlankOnly(t.text)) continue;
    ++count_;
    // A character Windows-1252 lacks can never be in a stored field: such a filter
    // counts but matches nothing.
    std::string bytes;
    bool possible = true;
    for (char16_t ch : t.text) {
      std::uint8_t b;
      if (!unicodeToAnsi(ch, b)) {
        possible = false;
        break;
      }
      bytes.push_back(foldLower(static_cast<char>(b)));
    }
    if (possible) needles_.push_back({t.field, std::move(bytes)});
  }
}

int RecordFilter::matches(const RecordBuffer& record) const {
  int n = 0;
  char folded[256];
  for (const Needle& needle : needles_) {
    std::string_view v = trimmedBytes(record, needle.field);
    if (v.size() < needle.bytes.size()) continue;
    for (std::size_t i = 0; i < v.size(); ++i) folded[i] = foldLower(v[i]);
    if (std::string_view(folded, v.size()).find(needle.bytes) != std::string_view::npos) ++n;
  }
  return n;
}

std::vector<std::size_t> RecordFilter::fields() const {
  std::vector<std::size_t> out;
  for (const Needle& n : needles_) out.push_back(n.field);
  return out;
}

// ---- List lines ------------------------------------------------------------------

namespace line {
LinePiece literal(Text text) {
  LinePiece p;
  p.literal = std::move(text);
  return p;
}
LinePiece column(std::initializer_list<std::size_t> fields, int width) {
  LinePiece p;
  p.fields = fields;
  p.width = width;
  return p;
}
LinePiece rest(std::initializer_list<std::size_t> fields) { return column(fields, 0); }
LinePiece computed(std::function<Text(const RecordBuffer&)> compute, int width) {
  LinePiece p;
  p.compute = std::move(compute);
  p.width = width;
  return p;
}
}  // namespace line

Text padColumn(TextView text, int width) {
  Text out;
  appendPadded(out, text, width);
  return out;
}

Text joinFields(const RecordBuffer& record, const std::vector<std::size_t>& fields) {
  Text out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out.push_back(u' ');
    appendTrimmed(out, record, fields[i]);
  }
  return out;
}

LineFormat::LineFormat(std::vector<LinePiece> pieces) : pieces_(std::move(pieces)) {
  literalBytes_.resize(pieces_.size());
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const LinePiece& p = pieces_[i];
    if (p.width < 0) {
      for (char16_t ch : p.literal) {
        std::uint8_t b;
        if (!unicodeToAnsi(ch, b)) bytesOnly_ = false;
        literalBytes_[i].push_back(static_cast<char>(b));
      }
      maxBytes_ += p.literal.size();
      if (!bytesOnly_) foldable_ = false;
    } else if (p.compute) {
      bytesOnly_ = false;
      foldable_ = false;
    } else {
      if (p.width == 0 && i + 1 != pieces_.size()) foldable_ = false;
      maxBytes_ += p.fields.size() * 256 + static_cast<std::size_t>(p.width);  // a field holds at most 255
    }
  }
}

namespace {
// Whether `n` bytes from `p` hold one below the blank (a control character): eight at
// a time, for the few bytes of a column (a library search's start costs more than the
// column).
bool holdsControl(const char* p, std::size_t n) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020u, kHighs = 0x8080808080808080u;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t v;
    std::memcpy(&v, p + i, 8);
    if ((v - kBlanks) & ~v & kHighs) return true;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) < 0x20) return true;
  return false;
}

// What follows kFoldEscape in a folded column: the byte 0x1E, the byte 0x1F, a blank
// of a run that a control character follows. In this order, as their places are.
constexpr char kEscaped1E = '\x01', kEscaped1F = '\x02', kBlankBeforeControl = '\x03';

// The escape that stands for the byte `c` of a folded column after kFoldEscape, or 0
// when the byte stands as it is. The column is read from its end back: `beforeControl`
// says whether the first byte after the blanks met so far is a control character, and
// is updated for the byte before `c`.
char escapeOf(unsigned char c, bool& beforeControl) {
  if (c == ' ') return beforeControl ? kBlankBeforeControl : 0;
  beforeControl = c < 0x20;
  return c == 0x1E ? kEscaped1E : c == 0x1F ? kEscaped1F : 0;
}

// Writes the bytes of a folded column from `start` to `end` as writeFolded says
// (0x1E, 0x1F and the blanks of a run that a control character follows as two bytes
// each), in place, from its end back (there is room for twice its bytes); returns its
// new end.
char* escapeColumn(char* start, char* end) {
  std::size_t extra = 0;
  bool beforeControl = false;
  for (const char* p = end; p > start;) extra += escapeOf(static_cast<unsigned char>(*--p), beforeControl) != 0;
  char* out = end + extra;
  char* const newEnd = out;
  beforeControl = false;
  for (const char* p = end; out > p;) {
    const char c = *--p;
    const char escape = escapeOf(static_cast<unsigned char>(c), beforeControl);
    *--out = escape ? escape : c;
    if (escape) *--out = kFoldEscape;
  }
  return newEnd;
}

// The stored, trimmed bytes of `fields` joined by one blank, written at `out`.
char* writeJoined(char* out, const RecordBuffer& record, const std::vector<std::size_t>& fields) {
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (f) *out++ = ' ';
    const std::string_view v = trimmedBytes(record, fields[f]);
    if (!v.empty()) std::memcpy(out, v.data(), v.size());
    out += v.size();
  }
  return out;
}
}  // namespace

char* LineFormat::writeBytes(char* out, const RecordBuffer& record) const {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const LinePiece& p = pieces_[i];
    if (p.width < 0) {
      const std::string& literal = literalBytes_[i];
      if (!literal.empty()) std::memcpy(out, literal.data(), literal.size());
      out += literal.size();
      continue;
    }
    char* const start = out;
    out = writeJoined(out, record, p.fields);
    if (p.width > 0) {
      char* const end = start + p.width;
      if (out < end) std::memset(out, ' ', static_cast<std::size_t>(end - out));
      out = end;
    }
  }
  return out;
}

char* LineFormat::writeFolded(char* out, const RecordBuffer& record) const {
  // Room: a column of a width ends at most twice its width (or its fields' bytes) and
  // kFold long, never more than its share of maxBytes_ (256 bytes a field, and its
  // width), where its fields' bytes are written first.
  for (const LinePiece& p : pieces_) {
    if (p.width < 0) continue;
    char* const start = out;
    out = writeJoined(out, record, p.fields);
    if (p.width == 0) break;  // the last column, as it is
    // Cut to the width, and without the blanks the padding adds anyway.
    if (out - start > p.width) out = start + p.width;
    while (out > start && out[-1] == ' ') --out;
    if (holdsControl(start, static_cast<std::size_t>(out - start))) out = escapeColumn(start, out);
    *out++ = kFold;
  }
  return out;
}

void LineFormat::unfold(std::string_view folded, std::string& out) const {
  out.clear();
  std::size_t at = 0;
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const LinePiece& p = pieces_[i];
    if (p.width < 0) {
      out += literalBytes_[i];
      continue;
    }
    if (p.width == 0) {
      out.append(folded.substr(std::min(at, folded.size())));
      break;
    }
    const std::size_t end = std::min(folded.size(), folded.find(kFold, at));
    const std::string_view column = folded.substr(at, end - at);
    const std::size_t from = out.size();
    if (column.find(kFoldEscape) == std::string_view::npos) {
      out.append(column);
    } else {
      for (std::size_t k = 0; k < column.size(); ++k) {
        char c = column[k];
        if (c == kFoldEscape && k + 1 < column.size()) {
          const char e = column[++k];
          c = e == kEscaped1E ? '\x1E' : e == kEscaped1F ? '\x1F' : ' ';
        }
        out.push_back(c);
      }
    }
    const std::size_t length = out.size() - from;
    if (length < static_cast<std::size_t>(p.width)) out.append(p.width - length, ' ');
    at = std::min(end + 1, folded.size());
  }
}

void LineFormat::appendTo(Text& out, const RecordBuffer& record) const {
  for (const LinePiece& p : pieces_) {
    if (p.width < 0) {
      out.append(p.literal);
      continue;
    }
    if (p.compute) {
      Text t = p.compute(record);
      if (p.width == 0) out.append(t);
      else appendPadded(out, t, p.width);
      continue;
    }
    const std::size_t start = out.size();
    for (std::size_t i = 0; i < p.fields.size(); ++i) {
      if (i) out.push_back(u' ');
      appendTrimmed(out, record, p.fields[i]);
    }
    if (p.width > 0) {
      const std::size_t n = static_cast<std::size_t>(p.width);
      const std::size_t len = out.size() - start;
      if (len > n) out.resize(start + n);
      else out.append(n - len, u' ');
    }
  }
}

bool LineFormat::readsOnly(std::vector<std::size_t>& fields) const {
  for (const LinePiece& p : pieces_) {
    if (p.compute) return false;
    fields.insert(fields.end(), p.fields.begin(), p.fields.end());
  }
  return true;
}

Text LineFormat::build(const RecordBuffer& record) const {
  Text out;
  out.reserve(160);
  appendTo(out, record);
  return out;
}

// ---- The lines' store -----------------------------------------------------------------
//
// A line in the store: two bytes (low first), then the line. Below kFolded they are
// the length of a line kept whole, from kFolded to kLongFolded that of a folded line
// (plus kFolded); kLongFolded and kLongLine are followed by the length in four bytes;
// kTextLine by the index of the line kept as text (in the store's `texts`).

namespace {
constexpr std::uint16_t kFolded = 0x8000, kLongFolded = 0xFFFD, kLongLine = 0xFFFE, kTextLine = 0xFFFF;
constexpr std::size_t kShortest = 0x7FFC;  // the longest line with two length bytes
constexpr std::size_t kLineHead = 2, kLongHead = 6;
}  // namespace

class LineStore {
 public:
  // Blocks of one large page each (a longer line gets a block of its own size), cut
  // into pieces the lists fill; a position in the store fits in 32 bits.
  static constexpr std::size_t kBlock = kLargePage, kPiece = std::size_t{64} << 10;

  struct Piece {
    char* start;
    std::size_t size;
    std::uint32_t at;  // where it lies in the store
  };

  // A piece of at least `bytes` bytes for one list to fill.
  //
  // A new block is given its pages by the system once, by the list that takes it (the
  // parts of a scan would take pieces of it side by side, and each would have its large
  // page cleared), and while the block in use still has room for the others: the list
  // that takes a piece from its second half readies the next block, so that its pages'
  // cost is met beside the others' work rather than while they all wait for it.
  Piece piece(std::size_t bytes) {
    const std::size_t size = std::max(bytes, kPiece);
    std::unique_lock<std::mutex> lock(mutex_);
    if (size > kBlock) {
      // A long line fills blocks of its own; the next piece starts afresh.
      const std::size_t covered = (size + kBlock - 1) / kBlock;
      const std::size_t first = blocks_.size();
      if ((first + covered) * kBlock > (std::size_t{1} << 32)) throw std::length_error("result list full");
      LargeArray<char> block = allocateLarge<char>(covered * kBlock);
      populateLarge(block.get(), covered * kBlock);
      blocks_.push_back(std::move(block));
      for (std::size_t i = 1; i < covered; ++i) blocks_.push_back(nullptr);
      used_ = kBlock;
      return {blocks_[first].get(), covered * kBlock, static_cast<std::uint32_t>(first * kBlock)};
    }
    while (blocks_.empty() || !blocks_.back() || used_ + size > kBlock) {
      if (next_) {
        if ((blocks_.size() + 1) * kBlock > (std::size_t{1} << 32)) throw std::length_error("result list full");
        blocks_.push_back(std::move(next_));
        used_ = 0;
      } else if (readying_) {
        readied_.wait(lock, [&] { return !readying_; });
      } else {
        readyNext(lock);
      }
    }
    const Piece out{blocks_.back().get() + used_, size, static_cast<std::uint32_t>((blocks_.size() - 1) * kBlock + used_)};
    used_ += size;
    if (used_ > kBlock / 2 && !next_ && !readying_) {
      try {
        readyNext(lock);
      } catch (const std::bad_alloc&) {
        // Made when it is needed instead (and its failure said there).
      }
    }
    return out;
  }

  const char* at(std::uint32_t position) const { return blocks_[position / kBlock].get() + position % kBlock; }

  // A line kept as text; returns its index.
  std::uint32_t keepText(TextView line) {
    std::lock_guard<std::mutex> lock(mutex_);
    texts_.emplace_back(line);
    return static_cast<std::uint32_t>(texts_.size() - 1);
  }
  const Text& text(std::uint32_t index) const { return texts_[index]; }
  bool hasTexts() const { return !texts_.empty(); }

  // Room for `bytes` bytes (aligned to `align`) in what the last block has left, for a
  // short while (nothing is added meanwhile); null when it has not that much left.
  void* spare(std::size_t bytes, std::size_t align) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (blocks_.empty() || !blocks_.back()) return nullptr;
    const std::size_t from = (used_ + align - 1) / align * align;
    if (from + bytes <= kBlock) return blocks_.back().get() + from;
    // The block readied for lines that did not come.
    return next_ && bytes <= kBlock ? next_.get() : nullptr;
  }

  // The copy of `format` this store folds lines of; null when it folds another's.
  const LineFormat* folding(const LineFormat& format) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!format_) {
      format_ = std::make_unique<LineFormat>(format);
      source_ = &format;
    }
    return source_ == &format ? format_.get() : nullptr;
  }
  const LineFormat& format() const { return *format_; }

 private:
  // Makes the next block and has its pages given, without holding the lock meanwhile.
  void readyNext(std::unique_lock<std::mutex>& lock) {
    readying_ = true;
    lock.unlock();
    LargeArray<char> block;
    try {
      block = allocateLarge<char>(kBlock);
      populateLarge(block.get(), kBlock);
    } catch (...) {
      lock.lock();
      readying_ = false;
      readied_.notify_all();
      throw;
    }
    lock.lock();
    next_ = std::move(block);
    readying_ = false;
    readied_.notify_all();
  }

  std::mutex mutex_;
  std::vector<LargeArray<char>> blocks_;
  std::size_t used_ = 0;  // bytes handed out of the last block
  LargeArray<char> next_;  // the block to take when the last one is full, readied
  bool readying_ = false;  // a list is readying the next block
  std::condition_variable readied_;
  std::vector<Text> texts_;
  std::unique_ptr<LineFormat> format_;  // what folded lines unfold by
  const LineFormat* source_ = nullptr;
};

namespace {

// A line as the store keeps it: its bytes (folded or whole), or its text.
struct StoredLine {
  const char* bytes = nullptr;
  std::size_t size = 0;
  const Text* text = nullptr;
  bool folded = false;
};

StoredLine readLine(const LineStore& store, std::uint32_t position) {
  const auto* p = reinterpret_cast<const unsigned char*>(store.at(position));
  const auto head = static_cast<std::uint16_t>(p[0] | p[1] << 8);
  const auto* body = reinterpret_cast<const char*>(p + kLineHead);
  if (head < kFolded) return {body, head, nullptr, false};
  if (head < kLongFolded) return {body, static_cast<std::size_t>(head - kFolded), nullptr, true};
  std::uint32_t value;
  std::memcpy(&value, p + kLineHead, 4);
  if (head != kTextLine) return {reinterpret_cast<const char*>(p + kLongHead), value, nullptr, head == kLongFolded};
  const Text& t = store.text(value);
  return {nullptr, t.size(), &t, false};
}

Text textOf(std::string_view bytes) {
  Text out(bytes.size(), u'\0');
  const std::array<char16_t, 256>& chars = ansiChars();
  for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = chars[static_cast<std::uint8_t>(bytes[i])];
  return out;
}

}  // namespace

// ---- LineList -----------------------------------------------------------------------

LineList::LineList() : store_(std::make_shared<LineStore>()) {}
LineList::~LineList() = default;
LineList::LineList(LineList&&) noexcept = default;
LineList& LineList::operator=(LineList&&) noexcept = default;

LineList::LineList(const LineList& other) : LineList() {
  reserve(other.size(), 0);
  addCopiesOf(other);
}

void LineList::addCopiesOf(const LineList& other) {
  for (std::size_t i = 0; i < other.size(); ++i) {
    std::string_view b;
    if (other.bytes(i, b)) {
      char* p = room(b.size());
      if (!b.empty()) std::memcpy(p, b.data(), b.size());
      placed(p + b.size());
    } else {
      addWide(other[i]);
    }
  }
}

LineList& LineList::operator=(const LineList& other) {
  if (this != &other) *this = LineList(other);
  return *this;
}

std::vector<LineList> LineList::forParts(std::size_t parts) {
  std::vector<LineList> lists(parts);
  for (std::size_t p = 1; p < parts; ++p) lists[p].store_ = lists[0].store_;
  return lists;
}

std::uint32_t LineList::at(std::size_t i) const {
  std::size_t s = 0;
  if (at_.size() > 1) s = static_cast<std::size_t>(std::upper_bound(ends_.begin(), ends_.end(), i) - ends_.begin());
  return at_[s][i - (s ? ends_[s - 1] : 0)];
}

Text LineList::operator[](std::size_t i) const {
  const StoredLine line = readLine(*store_, at(i));
  if (line.text) return *line.text;
  std::string_view b;
  bytes(i, b);
  return textOf(b);
}

bool LineList::bytes(std::size_t i, std::string_view& out) const {
  const StoredLine line = readLine(*store_, at(i));
  if (line.text) return false;
  out = std::string_view(line.bytes, line.size);
  if (line.folded) {
    store_->format().unfold(out, unfolded_);
    out = unfolded_;
  }
  return true;
}

char* LineList::room(std::size_t bytes) {
  lineHead_ = bytes > kShortest ? kLongHead : kLineHead;
  const std::size_t need = bytes + lineHead_;
  if (static_cast<std::size_t>(roomEnd_ - room_) < need) {
    const LineStore::Piece piece = store_->piece(need);
    room_ = piece.start;
    roomEnd_ = piece.start + piece.size;
    roomAt_ = piece.at;
  }
  if (at_.empty()) {
    at_.emplace_back();
    ends_.push_back(0);
  }
  at_.back().push_back(roomAt_);
  ++count_;
  ++ends_.back();
  lineStart_ = room_;
  return room_ + lineHead_;
}

void LineList::placed(char* end) {
  const auto size = static_cast<std::size_t>(end - (lineStart_ + lineHead_));
  auto* head = reinterpret_cast<unsigned char*>(lineStart_);
  if (lineHead_ == kLineHead) {
    const std::size_t h = folding_ ? size + kFolded : size;
    head[0] = static_cast<unsigned char>(h & 0xFF);
    head[1] = static_cast<unsigned char>(h >> 8);
  } else {
    const std::uint16_t h = folding_ ? kLongFolded : kLongLine;
    head[0] = h & 0xFF;
    head[1] = h >> 8;
    const auto length = static_cast<std::uint32_t>(size);
    std::memcpy(head + kLineHead, &length, 4);
  }
  roomAt_ += static_cast<std::uint32_t>(end - room_);
  room_ = end;
  (folding_ ? hasFolded_ : hasWhole_) = true;
  folding_ = false;
}

void LineList::addWide(TextView line) {
  char* p = room(4);
  auto* head = reinterpret_cast<unsigned char*>(lineStart_);
  head[0] = kTextLine & 0xFF;
  head[1] = kTextLine >> 8;
  const std::uint32_t index = store_->keepText(line);
  std::memcpy(p, &index, 4);
  roomAt_ += static_cast<std::uint32_t>(p + 4 - room_);
  room_ = p + 4;
}

void LineList::add(TextView line) {
  bytes_.clear();
  for (char16_t ch : line) {
    std::uint8_t b;
    if (!unicodeToAnsi(ch, b)) {
      addWide(line);
      return;
    }
    bytes_.push_back(static_cast<char>(b));
  }
  char* p = room(bytes_.size());
  if (!bytes_.empty()) std::memcpy(p, bytes_.data(), bytes_.size());
  placed(p + bytes_.size());
}

void LineList::add(const LineFormat& format, const RecordBuffer& record) {
  if (!format.bytesOnly_) {
    // Built aside first: a computed column may hold any character.
    line_.clear();
    format.appendTo(line_, record);
    add(line_);
    return;
  }
  if (format.foldable_ && &format != foldsLinesOf_) {
    foldsLinesOf_ = &format;
    folds_ = store_->folding(format);
  }
  // Written in place: the room holds the longest line the format can make.
  char* p = room(format.maxBytes_);
  if (folds_ && &format == foldsLinesOf_) {
    folding_ = true;
    placed(format.writeFolded(p, record));
    return;
  }
  placed(format.writeBytes(p, record));
}

void LineList::reserve(std::size_t lines, std::size_t) {
  if (at_.empty()) {
    at_.emplace_back();
    ends_.push_back(0);
  }
  at_.back().reserve(at_.back().size() + lines);
}

void LineList::append(LineList&& other) {
  if (other.empty()) return;
  if (empty() && at_.size() <= 1) {
    *this = std::move(other);
    other.clear();
    return;
  }
  if (other.store_ == store_) {
    // Lines added later go after these: this list's current piece stays its own.
    hasFolded_ = hasFolded_ || other.hasFolded_;
    hasWhole_ = hasWhole_ || other.hasWhole_;
    for (auto& a : other.at_) {
      if (a.empty()) continue;
      count_ += a.size();
      at_.push_back(std::move(a));
      ends_.push_back(count_);
    }
  } else {
    addCopiesOf(other);
  }
  other.clear();
}

void LineList::clear() {
  store_ = std::make_shared<LineStore>();
  std::vector<LargeVector<std::uint32_t>>().swap(at_);
  std::vector<std::size_t>().swap(ends_);
  count_ = 0;
  room_ = roomEnd_ = lineStart_ = nullptr;
  roomAt_ = 0;
  foldsLinesOf_ = folds_ = nullptr;
  hasFolded_ = hasWhole_ = false;
}

std::vector<Text> LineList::toVector() const {
  std::vector<Text> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.push_back((*this)[i]);
  return out;
}

// ---- Scan ------------------------------------------------------------------------

namespace {
// The parts' lines joined in file order, those of parts [0, upTo).
LineList joinParts(std::vector<LineList>& partLines, std::size_t upTo) {
  // The parts keep their lines in one store: joined, nothing is copied.
  LineList lines = std::move(partLines[0]);
  for (std::size_t p = 1; p < upTo; ++p) lines.append(std::move(partLines[p]));
  return lines;
}
}  // namespace

void scanLines(Archive& archive, const RecordLayout& layout, const LineFormat& format,
               const std::function<Verdict(const RecordBuffer&)>& choose, LineList& lines) {
  if (layout.size() != archive.recordSize()) throw ArchiveError("record size mismatch");
  const ScanCut cut = cutScan(archive.count());
  const std::vector<ScanPart>& parts = cut.parts;
  std::vector<LineList> partLines = LineList::forParts(parts.size());
  // A part that meets Stop ends there; the parts after it count for nothing.
  std::vector<char> stopped(parts.size(), 0);
  const PartFailure failed = runScan(cut, [&](std::size_t p) {
    // Room for a line a record: the line starts are a few bytes each, and growing
    // them means copying them.
    partLines[p].reserve(parts[p].end - parts[p].first, 0);
    RecordBuffer r(layout);
    forEachRecordBytesIn(archive, parts[p], [&](const std::uint8_t* bytes, std::size_t) {
      r.lookAt(bytes);
      const Verdict v = choose(r);
      if (v == Verdict::Take) partLines[p].add(format, r);
      if (v == Verdict::Stop) stopped[p] = 1;
      return v != Verdict::Stop;
    });
  });
  // Lines up to the first stop or failure, in file order; a failure after a stop is
  // in a part that counts for nothing.
  std::size_t upTo = parts.size();
  for (std::size_t p = 0; p < parts.size(); ++p)
    if (stopped[p] || p == failed.part) {
      upTo = p + 1;
      break;
    }
  LineList joined = joinParts(partLines, upTo);
  if (lines.empty()) lines = std::move(joined);
  else lines.append(std::move(joined));
  if (failed.failure && failed.part < upTo) std::rethrow_exception(failed.failure);
}

LineList searchLines(Archive& archive, const RecordLayout& layout, const LineFormat& format,
                     const RecordFilter& filter) {
  LineList lines;
  RecordBuffer record(layout);
  const std::size_t count = archive.count();
  // With no filter every record is listed: room for all of them at once (a guess of
  // the characters; longer lines only add a block).
  auto makeRoom = [&](LineList& list, std::size_t records) {
    if (filter.count() == 0) list.reserve(records, records * 160);
  };
  std::vector<std::size_t> fields = filter.fields();
  if (!format.readsOnly(fields)) {
    makeRoom(lines, count);
    forEachRecord(archive, record, [&](const RecordBuffer& r, std::size_t) {
      if (filter.qualifies(r)) lines.add(format, r);
      return true;
    });
    return lines;
  }
  if (record.size() != archive.recordSize()) throw ArchiveError("record size mismatch");

  // A line of the record's own fields only is built in parts side by side, reading
  // each record where the scan's block holds it.
  const ScanCut cut = cutScan(count);
  const std::vector<ScanPart>& parts = cut.parts;
  std::vector<LineList> partLines = LineList::forParts(parts.size());
  runScanWhole(cut, [&](std::size_t p) {
    LineList& out = partLines[p];
    makeRoom(out, parts[p].end - parts[p].first);
    RecordBuffer r(layout);
    forEachRecordBytesIn(archive, parts[p], [&](const std::uint8_t* bytes, std::size_t) {
      r.lookAt(bytes);
      if (filter.qualifies(r)) out.add(format, r);
      return true;
    });
  });
  return joinParts(partLines, partLines.size());
}

void findEqualLines(Archive& archive, const RecordLayout& layout, const LineFormat& format,
                    TextView chosen, const std::function<void(const RecordBuffer&, std::size_t)>& found) {
  const Text wanted = trim(chosen);
  RecordBuffer record(layout);
  Text built;
  forEachRecord(archive, record, [&](const RecordBuffer& r, std::size_t index) {
    built.clear();
    format.appendTo(built, r);
    if (trimmedView(built) == wanted) found(r, index + 1);
    return true;
  });
}

// ---- Order -----------------------------------------------------------------------

bool lessFolded(TextView a, TextView b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t x = foldUpper(a[i]), y = foldUpper(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

namespace {

// Each Windows-1252 byte's place in the order of the folded characters (a-z as A-Z),
// from 1: fewer than 256 places, so a byte each.
std::array<std::uint8_t, 256> placesOfBytes() {
  std::array<std::uint32_t, 256> order{};
  for (std::size_t b = 0; b < 256; ++b) order[b] = foldUpper(ansiToUnicode(static_cast<std::uint8_t>(b)));
  std::array<std::uint32_t, 256> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  const auto last = std::unique(sorted.begin(), sorted.end());
  std::array<std::uint8_t, 256> out{};
  for (std::size_t b = 0; b < 256; ++b)
    out[b] = static_cast<std::uint8_t>(std::lower_bound(sorted.begin(), last, order[b]) - sorted.begin() + 1);
  return out;
}

}  // namespace

const std::array<std::uint8_t, 256>& bytePlaces() {
  static const std::array<std::uint8_t, 256> places = placesOfBytes();
  return places;
}

// The order of a result list without copying its lines: a three-way string quicksort
// on the folded characters (Bentley and Sedgewick), several of them at a time read as
// one number and kept beside each line (16 bytes a line in all), so most comparisons
// touch no line at all. A list of bytes only (the usual one) keeps eight characters a
// number, by their places (bytePlaces); a list with lines kept as text, three, by their
// folded code units. A place is never 0, so a number whose last character is 0 belongs
// to a line that ended within it: numbers equal so are lines equal to their end, which
// are put in file order, and that makes the order stable. A long list is sorted by a
// few workers side by side (see sorted()).
class LineSorter {
 public:
  struct Entry {
    std::uint64_t key;    // the line's characters depth .. depth + chars - 1, 0 past its end
    std::uint32_t at;     // where the line lies in the store
    std::uint32_t index;  // its place in the list
  };

  // A list whose lines are all folded, or none (LineList::sort sorts others whole).
  explicit LineSorter(const LineList& list)
      : store_(*list.store_),
        places_(bytePlaces().data()),
        wide_(list.store_->hasTexts()),
        chars_(wide_ ? 3 : 8),
        bits_(wide_ ? 21 : 8),
        lastUnit_((std::uint64_t{1} << bits_) - 1) {
    const std::size_t n = list.size();
    const ScanCut cut = cutScan(n);
    // The entries live in what the store's last large page has left, when it holds
    // them: memory already touched, where any other would be touched for the first time.
    auto* spare = static_cast<Entry*>(list.store_->spare(n * sizeof(Entry), alignof(Entry)));
    if (!spare) {
      own_.reserveWholePages(n);  // one large page's fault costs less than its small pages'
      own_.resizeForOverwrite(n);
      // Its pages given before the parts fill it side by side: each large page by one
      // thread (a page first touched by several at once is cleared by each).
      const std::size_t pages = (n * sizeof(Entry) + kLargePage - 1) / kLargePage;
      if (cut.threads > 1) {
        each(pages, cut.threads, [&](std::size_t k) {
          const std::size_t from = k * kLargePage, to = std::min(n * sizeof(Entry), from + kLargePage);
          populateLarge(reinterpret_cast<char*>(own_.data()) + from, to - from);
        });
      }
      spare = own_.data();
    }
    entries_ = std::span<Entry>(spare, n);
    // A long list's entries are made in parts side by side, each part's from its
    // arrays of positions.
    if (cut.threads >= kDealtWith && n >= kDealtFrom) {
      dealEntries(list, cut);
      return;
    }
    const std::vector<ScanPart>& parts = cut.parts;
    runScanWhole(cut, [&](std::size_t p) {
      for (std::size_t i = parts[p].first; i < parts[p].end; ++i) {
        const std::uint32_t at = list.at(i);
        entries_[i] = {key(line(at), 0), at, static_cast<std::uint32_t>(i)};
      }
    });
    if (n > 1) firstRanges_.push_back({entries_.data(), n, 0});
  }

  // Sorts the entries; returns them, in the list's order.
  std::span<const Entry> sorted() {
    const std::size_t workers = scanThreads(entries_.size());
    if (workers == 1) {
      for (const Range& r : firstRanges_) sort(r, nullptr);
      return entries_;
    }
    // A long list is sorted by a few workers side by side: the ranges left to sort wait
    // in a pile, each worker takes one, splits it, and puts the smaller ranges it leaves
    // back on the pile while it goes on with the largest.
    Pile pile;
    pile.ranges = firstRanges_;
    each(workers, workers, [&](std::size_t) { work(pile); });
    return entries_;
  }

 private:
  // Ranges shorter than this are sorted where they are met, not piled.
  static constexpr std::size_t kPiledFrom = 4096;
  // Lists from this long, sorted by this many workers or more, are dealt out by their
  // first characters as their entries are made (see dealEntries): a pass more over the
  // lines, which pays for itself when enough workers start at once.
  static constexpr std::size_t kDealtFrom = 16384, kDealtWith = 4;

  struct Range {
    Entry* first;
    std::size_t size, depth;
    bool ofOneKey = false;  // every entry holds the same key at `depth`: goes past it first
  };
  struct Pile {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Range> ranges;
    std::size_t busy = 0;  // workers sorting a range
  };

  // A long list's entries made already dealt out by their first characters (their keys
  // at depth 0), so that its sort starts side by side at once: up to 255 keys sampled
  // from the list cut it into buckets, one for each of those keys and one for the keys
  // between two of them; each part counts its lines' buckets, then writes each entry at
  // its bucket's next place for that part. Every bucket then holds its entries in list
  // order, and is a range of the sort.
  void dealEntries(const LineList& list, const ScanCut& cut) {
    const std::vector<ScanPart>& parts = cut.parts;
    const std::size_t n = entries_.size();
    constexpr std::size_t kSample = 1024, kMostKeys = 255;
    std::vector<std::uint64_t> sample;
    for (std::size_t k = 0; k < kSample; ++k) sample.push_back(key(line(list.at(k * n / kSample)), 0));
    std::sort(sample.begin(), sample.end());
    const std::size_t distinct = static_cast<std::size_t>(std::unique(sample.begin(), sample.end()) - sample.begin());
    const std::size_t keys = std::min(distinct, kMostKeys);
    // Padded with the largest number, which no key is.
    std::array<std::uint64_t, kMostKeys + 1> splitter;
    splitter.fill(~std::uint64_t{0});
    for (std::size_t k = 0; k < keys; ++k) splitter[k] = sample[k * distinct / keys];
    const std::size_t buckets = 2 * keys + 1;
    auto bucketOf = [&](std::uint64_t k) {
      // How many splitters are at most k (a search without branches), and whether the
      // last of them is k: bucket 2i + 1 holds splitter i, bucket 2i those below it.
      std::size_t i = 0;
      for (std::size_t step = 128; step > 0; step /= 2) i += splitter[i + step - 1] <= k ? step : 0;
      return 2 * i - (i > 0 && splitter[i - 1] == k ? 1 : 0);
    };
    std::vector<std::size_t> place(parts.size() * buckets, 0);  // part p, bucket b at p * buckets + b
    runScanWhole(cut, [&](std::size_t p) {
      std::size_t* count = place.data() + p * buckets;
      for (std::size_t i = parts[p].first; i < parts[p].end; ++i) ++count[bucketOf(key(line(list.at(i)), 0))];
    });
    std::vector<std::size_t> bucketStart(buckets + 1, 0);
    for (std::size_t b = 0, at = 0; b < buckets; ++b) {
      bucketStart[b] = at;
      for (std::size_t p = 0; p < parts.size(); ++p) {
        const std::size_t count = place[p * buckets + b];
        place[p * buckets + b] = at;
        at += count;
      }
      bucketStart[b + 1] = at;
    }
    runScanWhole(cut, [&](std::size_t p) {
      std::size_t* next = place.data() + p * buckets;
      for (std::size_t i = parts[p].first; i < parts[p].end; ++i) {
        const std::uint32_t at = list.at(i);
        const std::uint64_t k = key(line(at), 0);
        entries_[next[bucketOf(k)]++] = {k, at, static_cast<std::uint32_t>(i)};
      }
    });
    for (std::size_t b = 0; b < buckets; ++b) {
      const std::size_t size = bucketStart[b + 1] - bucketStart[b];
      if (size > 1) firstRanges_.push_back({entries_.data() + bucketStart[b], size, 0, b % 2 == 1});
    }
    // The longest taken first.
    std::sort(firstRanges_.begin(), firstRanges_.end(), [](const Range& x, const Range& y) { return x.size < y.size; });
  }

  // Sorts a range of the pile (or of the first ranges).
  void sort(Range r, Pile* pile) const {
    if (r.ofOneKey && !goPast(r.first, r.size, r.depth, r.first->key)) return;
    sort(r.first, r.size, r.depth, pile);
  }

  // Takes ranges off the pile until every range is sorted.
  void work(Pile& pile) const {
    std::unique_lock<std::mutex> lock(pile.mutex);
    for (;;) {
      pile.changed.wait(lock, [&] { return !pile.ranges.empty() || pile.busy == 0; });
      if (pile.ranges.empty()) return;  // nothing left, and nobody can leave more
      const Range r = pile.ranges.back();
      pile.ranges.pop_back();
      ++pile.busy;
      lock.unlock();
      try {
        sort(r, &pile);
      } catch (...) {
        lock.lock();
        --pile.busy;
        pile.changed.notify_all();
        throw;
      }
      lock.lock();
      if (--pile.busy == 0 && pile.ranges.empty()) pile.changed.notify_all();
    }
  }

  struct Line {
    const unsigned char* bytes = nullptr;
    const char16_t* text = nullptr;
    std::size_t size = 0;
  };

  Line line(std::uint32_t at) const {
    const StoredLine s = readLine(store_, at);
    return {reinterpret_cast<const unsigned char*>(s.bytes), s.text ? s.text->data() : nullptr, s.size};
  }

  // The place of character j of a line, from 1.
  std::uint64_t unit(const Line& l, std::size_t j) const {
    if (!wide_) return places_[l.bytes[j]];
    if (l.text) return std::uint64_t{foldUpper(l.text[j])} + 1;
    return std::uint64_t{foldUpper(ansiToUnicode(l.bytes[j]))} + 1;
  }

  std::uint64_t key(const Line& l, std::size_t depth) const {
    if (!wide_) {
      // Eight places, the first in the highest byte, 0 past the line's end.
      std::uint64_t k = 0;
      const std::size_t n = l.size > depth ? std::min<std::size_t>(8, l.size - depth) : 0;
      const unsigned char* b = l.bytes + depth;
      for (std::size_t j = 0; j < n; ++j) k = (k << 8) | places_[b[j]];
      return n == 8 ? k : (n == 0 ? 0 : k << (8 * (8 - n)));
    }
    std::uint64_t k = 0;
    for (std::size_t j = depth; j < depth + chars_; ++j) k = (k << bits_) | (j < l.size ? unit(l, j) : 0u);
    return k;
  }

  // Whether a line whose key is `k` ended within it (the key's last character is none).
  bool endsIn(std::uint64_t k) const { return (k & lastUnit_) == 0; }

  // The first position from `from` on at which two lines' characters differ once
  // folded (their common length when they do not).
  std::size_t mismatch(const Line& x, const Line& y, std::size_t from) const {
    const std::size_t n = std::min(x.size, y.size);
    std::size_t i = from;
    if (x.bytes && y.bytes) {
      // Equal bytes are equal folded too: they go eight at a time.
      while (i < n) {
        while (i + 8 <= n && std::memcmp(x.bytes + i, y.bytes + i, 8) == 0) i += 8;
        for (const std::size_t stop = std::min(n, i + 8); i < stop; ++i)
          if (x.bytes[i] != y.bytes[i] && unit(x, i) != unit(y, i)) return i;
      }
      return n;
    }
    for (; i < n; ++i)
      if (unit(x, i) != unit(y, i)) return i;
    return n;
  }

  // Whether a goes before b, when both agree on their first `depth` characters: the
  // key, then the rest, then the shorter first, then list order.
  bool less(const Entry& a, const Entry& b, std::size_t depth) const {
    if (a.key != b.key) return a.key < b.key;
    if (endsIn(a.key)) return a.index < b.index;  // equal lines
    const Line x = line(a.at), y = line(b.at);
    const std::size_t n = std::min(x.size, y.size);
    if (n > depth + chars_) {
      const std::size_t i = mismatch(x, y, depth + chars_);
      if (i < n) return unit(x, i) < unit(y, i);
    }
    if (x.size != y.size) return x.size < y.size;
    return a.index < b.index;
  }

  // Runs work(p) for each of `parts` parts on at most `threads` threads.
  static void each(std::size_t parts, std::size_t threads, const std::function<void(std::size_t)>& work) {
    const PartFailure failed = runParts(parts, threads, work);
    if (failed.failure) std::rethrow_exception(failed.failure);
  }

  // The lines of a range lie anywhere in the store: asking early for the bytes a few
  // entries ahead keeps the reads from waiting on each other.
  void prefetch(const Entry* a, std::size_t n, std::size_t k) const {
    constexpr std::size_t kAhead = 12;
    if (k + kAhead < n) __builtin_prefetch(store_.at(a[k + kAhead].at));
  }

  static std::uint64_t median(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return std::max(std::min(a, b), std::min(std::max(a, b), c));
  }

  // Sorts the n entries from `a`, which agree on their first `depth` characters and
  // hold their keys at `depth`; long ranges it leaves go on `pile`, when there is one.
  void sort(Entry* a, std::size_t n, std::size_t depth, Pile* pile) const {
    while (n > 1) {
      if (n < 12) {
        for (std::size_t i = 1; i < n; ++i)
          for (std::size_t j = i; j > 0 && less(a[j], a[j - 1], depth); --j) std::swap(a[j], a[j - 1]);
        return;
      }
      std::uint64_t pivot = median(a[0].key, a[n / 2].key, a[n - 1].key);
      if (n > 1000) {
        const std::size_t s = n / 8;
        pivot = median(median(a[0].key, a[s].key, a[2 * s].key), median(a[3 * s].key, pivot, a[5 * s].key),
                       median(a[6 * s].key, a[7 * s].key, a[n - 1 - s].key));
      }
      std::size_t lt = 0, i = 0, gt = n;
      while (i < gt) {
        if (a[i].key < pivot) std::swap(a[lt++], a[i++]);
        else if (a[i].key > pivot) std::swap(a[i], a[--gt]);
        else ++i;
      }

      // The entries equal on these characters: lines that end within them are equal
      // lines, put in list order; the others go on further along.
      Entry* rest = a + lt;
      std::size_t restSize = gt - lt, restDepth = depth;
      if (restSize > 1 && !goPast(rest, restSize, restDepth, pivot)) restSize = 0;

      // Three ranges left: the two smaller are sorted by a call (or piled, when long),
      // the largest here, so the calls never nest deeper than the halvings of the list.
      Range ranges[] = {{a, lt, depth}, {a + gt, n - gt, depth}, {rest, restSize, restDepth}};
      std::sort(std::begin(ranges), std::end(ranges), [](const Range& x, const Range& y) { return x.size < y.size; });
      for (int r = 0; r < 2; ++r) {
        if (pile && ranges[r].size >= kPiledFrom) {
          {
            std::lock_guard<std::mutex> lock(pile->mutex);
            pile->ranges.push_back(ranges[r]);
          }
          pile->changed.notify_one();
        } else {
          sort(ranges[r].first, ranges[r].size, ranges[r].depth, pile);
        }
      }
      a = ranges[2].first;
      n = ranges[2].size;
      depth = ranges[2].depth;
    }
  }

  // The n entries from `a` all hold the key `k` at `depth`: when their lines ended
  // within it they are equal lines, put in list order (false: sorted); else their keys
  // are taken past what they all have in common, `depth` moved there (true).
  bool goPast(Entry* a, std::size_t n, std::size_t& depth, std::uint64_t k) const {
    if (endsIn(k)) {
      std::sort(a, a + n, [](const Entry& x, const Entry& y) { return x.index < y.index; });
      return false;
    }
    depth = skipCommon(a, n, depth + chars_);
    for (std::size_t i = 0; i < n; ++i) {
      prefetch(a, n, i);
      a[i].key = key(line(a[i].at), depth);
    }
    return true;
  }

  // Lines of a list often share long beginnings (a column of the same type, make and
  // model): the depth past what all n entries have in common, read once per line.
  std::size_t skipCommon(const Entry* a, std::size_t n, std::size_t depth) const {
    const Line first = line(a[0].at);
    std::size_t common = first.size;
    for (std::size_t k = 1; k < n && common > depth; ++k) {
      prefetch(a, n, k);
      Line head = first;
      head.size = common;
      common = mismatch(head, line(a[k].at), depth);
    }
    return std::max(depth, common);
  }

  const LineStore& store_;
  const std::uint8_t* const places_;
  const bool wide_;
  const std::size_t chars_;
  const unsigned bits_;
  const std::uint64_t lastUnit_;
  std::span<Entry> entries_;
  LargeVector<Entry> own_;
  std::vector<Range> firstRanges_;  // what the sort starts from
};

void sortLines(std::vector<Text>& lines) {
  LineList list;
  list.reserve(lines.size(), 0);
  for (const Text& l : lines) list.add(l);
  const LargeVector<std::size_t> order = list.sortedOrder();
  std::vector<Text> sorted;
  sorted.reserve(lines.size());
  for (std::size_t i : order) sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}

bool LineList::foldedAmongOthers() const { return hasFolded_ && (hasWhole_ || store_->hasTexts()); }

LargeVector<std::size_t> LineList::sortedOrder() const {
  if (foldedAmongOthers()) {
    // Folded lines among lines kept whole: all compared whole.
    LineList whole;
    whole.reserve(size(), 0);
    for (std::size_t i = 0; i < size(); ++i) whole.add((*this)[i]);
    return whole.sortedOrder();
  }
  LineSorter sorter(*this);
  const std::span<const LineSorter::Entry> sorted = sorter.sorted();
  LargeVector<std::size_t> out;
  out.resizeForOverwrite(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) out[i] = sorted[i].index;
  return out;
}

void LineList::sort() {
  if (count_ < 2) return;
  if (foldedAmongOthers()) {
    const LargeVector<std::size_t> order = sortedOrder();
    std::vector<std::uint32_t> positions(count_);
    for (std::size_t i = 0; i < count_; ++i) positions[i] = at(order[i]);
    std::size_t i = 0;
    for (auto& a : at_)
      for (std::uint32_t& position : a) position = positions[i++];
    return;
  }
  LineSorter sorter(*this);
  const std::span<const LineSorter::Entry> sorted = sorter.sorted();
  // The positions in their new order, written back into the arrays that held them.
  std::size_t i = 0;
  for (auto& positions : at_)
    for (std::uint32_t& position : positions) position = sorted[i++].at;
}

}  // namespace core
