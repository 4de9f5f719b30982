// A pack (graphics, font or sound) that cannot be read. The readers raise
// it internally and their public functions turn it into a false return and
// a message; the shell raises it when a pack fails while the program runs,
// where the packs in use stay, the window says which file failed and why,
// and the program goes on (only at start-up does a failing pack end it).
#pragma once

#include <stdexcept>
#include <string>

namespace gravlin {

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Messages shared by the readers, worded like the ones players of the old
// packs know.
inline constexpr const char* kInvalidStreamFormat = "Invalid stream format";
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kInvalidPropertyValue = "Invalid property value";
inline constexpr const char* kBitmapNotValid = "Bitmap image is not valid";
inline constexpr const char* kInvalidWaveFormat = "Invalid wave format";

}  // namespace gravlin
