// Finding the tile pictures, and the placeholder for missing ones.
#include <QDir>
#include <QFile>
#include <QImage>

#include "converter/ui/tests/ui_fixture.h"
#include "converter/ui/tile_pictures.h"

namespace gravlin::test {
namespace {

using TilePicturesTest = FormTest;

TEST_F(TilePicturesTest, ProgramFolderThenWorkingFolderAnyCase) {
  TempDir program, working;
  const QString prog = QString::fromStdString(program.Path().string());
  const QString work = QString::fromStdString(working.Path().string());
  WriteTiles(QDir(prog).filePath("Tiles"));
  WriteTiles(work);
  QDir tiles(QDir(prog).filePath("Tiles"));
  ASSERT_TRUE(tiles.rename("05.bmp", "05.BMP"));
  ASSERT_TRUE(tiles.remove("07.bmp"));  // found in the working folder instead
  ASSERT_TRUE(QFile::remove(QDir(work).filePath("09.bmp")));
  ASSERT_TRUE(tiles.remove("09.bmp"));  // nowhere
  QFile broken(tiles.filePath("11.bmp"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a picture");
  broken.close();
  QImage big(32, 32, QImage::Format_RGB32);
  big.fill(TileColour(12));
  ASSERT_TRUE(big.save(tiles.filePath("12.bmp"), "BMP"));

  TilePictures t;
  t.Load(prog, work);
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(t.Picture(n).size(), QSize(16, 16));
    const bool missing = n == 9 || n == 11;
    EXPECT_EQ(t.IsPlaceholder(n), missing);
    if (!missing) {
      EXPECT_EQ(t.Picture(n).pixelColor(8, 8), TileColour(n));
    }
  }
  EXPECT_EQ(t.Picture(9), TilePictures::Placeholder());
}

TEST_F(TilePicturesTest, WindowDrawsThePlaceholderForAMissingPicture) {
  TempDir empty;
  GFConvForm bare(QString::fromStdString(empty.Path().string()), std::make_unique<ScriptedDialogs>(script));
  bare.Timer1Timer();
  const QImage shot = bare.grab().toImage();
  const QImage placeholder = TilePictures::Placeholder();
  for (int py = 0; py < 16; ++py)
    for (int px = 0; px < 16; ++px)
      ASSERT_EQ(shot.pixelColor(4 + px, 40 + py), placeholder.pixelColor(px, py)) << px << "," << py;
}

}  // namespace
}  // namespace gravlin::test
