// Graphics packs (.gvg, .dxg): an ordered list of pictures with their
// drawing settings, and the decoding of a pack into ready-to-draw pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "packs/picture.h"

namespace gravlin {

struct ImageItem {
  std::string name;
  int32_t patternHeight = 0;
  int32_t patternWidth = 0;
  // A complete BMP file; empty when the item has no picture.
  std::vector<uint8_t> bmp;
  int32_t skipHeight = 0;
  int32_t skipWidth = 0;
  bool systemMemory = false;
  bool transparent = true;
  int32_t transparentColor = 0;  // stored form, 0x00BBGGRR

  bool operator==(const ImageItem&) const = default;
};

// The settings the pack tool gives every picture it packs.
ImageItem PackerImageItem(std::vector<uint8_t> bmp);

struct ImagePack {
  // 256 entries of blue, green, red, 0; kept as read, the game rebuilds its own.
  std::array<uint8_t, 1024> colorTable{};
  std::vector<ImageItem> items;
};

// Parse and build the bytes of a pack. On failure pack.items holds the items
// read before the fault and error says what was wrong.
bool ReadImagePack(const std::vector<uint8_t>& bytes, ImagePack& pack, std::string* error);
std::vector<uint8_t> WriteImagePack(const ImagePack& pack);

bool LoadImagePack(const std::string& path, ImagePack& pack, std::string* error = nullptr);
// Writes with WriteFileAtomically, so a failed save leaves any old file intact.
bool SaveImagePack(const std::string& path, const ImagePack& pack, std::string* error = nullptr);

// The colour table the game builds from a list: the sixteen standard colours
// at both ends, then the palette colours of every palette picture in order.
std::array<uint8_t, 1024> BuildColorTable(const std::vector<ImageItem>& items);

// One item decoded: pixels plus its Transparent / TransparentColor settings.
bool DecodeImageItem(const ImageItem& item, Picture& out, std::string* error);

// Loads a graphics pack and decodes every picture ready to draw (an item
// without a picture stays Empty()). False on failure; out then holds the
// pictures read before the fault.
bool LoadImageList(const std::string& path, ImageList& out);
bool LoadImageList(const std::string& path, ImageList& out, std::string* error);

}  // namespace gravlin
