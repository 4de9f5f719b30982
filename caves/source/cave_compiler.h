// Sources <-> the 96000-byte cave-set image. Decompiling accounts for every
// byte: whatever the named fields do not carry goes into the free bytes, so
// that compiling the result gives the same image again.
#pragma once

#include <string>

#include "caves/source/cave_source.h"
#include "engine/cave_set.h"

namespace gravlin {

void CompileCaveSet(const SetSource& src, CaveSet& set);
SetSource DecompileCaveSet(const CaveSet& set);

// The input bytes a demo compiles to, and the length it stores.
std::vector<uint8_t> DemoBytes(const DemoSource& demo);
uint16_t DemoLength(const DemoSource& demo);

// Reads a cave-set file as it stands, without the upgrade that loading for
// play applies, so that decompiling keeps every byte.
bool ReadCaveSetImage(const std::string& path, CaveSet& set);

}  // namespace gravlin
