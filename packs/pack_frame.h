// The frame both pack kinds share: the resource header, "TPF0", the class
// and object names, and after the properties the two closing zeros.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "packs/component_stream.h"

namespace gravlin {

inline constexpr std::string_view kImageListClass = "TPictureCollectionComponent";
inline constexpr std::string_view kSoundListClass = "TWaveCollectionComponent";

// Checks the header and "TPF0", skips the optional flags byte and returns
// the class name; the reader then stands on the object name.
std::string ReadPackFrameStart(StreamReader& r);

// Which kind of pack some bytes hold, judged by the class name; empty when
// the bytes are not a pack at all.
std::string PackClassOf(const std::vector<uint8_t>& bytes);

// Starts a pack: header with a placeholder length, "TPF0", class, empty
// object name. FinishPackFrame closes the object and fills in the length.
void StartPackFrame(StreamWriter& w, std::string_view resourceName, std::string_view className);
void FinishPackFrame(StreamWriter& w);

}  // namespace gravlin
