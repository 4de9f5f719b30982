/*
 * Reads, writes and decodes graphics packs. One parser walks the frame and its properties and
 * yields items whose pictures are mostly spans into the input, so that input must stay alive until
 * they are used. ReadImagePack copies the spans into items that own their bytes, while
 * LoadImageList decodes them straight from the mapped file. Parse errors travel as PackError up to
 * ParseImagePack, which turns them into false and a message; items completed before the error are
 * still handed on.
 */
#include "packs/image_pack.h"

#include <algorithm>

#include "base/pack_reason.h"
#include "base/ignore_case.h"
#include "base/atomic_file.h"
#include "packs/bmp.h"
#include "packs/color_names.h"
#include "packs/component_stream.h"
#include "base/file_io.h"
#include "packs/pack_error.h"
#include "packs/pack_frame.h"

namespace gravlin {

namespace {

constexpr std::string_view kResourceName = "GRAVLINIMAGES";

// An item as parsed: its settings, and its BMP either inside the file's
// bytes or (for a DIB) in item.bmp. Decoding straight from the file's bytes
// spares a copy of every picture when the game loads a pack.
struct ParsedItem {
  ImageItem item;
  // For a DIB this points into the storage of item.bmp. Moving a ParsedItem keeps that buffer, but
  // a copy's span would still refer to the first one's.
  ByteSpan bmp;
};

// A second reader limited to the block parses the contents, so a false inner length throws instead
// of running on into the next property.
void ReadPictureData(StreamReader& r, ParsedItem& parsed) {
  ImageItem& item = parsed.item;
  const ByteSpan block = r.Binary();
  StreamReader inner(block.data, block.size);
  const std::string cls = inner.ShortText();
  if (cls == "TBitmap") {
    const uint32_t length = inner.U32();
    const ByteSpan bmp = inner.Bytes(length);
    // An empty bitmap is allowed and means an item without a picture. Only the two signature bytes
    // are checked here; the header waits for DecodeBmp.
    if (bmp.size > 0 && (bmp.size < 2 || bmp.data[0] != 'B' || bmp.data[1] != 'M'))
      throw PackError(PackReasonText(PackReasonKind::kBitmapNotValid));
    // If the property occurs twice, an earlier DIB must go, because ReadImagePack prefers item.bmp
    // to the span.
    item.bmp.clear();
    parsed.bmp = bmp;
  } else if (cls == "TDIB") {
    const ByteSpan dib = inner.Bytes(inner.Remaining());
    std::string why;
    if (!DibToBmp(dib.data, dib.size, item.bmp, &why)) throw PackError(why);
    parsed.bmp = ByteSpan{item.bmp.data(), item.bmp.size()};
  } else {
    throw PackError(PackReasonText(PackReasonKind::kUnknownPictureClass, cls));
  }
}

// Reads name and value pairs in whatever order they come until an empty name. Absent properties
// keep their defaults and a repeated one overwrites the earlier value. An unknown name ends the
// parse, as its value isn't skipped.
ParsedItem ReadItem(StreamReader& r) {
  ParsedItem parsed;
  ImageItem& item = parsed.item;
  for (;;) {
    const std::string prop = r.ShortText();
    if (prop.empty()) break;
    if (SameIgnoringCase(prop, "Name")) {
      item.name = r.Text();
    } else if (SameIgnoringCase(prop, "PatternHeight")) {
      item.patternHeight = r.Integer();
    } else if (SameIgnoringCase(prop, "PatternWidth")) {
      item.patternWidth = r.Integer();
    } else if (SameIgnoringCase(prop, "Picture.Data")) {
      ReadPictureData(r, parsed);
    } else if (SameIgnoringCase(prop, "SkipHeight")) {
      item.skipHeight = r.Integer();
    } else if (SameIgnoringCase(prop, "SkipWidth")) {
      item.skipWidth = r.Integer();
    } else if (SameIgnoringCase(prop, "SystemMemory")) {
      item.systemMemory = r.Boolean();
    } else if (SameIgnoringCase(prop, "Transparent")) {
      item.transparent = r.Boolean();
    } else if (SameIgnoringCase(prop, "TransparentColor")) {
      item.transparentColor = r.Color();
    } else {
      throw PackError(PackReasonText(PackReasonKind::kNoSuchProperty, prop));
    }
  }
  return parsed;
}

// Each item is an optional order number, a list marker and its properties; a null byte in place of
// an item ends the collection.
void ReadItems(StreamReader& r, std::vector<ParsedItem>& items) {
  if (r.Byte() != kValueCollection) throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
  for (;;) {
    uint8_t type = r.Byte();
    if (type == kValueNull) break;
    if (type >= kValueInt8 && type <= kValueInt32) {
      r.IntegerOfType(type);  // an item order number; position decides
      type = r.Byte();
    }
    if (type != kValueList) throw PackError(PackReasonText(PackReasonKind::kInvalidPropertyValue));
    // The item is added only once it has been read to its end, so a failure midway keeps the
    // complete ones before it.
    items.push_back(ReadItem(r));
  }
}

void WriteItem(StreamWriter& w, const ImageItem& item) {
  w.Byte(kValueList);
  if (!item.name.empty()) {
    w.ShortText("Name");
    w.Text(item.name);
  }
  w.ShortText("PatternHeight");
  w.Integer(item.patternHeight);
  w.ShortText("PatternWidth");
  w.Integer(item.patternWidth);
  if (!item.bmp.empty()) {
    // The block is built separately because its byte count is written ahead of it. It holds the
    // class name (1 + 7 bytes), a 4-byte length and the BMP, so a BMP of 1000 bytes makes a block
    // of 1012.
    StreamWriter data;
    data.ShortText("TBitmap");
    data.U32(static_cast<uint32_t>(item.bmp.size()));
    data.Append(item.bmp.data(), item.bmp.size());
    w.ShortText("Picture.Data");
    w.Binary(data.bytes().data(), data.bytes().size());
  }
  if (item.skipHeight != 0) {
    w.ShortText("SkipHeight");
    w.Integer(item.skipHeight);
  }
  if (item.skipWidth != 0) {
    w.ShortText("SkipWidth");
    w.Integer(item.skipWidth);
  }
  w.ShortText("SystemMemory");
  w.Boolean(item.systemMemory);
  w.ShortText("Transparent");
  w.Boolean(item.transparent);
  w.ShortText("TransparentColor");
  w.Color(item.transparentColor);
  // This zero byte reads back as an empty property name, which is what stops ReadItem.
  w.Byte(kValueNull);
}

}  // namespace

ImageItem PackerImageItem(std::vector<uint8_t> bmp) {
  ImageItem item;
  item.bmp = std::move(bmp);
  item.systemMemory = true;
  item.transparent = true;
  // Red and blue are equal here, so the value is the same in stored and in pixel order.
  item.transparentColor = 0xFF00FF;  // clFuchsia
  return item;
}

namespace {

// Appends to items without clearing them, and leaves those read before an error in place. Bytes
// after the empty name that closes the properties are not looked at.
bool ParseImagePack(const uint8_t* data, size_t size, std::array<uint8_t, 1024>& colorTable,
                    std::vector<ParsedItem>& items, std::string* error) {
  colorTable.fill(0);
  try {
    StreamReader r(data, size);
    const std::string cls = ReadPackFrameStart(r);
    if (cls != kImageListClass) throw PackError(PackReasonText(PackReasonKind::kNotGraphicsPack, cls));
    r.ShortText();  // object name
    for (;;) {
      const std::string prop = r.ShortText();
      if (prop.empty()) break;
      if (SameIgnoringCase(prop, "List.ColorTable")) {
        const ByteSpan table = r.Binary();
        // A short table leaves the rest zero from the fill above; a long one is cut to 1024 bytes.
        std::copy_n(table.data, std::min<size_t>(table.size, colorTable.size()), colorTable.begin());
      } else if (SameIgnoringCase(prop, "List")) {
        ReadItems(r, items);
      } else {
        throw PackError(PackReasonText(PackReasonKind::kNoSuchProperty, prop));
      }
    }
    return true;
  } catch (const PackError& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Writes into a picture that may hold an earlier load, so the transparency is set anew and an item
// without a picture empties it explicitly. Clearing the pixels keeps their storage.
bool DecodeParsedItem(const ParsedItem& parsed, Picture& out, std::string* error) {
  out.transparent = parsed.item.transparent;
  out.transparentColor = StoredColorToPixel(parsed.item.transparentColor);
  if (parsed.bmp.size == 0) {
    out.width = out.height = 0;
    out.pixels.clear();
    return true;
  }
  return DecodeBmp(parsed.bmp.data, parsed.bmp.size, out, error);
}

}  // namespace

// On failure the pack still receives the items read before the error, so callers must go by the
// result and not by whether items is empty.
bool ReadImagePack(const std::vector<uint8_t>& bytes, ImagePack& pack, std::string* error) {
  std::vector<ParsedItem> parsed;
  const bool ok = ParseImagePack(bytes.data(), bytes.size(), pack.colorTable, parsed, error);
  pack.items.clear();
  pack.items.reserve(parsed.size());
  for (ParsedItem& p : parsed) {
    // A DIB's bytes are already owned by the item. Others are copied from the span now, since it
    // points into the caller's bytes.
    if (p.item.bmp.empty()) p.item.bmp.assign(p.bmp.data, p.bmp.data + p.bmp.size);
    pack.items.push_back(std::move(p.item));
  }
  return ok;
}

std::vector<uint8_t> WriteImagePack(const ImagePack& pack) {
  StreamWriter w;
  StartPackFrame(w, kResourceName, kImageListClass);
  w.ShortText("List.ColorTable");
  w.Binary(pack.colorTable.data(), pack.colorTable.size());
  w.ShortText("List");
  w.Byte(kValueCollection);
  for (const ImageItem& item : pack.items) WriteItem(w, item);
  w.Byte(kValueNull);
  FinishPackFrame(w);
  // bytes() returns a reference, so without the move the whole pack would be copied.
  return std::move(w.bytes());
}

bool LoadImagePack(const std::string& path, ImagePack& pack, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes, error)) {
    pack.items.clear();
    return false;
  }
  return ReadImagePack(bytes, pack, error);
}

bool SaveImagePack(const std::string& path, const ImagePack& pack, std::string* error) {
  return WriteFileAtomically(path, WriteImagePack(pack), error);
}

// Entries 0..7 and 248..255 are fixed colours. The 240 between them are filled with palette
// colours in order of first appearance, and colours that come after the table is full are dropped.
std::array<uint8_t, 1024> BuildColorTable(const std::vector<ImageItem>& items) {
  static constexpr uint32_t kLow[8] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0};
  static constexpr uint32_t kHigh[8] = {0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::array<uint32_t, 256> rgb{};
  std::array<bool, 256> used{};
  for (size_t i = 0; i < 8; ++i) {
    rgb[i] = kLow[i];
    used[i] = true;
    rgb[248 + i] = kHigh[i];
    used[248 + i] = true;
  }
  size_t free = 8;
  for (const ImageItem& item : items) {
    if (free >= 248) break;
    BmpInfo info;
    // Pictures that are absent, have an unreadable header or use more than 8 bits add no colours,
    // and don't count as an error.
    if (item.bmp.empty() || !ReadBmpInfo(item.bmp, info, nullptr) || info.bitsPerPixel > 8) continue;
    for (uint32_t c : info.palette) {
      if (free >= 248) break;
      bool known = false;
      // The fixed colours are searched too, so they don't take a second slot. The used flags keep
      // free slots, still zero, from matching.
      for (size_t i = 0; i < 256 && !known; ++i) known = used[i] && rgb[i] == c;
      if (known) continue;
      rgb[free] = c;
      used[free] = true;
      ++free;
    }
  }
  std::array<uint8_t, 1024> table{};
  for (size_t i = 0; i < 256; ++i) {
    // Entries are stored as blue, green, red and zero: entry 1, 0x800000, becomes 00 00 80 00 at
    // bytes 4 to 7.
    table[4 * i] = static_cast<uint8_t>(rgb[i]);
    table[4 * i + 1] = static_cast<uint8_t>(rgb[i] >> 8);
    table[4 * i + 2] = static_cast<uint8_t>(rgb[i] >> 16);
  }
  return table;
}

// Starts from a fresh Picture, so unlike DecodeParsedItem it doesn't reuse the pixel storage.
bool DecodeImageItem(const ImageItem& item, Picture& out, std::string* error) {
  out = Picture();
  out.transparent = item.transparent;
  out.transparentColor = StoredColorToPixel(item.transparentColor);
  if (item.bmp.empty()) return true;
  return DecodeBmp(item.bmp, out, error);
}

// The file has to stay mapped until the last picture is decoded, because the parsed spans point
// into it. A picture that fails to decode cuts the list to those before it.
bool LoadImageList(const std::string& path, ImageList& out, std::string* error) {
  // Keep the pictures' storage when a list is loaded again: fewer fresh
  // pages to fault in.
  MappedFile file;
  if (!file.Open(path, error)) {
    out.clear();
    return false;
  }
  std::array<uint8_t, 1024> colorTable;
  std::vector<ParsedItem> parsed;
  const bool loaded = ParseImagePack(file.data(), file.size(), colorTable, parsed, error);
  out.resize(parsed.size());
  for (size_t i = 0; i < parsed.size(); ++i) {
    if (!DecodeParsedItem(parsed[i], out[i], error)) {
      out.resize(i);
      return false;
    }
  }
  // After a parse error the pictures read before it have been decoded and stay in out, but the
  // result is still false.
  return loaded;
}

bool LoadImageList(const std::string& path, ImageList& out) { return LoadImageList(path, out, nullptr); }

}  // namespace gravlin
