// The pack tool's three jobs, shared by the gravpack program and the game's
// Custom Game dialog: unpack a pack into numbered files, pack numbered files
// into a pack, and describe a pack.
#pragma once

#include <ostream>
#include <string>

namespace gravlin {

enum class PackKind { kUnknown, kImages, kSounds };

// By the file name's ending: .gvg/.dxg graphics, .gvw/.dxw sounds (any case).
PackKind PackKindOfName(const std::string& path);
// The same by the name's last four characters, matched exactly: only the
// lower-case endings count, as the game's own pack tool takes them.
PackKind PackKindOfExactName(const std::string& path);
// The kind of pack a numbered source file builds, by its last four
// characters matched exactly: ".bmp" pictures, ".wav" sounds.
PackKind PackKindOfSource(const std::string& path);

inline constexpr int kMaxPackedPictures = 325;  // 000.bmp .. 324.bmp
inline constexpr int kPackedSounds = 29;        // 000.wav .. 028.wav

// The file name of item n: three digits with leading zeros, more if needed.
std::string NumberedName(int n, const char* extension);

// Writes 000.bmp, 001.bmp, ... or 000.wav, ... into folder (created when
// missing), one file per item; an item without a picture or sound becomes an
// empty file (noted in log). The files are made durable together at the end.
// The kind is taken from the pack's contents; when expected names a kind, a
// pack of the other kind is refused before anything is written.
bool UnpackPack(const std::string& packPath, const std::string& folder, std::ostream& log, std::string* error,
                PackKind expected = PackKind::kUnknown);

// Builds a pack of the given kind from folder: for pictures every existing
// 000.bmp .. 324.bmp in order; for sounds exactly 000.wav .. 028.wav, all of
// which must be there. An empty file is an item without a picture or sound.
// Nothing is written at packPath unless the whole pack is complete.
bool PackFolder(const std::string& folder, const std::string& packPath, PackKind kind, std::ostream& log,
                std::string* error);

// One line per item with its size and settings.
bool ListPack(const std::string& packPath, std::ostream& out, std::string* error);

}  // namespace gravlin
