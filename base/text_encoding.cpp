/*
 * Checks, decodes and converts text between UTF-8 and Windows-1252. SequenceLength classifies lead
 * bytes for the validator, the decoder and the trimming of cut ends, while kHigh serves both
 * directions of the code page conversion. Decoding never fails: bytes that are not well-formed
 * UTF-8 are read one at a time as Windows-1252.
 */
#include "base/text_encoding.h"

#include <cstdint>

namespace gravlin {

namespace {

// Code points of Windows-1252 bytes 0x80..0x9F; the rest equal their byte.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are enough, as the code points passed in are single bytes or kHigh entries, the
// largest being 0x2122. For example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of the sequence a lead byte starts (0: not a lead byte).
size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms, and bytes above 0xF4
  // because they would lead beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const size_t n = SequenceLength(lead);
    // The length must be checked first, as the loop below reads up to bytes[i + n - 1].
    if (n == 0 || i + n > bytes.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    if (n >= 3) {
      // The second byte rules out overlong forms, surrogates and > U+10FFFF.
      const auto second = static_cast<unsigned char>(bytes[i + 1]);
      if (lead == 0xE0 && second < 0xA0) return false;
      if (lead == 0xED && second > 0x9F) return false;
      if (lead == 0xF0 && second < 0x90) return false;
      if (lead == 0xF4 && second > 0x8F) return false;
    }
    i += n;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
  }
  return out;
}

// The caller must make sure that i is less than bytes.size(), since the lead byte is read
// unchecked.
char32_t NextCodePoint(std::string_view bytes, size_t& i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  const size_t n = SequenceLength(lead);
  if (n > 1 && i + n <= bytes.size() && IsValidUtf8(bytes.substr(i, n))) {
    // The shift leaves only the payload bits of the lead byte. For E2 82 AC, n is 3 and the mask
    // 0x0F, so cp goes from 0x2 to 0x82 to 0x20AC.
    char32_t cp = lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    i += n;
    return cp;
  }
  // Moving on by just one byte lets a valid sequence right after a stray byte still be recognised.
  ++i;
  return lead >= 0x80 && lead < 0xA0 ? kHigh[lead - 0x80] : lead;
}

// The text must not be a view into out, which is emptied before the first character is read.
bool Utf8ToWindows1252(std::string_view text, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = NextCodePoint(text, i);
    // U+0080 to U+009F go through the table instead: U+0081 is found there and becomes byte 0x81,
    // but U+0080 has no entry and fails.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    size_t b = 0;
    while (b < 32 && kHigh[b] != cp) ++b;
    if (b == 32) return false;
    out.push_back(static_cast<char>(0x80 + b));
  }
  return true;
}

bool FitsWindows1252(std::string_view text) {
  std::string bytes;
  return Utf8ToWindows1252(text, bytes);
}

void DropCutUtf8Sequence(std::string& text) {
  // Step back over at most three continuation bytes to the last lead byte.
  size_t lead = text.size();
  for (size_t back = 1; back <= 4 && back <= text.size(); ++back) {
    const auto b = static_cast<unsigned char>(text[text.size() - back]);
    if ((b & 0xC0) != 0x80) {
      lead = text.size() - back;
      break;
    }
  }
  // No lead byte among the last four bytes, or an empty text: there is no cut sequence to
  // recognise, so the text stays as it is.
  if (lead == text.size()) return;
  const size_t n = SequenceLength(static_cast<unsigned char>(text[lead]));
  // With "a" followed by E2 82, n is 3 but only 2 bytes are left, so the text shrinks to "a". A
  // byte that starts no sequence has n 0 and is kept.
  if (n > text.size() - lead) text.resize(lead);
}

}  // namespace gravlin
