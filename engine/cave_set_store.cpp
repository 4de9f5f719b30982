/*
 * Moves the continue point, best score and demo slots between plain structs and the cave-set
 * image. The writers compare as they store and report whether a byte changed, so a caller can tell
 * a real edit from a rewrite of the same values. PlainCaveSet ignores those results and keeps its
 * score table and bytes in step.
 */
#include "engine/cave_set_store.h"

namespace gravlin {

namespace {

// Stores v at b; true when it differed.
bool Put(uint8_t& b, uint8_t v) {
  if (b == v) return false;
  b = v;
  return true;
}

bool Put16(const DemoSlot& slot, int x, uint16_t v) {
  const bool hi = Put(slot.At(x, 22), static_cast<uint8_t>(v >> 8));
  // Put stands left of || here and in the writers below, so the byte is still stored when an
  // earlier one has changed.
  return Put(slot.At(x + 1, 22), static_cast<uint8_t>(v & 0xFF)) || hi;
}

bool PutScore(CaveSet& set, int firstColumn, int32_t score) {
  const int32_t before = ReadSetRecordScore(set, firstColumn);
  WriteSetRecordScore(set, firstColumn, score);
  // Compares the value read back, since only 24 bits are kept: writing 16777216 over a stored 0
  // reports no change.
  return ReadSetRecordScore(set, firstColumn) != before;
}

}  // namespace

ContinuePoint ReadContinuePoint(const CaveSet& set) {
  ContinuePoint p;
  p.cave = SetRecordByte(set, RContinueCave);
  p.level = SetRecordByte(set, RContinueLevel);
  p.lives = SetRecordByte(set, RContinueLives);
  p.score = ReadSetRecordScore(set, RContinueScore);
  return p;
}

bool WriteContinuePoint(CaveSet& set, const ContinuePoint& p) {
  bool changed = Put(SetRecordByte(set, RContinueCave), p.cave);
  changed = Put(SetRecordByte(set, RContinueLevel), p.level) || changed;
  changed = Put(SetRecordByte(set, RContinueLives), p.lives) || changed;
  return PutScore(set, RContinueScore, p.score) || changed;
}

bool WriteBestScore(CaveSet& set, int32_t score) { return PutScore(set, RHighScore, score); }

DemoRecord ReadDemo(const CaveSet& set, int cave) {
  // Works on offsets directly because DemoSlot needs a pointer to a mutable set; the columns must
  // match its accessors.
  const auto at = [&](int x) { return set[SlotIndex(x, DemoBlock(cave), 22)]; };
  const auto at16 = [&](int x) { return static_cast<uint16_t>(at(x) << 8 | at(x + 1)); };
  DemoRecord d;
  d.flag = at(22);
  d.level = at(23);
  d.amoebaSwitch = at16(24);
  d.length = at16(26);
  d.magicExpiry = at16(28);
  for (int n = 0; n < DemoInputBytes; ++n) d.input[static_cast<size_t>(n)] = set[DemoInputOffset(cave, n)];
  return d;
}

bool WriteDemo(CaveSet& set, int cave, const DemoRecord& d) {
  const DemoSlot slot{&set, cave};
  bool changed = Put(slot.Flag(), d.flag);
  changed = Put(slot.Level(), d.level) || changed;
  changed = Put16(slot, 24, d.amoebaSwitch) || changed;
  changed = Put16(slot, 26, d.length) || changed;
  changed = Put16(slot, 28, d.magicExpiry) || changed;
  for (int n = 0; n < DemoInputBytes; ++n) changed = Put(slot.Input(n), d.input[static_cast<size_t>(n)]) || changed;
  return changed;
}

PlainCaveSet::PlainCaveSet(const CaveSet& set) : bytes(set) { LoadHighScores(bytes, scores); }

void PlainCaveSet::StoreHighScores(const HighScoreTable& table) {
  scores = table;
  // The qualified name reaches the free function, which the member of the same name would
  // otherwise hide.
  gravlin::StoreHighScores(table, bytes);
}

}  // namespace gravlin
