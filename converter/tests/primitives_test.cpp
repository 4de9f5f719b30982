// The six drawing primitives: cells set, error rules and messages.
#include <gtest/gtest.h>

#include <set>

#include "converter/primitives.h"
#include "converter/tests/c64_images.h"
#include "engine/elements.h"

namespace gravlin::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Cave C level 3 of an all-Space set; the primitives draw Wall.
class PrimitivesTest : public ::testing::Test {
 protected:
  static constexpr int kCave = 2, kLevel = 2;

  Cells Drawn(uint8_t element = Wall) const {
    Cells c;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x)
        if (Cell(set, kCave, kLevel, x, y) == element) c.insert({x, y});
    return c;
  }
  std::vector<std::string> Message(const char* tag) const {
    return {std::string("Cave C/3 ERROR: Value out of range! (") + tag + ")"};
  }

  CaveSet set{};
  MessageLog log;
  MessageSink sink = log.Sink();
  DrawTarget t{set, kCave, kLevel, sink};
};

TEST_F(PrimitivesTest, LineExamples) {
  struct Case {
    int x, y, length, direction;
    Cells cells;
    bool error;
  } cases[] = {
      {10, 3, 5, 6, {{10, 3}, {9, 3}, {8, 3}, {7, 3}, {6, 3}}, false},
      {37, 3, 5, 2, {{37, 3}, {38, 3}, {39, 3}}, true},
      {10, 3, 5, 0, {}, true},  // last row would be -1
      {0, 5, 0, 2, {}, true},   // last column -1, tested though nothing is drawn
      {1, 5, 0, 2, {}, false},
      {1, 1, 3, 3, {{1, 1}, {2, 2}, {3, 3}}, false},
      {1, 20, 2, 5, {{1, 20}, {0, 21}}, false},
      {0, 20, 2, 5, {{0, 20}}, true},  // the column leaves the grid
      {5, 5, 9, 8, {}, false},         // no such direction: nothing, no error
      {5, 21, 3, 4, {{5, 21}}, true},  // row 22 holds parameters
  };
  for (const Case& c : cases) {
    set.fill(Space);
    log.lines.clear();
    const bool ok = DrawLine(t, Wall, static_cast<uint8_t>(c.x), static_cast<uint8_t>(c.y),
                             static_cast<uint8_t>(c.length), static_cast<uint8_t>(c.direction));
    SCOPED_TRACE(testing::Message() << "line from " << c.x << "," << c.y << " length " << c.length << " dir "
                                    << c.direction);
    EXPECT_EQ(Drawn(), c.cells);
    EXPECT_EQ(ok, !c.error);
    EXPECT_EQ(log.lines, c.error ? Message("LINE") : std::vector<std::string>{});
  }
}

TEST_F(PrimitivesTest, BoxExamples) {
  struct Case {
    int x, y, width, height;
    Cells cells;
    bool error;
  } cases[] = {
      {5, 5, 3, 1, {{5, 5}, {6, 5}, {7, 5}}, false},
      {30, 5, 250, 3, {}, true},  // x + width - 1 = 279
      {30, 5, 20, 3,
       {{30, 5}, {31, 5}, {32, 5}, {33, 5}, {34, 5}, {35, 5}, {36, 5}, {37, 5}, {38, 5}, {39, 5}}, true},
      {1, 1, 3, 3, {{1, 1}, {2, 1}, {3, 1}, {1, 3}, {2, 3}, {3, 3}, {1, 2}, {3, 2}}, false},
      {5, 5, 0, 2, {{5, 5}, {5, 6}, {4, 5}, {4, 6}}, false},  // width 0: the right column at x-1
      {5, 5, 2, 0, {{5, 4}, {6, 4}, {5, 5}, {6, 5}}, false},  // height 0: the bottom row at y-1
      {0, 5, 0, 2, {}, true},  // width 0 at column 0: x + width - 1 = -1
  };
  for (const Case& c : cases) {
    set.fill(Space);
    log.lines.clear();
    // Height 0 draws only rows, and the rows' cells are set once each.
    const bool ok = DrawBox(t, Wall, static_cast<uint8_t>(c.x), static_cast<uint8_t>(c.y),
                            static_cast<uint8_t>(c.width), static_cast<uint8_t>(c.height));
    SCOPED_TRACE(testing::Message() << "box " << c.x << "," << c.y << " " << c.width << "x" << c.height);
    EXPECT_EQ(Drawn(), c.cells);
    EXPECT_EQ(ok, !c.error);
    EXPECT_EQ(log.lines, c.error ? Message("BOX") : std::vector<std::string>{});
  }
}

TEST_F(PrimitivesTest, FilledBoxFillsThenOutlines) {
  EXPECT_TRUE(DrawFilledBox(t, Wall, 2, 2, 4, 3, DiamondStationary));
  EXPECT_EQ(Drawn(DiamondStationary), (Cells{{3, 3}, {4, 3}}));
  EXPECT_EQ(Drawn().size(), 10u);
  EXPECT_TRUE(log.lines.empty());

  // Columns 38 and 39 are filled, column 40 fails before the outline.
  set.fill(Space);
  EXPECT_FALSE(DrawFilledBox(t, Wall, 38, 2, 3, 2, DiamondStationary));
  EXPECT_EQ(Drawn(DiamondStationary), (Cells{{38, 2}, {38, 3}, {39, 2}, {39, 3}}));
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(log.lines, Message("FILLBOX"));

  // The bottom end is tested before each column: nothing is set.
  set.fill(Space);
  log.lines.clear();
  EXPECT_FALSE(DrawFilledBox(t, Wall, 2, 200, 2, 60, DiamondStationary));
  EXPECT_TRUE(Drawn(DiamondStationary).empty());
  EXPECT_EQ(log.lines, Message("FILLBOX"));
}

TEST_F(PrimitivesTest, RasterExamples) {
  EXPECT_TRUE(DrawRaster(t, Wall, 1, 1, 3, 2, 2, 3));
  EXPECT_EQ(Drawn(), (Cells{{1, 1}, {3, 1}, {5, 1}, {1, 4}, {3, 4}, {5, 4}}));

  set.fill(Space);
  EXPECT_FALSE(DrawRaster(t, Wall, 10, 2, 1, 1, 250, 1));  // the next column would be 260
  EXPECT_EQ(Drawn(), (Cells{{10, 2}}));
  EXPECT_EQ(log.lines, Message("RASTER"));

  // A count or step of 0 still sets the first row and column.
  set.fill(Space);
  log.lines.clear();
  EXPECT_TRUE(DrawRaster(t, Wall, 4, 4, 0, 3, 1, 0));
  EXPECT_EQ(Drawn(), (Cells{{4, 4}}));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PrimitivesTest, PointOutsideTheGridKeepsTheParameters) {
  set.fill(Space);
  for (uint8_t y : {uint8_t{22}, uint8_t{23}}) EXPECT_FALSE(DrawPoint(t, Wall, 3, y));
  EXPECT_FALSE(DrawPoint(t, Wall, 40, 0));
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0], Message("SET")[0]);
  EXPECT_TRUE(DrawPoint(t, Wall, 39, 21));
  EXPECT_EQ(Drawn(), (Cells{{39, 21}}));
}

TEST_F(PrimitivesTest, AddRelativeFindsWhatItPuts) {
  set.fill(Space);
  set[CellIndex(5, kCave, kLevel, 20)] = Wall;
  AddRelative(t, Wall, Wall, 1);
  const Cells walls = Drawn();
  EXPECT_EQ(walls.size(), 40u - 5 + 40);  // (5,20)..(39,20) and all of row 21
  EXPECT_TRUE(walls.count({39, 21}));
  EXPECT_FALSE(walls.count({4, 20}));
  for (int x = 0; x < 40; ++x) EXPECT_EQ(Par(set, kCave, kLevel, x), Space);  // nothing below row 21

  set.fill(Space);
  set[CellIndex(3, kCave, kLevel, 2)] = Wall;
  AddRelative(t, Wall, DiamondStationary, 81);  // two rows and one column further on
  EXPECT_EQ(Drawn(DiamondStationary), (Cells{{4, 4}}));
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace gravlin::test
