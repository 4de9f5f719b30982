/*
 * Opens SDL's controller layer, either in the constructor or on a thread of its own, then reads
 * the open pads into a PadSet, which turns their states into held keys and presses. Poll also
 * looks for new devices, while Held reads only those already open. Both return nothing until
 * opened_ signals that the opening has finished; until then the opening thread does the setup and
 * the pad maps stay untouched.
 */
#include "shell/input/sdl_pads.h"

#include <fstream>
#include <sstream>

#include "shell/input/controller_db.h"
#include "shell/sdl_subsystem.h"

namespace gravlin {

namespace {

PadState ReadState(SDL_GameController* c) {
  const auto button = [c](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(c, b) != 0; };
  PadState s;
  s.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
  s.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  s.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  s.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  s.south = button(SDL_CONTROLLER_BUTTON_A);
  s.east = button(SDL_CONTROLLER_BUTTON_B);
  s.west = button(SDL_CONTROLLER_BUTTON_X);
  s.north = button(SDL_CONTROLLER_BUTTON_Y);
  s.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  s.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  s.start = button(SDL_CONTROLLER_BUTTON_START);
  s.back = button(SDL_CONTROLLER_BUTTON_BACK);
  s.leftX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  s.leftY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  return s;
}

}  // namespace

SdlPads::SdlPads(const std::string& mappingFile, std::ostream& log, bool openNow)
    : mappingFile_(mappingFile), log_(log) {
  if (openNow) {
    started_ = true;
    OpenNow();
  }
}

void SdlPads::Open() {
  if (started_) return;
  started_ = true;
  opener_ = std::thread([this] { OpenNow(); });
}

// Does not wait for the opening: the join comes only after opened_ is set, when the thread is
// about to end.
bool SdlPads::Opened() {
  if (!opened_) return false;
  if (opener_.joinable()) opener_.join();
  return true;
}

bool SdlPads::WaitUntilOpen() {
  Open();
  if (opener_.joinable()) opener_.join();
  return Available();
}

void SdlPads::OpenNow() {
  const std::lock_guard sdl(SdlSubSystemLock());
  // SDL knows nothing of the Qt window's focus; the game timer stops anyway
  // while the program is in the background.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (InitSdlSubSystem(SDL_INIT_GAMECONTROLLER)) {
    available_ = true;
    // Pads are read by state at every poll and hot-plugging is found by
    // looking at the device list: SDL's event queue is not needed and
    // nobody would empty it.
    SDL_GameControllerEventState(SDL_IGNORE);
    SDL_JoystickEventState(SDL_IGNORE);
    LoadMappings(mappingFile_);
  }
  // Set on failure too, so that the polls can join the thread; set last, so that whoever sees it
  // true also sees the final available_.
  opened_ = true;
}

SdlPads::~SdlPads() {
  // The thread uses the members and writes available_, so it must end before they are read or torn
  // down.
  if (opener_.joinable()) opener_.join();
  if (!available_) return;
  for (const auto& [id, c] : open_) SDL_GameControllerClose(c);
  QuitSdlSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlPads::LoadMappings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::ostringstream text;
  text << in.rdbuf();
  const MappingLines lines = ReadMappingLines(text.str(), SDL_GetPlatform());
  for (int n : lines.malformed) log_ << path << ":" << n << ": not a controller mapping; line skipped\n";
  for (const std::string& m : lines.mappings)
    if (SDL_GameControllerAddMapping(m.c_str()) < 0)
      log_ << path << ": mapping not taken (" << SDL_GetError() << "): " << m << "\n";
}

void SdlPads::ReadPads() {
  SDL_GameControllerUpdate();
  for (auto it = open_.begin(); it != open_.end();) {
    if (SDL_GameControllerGetAttached(it->second)) {
      pads_.Update(it->first, ReadState(it->second));
      ++it;
    } else {
      pads_.Detach(it->first);
      SDL_GameControllerClose(it->second);
      // The erase returns the next entry, so only a pad that is kept steps the iterator itself.
      it = open_.erase(it);
    }
  }
}

void SdlPads::OpenNewPads() {
  std::set<SDL_JoystickID> present;
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) {
    // The index i can shift as devices come and go; the instance id stays with one plugged-in
    // device, so the maps use it as their key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    if (id < 0) continue;
    present.insert(id);
    if (open_.count(id) || ignored_.count(id)) continue;
    if (!SDL_IsGameController(i)) {
      // Named as a mapping line must name it: without the checksum of the
      // pad's name that SDL keeps in bytes 2 and 3.
      SDL_JoystickGUID id16 = SDL_JoystickGetDeviceGUID(i);
      id16.data[2] = id16.data[3] = 0;
      // Room for 32 hex digits and the terminating null.
      char guid[33];
      SDL_JoystickGetGUIDString(id16, guid, sizeof guid);
      const char* name = SDL_JoystickNameForIndex(i);
      log_ << "Game pad \"" << (name ? name : "") << "\" ignored: no mapping for GUID " << guid << std::endl;
      ignored_.insert(id);
      continue;
    }
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      open_[id] = c;
      pads_.Attach(id);
    }
  }
  // Forgets devices that are gone, so the set does not grow with every replugging.
  std::erase_if(ignored_, [&](SDL_JoystickID id) { return present.count(id) == 0; });
}

std::vector<int> SdlPads::Poll() {
  if (!Available()) return {};
  // Closes unplugged pads before new ones are opened.
  ReadPads();
  OpenNewPads();
  // Reads again so that a pad opened just now with a button held gives its press in this same
  // poll.
  ReadPads();
  return pads_.TakePresses();
}

std::vector<int> SdlPads::Held() {
  if (!Available()) return {};
  ReadPads();
  return pads_.Held();
}

}  // namespace gravlin
