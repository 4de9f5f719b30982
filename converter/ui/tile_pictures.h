// The converter's 24 tile pictures, 01.bmp .. 24.bmp, 16 x 16 pixels each.
#pragma once

#include <QImage>
#include <QString>
#include <array>

namespace gravlin {

class TilePictures {
 public:
  // Takes each picture from the working folder, or from <programFolder>/tiles
  // when the working folder has no readable one; names are matched without
  // regard to case. A picture found in neither gets a placeholder that
  // plainly shows the gap.
  void Load(const QString& programFolder, const QString& workingFolder);

  // Picture 1..24, always 16 x 16.
  const QImage& Picture(int number) const { return pictures_[static_cast<size_t>(number - 1)]; }
  bool IsPlaceholder(int number) const { return placeholder_[static_cast<size_t>(number - 1)]; }

  static QImage Placeholder();

 private:
  std::array<QImage, 24> pictures_;
  std::array<bool, 24> placeholder_{};
};

// The path of name inside folder, matched case-insensitively; empty if none.
QString FindNoCase(const QString& folder, const QString& name);

}  // namespace gravlin
