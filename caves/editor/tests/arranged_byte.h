// A byte of a document's set for tests: read as it stands, written by
// arranging the set as a loaded file would bring it (without history,
// unchanged).
#pragma once

#include <cstddef>
#include <cstdint>

#include "caves/editor/cave_set_document.h"

namespace gravlin::test {

// A byte of the set: read as it stands, written by arranging the set.
class ArrangedByte {
 public:
  ArrangedByte(CaveSetDocument& doc, size_t at) : doc_(doc), at_(at) {}
  operator uint8_t() const { return doc_.Set()[at_]; }
  ArrangedByte& operator=(uint8_t v) {
    doc_.Replace([&](CaveSet& s) { s[at_] = v; });
    return *this;
  }

 private:
  CaveSetDocument& doc_;
  size_t at_;
};

}  // namespace gravlin::test
