// The one error the pack readers raise internally; the public functions turn
// it into a false return and a message.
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
