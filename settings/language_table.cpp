// The interface texts with their built-in defaults, in the order the
// language file reader loads them.
#include "settings/language_table.h"

#include "base/ignore_case.h"

namespace gravlin {

namespace {

// A row's position is its identity: Language keeps the text in use at the same index, and
// FindLanguageTextIndex hands that index out. Counting starts at 0, so Menu/Game is 0, Menu/Stop
// is 3 and Editor/CaveTime, after the 24 Menu rows, is 24. Section and key are what a language
// file is searched for, so changing either makes existing files fall back to the default for that
// row. Keys need to be unique only within their section. Runs of spaces inside or at the end of a
// default are part of the text and reach the caller unchanged.
constexpr std::array<LanguageText, kLanguageTextCount> kTexts = {{
    // [Menu]
    {"Menu", "Game", "Game"},
    {"Menu", "LoadGame", "Load Game..       L"},
    {"Menu", "Start", "Start"},
    {"Menu", "Stop", "Stop                    Q"},
    {"Menu", "CavesEditor", "Editor"},
    {"Menu", "New", "New"},
    {"Menu", "Load", "Load"},
    {"Menu", "Save", "Save"},
    {"Menu", "SaveAs", "Save as.."},
    {"Menu", "PlayDemo", "Play demo           D"},
    {"Menu", "RecordDemo", "Record demo      SHIFT+D"},
    {"Menu", "Exit", "Exit"},
    {"Menu", "Edit", "Edit"},
    {"Menu", "Options", "Options"},
    {"Menu", "Zoom", "Zoom"},
    {"Menu", "FullScreen", "Full screen       ALT+ENTER"},
    {"Menu", "Speed", "Speed    S"},
    {"Menu", "Mute", "Mute                M"},
    {"Menu", "Settings", "Settings"},
    {"Menu", "Info", "Info"},
    {"Menu", "ExitEditor", "Exit Editor"},
    {"Menu", "Close", "Close"},
    {"Menu", "HighScore", "High Score"},
    {"Menu", "Tools", "Tools"},
    // [Editor]
    {"Editor", "CaveTime", "Cave time"},
    {"Editor", "MagicTime", "Magic time"},
    {"Editor", "AmoebaTime", "Amoeba time"},
    {"Editor", "Diamonds", "Diamonds"},
    {"Editor", "Value", "Value"},
    {"Editor", "Bonus", "Bonus"},
    {"Editor", "Demo", "Demo"},
    {"Editor", "Random", "Random"},
    {"Editor", "ClearCave", "Clear cave"},
    {"Editor", "Copy", "Copy"},
    {"Editor", "Paste", "Paste"},
    {"Editor", "Advanced", "Advanced"},
    {"Editor", "Test", "Test"},
    {"Editor", "Generator", "Cave generator"},
    {"Editor", "GraphicsSet", "Graphics set"},
    {"Editor", "IncCave", "Cave +"},
    {"Editor", "DecCave", "Cave -"},
    {"Editor", "IncLevel", "Level +"},
    {"Editor", "DecLevel", "Level -"},
    {"Editor", "FireflyLeft", "Facing LEFT"},
    {"Editor", "FireflyUp", "Facing UP"},
    {"Editor", "FireflyRight", "Facing RIGHT "},
    {"Editor", "FireflyDown", "Facing DOWN"},
    {"Editor", "Stationary", "Stationary"},
    {"Editor", "Falling", "Falling"},
    {"Editor", "Glued", "Glued"},
    {"Editor", "Modified", "Caves are modified. Save changes?    "},
    {"Editor", "ClearQuestion", "Do you really want to clear cave?    "},
    {"Editor", "PasteQuestion", "Do you really want to paste cave?    "},
    {"Editor", "Undo", "Undo"},
    {"Editor", "Redo", "Redo"},
    {"Editor", "SaveFailed", "The caves could not be saved:"},
    {"Editor", "RestoreQuestion", "The editor was not closed last time. Restore the unsaved caves?"},
    {"Editor", "Pencil", "Pencil"},
    {"Editor", "Line", "Line"},
    {"Editor", "Rectangle", "Rectangle"},
    {"Editor", "FilledRectangle", "Filled rectangle"},
    {"Editor", "FloodFill", "Flood fill"},
    {"Editor", "Pick", "Pick"},
    {"Editor", "Select", "Select"},
    {"Editor", "CopyRegion", "Copy region"},
    {"Editor", "PasteRegion", "Paste region"},
    {"Editor", "CutRegion", "Cut region"},
    {"Editor", "FillRegion", "Fill region"},
    {"Editor", "AllLevels", "All levels"},
    {"Editor", "UseAsBrush", "Use as brush"},
    {"Editor", "NoInBox", "This cave has no InBox."},
    {"Editor", "NoExit", "This cave has no exit."},
    {"Editor", "NoInBoxNoExit", "This cave has no InBox and no exit."},
    {"Editor", "PasteDropsDemo", "The cave's demo will be dropped."},
    {"Editor", "TestAnyway", "Test anyway"},
    // [Speed]
    {"Speed", "GameSpeed", "Game speed"},
    {"Speed", "Fast", "Fast"},
    {"Speed", "Slow", "Slow"},
    // [Settings]
    {"Settings", "Graphics", "Graphics"},
    {"Settings", "Fonts", "Fonts"},
    {"Settings", "Language", "Language"},
    {"Settings", "Sounds", "Sounds"},
    {"Settings", "FX", "FX"},
    {"Settings", "Music", "Music"},
    {"Settings", "Unpack", "Unpack game files"},
    {"Settings", "UnpackMessage", "Unpack file into directory:   "},
    {"Settings", "Pack", "Pack game files"},
    {"Settings", "PackMessage", "Open the one of files to pack..     "},
    // [Items]
    {"Items", "SteelWall", "Steel wall"},
    {"Items", "Dirt", "Dirt"},
    {"Items", "Space", "Space"},
    {"Items", "BoulderStationary", "Boulder stationary"},
    {"Items", "BoulderFalling", "Boulder falling"},
    {"Items", "BoulderGlued", "Boulder glued"},
    {"Items", "DiamondStationary", "Diamond stationary"},
    {"Items", "DiamondFalling", "Diamond falling"},
    {"Items", "DiamondGlued", "Diamond glued"},
    {"Items", "DiamondBirth", "Diamond birth"},
    {"Items", "Delvin", "Delvin"},
    {"Items", "DelvinBirth", "Delvin birth"},
    {"Items", "DelvinWithBomb", "Delvin with bomb"},
    {"Items", "ExitClosed", "Exit closed"},
    {"Items", "ExitOpen", "Exit open"},
    {"Items", "FireflyLeft", "Firefly LEFT"},
    {"Items", "FireflyUp", "Firefly UP"},
    {"Items", "FireflyRight", "Firefly RIGHT"},
    {"Items", "FireflyDown", "Firefly DOWN"},
    {"Items", "ButterflyLeft", "Butterfly LEFT"},
    {"Items", "ButterflyUp", "Butterfly UP"},
    {"Items", "ButterflyRight", "Butterfly RIGHT"},
    {"Items", "ButterflyDown", "Butterfly DOWN"},
    {"Items", "Wall", "Wall"},
    {"Items", "MagicWall", "Magic Wall"},
    {"Items", "HorizExpWall", "Wall expanding horizontally"},
    {"Items", "VertExpWall", "Wall expanding vertically"},
    {"Items", "BothDirExpWall", "Wall expanding"},
    {"Items", "WallFalling", "Falling wall"},
    {"Items", "WallFallingFalling", "Falling wall falling"},
    {"Items", "Amoeba", "Amoeba"},
    {"Items", "Slime", "Slime"},
    {"Items", "Acid", "Acid"},
    {"Items", "Dummy", "Dummy"},
    {"Items", "Clock", "Clock"},
    {"Items", "Bomb", "Bomb"},
    {"Items", "BombIgnited", "Bomb ignited"},
    {"Items", "BombSolid", "Bomb solid"},
    {"Items", "BombFalling", "Bomb falling"},
    {"Items", "BombGlued", "Bomb glued"},
    {"Items", "AltFireflyLeft", "Firefly LEFT alternative"},
    {"Items", "AltFireflyUp", "Firefly UP alternative"},
    {"Items", "AltFireflyRight", "Firefly RIGHT alternative"},
    {"Items", "AltFireflyDown", "Firefly DOWN alternative"},
    {"Items", "AltButterflyLeft", "Butterfly LEFT alternative"},
    {"Items", "AltButterflyUp", "Butterfly UP alternative"},
    {"Items", "AltButterflyRight", "Butterfly RIGHT alternative"},
    {"Items", "AltButterflyDown", "Butterfly DOWN alternative"},
    {"Items", "Explosion", "Explosion regular"},
    {"Items", "BombExpl", "Explosion bomb"},
    {"Items", "SolidBombExpl", "Explosion solid bomb"},
    {"Items", "SlimeAll", "Diamonds & Boulders & Bombs"},
    {"Items", "SlimeAllWithoutBombs", "Diamonds & Boulders"},
    {"Items", "SlimeAllWithoutBoulders", "Diamonds & Bombs"},
    {"Items", "SlimeAllWithoutDiamonds", "Boulders & Bombs"},
    {"Items", "InBox", "InBox"},
    // [Advanced]
    {"Advanced", "Properties", "Properties"},
    {"Advanced", "AmoebaMax", "Max amoeba size"},
    {"Advanced", "AmoebaSlow", "Amoeba slow probability"},
    {"Advanced", "AmoebaFast", "Amoeba fast probability"},
    {"Advanced", "Slime", "Slime permeability"},
    {"Advanced", "InBox", "InBox delay"},
    {"Advanced", "Pushing", "Pushing boulder probability"},
    {"Advanced", "AcidSpeed", "Acid speed"},
    {"Advanced", "ExtraTime", "Extra time per clock"},
    {"Advanced", "MagicStopsAmoeba", "Magic wall don't stop amoeba"},
    {"Advanced", "ZEKT", "ZEKT"},
    {"Advanced", "EnclosedAmoeba", "Enclosed amoeba turns into"},
    {"Advanced", "TooBigAmoeba", "Too big amoeba turns into"},
    {"Advanced", "Explosion", "Regular explosion"},
    {"Advanced", "BombExplosion", "Bomb explosion"},
    {"Advanced", "SolidBombExplosion", "Solid bomb explosion"},
    {"Advanced", "ButterflyExplosion", "Butterfly explosion"},
    {"Advanced", "FallingBoulder", "Falling boulder turns into"},
    {"Advanced", "FallingDiamonds", "Falling diamond turns into"},
    {"Advanced", "DiamondInMagic", "Diamond in magic wall turns into"},
    {"Advanced", "AcidEats", "Acid eats"},
    {"Advanced", "SlimePenetrated", "Slime is penetrated by"},
    {"Advanced", "BigIntermission", "Big intermission with scrolling"},
    {"Advanced", "Reset", "Reset"},
    // [Generator]
    {"Generator", "SeedValue", "Seed value"},
    {"Generator", "ProbabilityOfItem1", "Probability of item 1"},
    {"Generator", "ProbabilityOfItem2", "Probability of item 2"},
    {"Generator", "ProbabilityOfItem3", "Probability of item 3"},
    {"Generator", "ProbabilityOfItem4", "Probability of item 4"},
    {"Generator", "Item1", "Item 1"},
    {"Generator", "Item2", "Item 2"},
    {"Generator", "Item3", "Item 3"},
    {"Generator", "Item4", "Item 4"},
    {"Generator", "Generate", "Generate"},
    {"Generator", "InitialItem", "Initial item"},
}};

}  // namespace

// Gives the table itself and not a copy. It is constant and lives as long as the program, so
// references, row pointers and the views inside the rows may be kept. Language walks it by index,
// both to set its defaults and to load a file, and relies on the order being the same each time.
const std::array<LanguageText, kLanguageTextCount>& LanguageTexts() { return kTexts; }

// Walks the table from the front and returns the position of the first row that matches, so a
// second row with the same section and key would never be reached through a look-up. ("menu",
// "STOP") gives 3, the same as ("Menu", "Stop"). Language::Text uses the result as an index into
// its own texts, and the two look-ups below build on it as well, so the matching rule is kept in
// this one place.
int FindLanguageTextIndex(std::string_view section, std::string_view key) {
  // A plain scan, because the rows are grouped by section and not sorted by key; a binary search
  // would miss rows. An unknown pair costs a walk over the whole table.
  for (size_t i = 0; i < kTexts.size(); ++i) {
    // Both parts have to match, since some keys occur in more than one section: Items/Slime is
    // "Slime" while Advanced/Slime is "Slime permeability". The section is tested first, so in
    // rows of other sections the key is not compared.
    if (SameIgnoringCase(kTexts[i].section, section) && SameIgnoringCase(kTexts[i].key, key)) {
      // The cast loses nothing, as the index stays below kLanguageTextCount, 445, which fits an
      // int. The signed type is what leaves room for -1.
      return static_cast<int>(i);
    }
  }
  // Callers must test for a negative result before they convert it to size_t, where -1 would
  // become the largest value and index far outside the table.
  return -1;
}

// Gives the whole row, for callers that need more than its position or must tell an unknown pair
// from a known one. The pointer leads into the constant table, so it stays valid and is not to be
// freed.
const LanguageText* FindLanguageText(std::string_view section, std::string_view key) {
  const int i = FindLanguageTextIndex(section, key);
  // The sign is tested before the cast, so only a real index reaches the table. For ("Speed",
  // "Fast") the result points to the row whose default is "Fast".
  return i < 0 ? nullptr : &kTexts[static_cast<size_t>(i)];
}

// Gives the built-in text whatever language file is loaded, as it reads the table and not a
// Language object; the text in use comes from Language::Text. ("editor", "undo") gives "Undo" even
// while a translation is shown.
std::string_view LanguageDefault(std::string_view section, std::string_view key) {
  const LanguageText* t = FindLanguageText(section, key);
  // The view for an unknown pair has length 0 and a null data pointer, so it may be compared or
  // copied into a string but not handed to a function that expects a C string.
  return t ? t->defaultText : std::string_view();
}

}  // namespace gravlin
