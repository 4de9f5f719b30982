#include "shell/ui/lost_work_offer.h"

#include <QMessageBox>

#include "shell/app/editor_glue.h"
#include "settings/failure_words.h"
#include "shell/app/recovery.h"
#include "shell/ui/qt_helpers.h"

namespace gravlin {

void OfferLostWork(QWidget* parent, Session& s) {
  for (const LostWork& work : LostWorks(s)) {
    if (!TakeLostWork(s, work.copy)) continue;
    if (QMessageBox::question(parent, "Gravlin", Qs(RestoreQuestionOf(s, work))) != QMessageBox::Yes) {
      DropRecovery(s);
      continue;
    }
    // A copy that cannot be read stays for the user, who learns why; the
    // next is offered.
    if (RestoreRecovery(s)) {
      OpenEditor(s);
      return;
    }
    const std::string why = FailureIn(s.language, OpenFailure(work.copy));
    QMessageBox::warning(parent, "Gravlin", Qs(FillIn(s.language.Text("Failures", "NotRestored"), {why})));
  }
}

}  // namespace gravlin
