// Makes seeds for fuzz_editor from the shipped cave sets: for each cave, the
// editor's events that draw it on the fresh set the target starts from (a
// rectangle of its most common element, then a stroke for every run of
// other cells, each element picked in the palette), as far as the target's
// 300 events reach, and at the end the popup of a cell, Cave + and a choice
// in the popup, then Undo.
// Usage: editor_seeds OUTDIR SET.gvc...
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caves/editor/palette.h"
#include "engine/cave_set.h"
#include "engine/fuzz/seed_sets.h"

namespace {

using namespace gravlin;

// The target's events, each as the bytes it reads for it.
class Script {
 public:
  static constexpr int MaxEvents = 300;
  explicit Script(int cave, int level) : bytes_{0, static_cast<uint8_t>(cave), static_cast<uint8_t>(level)} {}
  bool Full() const { return events_ >= MaxEvents - 6; }  // room for the ending
  // Mouse button 0 left, 1 right, 2 middle, at cell (x, y).
  void Down(int button, int x, int y) { Event(button, 0, {Px(x), Px(y)}); }
  void Move(int x, int y, bool left) { Event(0, 1, {Px(x), Px(y), static_cast<uint8_t>(left), 0}); }
  void Up(int button, int x, int y) { Event(button, 2, {Px(x), Px(y)}); }
  void Choose(int item) { Event(0, 3, {static_cast<uint8_t>(item)}); }
  void CavePlus() { Event(0, 7, {1}); }
  void Select(int slot) { Event(0, 9, {static_cast<uint8_t>(slot + 3)}); }
  void Undo() { Event(0, 12, {1}); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  // The byte whose pixel (byte * 4 - 100) lies inside cell n of 20 pixels.
  static uint8_t Px(int n) { return static_cast<uint8_t>(5 * n + 28); }
  void Event(int button, int code, std::vector<uint8_t> args) {
    bytes_.push_back(static_cast<uint8_t>(button));
    bytes_.push_back(static_cast<uint8_t>(code));
    bytes_.insert(bytes_.end(), args.begin(), args.end());
    bytes_.push_back(0);  // the field whose arrows are read after each event
    ++events_;
  }
  std::vector<uint8_t> bytes_;  // no pokes, then cave and level
  int events_ = 0;
};

std::optional<int> SlotOf(uint8_t code) {
  for (int s = 0; s < PaletteSlots; ++s)
    if (PaletteElement(s) == code) return s;
  return std::nullopt;
}

std::vector<uint8_t> DrawCave(const CaveSet& set, int cave, int level) {
  const int w = CaveWidth(cave), h = CaveHeight(cave);
  auto at = [&](int x, int y) { return set[CellIndex(x, cave, level, y)]; };
  std::map<uint8_t, int> counts;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (SlotOf(at(x, y))) ++counts[at(x, y)];
  Script s(cave, level);
  std::optional<uint8_t> ground;
  for (const auto& [code, n] : counts)
    if (!ground || n > counts[*ground]) ground = code;
  int selected = -1;
  auto select = [&](uint8_t code) {
    const int slot = *SlotOf(code);
    if (slot != selected) s.Select(slot);
    selected = slot;
  };
  if (ground) {
    select(*ground);
    s.Down(1, 0, 0);
    s.Up(1, w - 1, h - 1);
  }
  for (int y = 0; y < h && !s.Full(); ++y)
    for (int x = 0; x < w && !s.Full();) {
      const uint8_t code = at(x, y);
      int end = x;
      while (end + 1 < w && at(end + 1, y) == code) ++end;
      if (code != ground && SlotOf(code)) {
        select(code);
        s.Down(0, x, y);
        if (end > x) s.Move(end, y, true);
        s.Up(0, end, y);
      }
      x = end + 1;
    }
  s.Down(2, std::min(14, w - 1), std::min(14, h - 1));
  s.CavePlus();
  s.Choose(1);
  s.Undo();
  return s.Bytes();
}

}  // namespace

int main(int argc, char** argv) {
  return SeedFromSets(argc, argv, "editor_seeds", [](const CaveSet& set) {
    std::vector<SeedFile> seeds;
    for (int cave = 0; cave < CaveCount; ++cave)
      for (int level : {0, 4}) seeds.emplace_back(std::to_string(cave) + "-" + std::to_string(level), DrawCave(set, cave, level));
    return seeds;
  });
}
