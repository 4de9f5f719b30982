/*
 * Carries out the engine's requests by changing the Session and calling its sound device and
 * window. Sounds and music go to the audio port, mode changes are stored in the session, and
 * record writes go through the document. The reason a write failed is kept between calls, so
 * RecordNotStored must follow the WriteCaveSetFile it reports on.
 */
#include "shell/app/session_host.h"

#include "engine/engine.h"
#include "shell/app/editor_glue.h"
#include "settings/failure_words.h"

namespace gravlin {

void SessionHost::PlaySound(int index) {
  if (!s_.muted) s_.audio->Play(index);
}

void SessionHost::PlayLoopingSound(int index) {
  if (!s_.muted) s_.audio->PlayLooping(index);
}

// Not held back by mute, so a loop that began before muting can still be stopped.
void SessionHost::StopSound(int index) { s_.audio->Stop(index); }

void SessionHost::StopMusic() {
  if (s_.musicAvailable) s_.audio->StopMusic();
}

void SessionHost::StartTitleMusic() {
  // A loop left sounding would otherwise hum on over the title screen when
  // there is no music to take its place.
  StopLoopingSounds(s_.game, *this);
  if (!s_.musicAvailable || s_.muted) {
    s_.titleCountdown = QuietTitleSteps;
    return;
  }
  // musicLength lies in 10..120, so the sum is at most 121 and fits the byte.
  s_.titleCountdown = static_cast<uint8_t>(s_.musicLength + 1);
  s_.audio->StopMusic();
  s_.audio->PlayMusic();
}

bool SessionHost::InPlayingMode() { return s_.mode == ShellMode::Playing; }

bool SessionHost::InTestMode() { return s_.editor.testMode; }

void SessionHost::EnterPlayingMode() {
  s_.mode = ShellMode::Playing;
  s_.window->MenusChanged();
}

void SessionHost::ReturnToEditor() {
  s_.mode = ShellMode::Editor;
  ShowEditorScreen(s_);
}

void SessionHost::EnterTitleScreen() { s_.mode = ShellMode::Title; }

void SessionHost::MarkCavesModified() { s_.document.MarkModified(); }

void SessionHost::AskHighScoreName(int32_t score) {
  s_.lastScore = score;
  s_.window->AskHighScoreName();
}

bool SessionHost::CaveSetHasFile() { return s_.document.HasFile(); }

bool SessionHost::WriteCaveSetFile() {
  writeError_ = FileProblem();
  // Read before the write, which can itself change this state; read afterwards, the first refusal
  // would look already told and show no message.
  const bool toldBefore = s_.document.FileLeftAlone();
  switch (s_.document.WriteGameRecords(writeError_)) {
    case RecordsWrite::Written: return true;
    case RecordsWrite::Failed: return false;
    case RecordsWrite::LeftAlone:
      // Told once, not at every cave start, until the file is a set again.
      if (!toldBefore)
        s_.window->ShowProblem(
            FillIn(s_.language.Text("Messages", "SetFileLeftAlone"), {FailureIn(s_.language, writeError_)}));
      return false;
  }
  return false;
}

void SessionHost::RecordNotStored(LostRecord what) {
  const char* key = what == LostRecord::HighScore ? "HighScoreNotStored" : "DemoNotStored";
  s_.window->ShowProblem(FillIn(s_.language.Text("Messages", key), {FailureIn(s_.language, writeError_)}));
}

}  // namespace gravlin
