/*
 * Produces the game's data files in one pass: a picture pack per zoom, then the font pack, sounds,
 * title tune, language files and converter bitmaps. GenerateGameData asks the art, sound and text
 * modules for their data and passes it to SavePictures or a file writer. The first failed write
 * ends the run with false, and files written before it stay. With a sheets folder given, Sheet
 * also writes the pictures as PNG for viewing.
 */
#include "tools/generate.h"

#include <filesystem>

#include "base/atomic_file.h"
#include "packs/bmp.h"
#include "packs/image_pack.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"
#include "tools/contact_sheet.h"
#include "tools/converter_tiles.h"
#include "tools/font_art.h"
#include "tools/language_ini.h"
#include "tools/music.h"
#include "tools/screen_art.h"
#include "tools/sound_effects.h"
#include "tools/tile_art.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

bool SavePictures(const std::string& path, const ImageList& pictures, std::string* error) {
  ImagePack pack;
  for (const Picture& p : pictures) pack.items.push_back(PackerImageItem(EncodeBmp(p)));
  // Built from the finished items of the whole pack, so it must follow the loop.
  pack.colorTable = BuildColorTable(pack.items);
  return SaveImagePack(path, pack, error);
}

bool Sheet(const std::string& dir, const std::string& name, const ImageList& pictures, int scale, int width) {
  // No sheets folder counts as success, so callers need no test of their own.
  if (dir.empty()) return true;
  return art::WritePng((fs::path(dir) / name).string(), art::ContactSheet(pictures, scale, width));
}

}  // namespace

bool GenerateGameData(const std::string& programDir, const std::string& sheetsDir, std::string* error) {
  const fs::path root(programDir);
  std::error_code ec;
  for (const char* sub : {"data/Gravlin", "languages", "tiles"}) fs::create_directories(root / sub, ec);
  if (!sheetsDir.empty()) fs::create_directories(sheetsDir, ec);

  for (Zoom zoom : {Zoom::Small, Zoom::Large}) {
    const int size = TileSize(zoom);
    ImageList tiles = art::TilePictures(size);
    ImageList screens = art::ScreenPictures(zoom);
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    if (!Sheet(sheetsDir, "tiles" + name + ".png", tiles, 2, 1700)) return false;
    if (!Sheet(sheetsDir, "screens" + name + ".png", screens, 1, 2500)) return false;
    // The screens follow the tiles in one pack, so their indices start at the number of tiles; the
    // sheets above are made first, while the two lists are still apart.
    tiles.insert(tiles.end(), screens.begin(), screens.end());
    if (!SavePictures((root / "data/Gravlin" / (name + ".gvg")).string(), tiles, error)) return false;
  }

  const ImageList glyphs = art::FontPictures();
  if (!Sheet(sheetsDir, "fonts.png", glyphs, 2, 1700)) return false;
  if (!SavePictures((root / "data/Gravlin/Fonts.gvg").string(), glyphs, error)) return false;

  SoundPack sounds;
  for (const PcmSound& s : SoundEffects()) sounds.items.push_back(SoundItem{"", false, 0, EncodeWave(s)});
  if (!SaveSoundPack((root / "data/Gravlin/Sounds.gvw").string(), sounds, error)) return false;

  if (!WriteFileAtomically((root / "data/Gravlin/Gravlin.mid").string(), TitleTune(), error)) return false;
  if (!WriteFileAtomically((root / "languages/English.ini").string(), EnglishLanguageFile(), error)) return false;
  for (const LanguageTranslation& language : Translations()) {
    const std::string file = "languages/" + std::string(language.name) + ".ini";
    // With nullptr, gaps in a translation are not reported and take the English text.
    if (!WriteFileAtomically((root / file).string(), TranslatedLanguageFile(language, nullptr), error)) return false;
  }

  const ImageList converter = art::ConverterTiles();
  if (!Sheet(sheetsDir, "converter_tiles.png", converter, 4, 1200)) return false;
  for (size_t i = 0; i < converter.size(); ++i) {
    // File numbers start at 1 and have two digits: index 8 gives 09.bmp, index 9 gives 10.bmp.
    const std::string name = (i < 9 ? "0" : "") + std::to_string(i + 1) + ".bmp";
    if (!WriteFileAtomically((root / "tiles" / name).string(), EncodeBmp(converter[i]), error)) return false;
  }
  return true;
}

}  // namespace gravlin
