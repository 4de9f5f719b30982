#include "shell/screen_texts.h"

namespace gravlin {

ScreenTexts ScreenTextsOf(const Language& language) {
  auto t = [&](const char* key) { return language.Text("Screen", key); };
  return {t("RecordingDemo"), t("PlayingDemo"), t("Pause"),     t("Recording"), t("Demo"),
          t("OneLife"),       t("Lives"),       t("BonusLife"), t("OutOfTime"), t("GameOver")};
}

}  // namespace gravlin
