// Input scripts for the headless screen: what the screenshot tool (and a test) plays into a
// running program. A script is steps separated by ';' or new lines; '#' starts a comment:
//
//   key 7         press and release a key: a character that a key types (0-9, a letter, the
//                 calculator's signs + - * / . = ( ) , ^; "*" is the star key), F1 F2 (soft
//                 keys), STAR, POUND, BACK or ESC (the phone's Back), BACKSPACE, ENTER or RETURN,
//                 SPACE, TAB, TOOLS (the tools key), LEFT, UP, RIGHT, DOWN, SHIFT (a desktop
//                 keyboard's: "down SHIFT" holds it for the keys after it), or a virtual-key number.
//                 As on a real keyboard the release comes once the program has done with the
//                 press, to whatever window has the focus then
//   down KEY / up KEY   one half of a press
//   tap X Y       the stylus touches and leaves (screen pixels)
//   press X Y / move X Y / release X Y   the stylus in steps
//   wait MS       let virtual time pass (timers fire on the way)
//   rotate        turn the screen a quarter, as the desktop window's F12 does: the windows hear of
//                 it through whatever loop runs then (a message box's or a menu's too)
//   close         the desktop window's close button (as SIGTERM does): the program ends from
//                 whatever it shows
//   shot FILE     write the screen as PNG now
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace headless {

struct ScriptStep {
  enum class Kind { KeyPress, KeyDown, KeyUp, Tap, StylusDown, StylusMove, StylusUp, Wait, Rotate, Close, Snapshot, Call };
  Kind kind = Kind::Wait;
  UINT vk = 0;
  int x = 0;
  int y = 0;
  DWORD ms = 0;
  std::string path;
  // Kind::Call (made by a test, not by the script language): runs at its place in the script,
  // inside whatever loop is running then (a dialog's, for example).
  std::function<void()> call;
};

// The virtual key of a key name (see above), 0 when unknown.
UINT KeyByName(const std::string& name);

// FALSE with *error naming the step ("step 3: unknown key \"X\"") when the text is not a script.
bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error);

// Plays a script from inside a running message loop, as its idle hook: each call does one step
// (a wait goes in slices that stop at every timer) and returns true; false once everything is
// played. Failed snapshots are counted.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}
  bool Step();
  bool Done() const { return next_ >= steps_.size() && waitLeft_ == 0 && !releaseLeft_; }
  // Steps begun so far (a wait counts once it has begun), of Count().
  size_t Begun() const { return next_; }
  size_t Count() const { return steps_.size(); }
  int FailedSnapshots() const { return failedSnapshots_; }

 private:
  std::vector<ScriptStep> steps_;
  size_t next_ = 0;
  DWORD waitLeft_ = 0;
  UINT releaseLeft_ = 0;  // the key of a "key" step whose release is still to come
  int failedSnapshots_ = 0;
};

}  // namespace headless
