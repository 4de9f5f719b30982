// Pads driven through SDL's virtual joysticks, headless: what each control
// means, the dead zone, hot-plugging, pads without a mapping, the user's
// mapping file, and that a pad steers exactly as the keyboard does, demos
// included.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>

#include "engine/engine.h"
#include "engine/replay.h"
#include "shell/app/commands.h"
#include "shell/app/held_keys.h"
#include "shell/app/tests/app_fixture.h"
#include "shell/app/virtual_keys.h"
#include "shell/input/controller_db.h"
#include "shell/input/sdl_pads.h"

namespace gravlin {
namespace {

// A pad made by SDL itself; its buttons and axes are numbered as SDL's
// controller buttons and axes (the default mapping of a virtual pad).
class VirtualPad {
 public:
  explicit VirtualPad(SDL_JoystickType type = SDL_JOYSTICK_TYPE_GAMECONTROLLER) {
    const int index = SDL_JoystickAttachVirtual(type, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(index, 0) << SDL_GetError();
    id_ = SDL_JoystickGetDeviceInstanceID(index);
    joystick_ = SDL_JoystickOpen(index);  // virtual controls are set through an open joystick
    char guid[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    guid_ = guid;
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void Button(int b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
  void Axis(int a, int value) { SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)); }
  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
  }
  const std::string& guid() const { return guid_; }

 private:
  SDL_JoystickID id_ = -1;
  SDL_Joystick* joystick_ = nullptr;
  std::string guid_;
};

// "U D L R F": the directions and fire the engine would get from a state.
std::string Keys(const KeyState& k) {
  std::string s;
  if (k.up) s += "U";
  if (k.down) s += "D";
  if (k.left) s += "L";
  if (k.right) s += "R";
  if (k.button1 || k.ctrl) s += "F";
  return s;
}

class Gamepad : public ::testing::Test {
 protected:
  // Virtual pads need SDL's joystick layer before any reader exists.
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  std::ostringstream log;
};

// As the window does once per game-timer tick: pad presses to the key
// handler, then the frame.
void Tick(test::AppFixture& f, SdlPads& pads, int frame) {
  for (int key : pads.Poll()) FormKeyDown(f.s, KeyPress{key});
  GameTimer(f.s);
  if (frame % 89 == 88) GameClock(f.s);
}

// A control set to a value, and what the reader then holds ("U D L R F")
// and presses.
struct ControlCase {
  bool isAxis;
  int control, value;
  std::string held;
  std::vector<int> presses;
};

TEST_F(Gamepad, EachControlAndTheStickDeadZoneMapToKeys) {
  SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
  ASSERT_TRUE(pads.Available());
  VirtualPad pad;
  EXPECT_TRUE(pads.Poll().empty());
  ASSERT_EQ(pads.Count(), 1);
  HeldKeys keys;
  keys.SetPads(&pads);
  const ControlCase cases[] = {
      {false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, "U", {vk::Up}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1, "D", {vk::Down}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, "L", {vk::Left}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, "R", {vk::Right}},
      {false, SDL_CONTROLLER_BUTTON_A, 1, "F", {vk::Control}},
      {false, SDL_CONTROLLER_BUTTON_B, 1, "F", {vk::Control}},
      {false, SDL_CONTROLLER_BUTTON_X, 1, "F", {vk::Control}},
      {false, SDL_CONTROLLER_BUTTON_Y, 1, "", {}},
      {false, SDL_CONTROLLER_BUTTON_START, 1, "", {vk::Space}},  // a command, never a held snap
      {false, SDL_CONTROLLER_BUTTON_BACK, 1, "", {vk::Escape}},
      {true, SDL_CONTROLLER_AXIS_LEFTX, -8192, "", {}},  // the edge of the dead zone
      {true, SDL_CONTROLLER_AXIS_LEFTX, -8193, "L", {vk::Left}},
      {true, SDL_CONTROLLER_AXIS_LEFTX, 8192, "", {}},
      {true, SDL_CONTROLLER_AXIS_LEFTX, 8193, "R", {vk::Right}},
      {true, SDL_CONTROLLER_AXIS_LEFTX, 32767, "R", {vk::Right}},
      {true, SDL_CONTROLLER_AXIS_LEFTY, -32768, "U", {vk::Up}},
      {true, SDL_CONTROLLER_AXIS_LEFTY, 5000, "", {}},
      {true, SDL_CONTROLLER_AXIS_LEFTY, 20000, "D", {vk::Down}},
      {true, SDL_CONTROLLER_AXIS_RIGHTX, 32767, "", {}},  // only the left stick steers
      {true, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.isAxis ? "axis " : "button ") + std::to_string(c.control) + " = " +
                 std::to_string(c.value));
    if (c.isAxis) pad.Axis(c.control, c.value); else pad.Button(c.control, true);
    EXPECT_EQ(Keys(keys.Read()), c.held);  // read at the poll, before any tick
    EXPECT_EQ(pads.Poll(), c.presses);
    EXPECT_TRUE(pads.Poll().empty());  // a held control presses once
    if (c.isAxis) pad.Axis(c.control, 0); else pad.Button(c.control, false);
    EXPECT_EQ(Keys(keys.Read()), "");
    EXPECT_TRUE(pads.Poll().empty());
  }
  // A diagonal holds two directions; the poll lets right win as on the keyboard.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(Keys(keys.Read()), "UR");
  InputFlags in;
  ApplyKeys(in, keys.Read());
  EXPECT_EQ(in.right, 1);
  EXPECT_EQ(in.up, 0);
  EXPECT_TRUE(log.str().empty());
}

// Buttons chosen in Options > Keys stand for their actions, the buttons
// chosen away do nothing, and the stick steers whatever was chosen.
TEST_F(Gamepad, ChosenButtonsStandForTheirActions) {
  SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
  ASSERT_TRUE(pads.Available());
  VirtualPad pad;
  (void)pads.Poll();
  HeldKeys keys;
  keys.SetPads(&pads);
  PadBindings chosen = DefaultPadBindings();
  chosen.Of(KeyAction::Right) = {PadButton::Y};
  chosen.Of(KeyAction::Snap) = {PadButton::RightShoulder, PadButton::A};
  chosen.Of(KeyAction::Up) = {};
  keys.ChoosePads(chosen);
  const ControlCase cases[] = {
      {false, SDL_CONTROLLER_BUTTON_Y, 1, "R", {vk::Right}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, "", {}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_UP, 1, "", {}},
      {false, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, "L", {vk::Left}},  // not chosen away
      {false, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1, "F", {vk::Control}},
      {false, SDL_CONTROLLER_BUTTON_A, 1, "F", {vk::Control}},
      {false, SDL_CONTROLLER_BUTTON_B, 1, "", {}},
      {false, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1, "", {}},
      {true, SDL_CONTROLLER_AXIS_LEFTX, 32767, "R", {vk::Right}},
      {true, SDL_CONTROLLER_AXIS_LEFTY, -32768, "U", {vk::Up}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.isAxis ? "axis " : "button ") + std::to_string(c.control));
    if (c.isAxis) pad.Axis(c.control, c.value); else pad.Button(c.control, true);
    EXPECT_EQ(Keys(keys.Read()), c.held);
    EXPECT_EQ(pads.Poll(), c.presses);
    if (c.isAxis) pad.Axis(c.control, 0); else pad.Button(c.control, false);
    EXPECT_EQ(Keys(keys.Read()), "");
    (void)pads.Poll();
  }
}

TEST_F(Gamepad, HotPlugAndUnplugReleaseOnlyWhatThatPadHeld) {
  SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
  HeldKeys keys;
  keys.SetPads(&pads);
  pads.Poll();
  EXPECT_EQ(pads.Count(), 0);

  auto one = std::make_unique<VirtualPad>();
  one->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  one->Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(pads.Poll(), (std::vector<int>{vk::Right, vk::Control}));  // plugged in while held
  EXPECT_EQ(pads.Count(), 1);
  VirtualPad two;
  pads.Poll();
  EXPECT_EQ(pads.Count(), 2);
  two.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(pads.Poll(), std::vector<int>{vk::Left});
  keys.Press(vk::Up);
  keys.Press(vk::Control);
  EXPECT_EQ(Keys(keys.Read()), "ULRF");

  // Pulled out mid-game: found at the very next poll, without a tick.
  one->Unplug();
  EXPECT_EQ(Keys(keys.Read()), "ULF");  // the keyboard's Ctrl still holds fire
  EXPECT_EQ(pads.Count(), 1);
  keys.Release(vk::Control);
  keys.Release(vk::Up);
  EXPECT_EQ(Keys(keys.Read()), "L");
  keys.Clear();  // focus lost: the keyboard only
  EXPECT_EQ(Keys(keys.Read()), "L");
  two.Unplug();
  EXPECT_EQ(Keys(keys.Read()), "");
  EXPECT_TRUE(pads.Poll().empty());
  EXPECT_EQ(pads.Count(), 0);

  // Plugged in again: a new pad.
  VirtualPad three;
  three.Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(pads.Poll(), std::vector<int>{vk::Space});
  EXPECT_EQ(pads.Count(), 1);
}

TEST_F(Gamepad, PadWithoutMappingIsReportedOnceAndTheUsersFileCanMapIt) {
  VirtualPad odd(SDL_JOYSTICK_TYPE_UNKNOWN);
  odd.Button(2, true);
  std::string guid;
  {
    SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
    HeldKeys keys;
    keys.SetPads(&pads);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pads.Poll().empty());
    EXPECT_EQ(pads.Count(), 0);
    EXPECT_EQ(Keys(keys.Read()), "");
    const std::string out = log.str();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    // The line ends with the GUID as a mapping line needs it.
    ASSERT_GT(out.size(), 33u);
    guid = out.substr(out.size() - 33, 32);
    EXPECT_TRUE(IsMappingLine(guid + ",Pad,a:b0")) << out;
  }
  // The user copies the GUID into the file, after a broken line; a second
  // broken line follows.
  log.str("");
  test::ProgramFolder dir;
  const std::string platform = SDL_GetPlatform();
  test::WriteText(dir / "gamecontrollerdb.txt", "garbage in the first line\n" + guid +
                                                    ",Homemade pad,a:b0,dpleft:b2,platform:" + platform + ",\n" +
                                                    guid + ",Broken,a:x9,platform:" + platform + ",\n");
  SdlPads pads(dir / "gamecontrollerdb.txt", log);
  HeldKeys keys;
  keys.SetPads(&pads);
  EXPECT_EQ(pads.Poll(), std::vector<int>{vk::Left});
  EXPECT_EQ(pads.Count(), 1);
  EXPECT_EQ(Keys(keys.Read()), "L");
  const std::string out = log.str();
  EXPECT_NE(out.find("gamecontrollerdb.txt:1:"), std::string::npos) << out;
  EXPECT_NE(out.find("gamecontrollerdb.txt:3:"), std::string::npos) << out;
  EXPECT_EQ(out.find("ignored"), std::string::npos) << out;
}

// The window opens its pads only once its first frame is on screen, on a
// thread of their own: until then polls find nothing, and a pad plugged in
// (and held) before the opening counts from the first poll after it; the
// user's mapping file is read at the opening, not at construction.
TEST_F(Gamepad, PadsOpenedLateFindThePadsPresentAtTheOpening) {
  VirtualPad pad;
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  VirtualPad odd(SDL_JOYSTICK_TYPE_UNKNOWN);
  odd.Button(3, true);
  test::ProgramFolder dir;
  SdlPads pads(dir / "gamecontrollerdb.txt", log, false);
  HeldKeys keys;
  keys.SetPads(&pads);
  EXPECT_FALSE(pads.OpenStarted());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(pads.Poll().empty());
  EXPECT_EQ(Keys(keys.Read()), "");
  EXPECT_EQ(pads.Count(), 0);
  EXPECT_FALSE(pads.Available());

  // Written after construction: still read, as the opening comes later.
  test::WriteText(dir / "gamecontrollerdb.txt",
                  odd.guid() + ",Late pad,a:b3,platform:" + std::string(SDL_GetPlatform()) + ",\n");
  pads.Open();
  EXPECT_TRUE(pads.OpenStarted());
  ASSERT_TRUE(pads.WaitUntilOpen());
  EXPECT_EQ(pads.Poll(), (std::vector<int>{vk::Down, vk::Control}));
  EXPECT_EQ(pads.Count(), 2);
  EXPECT_EQ(Keys(keys.Read()), "DF");
  pads.Open();  // once only
  EXPECT_EQ(pads.Count(), 2);
  EXPECT_TRUE(log.str().empty()) << log.str();
}

// Two identical games, one steered by the keyboard and one by the pad, with
// every press and release made before the same tick: the two stay the same
// frame by frame, so a pad press reaches the engine at the same poll.
TEST_F(Gamepad, PadSteersAtTheSamePollAsTheKeyboard) {
  test::AppFixture byKeys, byPad;
  SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
  VirtualPad pad;
  byPad.s.keys.SetPads(&pads);
  byKeys.StartWithSet();
  byPad.StartWithSet();
  pads.Poll();

  // Start is Space: it starts the game from the title screen.
  byKeys.Key(vk::Space);
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  int frame = 0;
  Tick(byPad, pads, frame);
  GameTimer(byKeys.s);
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);
  ASSERT_EQ(byPad.s.mode, ShellMode::Playing);

  // Each step: the keyboard key and the pad control, held for some frames.
  const struct {
    int key;
    bool isAxis;
    int control, value, frames;
  } steps[] = {
      {0, false, 0, 0, 150},  // Delvin's birth
      {vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, 9},
      {0, false, 0, 0, 5},
      {vk::Right, true, SDL_CONTROLLER_AXIS_LEFTX, 30000, 3},
      {0, false, 0, 0, 13},
      {vk::Control, false, SDL_CONTROLLER_BUTTON_B, 1, 20},  // snap alone
      {vk::Left, true, SDL_CONTROLLER_AXIS_LEFTX, -9000, 1},
      {0, false, 0, 0, 30},
      {vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, 200},
  };
  for (const auto& st : steps) {
    if (st.key) {
      byKeys.s.keys.Press(st.key);
      FormKeyDown(byKeys.s, KeyPress{st.key});
      if (st.isAxis) pad.Axis(st.control, st.value); else pad.Button(st.control, true);
    }
    for (int i = 0; i < st.frames; ++i, ++frame) {
      Tick(byPad, pads, frame);
      GameTimer(byKeys.s);
      if (frame % 89 == 88) GameClock(byKeys.s);
      const Game& a = byKeys.s.game;
      const Game& b = byPad.s.game;
      ASSERT_EQ(a.grid, b.grid) << "frame " << frame;
      ASSERT_EQ(a.delvinX, b.delvinX) << "frame " << frame;
      ASSERT_EQ(a.caveState, b.caveState) << "frame " << frame;
    }
    if (st.key) {
      byKeys.s.keys.Release(st.key);
      if (st.isAxis) pad.Axis(st.control, 0); else pad.Button(st.control, false);
    }
  }
  // The course went somewhere: the cave was won and the next one reached.
  EXPECT_GT(byPad.s.game.score, 0);
  EXPECT_EQ(byPad.s.game.score, byKeys.s.game.score);
}

// A course recorded as a demo of cave A, steered by the pad or by the
// keyboard, with the grid after every scan.
struct Recording {
  CaveSet set{};
  std::vector<std::array<uint8_t, GridCells>> scans;
};

Recording RecordCourse(SdlPads& pads, VirtualPad& pad, bool byPad) {
  test::AppFixture f;
  f.s.keys.SetPads(&pads);
  f.StartWithSet();
  Game& g = f.s.game;
  f.Key('D', true);  // Shift+D: record cave A
  EXPECT_TRUE(g.demo.recording);
  Recording out;
  int frame = 0;
  const auto run = [&](int frames) {
    for (int i = 0; i < frames && g.demo.recording; ++i, ++frame) {
      Tick(f, pads, frame);
      if (g.subFrame == 1 && g.caveState == StatePlay) out.scans.push_back(g.grid);
    }
  };
  const auto hold = [&](int key, bool isAxis, int control, int value) {
    if (!byPad) {
      if (!value) {
        f.s.keys.Release(key);
      } else {  // as the window's key handler does
        f.s.keys.Press(key);
        FormKeyDown(f.s, KeyPress{key});
      }
    } else if (isAxis) {
      pad.Axis(control, value);
    } else {
      pad.Button(control, value != 0);
    }
  };
  while (!g.delvinBorn && frame < 1000) run(1);
  // Right with the D-pad over both diamonds, a pause, back left with the
  // stick, a snap to the right, then on into the exit.
  hold(vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  run(24);
  hold(vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
  run(40);
  hold(vk::Left, true, SDL_CONTROLLER_AXIS_LEFTX, -25000);
  run(16);
  hold(vk::Left, true, SDL_CONTROLLER_AXIS_LEFTX, 0);
  hold(vk::Control, false, SDL_CONTROLLER_BUTTON_X, 1);
  hold(vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
  run(16);
  hold(vk::Control, false, SDL_CONTROLLER_BUTTON_X, 0);
  run(400);
  hold(vk::Right, false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
  EXPECT_FALSE(g.demo.recording);
  EXPECT_TRUE(DemoStored(g.Set(), 0));
  out.set = g.Set();
  return out;
}

TEST_F(Gamepad, DemoRecordedWithThePadReplaysToTheSameEnd) {
  SdlPads pads("/nonexistent/gamecontrollerdb.txt", log);
  VirtualPad pad;
  pads.Poll();
  const Recording withPad = RecordCourse(pads, pad, true);
  const Recording withKeys = RecordCourse(pads, pad, false);
  ASSERT_FALSE(withPad.scans.empty());
  EXPECT_EQ(withPad.scans, withKeys.scans);
  // The same demo bytes as the keyboard's.
  const DemoSlot a{const_cast<CaveSet*>(&withPad.set), 0}, b{const_cast<CaveSet*>(&withKeys.set), 0};
  ASSERT_EQ(a.Length(), b.Length());
  EXPECT_EQ(a.Level(), b.Level());
  for (int i = 0; i <= a.Length(); ++i) EXPECT_EQ(a.Input(i), b.Input(i)) << "byte " << i;

  // Played back headless, scan by scan the course of the recording, into
  // the exit as the recording went. The recording's list leaves out the scan
  // into the exit (its curtain has begun by then); the replay's trace has it.
  std::vector<std::array<uint8_t, GridCells>> replayed;
  const ReplayResult r = ReplayDemo(withPad.set, 0, [&](long, const Game& rg) { replayed.push_back(rg.grid); });
  EXPECT_EQ(r.end, PlayEnd::Exit);
  ASSERT_EQ(replayed.size(), withPad.scans.size() + 1);
  for (size_t i = 0; i < withPad.scans.size(); ++i) ASSERT_EQ(replayed[i], withPad.scans[i]) << "scan " << i;
  const ReplayResult again = ReplayDemo(withKeys.set, 0);
  EXPECT_EQ(r.scans, again.scans);
  EXPECT_EQ(r.grid, again.grid);
  EXPECT_GT(r.diamonds, 0);
}

}  // namespace
}  // namespace gravlin
