// Finding the tile pictures, and the placeholder for missing ones.
#include <QDir>
#include <QFile>
#include <QImage>

#include "converter/ui/tests/ui_fixture.h"
#include "converter/ui/tile_pictures.h"

namespace gravlin::test {
namespace {

using TilePicturesTest = FormTest;

// The working folder's own pictures win; the shipped ones fill the gaps.
TEST_F(TilePicturesTest, WorkingFolderThenProgramTilesAnyCase) {
  TempDir program, working;
  const QString prog = QString::fromStdString(program.Path().string());
  const QDir work(QString::fromStdString(working.Path().string()));
  // The capital T differs from the "tiles" folder that SetUp() writes, so this also covers finding
  // the folder in another case.
  WriteTiles(QDir(prog).filePath("Tiles"));
  QDir tiles(QDir(prog).filePath("Tiles"));
  // Cannot be mistaken for a shipped colour: TileColour() has red 200 only at n = 20, where its
  // green is 55, not 100.
  const auto own = [](int n) { return QColor(200, 100, 5 * n); };
  const auto put = [](const QString& path, QColor colour, int size) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path, "BMP"));
  };
  // Leaves a file that exists but cannot be decoded, a different case from a missing one.
  const auto spoil = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a picture");
  };
  put(work.filePath("03.bmp"), own(3), 16);
  put(work.filePath("05.BMP"), own(5), 16);
  put(work.filePath("12.bmp"), own(12), 32);  // scaled to a cell
  spoil(work.filePath("13.bmp"));             // unreadable: the shipped one instead
  spoil(work.filePath("10.bmp"));
  spoil(tiles.filePath("10.bmp"));  // unreadable in both
  ASSERT_TRUE(tiles.remove("09.bmp"));  // nowhere
  ASSERT_TRUE(tiles.remove("07.bmp"));
  put(work.filePath("07.bmp"), own(7), 16);  // only in the working folder

  TilePictures t;
  // Runs after the files are prepared, so it meets every mix of own, shipped, spoilt and absent
  // pictures.
  t.Load(prog, work.path());
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(t.Picture(n).size(), QSize(16, 16));
    const bool missing = n == 9 || n == 10;
    EXPECT_EQ(t.IsPlaceholder(n), missing);
    if (missing) {
      EXPECT_EQ(t.Picture(n), TilePictures::Placeholder());
    } else {
      // Picture 13 is left out on purpose: its working copy is spoilt, so the shipped colour is
      // expected.
      const bool fromWorking = n == 3 || n == 5 || n == 7 || n == 12;
      EXPECT_EQ(t.Picture(n).pixelColor(8, 8), fromWorking ? own(n) : TileColour(n));
    }
  }
}

// The program folder has no tiles at all. Cell (0, 0) of the start cave is steel, picture 1, and
// its 256 pixels must match the placeholder exactly.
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
