#include "packs/pack_frame.h"

#include <cctype>

#include "base/pack_reason.h"
#include "packs/pack_error.h"

namespace gravlin {

namespace {

// Where the stream length sits in a header we wrote: 0xFF, type, name + 0,
// flags.
size_t LengthOffset(const std::vector<uint8_t>& bytes) {
  size_t i = 3;
  while (bytes[i] != 0) ++i;
  return i + 1 + 2;
}

}  // namespace

std::string ReadPackFrameStart(StreamReader& r) {
  if (r.Remaining() < 3 || r.Byte() != 0xFF || r.U16() != 0x000A)
    throw PackError(PackReasonText(PackReasonKind::kInvalidStreamFormat));
  // The resource name; real names are short, so a missing end is a broken file.
  for (int n = 0;; ++n) {
    if (r.Byte() == 0) break;
    if (n > 255) throw PackError(PackReasonText(PackReasonKind::kInvalidStreamFormat));
  }
  r.Bytes(6);  // flags and the stream length, which we don't trust
  const ByteSpan sig = r.Bytes(4);
  if (std::string_view(reinterpret_cast<const char*>(sig.data), 4) != "TPF0")
    throw PackError(PackReasonText(PackReasonKind::kInvalidStreamFormat));
  const uint8_t first = r.PeekByte();
  if ((first & 0xF0) == 0xF0) {
    r.Byte();
    if (first & 0x02) r.Integer();
  }
  return r.ShortText();
}

std::string PackClassOf(const std::vector<uint8_t>& bytes) {
  try {
    StreamReader r(bytes.data(), bytes.size());
    return ReadPackFrameStart(r);
  } catch (const PackError&) {
    return {};
  }
}

void StartPackFrame(StreamWriter& w, std::string_view resourceName, std::string_view className) {
  w.Byte(0xFF);
  w.U16(0x000A);
  for (size_t i = 0; i < resourceName.size() && i < 63; ++i) {
    w.Byte(static_cast<uint8_t>(std::toupper(static_cast<unsigned char>(resourceName[i]))));
  }
  w.Byte(0);
  w.U16(0x1030);
  w.U32(0);  // stream length, filled in by FinishPackFrame
  w.Append("TPF0");
  w.ShortText(className);
  w.ShortText("");
}

void FinishPackFrame(StreamWriter& w) {
  w.Byte(0);  // end of properties
  w.Byte(0);  // no child objects
  const size_t at = LengthOffset(w.bytes());
  w.PatchU32(at, static_cast<uint32_t>(w.bytes().size() - (at + 4)));
}

}  // namespace gravlin
