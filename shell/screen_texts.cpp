/*
 * Looks up the game screen's words by key.
 */
#include "shell/screen_texts.h"

#include "packs/screen_words.h"

namespace gravlin {

ScreenTexts ScreenTextsOf(const Language& language) {
  auto t = [&](const char* key) { return language.Text("Screen", key); };
  // Filled by position, so the keys must follow the order of the struct's fields; the last {} is
  // pictureWords, set below.
  ScreenTexts texts{t("RecordingDemo"), t("PlayingDemo"), t("Pause"),     t("Recording"), t("Demo"),
                    t("OneLife"),       t("Lives"),       t("BonusLife"), t("OutOfTime"), t("GameOver"), {}};
  for (size_t i = 0; i < PictureWordKeys.size(); ++i) texts.pictureWords[i] = language.Text("Screen", PictureWordKeys[i]);
  return texts;
}

}  // namespace gravlin
