// Text files from two worlds: ones written on Linux in UTF-8, and ones from
// a Windows installation in its 8-bit code page (Windows-1252). A file that
// is valid UTF-8 is taken as UTF-8, any other as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace gravlin {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates
// or code points beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The Windows-1252 text in UTF-8. The five bytes that code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of
// the same number, as Windows itself converts them.
std::string Windows1252ToUtf8(std::string_view bytes);

// The code point that starts at bytes[i], moving i past it. A byte that
// starts no well-formed sequence is taken alone, as its Windows-1252 character.
char32_t NextCodePoint(std::string_view bytes, size_t& i);

// The UTF-8 text in Windows-1252, one byte per character, for the files
// that store 8-bit text; false (and out as far as it got) when a character
// has no byte in that code page.
bool Utf8ToWindows1252(std::string_view text, std::string& out);

// Whether every character of the UTF-8 text has a Windows-1252 byte.
bool FitsWindows1252(std::string_view text);

// Drops a multi-byte sequence cut off at the end of a UTF-8 text (as a
// length limit in bytes may leave it).
void DropCutUtf8Sequence(std::string& text);

}  // namespace gravlin
