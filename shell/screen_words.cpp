/*
 * Replaces the words in a screen picture by laying a plate over them and drawing the language's
 * own, entry by entry for the current play size.
 */
#include "shell/screen_words.h"

#include "packs/screen_words.h"
#include "settings/language_table.h"
#include "shell/text.h"

namespace gravlin {

void DrawPictureWords(Surface& s, const Graphics& gr, const ScreenState& st, int picture) {
  const int width = PlayWidth(st.zoom), height = PlayHeight(st.zoom);
  for (const PictureWords& w : PictureWordsFor(width, height)) {
    if (w.picture != picture || w.plate >= gr.images.size()) continue;
    // One differing word is enough: the plate is laid once for the entry, so all its words are
    // drawn again.
    bool same = true;
    for (int k = 0; k < w.wordCount; ++k) {
      const size_t word = static_cast<size_t>(w.firstWord + k);
      same = same && st.texts.pictureWords[word] == LanguageDefault("Screen", PictureWordKeys[word]);
    }
    if (same) continue;  // the picture already says it
    Blit(s, gr.images, w.plate, w.x, w.y);
    for (int k = 0; k < w.wordCount; ++k) {
      // At width 640 a text 200 wide starts at 220.
      const std::string& text = st.texts.pictureWords[static_cast<size_t>(w.firstWord + k)];
      // A font picture's letters start four rows down.
      DrawText(s, gr.fonts, (width - TextWidth(gr.fonts, text)) / 2, w.textY[static_cast<size_t>(k)] - 4, text);
    }
  }
}

}  // namespace gravlin
