/*
 * Turns an element code into the looks that the play view, the editor and the title preview use
 * for it, and a look into a tile-pack picture number. The rows are written in any order and spread
 * by code into a 256-entry table while compiling, which PicturesOf then merely indexes. A caller
 * takes the look for its own screen from that entry and hands it to PictureOf together with the
 * frame's TilePictures, as EditorCellLook does with the editor look. Nothing here changes at run
 * time: designs and animation phase come in through the TilePictures argument, so the same look
 * can give another number on the next frame.
 */
#include "shell/element_pictures.h"

#include <array>

#include "engine/elements.h"

namespace gravlin {

namespace {

using L = Look;
using X = PlayExtra;
// Readable values for the slides column: a Fixed picture stays on its cell even when the cell has
// a MoveHint.
constexpr bool Slides = true, Fixed = false;
// The same -1 that ElementPictures has by default; MarkOfMarker turns it into EditorMark::None, so
// no marker is drawn.
constexpr int NoMark = -1;

// One line of the table below: the code travels with its looks, so rows can be moved or left out
// without shifting the others.
struct Row {
  // The index of the row's entry in kTable. The braces reject a constant outside 0..255 at compile
  // time, which also covers a computed code such as BombIgnited5 + 1.
  uint8_t code;
  // Filled by position, so the columns must keep the member order of ElementPictures. The play,
  // editor and title columns share the type Look: swapping two of them still compiles and shows
  // the wrong picture.
  ElementPictures pictures;
};

// clang-format off
constexpr Row kRows[] = {
  // code                  play               slides  extra           editor             marker               title
  {Space,                 {L::None,           Fixed,  X::Taken,       L::None,           NoMark,              L::None}},
  {Dirt,                  {L::Dirt,           Fixed,  X::ClockUnder,  L::Dirt,           NoMark,              L::Dirt}},
  {Wall,                  {L::Wall,           Slides, X::None,        L::Wall,           NoMark,              L::Wall}},
  {MagicWall,             {L::MagicWallByState, Fixed, X::IntoMagic,  L::MagicWall,      NoMark,              L::Wall}},
  {ExitClosed,            {L::Steel,          Fixed,  X::None,        L::Exit,           NoMark,              L::ExitStill}},
  {ExitOpen,              {L::Exit,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {SteelWall,             {L::Steel,          Fixed,  X::None,        L::Steel,          NoMark,              L::Steel}},
  {HorizExpWall,          {L::Wall,           Slides, X::None,        L::Wall,           fnt::MarkHoriz,      L::Wall}},
  {FireflyLeft,           {L::Firefly,        Slides, X::None,        L::Firefly,        fnt::ArrowLeft,      L::Firefly}},
  {FireflyUp,             {L::Firefly,        Slides, X::None,        L::Firefly,        fnt::ArrowUp,        L::Firefly}},
  {FireflyRight,          {L::Firefly,        Slides, X::None,        L::Firefly,        fnt::ArrowRight,     L::Firefly}},
  {FireflyDown,           {L::Firefly,        Slides, X::None,        L::Firefly,        fnt::ArrowDown,      L::Firefly}},
  {ButterflyDown,         {L::Butterfly,      Slides, X::None,        L::Butterfly,      fnt::ArrowDown,      L::Butterfly}},
  {ButterflyLeft,         {L::Butterfly,      Slides, X::None,        L::Butterfly,      fnt::ArrowLeft,      L::Butterfly}},
  {ButterflyUp,           {L::Butterfly,      Slides, X::None,        L::Butterfly,      fnt::ArrowUp,        L::Butterfly}},
  {ButterflyRight,        {L::Butterfly,      Slides, X::None,        L::Butterfly,      fnt::ArrowRight,     L::Butterfly}},
  {Delvin,                {L::Delvin,         Slides, X::Walker,      L::None,           NoMark,              L::None}},
  {BoulderStationary,     {L::Boulder,        Slides, X::Boulder,     L::Boulder,        NoMark,              L::Boulder}},
  {BoulderFalling,        {L::Boulder,        Slides, X::Boulder,     L::Boulder,        fnt::ArrowDown,      L::Boulder}},
  {DiamondStationary,     {L::Diamond,        Slides, X::Diamond,     L::Diamond,        NoMark,              L::Diamond}},
  {DiamondFalling,        {L::Diamond,        Slides, X::Diamond,     L::Diamond,        fnt::ArrowDown,      L::Diamond}},
  {Explosion,             {L::Explosion1,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {Explosion2,            {L::Explosion2,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {Explosion3,            {L::Explosion3,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {Explosion4,            {L::Explosion4,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DiamondBirth,          {L::DiamondBirth1,  Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DiamondBirth2,         {L::DiamondBirth2,  Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DiamondBirth3,         {L::DiamondBirth3,  Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DiamondBirth4,         {L::DiamondBirth4,  Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {Amoeba,                {L::Amoeba,         Slides, X::OverDirt,    L::Amoeba,         NoMark,              L::Amoeba}},
  {Slime,                 {L::Slime,          Fixed,  X::None,        L::Slime,          NoMark,              L::Slime}},
  {Clock,                 {L::Clock,          Fixed,  X::None,        L::Clock,          NoMark,              L::Clock}},
  {ClockTaken,            {L::Dirt,           Fixed,  X::ClockTaken,  L::None,           NoMark,              L::None}},
  {InBox,                 {L::Exit,           Fixed,  X::None,        L::DelvinTapping,  NoMark,              L::Steel}},
  {DelvinBirth,           {L::DelvinBirth1,   Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DelvinBirth2,          {L::DelvinBirth2,   Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DelvinBirth3,          {L::DelvinBirth3,   Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {Cover,                 {L::Cover,          Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {DelvinInExit,          {L::Exit,           Fixed,  X::InExit,      L::None,           NoMark,              L::None}},
  {VertExpWall,           {L::Wall,           Slides, X::None,        L::Wall,           fnt::MarkVert,       L::Wall}},
  {Dummy,                 {L::DelvinStill,    Fixed,  X::IntoDummy,   L::DelvinStill,    NoMark,              L::None}},
  {BothDirExpWall,        {L::Wall,           Slides, X::None,        L::Wall,           fnt::MarkAll,        L::Wall}},
  {WallFalling,           {L::Wall,           Slides, X::None,        L::Wall,           fnt::ArrowDown,      L::Wall}},
  {WallFallingFalling,    {L::Wall,           Slides, X::None,        L::Wall,           fnt::MarkFallingWall, L::Wall}},
  {Acid,                  {L::Acid,           Slides, X::None,        L::Acid,           NoMark,              L::Acid}},
  {BombSolid,             {L::SolidBomb,      Slides, X::BombThrough, L::SolidBomb,      NoMark,              L::SolidBomb}},
  {BombFalling,           {L::SolidBomb,      Slides, X::BombThrough, L::SolidBomb,      fnt::ArrowDown,      L::SolidBomb}},
  {SolidBombExplStart,    {L::Explosion1,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {SolidBombExpl,         {L::Explosion1,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {SolidBombExpl2,        {L::Explosion2,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {SolidBombExpl3,        {L::Explosion3,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {SolidBombExpl4,        {L::Explosion4,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombGlued,             {L::SolidBomb,      Slides, X::BombThrough, L::SolidBomb,      fnt::MarkGlued,      L::SolidBomb}},
  {BoulderGlued,          {L::Boulder,        Slides, X::Boulder,     L::Boulder,        fnt::MarkGlued,      L::Boulder}},
  {DiamondGlued,          {L::Diamond,        Slides, X::Diamond,     L::Diamond,        fnt::MarkGlued,      L::Diamond}},
  // The alternative creatures move as the other kind, and the editor shows
  // that kind's design standing still.
  {AltFireflyLeft,        {L::Butterfly,      Slides, X::None,        L::ButterflyStill, fnt::ArrowLeft,      L::Butterfly}},
  {AltFireflyUp,          {L::Butterfly,      Slides, X::None,        L::ButterflyStill, fnt::ArrowUp,        L::Butterfly}},
  {AltFireflyRight,       {L::Butterfly,      Slides, X::None,        L::ButterflyStill, fnt::ArrowRight,     L::Butterfly}},
  {AltFireflyDown,        {L::Butterfly,      Slides, X::None,        L::ButterflyStill, fnt::ArrowDown,      L::Butterfly}},
  {AltButterflyDown,      {L::Firefly,        Slides, X::None,        L::FireflyStill,   fnt::ArrowDown,      L::Firefly}},
  {AltButterflyLeft,      {L::Firefly,        Slides, X::None,        L::FireflyStill,   fnt::ArrowLeft,      L::Firefly}},
  {AltButterflyUp,        {L::Firefly,        Slides, X::None,        L::FireflyStill,   fnt::ArrowUp,        L::Firefly}},
  {AltButterflyRight,     {L::Firefly,        Slides, X::None,        L::FireflyStill,   fnt::ArrowRight,     L::Firefly}},
  {DelvinWithBomb,        {L::Delvin,         Slides, X::Walker,      L::None,           NoMark,              L::None}},
  {Bomb,                  {L::Bomb,           Fixed,  X::None,        L::Bomb,           NoMark,              L::Bomb}},
  // A lit bomb shows the bomb through its whole countdown, 105..112.
  {BombIgnitedScanned,    {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited,           {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited2,          {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited3,          {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited4,          {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited5,          {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited5 + 1,      {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombIgnited6,          {L::Bomb,           Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombExpl,              {L::Explosion1,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombExpl2,             {L::Explosion2,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
  {BombExpl3,             {L::Explosion3,     Fixed,  X::None,        L::None,           NoMark,              L::None}},
};
// clang-format on

constexpr std::array<ElementPictures, 256> MakeTable() {
  // The empty braces give every entry the member defaults, Look::None and mark -1, so a code
  // without a row draws no picture and no marker.
  std::array<ElementPictures, 256> table{};
  // Two rows with the same code are not reported: the later one replaces the whole entry, not just
  // the columns in which it differs.
  for (const Row& r : kRows) table[r.code] = r.pictures;
  return table;
}

// Being constexpr, the table is complete before any code runs, so even another file's static
// initialiser can read it.
constexpr std::array<ElementPictures, 256> kTable = MakeTable();

// The n-th step of a two-picture-per-step animation from picture `first`.
constexpr int Staged(int first, Look look, Look step1, const TilePictures& tp) {
  // Needs the steps of one animation to stand next to each other and in order in Look, as their
  // distance from step1 picks the pair. Explosion3 is 2 after Explosion1, so it gives first + 4 +
  // tp.stage; the stage picks the picture within the pair.
  return first + 2 * (static_cast<int>(look) - static_cast<int>(step1)) + tp.stage;
}

}  // namespace

// No range check is needed: a uint8_t cannot exceed 255 and the table has 256 entries. The
// reference points into the constant table and stays valid for the whole run.
const ElementPictures& PicturesOf(uint8_t code) { return kTable[code]; }

// Only Dirt and Boulder pass the variant on; for every other look its value makes no difference.
// The editor gives 0 where there is no cell to take it from, as for palette slots and tool
// previews.
int PictureOf(Look look, const TilePictures& tp, uint8_t variant) {
  // There is no default case, so a compiler that checks enum switches can point out a look added
  // without a picture. Such a look would end at the -1 below.
  switch (look) {
    case Look::Dirt: return tp.Dirt(variant);
    case Look::Wall: return tp.Wall();
    case Look::MagicWall: return tp.MagicAnim();
    case Look::Steel: return tp.Steel();
    case Look::Exit: return tp.Exit();
    // Takes the design's own picture from the group that starts 4 after img::Exit, without the
    // frame's phase: design 1 gives img::Exit + 5 on each frame.
    case Look::ExitStill: return img::Exit + 4 + tp.d.exit;
    case Look::Firefly: return tp.Firefly();
    case Look::Butterfly: return tp.Butterfly();
    // Each design has a row of eight pictures, and this is the first of its row: design 2 gives
    // img::Firefly + 16. Leaving out tp.anim is what keeps the creature still.
    case Look::FireflyStill: return img::Firefly + 8 * tp.d.firefly;
    case Look::ButterflyStill: return img::Butterfly + 8 * tp.d.butterfly;
    case Look::Boulder: return tp.Boulder(variant);
    case Look::Diamond: return tp.Diamond();
    case Look::SolidBomb: return img::SolidBomb;
    case Look::Bomb: return img::Bomb;
    case Look::Amoeba: return img::Amoeba + tp.anim;
    case Look::Slime: return tp.SlimeAnim();
    case Look::Acid: return img::Acid + tp.anim;
    case Look::Clock: return img::Clock;
    case Look::DelvinStill: return img::DelvinStill;
    case Look::DelvinTapping: return img::DelvinTapBlink + tp.anim;
    // Counted from the picture Steel() returns, so the cover's pictures have to follow that one
    // directly in the tile pack.
    case Look::Cover: return tp.Steel() + tp.anim;
    case Look::Explosion1: case Look::Explosion2: case Look::Explosion3: case Look::Explosion4:
      return Staged(img::Explosion, look, Look::Explosion1, tp);
    // The four steps of two pictures fill the eight of one design. With design 2, DiamondBirth4
    // gives img::DiamondBirth + 16 + 6 + tp.stage.
    case Look::DiamondBirth1: case Look::DiamondBirth2: case Look::DiamondBirth3: case Look::DiamondBirth4:
      return Staged(img::DiamondBirth + 8 * tp.d.diamond, look, Look::DiamondBirth1, tp);
    // Only three steps here, so the largest offset is DelvinBirth3's 4 + tp.stage.
    case Look::DelvinBirth1: case Look::DelvinBirth2: case Look::DelvinBirth3:
      return Staged(img::DelvinBirth, look, Look::DelvinBirth1, tp);
    // These looks are listed by name so that they reach -1 on purpose. The play looks Delvin and
    // MagicWallByState depend on game state that TilePictures is not asked for here, so the play
    // column cannot be passed on unchecked.
    case Look::None:
    case Look::Delvin:
    case Look::MagicWallByState:
      break;
  }
  // Not a picture number: callers must test for it before drawing, as DrawCell does with
  // look.picture >= 0. A value outside the enum ends here too.
  return -1;
}

}  // namespace gravlin
