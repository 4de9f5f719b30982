// The custom game dialog's rules over a Session: choosing the tile, font and
// sound packs, the music and the language file (each in use at once), and the
// pack tool's Unpack and Pack under the program folder. The dialog itself
// only asks and shows, through CustomGamePort.
#pragma once

#include <optional>
#include <string>

#include "shell/app/session.h"

namespace gravlin {

// What the rules need from the dialog. Filters are given as "text|patterns"
// pairs with patterns separated by ';' (see FileDialogFilter).
class CustomGamePort {
 public:
  virtual ~CustomGamePort() = default;
  // The open dialog starting in folder with no file name; empty when cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& folder, const std::string& filter,
                                                    const std::string& defaultSuffix) = 0;
  // The save-as dialog (it asks before overwriting); empty when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& folder, const std::string& filter,
                                                    const std::string& defaultSuffix) = 0;
  // A Yes/No question with a warning icon; true only for Yes.
  virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
  virtual void Inform(const std::string& caption, const std::string& text) = 0;
  virtual void ShowError(const std::string& caption, const std::string& text) = 0;
  // The game timer and the cave clock stand still while the dialog is open.
  virtual void StopTimers() = 0;
  virtual void StartTimers() = 0;
  // A new language file was read: the main window and the dialog take its texts.
  virtual void LanguageChanged() = 0;
};

// The caption of the pack tool's questions and messages.
inline constexpr const char* PackToolCaption = "Gravlin";

// The four packs the dialog chooses.
enum class PackSlot { Graph32, Graph40, Fonts, Sounds };

// "text|patterns|..." as a Qt name filter: "text (p1 p2);;...".
std::string FileDialogFilter(const std::string& filter);

// The file name of a path, without its folders (what the edit boxes show).
std::string FileNameOf(const std::string& path);

// Folders under the program folder: "Data" (where the pack dialogs start),
// "Unpack" (where unpacked packs go) and "Languages", matched on disk
// without regard to case.
std::string DataFolder(const Session& s);
std::string UnpackFolder(const Session& s);
std::string LanguagesFolder(const Session& s);

// The Settings menu item: the dialog, centred on the main window, modal.
void CustomWindowClick(Session& s);

// The dialog is shown: the music stops and rewinds, the timers stop.
void CustomShow(Session& s, CustomGamePort& port);
// The dialog closes, however it is closed: the timers run again.
void CustomClose(Session& s, CustomGamePort& port);
// The Close button, after the dialog has closed: the title music again on
// the title screen.
void BCustomCloseClick(Session& s);

// The zoom whose pack the tile list holds: the screen's, but the editor,
// while no cave is played from it, always shows the 40 x 40 pack.
Zoom ShownTiles(const Session& s);

// A pack chosen by the dialog: the path becomes the file and the pack is in
// use at once where it is shown. Tiles: a pack that cannot be read gives way
// to the fixed pack of its size; the pack is loaded when that size is on
// screen, else only the path changes. Fonts and sounds: on failure the
// previous path comes back and its pack is loaded again, else the fixed pack.
// Returns whether the chosen file is in use (error then says why not);
// throws when no pack can be loaded at all.
bool UsePack(Session& s, PackSlot slot, const std::string& path, std::string* error = nullptr);
// The "..." buttons of the four packs: the open dialog in Data, then UsePack;
// a pack that cannot be used is shown as one message with the reader's reason.
void ChoosePack(Session& s, CustomGamePort& port, PackSlot slot);

// The music chosen: stopped, then opened and measured (or silent when it
// cannot be opened); the path keeps the file either way. Returns whether it
// can be played; error then says why not.
bool UseMusic(Session& s, const std::string& path, std::string* error = nullptr);
// The music file in use: the configured one while it can be played, else none.
std::string MusicInUse(const Session& s);
// The music's "..." button; music that cannot be played is shown as one
// message with the reason. Afterwards, also when cancelled, the title music
// starts again on the title screen unless sound is muted.
void ChooseMusic(Session& s, CustomGamePort& port);

// The language's "..." button: the open dialog in Languages; the chosen
// file's texts are read and applied at once. A file that gives no text is
// shown as one message with the reason; the defaults are then in use.
void ChooseLanguage(Session& s, CustomGamePort& port);

// Unpack: a graphics or sound pack (exact lower-case endings .gvg .dxg .gvw
// .dxw) into Unpack/<name without ending>/ as 000.bmp, 001.bmp, ... or
// 000.wav, ..., after a Yes to the question. A failure is shown with its
// reason; the pack in use is read again afterwards.
void UnpackButtonClick(Session& s, CustomGamePort& port);
// Pack: the chosen .bmp or .wav names the source folder and the kind; the
// save-as dialog names the pack. A failure is shown with its reason and
// writes no pack; the pack in use is read again afterwards.
void PackButtonClick(Session& s, CustomGamePort& port);

}  // namespace gravlin
