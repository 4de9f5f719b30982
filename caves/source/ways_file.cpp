/*
 * Reads a cave's stored move scripts line by line into one optional move list per level. Faults
 * are collected with their line number and reading goes on, so a caller must look at the errors as
 * well as the levels.
 */
#include "caves/source/ways_file.h"

#include <fstream>
#include <sstream>

#include "caves/source/move_script.h"

namespace gravlin {

StoredWays ReadStoredWays(const std::string& dir, int cave) {
  StoredWays out;
  const std::string name = std::string(1, static_cast<char>('A' + cave)) + ".ways";
  std::ifstream in(dir + "/ways/" + name);
  if (!in) return out;
  out.present = true;
  std::string line;
  int lineNo = 0, level = -1;
  auto fail = [&](const std::string& why) { out.errors.push_back(name + " line " + std::to_string(lineNo) + ": " + why); };
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string key, word, error;
    words >> key;
    if (key.empty() || key[0] == ';') continue;
    if (key == "level") {
      int n = 0;
      if (!(words >> n) || n < 1 || n > 5) {
        fail("level takes a number 1..5");
        // Forgets the current level, so that moves after a bad level line are refused and not
        // added to the level before it.
        level = -1;
        continue;
      }
      level = n - 1;
      if (out.levels[static_cast<size_t>(level)]) fail("level " + std::to_string(n) + " given twice");
      // Starts an empty list even when the level was given before: the repeat is reported and the
      // later script replaces the earlier one.
      out.levels[static_cast<size_t>(level)].emplace();
    } else if (key == "moves") {
      if (level < 0) {
        fail("moves before any level");
        continue;
      }
      while (words >> word)
        if (!ParseMoveToken(word, *out.levels[static_cast<size_t>(level)], error)) fail(error);
    } else if (key != "amoeba-switch" && key != "magic-expiry") {
      // Those two are the recorder's events, which a headless play records itself.
      fail("unknown line " + key);
    }
  }
  return out;
}

}  // namespace gravlin
