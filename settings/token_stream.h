#pragma once
// The token text of "wnd.ini" and of project files: one value per line, lines
// ended by CR LF, read back as whitespace-separated tokens. Texts are
// escaped so that they hold no blank: '_' becomes '|', then ' ' becomes '_'.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// '_' -> '|' and ' ' -> '_', each character mapped once. Tabs and line
// breaks become '_' as well, so that a text is always one token.
std::string escapeText(std::string_view text);
// '_' -> ' ' and '|' -> '_'.
std::string unescapeText(std::string_view text);

// The fields of a block written as one token, "MAGIC;key=value;key=value":
// `field` is given each key and its value as they stand. False when the
// token is longer than `maxSize`, does not begin with `magic`, holds a field
// without "=", or `field` refuses one.
bool forEachTokenField(std::string_view token, std::string_view magic, size_t maxSize,
                       const std::function<bool(std::string_view key, std::string_view value)>& field);

class TokenReader;

// The readers of blocks that refuse a damaged token: a decimal integer token
// as the writer writes ints and uints (false when the token is missing or is
// no such number), and a number token (false only when it is missing; a
// number too large for a float reads as 0).
bool readIntToken(TokenReader& in, int32_t& v);
bool readFloatToken(TokenReader& in, float& v);

class TokenWriter {
 public:
  void writeInt(int64_t v);
  void writeUint(uint32_t v) { writeInt(v); }
  // At most 6 significant digits, the default stream form.
  void writeDouble(double v);
  void writeFloat(float v) { writeDouble(v); }
  // Escaped; an empty text is written as "_".
  void writeText(std::string_view text);
  // Escaped; an empty text is written as an empty line (texts of objects).
  void writeTextOrEmptyLine(std::string_view text);
  // A token as it is (catalogue numbers, the version line).
  void writeToken(std::string_view token);

  const std::string& text() const { return out_; }
  std::string& text() { return out_; }

 private:
  void line(std::string_view s);
  std::string out_;
};

class TokenReader {
 public:
  explicit TokenReader(std::string_view text) : text_(text) {}

  // No token is left.
  bool atEnd();
  // The next token; empty at the end.
  std::string_view next();
  // The next token as a decimal integer (0 when it is none); a uint written
  // by the writer reads back with its bit pattern.
  int32_t readInt();
  uint32_t readUint() { return static_cast<uint32_t>(readInt()); }
  // The next token as a number through single precision, or in full.
  float readFloat();
  double readDoubleFull();
  // Through single precision, widened: the most numeric fields of a file.
  double readDouble() { return readFloat(); }
  // The next token unescaped; a text that reads as a single blank is empty.
  std::string readText();
  // A count that a table receiving it can hold: negative counts are 0 and
  // counts above `capacity` are reported through `overflow`.
  int readCount(int capacity, bool* overflow = nullptr);
  // The offset of the next unread character.
  size_t position() const { return pos_; }
  // Numbers read from here on are held within +-limit, so that no damaged
  // value can overflow the pixel arithmetic of what receives it.
  void setMagnitudeLimit(double limit) { limit_ = limit; }

 private:
  double bounded(double v) const;
  std::string_view text_;
  size_t pos_ = 0;
  double limit_ = 3.0e38;
};
