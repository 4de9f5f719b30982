/*
 * Fills 24 slots with pictures and leaves each of them a 16 x 16 RGB32 image, whatever the disk
 * holds. Load looks up a name in each folder through FindNoCase and falls back to Placeholder when
 * neither gives a readable image. The picture and its placeholder flag share the index number - 1.
 */
#include "converter/ui/tile_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "base/ignore_case.h"

namespace gravlin {

QString FindNoCase(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return {};
  const QString found = QString::fromStdString(LocateFile(QDir(folder).filePath(name).toStdString()));
  return QFileInfo::exists(found) ? found : QString();
}

QImage TilePictures::Placeholder() {
  // Magenta with a black cross: impossible to mistake for a real cell.
  QImage img(16, 16, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 255));
  for (int i = 0; i < 16; ++i) {
    img.setPixelColor(i, i, Qt::black);
    img.setPixelColor(15 - i, i, Qt::black);
  }
  return img;
}

void TilePictures::Load(const QString& programFolder, const QString& workingFolder) {
  // The user's own pictures beside the data win over the ones we ship.
  const QString folders[] = {workingFolder, FindNoCase(programFolder, QStringLiteral("tiles"))};
  for (int n = 1; n <= 24; ++n) {
    const QString name = QStringLiteral("%1.bmp").arg(n, 2, 10, QLatin1Char('0'));
    QImage img;
    for (const QString& folder : folders) {
      const QString path = FindNoCase(folder, name);
      // A file that exists but cannot be decoded leaves img null, so the next folder still gets
      // its turn.
      if (!path.isEmpty() && img.load(path)) break;
    }
    const auto i = static_cast<size_t>(n - 1);
    placeholder_[i] = img.isNull();
    if (img.isNull()) {
      img = Placeholder();
    } else if (img.size() != QSize(16, 16)) {
      // Scaling ignores the aspect ratio: a 32 x 16 picture is squeezed to fit.
      img = img.scaled(16, 16);
    }
    pictures_[i] = img.convertToFormat(QImage::Format_RGB32);
  }
}

}  // namespace gravlin
