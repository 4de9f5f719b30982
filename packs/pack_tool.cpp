/*
 * Converts packs to folders of numbered files and back, and prints what a pack holds. Unpacking
 * and listing go by the class name inside the pack, whatever the file is called, while packing
 * builds the kind its caller asks for. When unpacking, an item's place in the pack becomes its
 * file number. Work is done in memory first: unpacking writes only after the whole pack has been
 * read, and packing saves only once every item is ready. Failures come back as false with a reason
 * in error.
 */
#include "packs/pack_tool.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/ignore_case.h"
#include "base/file_failure.h"
#include "base/pack_reason.h"
#include "base/atomic_file.h"
#include "packs/bmp.h"
#include "packs/color_names.h"
#include "base/file_io.h"
#include "packs/image_pack.h"
#include "packs/pack_frame.h"
#include "packs/sound_pack.h"
#include "packs/wave.h"

namespace gravlin {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

std::string Lower(std::string s) {
  // tolower is undefined for most negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Finds name in folder, ignoring case, as packs made elsewhere may say 000.BMP.
std::optional<fs::path> FindInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  const fs::path found = LocateFile((folder / name).string());
  if (fs::is_regular_file(found, ec)) return found;
  return std::nullopt;
}

std::string ColorText(int32_t color) {
  if (auto name = ColorName(color)) return std::string(*name);
  char buf[16];
  // A colour without a name shows as eight hex digits; the cast makes a negative one print as its
  // bit pattern, so -2 gives $FFFFFFFE.
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<uint32_t>(color));
  return buf;
}

}  // namespace

namespace {

PackKind KindOfEnding(const std::string& ext) {
  if (ext == ".gvg" || ext == ".dxg") return PackKind::kImages;
  if (ext == ".gvw" || ext == ".dxw") return PackKind::kSounds;
  return PackKind::kUnknown;
}

// A name under four characters gives an empty string, which matches no ending. Unlike extension(),
// this also accepts a file called just .gvg.
std::string LastFour(const std::string& path) {
  const std::string name = fs::path(path).filename().string();
  return name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
}

}  // namespace

PackKind PackKindOfName(const std::string& path) { return KindOfEnding(Lower(fs::path(path).extension().string())); }

// Map.GVG is kUnknown here but kImages for PackKindOfName, since nothing is lower-cased.
PackKind PackKindOfExactName(const std::string& path) { return KindOfEnding(LastFour(path)); }

PackKind PackKindOfSource(const std::string& path) {
  const std::string ext = LastFour(path);
  if (ext == ".bmp") return PackKind::kImages;
  if (ext == ".wav") return PackKind::kSounds;
  return PackKind::kUnknown;
}

std::string NumberedName(int n, const char* extension) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d%s", n, extension);
  return buf;
}

bool UnpackPack(const std::string& packPath, const std::string& folder, std::ostream& log, std::string* error,
                PackKind expected) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(packPath, bytes, error)) return false;
  const std::string cls = PackClassOf(bytes);
  const PackKind found = cls == kImageListClass   ? PackKind::kImages
                         : cls == kSoundListClass ? PackKind::kSounds
                                                  : PackKind::kUnknown;
  // An unknown class passes this check, so the last branch below can give a better reason.
  if (expected != PackKind::kUnknown && found != PackKind::kUnknown && found != expected)
    return Fail(error, PackReasonText(found == PackKind::kSounds ? PackReasonKind::kSoundPackNotGraphics
                                                                 : PackReasonKind::kGraphicsPackNotSound,
                                      packPath));
  std::string why;
  std::vector<std::vector<uint8_t>> files;
  const char* extension = ".bmp";
  if (cls == kImageListClass) {
    ImagePack pack;
    if (!ReadImagePack(bytes, pack, &why)) return Fail(error, packPath + ": " + why);
    // Only the picture bytes go into the files; names, transparency and the other settings are
    // dropped, and a repack gives PackerImageItem's settings instead.
    for (ImageItem& item : pack.items) files.push_back(std::move(item.bmp));
  } else if (cls == kSoundListClass) {
    SoundPack pack;
    if (!ReadSoundPack(bytes, pack, &why)) return Fail(error, packPath + ": " + why);
    for (SoundItem& item : pack.items) files.push_back(std::move(item.wave));
    extension = ".wav";
  } else {
    // Neither class matched. The graphics reader is run only for its message, which is used when
    // no class name could be read.
    ImagePack probe;
    ReadImagePack(bytes, probe, &why);
    return Fail(error, packPath + ": " + (cls.empty() ? why : PackReasonText(PackReasonKind::kNotAnyPack, cls)));
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder))
    return Fail(error, FileFailure(FileAction::kWrite, folder, ec ? ec.message() : std::strerror(ENOTDIR)));
  // Every item keeps its number: one without a picture or sound becomes an
  // empty file, which Pack reads back as an empty item.
  for (size_t n = 0; n < files.size(); ++n) {
    const std::string name = NumberedName(static_cast<int>(n), extension);
    if (files[n].empty()) log << "item " << n << " is empty; " << name << " written as an empty file\n";
    // kLater puts off the sync, so SyncWrittenFiles must follow the loop. A failure part-way
    // leaves the files already written in place.
    if (!WriteFileAtomically((fs::path(folder) / name).string(), files[n], &why, WriteSync::kLater))
      return Fail(error, why);
  }
  if (!SyncWrittenFiles(folder, &why)) return Fail(error, why);
  return true;
}

bool PackFolder(const std::string& folder, const std::string& packPath, PackKind kind, std::ostream& log,
                std::string* error) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    return Fail(error, FileFailure(FileAction::kOpen, folder, fs::exists(folder, ec) ? ENOTDIR : ENOENT));
  // Helpers write to why, so a file name can be put in front before the message goes to error.
  std::string why;
  if (kind == PackKind::kImages) {
    ImagePack pack;
    for (int n = 0; n < kMaxPackedPictures; ++n) {
      const auto file = FindInFolder(folder, NumberedName(n, ".bmp"));
      // A missing number is skipped and later pictures move up: 000 and 002 become items 0 and 1.
      // An empty file in the gap keeps the numbering.
      if (!file) continue;
      std::vector<uint8_t> bmp;
      if (!ReadFileBytes(file->string(), bmp, &why)) return Fail(error, why);
      BmpInfo info;
      // An empty file stands for an item without a picture.
      if (!bmp.empty() && !ReadBmpInfo(bmp, info, &why)) return Fail(error, file->string() + ": " + why);
      pack.items.push_back(PackerImageItem(std::move(bmp)));
    }
    if (pack.items.empty()) return Fail(error, PackReasonText(PackReasonKind::kNoPictures, folder));
    // Needs the finished list, as the colours of every palette picture go into it in order.
    pack.colorTable = BuildColorTable(pack.items);
    if (!SaveImagePack(packPath, pack, &why)) return Fail(error, why);
    log << "packed " << pack.items.size() << " pictures into " << packPath << "\n";
    return true;
  }
  if (kind == PackKind::kSounds) {
    SoundPack pack;
    for (int n = 0; n < kPackedSounds; ++n) {
      const std::string name = NumberedName(n, ".wav");
      const auto file = FindInFolder(folder, name);
      // Unlike pictures, sounds may not have gaps, so item n always comes from file n.
      if (!file) return Fail(error, PackReasonText(PackReasonKind::kMissingSound, name, folder));
      std::vector<uint8_t> wav;
      if (!ReadFileBytes(file->string(), wav, &why)) return Fail(error, why);
      // Name, looping and play count keep SoundItem's defaults; only wave is filled in, with
      // CanonicalWave's output rather than the file's own bytes.
      SoundItem item;
      // An empty file stands for an item without a sound.
      if (!wav.empty() && !CanonicalWave(wav, item.wave, &why)) return Fail(error, file->string() + ": " + why);
      pack.items.push_back(std::move(item));
    }
    if (!SaveSoundPack(packPath, pack, &why)) return Fail(error, why);
    log << "packed " << pack.items.size() << " sounds into " << packPath << "\n";
    return true;
  }
  return Fail(error, PackReasonText(PackReasonKind::kUnknownPackKind, packPath));
}

bool ListPack(const std::string& packPath, std::ostream& out, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(packPath, bytes, error)) return false;
  const std::string cls = PackClassOf(bytes);
  std::string why;
  bool ok = true;
  if (cls == kSoundListClass) {
    SoundPack pack;
    // A failed read doesn't end the listing: the items left in pack are printed first, and ok is
    // checked at the end.
    ok = ReadSoundPack(bytes, pack, &why);
    out << "sound pack, " << pack.items.size() << " sounds\n";
    for (size_t n = 0; n < pack.items.size(); ++n) {
      const SoundItem& s = pack.items[n];
      out << NumberedName(static_cast<int>(n), "") << "  " << s.wave.size() << " bytes";
      PcmSound pcm;
      std::string pcmWhy;
      if (s.wave.empty()) {
        out << "  (no sound)";
      } else if (DecodeWave(s.wave, pcm, &pcmWhy)) {
        // Multiplying before the whole-number division keeps parts of a second: 11025 frames at
        // 22050 Hz give 500 ms, not 0.
        out << "  " << pcm.sampleRate << " Hz " << pcm.bitsPerSample << "-bit " << pcm.channels << " ch "
            << (pcm.Frames() * 1000 / static_cast<size_t>(pcm.sampleRate)) << " ms";
      } else {
        // A sound that can't be decoded shows the reason in its line and doesn't make ListPack
        // fail.
        out << "  (" << pcmWhy << ")";
      }
      out << "  Looped=" << (s.looped ? "true" : "false") << " MaxPlayingCount=" << s.maxPlayingCount;
      if (!s.name.empty()) out << " Name=" << s.name;
      out << "\n";
    }
  } else {
    ImagePack pack;
    ok = ReadImagePack(bytes, pack, &why);
    // Anything but a sound pack is tried as graphics. Bytes of another class that gave no items
    // are refused here, while a graphics pack with a bad first item still gets its heading.
    if (!ok && pack.items.empty() && cls != kImageListClass) return Fail(error, packPath + ": " + why);
    out << "graphics pack, " << pack.items.size() << " pictures\n";
    for (size_t n = 0; n < pack.items.size(); ++n) {
      const ImageItem& p = pack.items[n];
      out << NumberedName(static_cast<int>(n), "") << "  ";
      BmpInfo info;
      std::string bmpWhy;
      if (p.bmp.empty()) {
        out << "(no picture)";
      } else if (ReadBmpInfo(p.bmp, info, &bmpWhy)) {
        out << info.width << "x" << info.height << " " << info.bitsPerPixel << "-bit " << p.bmp.size() << " bytes";
      } else {
        out << "(" << bmpWhy << ")";
      }
      out << "  Transparent=" << (p.transparent ? "true" : "false") << " TransparentColor=" << ColorText(p.transparentColor)
          << " SystemMemory=" << (p.systemMemory ? "true" : "false") << " Pattern=" << p.patternWidth << "x"
          << p.patternHeight;
      if (p.skipWidth || p.skipHeight) out << " Skip=" << p.skipWidth << "x" << p.skipHeight;
      if (!p.name.empty()) out << " Name=" << p.name;
      out << "\n";
    }
  }
  if (!ok) return Fail(error, packPath + ": " + why);
  return true;
}

}  // namespace gravlin
