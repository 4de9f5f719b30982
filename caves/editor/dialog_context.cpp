#include "caves/editor/dialog_context.h"

namespace gravlin {

bool StoreAsOneStep(const EditorDialogContext& ctx, const std::function<void(CaveSet&)>& store) {
  CaveSet changed = *ctx.set;
  store(changed);
  if (changed == *ctx.set) return false;
  ctx.RecordUndo();
  *ctx.set = changed;
  ctx.MarkModified();
  return true;
}

}  // namespace gravlin
