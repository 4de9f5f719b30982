// The named settings of a level: which byte of rows 22/23 each one is and
// how its value is written in a source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gravlin {

enum class ParamKind {
  Number,      // 0..255
  ExtraTime,   // signed seconds, stored plus 100
  MagicStops,  // yes (stored 0) / no (stored 255)
  YesNo,       // no (0) / yes (255)
  Choice,      // an ElementChoices name
  SlimeKind,   // all / no-bombs / no-boulders / no-diamonds
};

struct ParamInfo {
  const char* key;
  int row;     // 22 or 23
  int column;  // 0..39
  ParamKind kind;
  int group;   // settings of one group are written on one line
};

const ParamInfo* ParamsBegin();
const ParamInfo* ParamsEnd();
const ParamInfo* FindParam(std::string_view key);

// The text of a stored byte, and the byte of a text (nothing if invalid).
std::string ParamText(const ParamInfo& p, uint8_t value);
std::optional<uint8_t> ParseParamValue(const ParamInfo& p, std::string_view text, std::string& error);

// Whether a byte of row 22/23 belongs to a named setting.
bool IsNamedParamColumn(int row, int column);

}  // namespace gravlin
