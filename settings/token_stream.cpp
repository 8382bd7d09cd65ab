/*
 * Writes values as CR LF ended lines into one string, and reads them back as tokens separated by
 * blanks, with escaping that keeps each text a single token. TokenWriter only appends. TokenReader
 * walks a view it does not own with one position, so the viewed text must outlive it, and each
 * read takes the next token in order.
 */
#include "settings/token_stream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/numtext.h"

// Example: "a_b c" escapes to "a|b_c", and unescapeText turns that back into "a_b c".
std::string escapeText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '_')
      c = '|';
    else if (c == ' ' || (c >= '\t' && c <= '\r'))
      c = '_';  // a line break or tab (of a multi-line text) would split the token: it reads back as a space
  }
  return out;
}

std::string unescapeText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '_')
      c = ' ';
    else if (c == '|')
      c = '_';
  }
  return out;
}

void TokenWriter::line(std::string_view s) {
  out_.append(s);
  out_.append("\r\n");
}

void TokenWriter::writeInt(int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  line(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

void TokenWriter::writeDouble(double v) { line(platform::formatG6(v)); }

void TokenWriter::writeText(std::string_view text) { line(text.empty() ? std::string("_") : escapeText(text)); }

void TokenWriter::writeTextOrEmptyLine(std::string_view text) { line(escapeText(text)); }

void TokenWriter::writeToken(std::string_view token) { line(token); }

namespace {
// Tab, line feed, vertical tab, form feed and carriage return ('\t' to '\r') plus space: the same
// set escapeText replaces, so the writer and the reader agree on what splits tokens.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

bool TokenReader::atEnd() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  return pos_ >= text_.size();
}

std::string_view TokenReader::next() {
  // atEnd skips the blanks first, so `start` lands on the first character of a token.
  if (atEnd()) return {};
  const size_t start = pos_;
  while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
  return text_.substr(start, pos_ - start);
}

int32_t TokenReader::readInt() {
  std::string_view t = next();
  // A decimal integer as the stream reads it; the writer writes uints as
  // unsigned text, which is taken modulo 2^32.
  int64_t v = 0;
  const char* b = t.data();
  const char* e = t.data() + t.size();
  if (b != e && *b == '+') ++b;
  // Example: "4294967295" gives v = 4294967295, whose bit pattern returns -1, and readUint turns
  // that back into 4294967295. A token without leading digits leaves v at 0.
  auto r = std::from_chars(b, e, v);
  // Beyond what an int or a uint holds: no number of this format.
  if (r.ec == std::errc::result_out_of_range || v < INT32_MIN || v > static_cast<int64_t>(UINT32_MAX)) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

double TokenReader::bounded(double d) const {
  // NaN and infinities read as 0; every other value is clamped to the limit given to
  // setMagnitudeLimit.
  if (!std::isfinite(d)) return 0.0;
  return std::clamp(d, -limit_, limit_);
}

float TokenReader::readFloat() { return static_cast<float>(bounded(platform::parseDecimal(next()))); }

double TokenReader::readDoubleFull() { return bounded(platform::parseDecimal(next())); }

std::string TokenReader::readText() {
  std::string t = unescapeText(next());
  // writeText writes an empty text as "_", which unescapes to " ". Clearing it gives back the
  // empty text.
  if (t == " ") t.clear();
  return t;
}

int TokenReader::readCount(int capacity, bool* overflow) {
  const int32_t v = readInt();
  // Example: capacity 10 with token "12" reports overflow and still returns 12; "-3" returns 0 and
  // reports no overflow.
  if (overflow) *overflow = v > capacity;
  if (v < 0) return 0;
  return v;
}

bool forEachTokenField(std::string_view token, std::string_view magic, size_t maxSize,
                       const std::function<bool(std::string_view key, std::string_view value)>& field) {
  // Example "MAGIC;a=1;b=2": at = 5, the first ';' ends at 9, giving "a=1", then "b=2" runs to the
  // end. A token that is the magic alone gives true. A trailing ';' gives an empty field without
  // '=', and so false.
  if (token.size() > maxSize || token.substr(0, magic.size()) != magic) return false;
  size_t at = magic.size();
  while (at < token.size()) {
    if (token[at] != ';') return false;
    const size_t end = std::min(token.find(';', at + 1), token.size());
    const std::string_view item = token.substr(at + 1, end - at - 1);
    at = end;
    const size_t eq = item.find('=');
    if (eq == std::string_view::npos || !field(item.substr(0, eq), item.substr(eq + 1))) return false;
  }
  return true;
}
