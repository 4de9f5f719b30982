// Writes every generated data file under a program folder.
#pragma once

#include <string>

namespace gravlin {

// The files, relative to the program folder, that GenerateGameData writes.
const char* const kGeneratedFiles[] = {
    "data/Gravlin/32x32.gvg", "data/Gravlin/40x40.gvg", "data/Gravlin/Fonts.gvg", "data/Gravlin/Sounds.gvw",
    "data/Gravlin/Gravlin.mid", "languages/English.ini",
};

// sheetsDir: when not empty, also writes a PNG contact sheet per pack there.
bool GenerateGameData(const std::string& programDir, const std::string& sheetsDir, std::string* error);

}  // namespace gravlin
