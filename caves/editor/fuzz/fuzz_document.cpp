// Drives the cave-set document with random sequences of changes (single
// and grouped, with undos, redos and saves also inside a group), undos,
// redos and saves, against a plain reference: the list
// of states the set went through and where the file stands. The set must
// always be the reference's state, Undo/Redo must be possible exactly when
// the reference can step, and the modified state must follow the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "caves/editor/cave_set_document.h"
#include "caves/editor/fuzz/fuzz_bytes.h"

namespace {

using gravlin::fuzz::Bytes;

using gravlin::CaveSet;

// The plain reference: every state in order, the shown one, and the state
// the file holds (nothing once it fell out of the kept history).
struct Reference {
  std::vector<std::unique_ptr<CaveSet>> states;
  size_t at = 0;
  std::optional<size_t> saved = 0;
  bool marked = false;

  void Changed(const CaveSet& now) {
    states.resize(at + 1);
    if (saved && *saved > at) saved.reset();
    states.push_back(std::make_unique<CaveSet>(now));
    ++at;
    if (states.size() > gravlin::UndoHistory::Capacity + 1) {
      states.erase(states.begin());
      --at;
      if (saved) saved = *saved == 0 ? std::nullopt : std::optional<size_t>(*saved - 1);
    }
  }
};

// A few bytes of the set, written from the input.
void Write(Bytes& in, CaveSet& set) {
  for (int n = in.Next() % 4; n >= 0; --n) {
    const size_t at = (static_cast<size_t>(in.Next()) << 8 | in.Next()) * 37 % gravlin::CaveSetSize;
    set[at] = in.Next() % 3;  // small values, so that writes often change nothing
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gravlin;
  Bytes in{data, size};
  auto set = std::make_unique<CaveSet>();
  CaveSetDocument doc;
  doc.SetPresent(true);
  Reference ref;
  ref.states.push_back(std::make_unique<CaveSet>(*set));
  auto file = std::make_unique<CaveSet>(*set);

  for (int ops = 0; ops < 150 && !in.Done(); ++ops) {
    switch (in.Next() % 7) {
      case 0:
      case 1:
        if (doc.Change([&](CaveSet& s) { Write(in, s); })) ref.Changed(doc.Set());
        break;
      case 2: {  // a painting stroke or a test play: several writes, one step
        doc.BeginStep();
        auto stepStart = std::make_unique<CaveSet>(doc.Set());
        for (int n = in.Next() % 4; n > 0; --n) {
          const int inner = in.Small(6);
          if (inner > 1) {
            doc.Change([&](CaveSet& s) { Write(in, s); });
          } else {
            // Undo, Redo or a save while the step is open: what it wrote so
            // far is a step of its own, and the step goes on from there.
            if (!(doc.Set() == *stepStart)) ref.Changed(doc.Set());
            if (inner == 1) {
              doc.MarkSaved();
              *file = doc.Set();
              ref.saved = ref.at;
              ref.marked = false;
            } else {
              const bool undo = in.Small(2) == 0;
              const bool can = undo ? ref.at > 0 : ref.at + 1 < ref.states.size();
              if ((undo ? doc.Undo() : doc.Redo()) != can) __builtin_trap();
              if (can) {
                ref.at = undo ? ref.at - 1 : ref.at + 1;
                ref.marked = false;
              }
            }
            *stepStart = doc.Set();
          }
          if (!(doc.Set() == *file) && !doc.Modified()) __builtin_trap();
        }
        if (doc.EndStep()) ref.Changed(doc.Set());
        break;
      }
      case 3:
        if (doc.Undo() != (ref.at > 0)) __builtin_trap();
        if (ref.at > 0) {
          --ref.at;
          ref.marked = false;
        }
        break;
      case 4:
        if (doc.Redo() != (ref.at + 1 < ref.states.size())) __builtin_trap();
        if (ref.at + 1 < ref.states.size()) {
          ++ref.at;
          ref.marked = false;
        }
        break;
      case 5:
        doc.MarkSaved();
        *file = doc.Set();
        ref.saved = ref.at;
        ref.marked = false;
        break;
      case 6:
        doc.MarkModified();
        ref.marked = true;
        break;
    }
    if (!(doc.Set() == *ref.states[ref.at])) __builtin_trap();
    if (doc.CanUndo() != (ref.at > 0) || doc.CanRedo() != (ref.at + 1 < ref.states.size())) __builtin_trap();
    // Never unchanged while the set differs from its file; unchanged back at the saved state.
    if (!(doc.Set() == *file) && !doc.Modified()) __builtin_trap();
    if (ref.saved == ref.at && !ref.marked && doc.Modified()) __builtin_trap();
  }
  return 0;
}
