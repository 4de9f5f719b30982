/*
 * Scans each picture once and records, row by row, the stretches of pixels that are not
 * transparent. The list stores the results in the order of the source images, so an index means
 * the same in both. A picture that fails the size check stays in the list as an undrawable entry,
 * which keeps later indices from shifting, and Get answers nullptr for it.
 */
#include "shell/picture_list.h"

#include <algorithm>
#include <utility>

namespace gravlin {

namespace {

// Takes the picture by value: a list loaded only to be shown moves its
// pixels in rather than copying them.
PreparedPicture Prepare(Picture picture) {
  PreparedPicture out;
  out.picture = std::move(picture);
  const Picture& p = out.picture;
  // A picture whose pixel count does not match its size is left undrawable.
  if (p.Empty() || p.pixels.size() != static_cast<size_t>(p.width) * static_cast<size_t>(p.height)) return out;
  // Only the low 24 bits count in the comparison, so a differing top byte does not make a pixel
  // opaque.
  const uint32_t key = p.transparentColor & 0xFFFFFF;
  out.rowFirst.reserve(static_cast<size_t>(p.height) + 1);
  for (int y = 0; y < p.height; ++y) {
    out.rowFirst.push_back(static_cast<uint32_t>(out.runs.size()));
    const uint32_t* row = p.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(p.width);
    int x = 0;
    while (x < p.width) {
      if (p.transparent) {
        while (x < p.width && (row[x] & 0xFFFFFF) == key) ++x;
      }
      // In a row six wide with transparent pixels at 0, 1 and 4, the runs are {2, 2} and {5, 1}. A
      // transparent tail leaves start at the row's end, and the length test below drops that empty
      // run.
      const int start = x;
      while (x < p.width && !(p.transparent && (row[x] & 0xFFFFFF) == key)) ++x;
      if (x > start) out.runs.push_back({start, x - start});
    }
  }
  // The closing entry gives the last row an end, so rowFirst[y + 1] can be read for every row.
  out.rowFirst.push_back(static_cast<uint32_t>(out.runs.size()));
  bool single = true;
  for (int y = 0; y < p.height && single; ++y) single = out.rowFirst[static_cast<size_t>(y) + 1] - out.rowFirst[static_cast<size_t>(y)] <= 1;
  if (single) {
    out.rowRun.assign(static_cast<size_t>(p.height), OpaqueRun{0, 0});
    for (int y = 0; y < p.height; ++y)
      if (out.rowFirst[static_cast<size_t>(y) + 1] > out.rowFirst[static_cast<size_t>(y)])
        out.rowRun[static_cast<size_t>(y)] = out.runs[out.rowFirst[static_cast<size_t>(y)]];
  }
  // A run across the full width leaves no room for another in its row, so as many such runs as
  // rows means that each row has exactly one.
  out.opaque = out.runs.size() == static_cast<size_t>(p.height) &&
               std::all_of(out.runs.begin(), out.runs.end(), [&](const OpaqueRun& r) { return r.start == 0 && r.length == p.width; });
  return out;
}

}  // namespace

PictureList::PictureList(const ImageList& images) { Assign(images); }

void PictureList::Assign(const ImageList& images) {
  pictures_.clear();
  pictures_.reserve(images.size());
  for (const Picture& p : images) pictures_.push_back(Prepare(p));
}

void PictureList::Assign(ImageList&& images) {
  pictures_.clear();
  pictures_.reserve(images.size());
  for (Picture& p : images) pictures_.push_back(Prepare(std::move(p)));
  images.clear();
}

const PreparedPicture* PictureList::Get(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  const PreparedPicture& p = pictures_[static_cast<size_t>(index)];
  return p.Drawable() ? &p : nullptr;
}

}  // namespace gravlin
