// Reading and writing the component stream that both pack kinds use: a
// type byte per value, short texts for names, little-endian numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gravlin {

enum ValueType : uint8_t {
  kValueNull = 0x00,
  kValueList = 0x01,
  kValueInt8 = 0x02,
  kValueInt16 = 0x03,
  kValueInt32 = 0x04,
  kValueString = 0x06,
  kValueIdent = 0x07,
  kValueFalse = 0x08,
  kValueTrue = 0x09,
  kValueBinary = 0x0A,
  kValueLString = 0x0C,
  kValueCollection = 0x0E,
  kValueUtf8String = 0x14,
};

struct ByteSpan {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Every read is checked against the end; running past it raises PackError
// "Stream read error", so a truncated or lying file can never make us read
// or allocate more than the file holds.
class StreamReader {
 public:
  StreamReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  size_t Position() const { return pos_; }
  size_t Remaining() const { return size_ - pos_; }
  bool AtEnd() const { return pos_ >= size_; }

  uint8_t Byte();
  uint8_t PeekByte() const;
  uint16_t U16();
  uint32_t U32();
  ByteSpan Bytes(size_t n);
  std::string ShortText();

  // Values; each raises "Invalid property value" for a type it can't take.
  int32_t Integer();                  // 0x02..0x04
  int32_t IntegerOfType(uint8_t type);  // payload after a type byte already read
  std::string Text();                 // 0x06, 0x0C, 0x14
  bool Boolean();                     // 0x08, 0x09, or the identifiers True / False
  ByteSpan Binary();                  // 0x0A
  // A colour: an integer or one of the named colours.
  int32_t Color();

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class StreamWriter {
 public:
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::vector<uint8_t>& bytes() { return bytes_; }

  void Byte(uint8_t b) { bytes_.push_back(b); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void Append(const uint8_t* data, size_t n);
  void Append(std::string_view s) { Append(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
  void ShortText(std::string_view s);  // at most 255 characters

  // Values in their smallest form.
  void Integer(int32_t v);
  void Text(std::string_view s);
  void Ident(std::string_view s);
  void Boolean(bool b) { Byte(b ? kValueTrue : kValueFalse); }
  void Binary(const uint8_t* data, size_t n);
  // A named colour as identifier, any other as integer.
  void Color(int32_t color);

  void PatchU32(size_t at, uint32_t v);

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace gravlin
