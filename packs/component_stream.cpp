/*
 * Converts between typed values and their little-endian bytes. On the reading side the end checks
 * sit in Byte, PeekByte and Bytes; the other reads are built on these and throw PackError through
 * them. A typed read consumes the type byte before judging it, so a mismatch leaves the position
 * behind that byte. The writer appends to a vector it owns and picks the value's form by its
 * range, length or characters.
 */
#include "packs/component_stream.h"

#include <algorithm>

#include "base/pack_reason.h"
#include "base/ignore_case.h"
#include "packs/color_names.h"
#include "packs/pack_error.h"

namespace gravlin {

uint8_t StreamReader::Byte() {
  if (pos_ >= size_) throw PackError(PackReasonText(PackReasonKind::kStreamReadError));
  return data_[pos_++];
}

uint8_t StreamReader::PeekByte() const {
  if (pos_ >= size_) throw PackError(PackReasonText(PackReasonKind::kStreamReadError));
  return data_[pos_];
}

uint16_t StreamReader::U16() {
  const ByteSpan b = Bytes(2);
  return static_cast<uint16_t>(b.data[0] | (b.data[1] << 8));
}

uint32_t StreamReader::U32() {
  const ByteSpan b = Bytes(4);
  return static_cast<uint32_t>(b.data[0]) | (static_cast<uint32_t>(b.data[1]) << 8) |
         (static_cast<uint32_t>(b.data[2]) << 16) | (static_cast<uint32_t>(b.data[3]) << 24);
}

// Comparing with what remains, not adding to the position, keeps a huge n from wrapping round. The
// span points into the reader's input and must not outlive it.
ByteSpan StreamReader::Bytes(size_t n) {
  if (n > Remaining()) throw PackError(PackReasonText(PackReasonKind::kStreamReadError));
  ByteSpan span{data_ + pos_, n};
  pos_ += n;
  return span;
}

std::string StreamReader::ShortText() {
  const uint8_t n = Byte();
  const ByteSpan b = Bytes(n);
  return std::string(reinterpret_cast<const char*>(b.data), b.size);
}

// The casts through signed types restore negative values: the single byte 0xFE becomes -2.
int32_t StreamReader::IntegerOfType(uint8_t type) {
  switch (type) {
    case kValueInt8:
      return static_cast<int8_t>(Byte());
    case kValueInt16:
      return static_cast<int16_t>(U16());
    case kValueInt32:
      return static_cast<int32_t>(U32());
    default:
      throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
  }
}

int32_t StreamReader::Integer() { return IntegerOfType(Byte()); }

// Identifiers are accepted as text too. The bytes come back unconverted, so the caller can't tell
// which type they had. A false length throws in Bytes before any string is allocated.
std::string StreamReader::Text() {
  const uint8_t type = Byte();
  size_t n = 0;
  switch (type) {
    case kValueString:
    case kValueIdent:
      n = Byte();
      break;
    case kValueLString:
    case kValueUtf8String:
      n = U32();
      break;
    default:
      throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
  }
  const ByteSpan b = Bytes(n);
  return std::string(reinterpret_cast<const char*>(b.data), b.size);
}

bool StreamReader::Boolean() {
  const uint8_t type = Byte();
  if (type == kValueFalse) return false;
  if (type == kValueTrue) return true;
  if (type == kValueIdent) {
    const std::string name = ShortText();
    if (SameIgnoringCase(name, "false")) return false;
    if (SameIgnoringCase(name, "true")) return true;
  }
  throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
}

ByteSpan StreamReader::Binary() {
  if (Byte() != kValueBinary) throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
  const uint32_t n = U32();
  return Bytes(n);
}

// An identifier must be a known colour name. For other types the type byte is already consumed, so
// only the payload is left to read.
int32_t StreamReader::Color() {
  const uint8_t type = Byte();
  if (type == kValueIdent) {
    const std::string name = ShortText();
    if (auto v = ColorFromName(name)) return *v;
    throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
  }
  return IntegerOfType(type);
}

void StreamWriter::U16(uint16_t v) {
  Byte(static_cast<uint8_t>(v));
  Byte(static_cast<uint8_t>(v >> 8));
}

void StreamWriter::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
}

void StreamWriter::Append(const uint8_t* data, size_t n) {
  if (n > 0) bytes_.insert(bytes_.end(), data, data + n);
}

// The length has one byte, so longer text is cut to 255 bytes. Empty text is a single zero byte,
// the same mark that ends a property list.
void StreamWriter::ShortText(std::string_view s) {
  const size_t n = std::min<size_t>(s.size(), 255);
  Byte(static_cast<uint8_t>(n));
  Append(s.substr(0, n));
}

// Sizes are chosen by signed range: 127 fits in one byte, while 200 needs two and is written as 03
// C8 00.
void StreamWriter::Integer(int32_t v) {
  if (v >= -128 && v <= 127) {
    Byte(kValueInt8);
    Byte(static_cast<uint8_t>(v));
  } else if (v >= -32768 && v <= 32767) {
    Byte(kValueInt16);
    U16(static_cast<uint16_t>(v));
  } else {
    Byte(kValueInt32);
    U32(static_cast<uint32_t>(v));
  }
}

// ASCII text of up to 255 bytes gets a one-byte length. Longer text, and UTF-8 text of whatever
// length, gets four bytes.
void StreamWriter::Text(std::string_view s) {
  // Any byte outside ASCII would change when converted to UTF-8, so such a
  // text goes out as UTF-8 bytes.
  const bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    Byte(kValueUtf8String);
    U32(static_cast<uint32_t>(s.size()));
  } else if (s.size() <= 255) {
    Byte(kValueString);
    Byte(static_cast<uint8_t>(s.size()));
  } else {
    Byte(kValueLString);
    U32(static_cast<uint32_t>(s.size()));
  }
  Append(s);
}

void StreamWriter::Ident(std::string_view s) {
  Byte(kValueIdent);
  ShortText(s);
}

void StreamWriter::Binary(const uint8_t* data, size_t n) {
  Byte(kValueBinary);
  U32(static_cast<uint32_t>(n));
  Append(data, n);
}

void StreamWriter::Color(int32_t color) {
  if (auto name = ColorName(color)) {
    Ident(*name);
  } else {
    Integer(color);
  }
}

// Overwrites four bytes already written, for a number known only later. The position isn't
// checked: at + 4 must not exceed the bytes written so far.
void StreamWriter::PatchU32(size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) bytes_[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace gravlin
