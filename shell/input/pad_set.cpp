/*
 * Compares each pad's new keys with its last ones, queues those that appeared, and merges the keys
 * of all pads for the polls. Update feeds both Held and TakePresses.
 */
#include "shell/input/pad_set.h"

#include <algorithm>

namespace gravlin {

// Attaching a known id again keeps its keys.
void PadSet::Attach(int id) { pads_.try_emplace(id); }

// Presses already queued stay for TakePresses.
void PadSet::Detach(int id) { pads_.erase(id); }

void PadSet::Update(int id, const PadState& state) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  std::vector<PadKey> now = PadKeysDown(state, buttons_);
  for (const PadKey& k : now)
    if (std::find(it->second.begin(), it->second.end(), k) == it->second.end()) presses_.push_back(k.vk);
  it->second = std::move(now);
}

std::vector<int> PadSet::Held() const {
  std::vector<int> held;
  for (const auto& [id, keys] : pads_)
    for (const PadKey& k : keys)
      if (k.held && std::find(held.begin(), held.end(), k.vk) == held.end()) held.push_back(k.vk);
  return held;
}

std::vector<int> PadSet::TakePresses() {
  std::vector<int> out;
  out.swap(presses_);
  return out;
}

}  // namespace gravlin
