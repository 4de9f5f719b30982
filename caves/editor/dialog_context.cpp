#include "caves/editor/dialog_context.h"

namespace gravlin {

bool StoreAsOneStep(const EditorDialogContext& ctx, const std::function<void(CaveSet&)>& store) {
  CaveSet changed = ctx.Set();
  store(changed);
  // The document makes the step and counts the set as modified only when
  // a byte differs.
  return ctx.document->Store(changed);
}

}  // namespace gravlin
