// A pack's pictures prepared for drawing: each row's opaque pixels are found
// once at load, so that a blit copies runs instead of testing every pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "packs/picture.h"

namespace gravlin {

struct OpaqueRun {
  int32_t start;  // first pixel of the run within its row
  int32_t length;
};

struct PreparedPicture {
  Picture picture;
  std::vector<OpaqueRun> runs;
  // runs[rowFirst[y] .. rowFirst[y + 1]) belong to row y; height + 1 entries.
  std::vector<uint32_t> rowFirst;
  bool opaque = false;  // every row is one run across the whole width
  // When no row has more than one run: each row's run (length 0 for none).
  std::vector<OpaqueRun> rowRun;


  bool Drawable() const { return !picture.Empty() && rowFirst.size() == static_cast<size_t>(picture.height) + 1; }
};

class PictureList {
 public:
  PictureList() = default;
  explicit PictureList(const ImageList& images);

  void Assign(const ImageList& images);
  // The same, taking the pictures over instead of copying them.
  void Assign(ImageList&& images);
  int size() const { return static_cast<int>(pictures_.size()); }
  // nullptr for an index outside the list or a picture that cannot be drawn.
  const PreparedPicture* Get(int index) const;

 private:
  std::vector<PreparedPicture> pictures_;
};

}  // namespace gravlin
