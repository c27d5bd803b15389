/*
 * Turns script text into a list of ScriptStep and plays that list back one step per
 * ScriptPlayer::Step call. KeyByName maps each key word to a virtual key. ParseScript strips
 * comments, turns ';' into new lines and reads one verb with its arguments per line. The player
 * keeps two kinds of pending work between calls: a key release and the rest of a wait. Step
 * finishes either of those before it starts the next step.
 */
#include "platform/backend/headless/script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/backend/headless/headless.h"

namespace headless {
namespace {

struct NamedKey {
  const char* name;
  UINT vk;
};
// Several names share one key: SOFT1 is F1, SOFT2 is F2, STAR is F8, POUND is F9, BACK is ESC, and
// TOOLS is CAPS.
constexpr NamedKey kKeyNames[] = {
    {"F1", VK_F1},          {"F2", VK_F2},         {"SOFT1", VK_F1},      {"SOFT2", VK_F2},
    {"STAR", VK_F8},        {"POUND", VK_F9},      {"BACK", VK_ESCAPE},   {"ESC", VK_ESCAPE},
    {"BACKSPACE", VK_BACK}, {"ENTER", VK_RETURN},  {"RETURN", VK_RETURN}, {"SPACE", VK_SPACE},
    {"TAB", VK_TAB},        {"LEFT", VK_LEFT},     {"UP", VK_UP},         {"RIGHT", VK_RIGHT},
    {"DOWN", VK_DOWN},      {"F8", VK_F8},         {"F9", VK_F9},         {"CAPS", VK_CAPITAL},
    {"TOOLS", VK_CAPITAL},  {"SHIFT", VK_SHIFT},
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Reads one whitespace-separated word. It rejects trailing characters such as "12px" and values
// outside ±100000, which keeps the cast to int in range.
bool ReadInt(std::istringstream& in, int* out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (*end || v < -100000 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

UINT KeyByName(const std::string& name) {
  const std::string upper = Upper(name);
  // A one-character name is always a character key and never reaches the number parse, so "8"
  // means the key that types 8, not virtual key 8. It uses the name as given, not the upper-cased
  // copy.
  if (name.size() == 1) return KeyOfCharacter(static_cast<wchar_t>(static_cast<unsigned char>(name[0])));
  for (const NamedKey& k : kKeyNames)
    if (upper == k.name) return k.vk;
  char* end = nullptr;
  // Base 0 also accepts hex and octal, so "0x70" gives 112. Only results from 1 to 255 are taken.
  const long v = std::strtol(name.c_str(), &end, 0);
  if (!name.empty() && !*end && v > 0 && v < 256) return static_cast<UINT>(v);
  return 0;
}

bool ParseScript(const std::string& text, std::vector<ScriptStep>* steps, std::string* error) {
  steps->clear();
  std::string normalized;
  bool comment = false;
  // A '#' hides everything up to the new line, including any ';' inside it. The '\n' that clears
  // the comment is itself kept, so the line still ends.
  for (char c : text) {
    if (c == '#') comment = true;
    if (c == '\n') comment = false;
    if (comment) continue;
    normalized += (c == ';') ? '\n' : c;
  }
  std::istringstream lines(normalized);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb)) continue;
    // Only non-blank lines are counted, so errors name steps, not text lines: "key 7;;bogus" fails
    // as "step 2".
    ++number;
    auto fail = [&](const std::string& why) {
      if (error) *error = "step " + std::to_string(number) + ": " + why;
      return false;
    };
    ScriptStep step;
    verb = Upper(verb);
    if (verb == "KEY" || verb == "DOWN" || verb == "UP") {
      std::string name;
      if (!(in >> name)) return fail("a key name is missing");
      step.vk = KeyByName(name);
      if (!step.vk) return fail("unknown key \"" + name + "\"");
      step.kind = verb == "KEY" ? ScriptStep::Kind::KeyPress : verb == "DOWN" ? ScriptStep::Kind::KeyDown : ScriptStep::Kind::KeyUp;
    } else if (verb == "TAP" || verb == "PRESS" || verb == "MOVE" || verb == "RELEASE") {
      if (!ReadInt(in, &step.x) || !ReadInt(in, &step.y)) return fail("two coordinates expected");
      step.kind = verb == "TAP" ? ScriptStep::Kind::Tap
                  : verb == "PRESS" ? ScriptStep::Kind::StylusDown
                  : verb == "MOVE" ? ScriptStep::Kind::StylusMove
                                   : ScriptStep::Kind::StylusUp;
    } else if (verb == "WAIT") {
      int ms = 0;
      // ReadInt already caps the value at 100000 milliseconds, and a negative wait is refused
      // here.
      if (!ReadInt(in, &ms) || ms < 0) return fail("a wait needs milliseconds");
      step.kind = ScriptStep::Kind::Wait;
      step.ms = static_cast<DWORD>(ms);
    } else if (verb == "ROTATE") {
      step.kind = ScriptStep::Kind::Rotate;
    } else if (verb == "CLOSE") {
      step.kind = ScriptStep::Kind::Close;
    } else if (verb == "SHOT") {
      if (!(in >> step.path)) return fail("a file name is missing");
      step.kind = ScriptStep::Kind::Snapshot;
    } else {
      return fail("unknown step \"" + verb + "\"");
    }
    std::string extra;
    // Each step takes only its own arguments, so "rotate 90" fails on "90".
    if (in >> extra) return fail("unexpected \"" + extra + "\"");
    steps->push_back(step);
  }
  return true;
}

bool ScriptPlayer::Step() {
  if (releaseLeft_) {
    // The press has been handled: a press that moved the focus (closed a dialog, opened an
    // editor) has its release go where the focus is now.
    KeyUp(releaseLeft_);
    releaseLeft_ = 0;
    return true;
  }
  if (waitLeft_ > 0) {
    // StepClock stops at the next due timer, so a wait advances in slices. For example, 500 ms
    // with a timer due in 200 moves 200 on this call and leaves 300 for the next.
    DWORD moved = StepClock(waitLeft_);
    if (moved == 0) {
      // A timer is due but the waiting loop cannot take it; time still has to pass.
      Sleep(waitLeft_);
      // Counting the whole remainder as moved ends the wait here, so the player cannot spin
      // forever on a timer the loop never takes.
      moved = waitLeft_;
    }
    waitLeft_ -= moved;
    return true;
  }
  // Runs out only when the steps are exhausted; Done also needs any pending wait and release to be
  // finished.
  if (next_ >= steps_.size()) return false;
  const ScriptStep& s = steps_[next_++];
  switch (s.kind) {
    case ScriptStep::Kind::KeyPress:
      KeyDown(s.vk);
      // The release is sent on the next call, after the loop has handled the press.
      releaseLeft_ = s.vk;
      break;
    case ScriptStep::Kind::KeyDown: KeyDown(s.vk); break;
    case ScriptStep::Kind::KeyUp: KeyUp(s.vk); break;
    case ScriptStep::Kind::Tap: Tap(s.x, s.y); break;
    case ScriptStep::Kind::StylusDown: StylusDown(s.x, s.y); break;
    case ScriptStep::Kind::StylusMove: StylusMove(s.x, s.y); break;
    case ScriptStep::Kind::StylusUp: StylusUp(s.x, s.y); break;
    // The wait starts passing only on the next call, but Begun counts it already.
    case ScriptStep::Kind::Wait: waitLeft_ = s.ms; break;
    case ScriptStep::Kind::Rotate: RotateScreen(); break;
    case ScriptStep::Kind::Close: RequestEnd(); break;
    case ScriptStep::Kind::Snapshot:
      // A failed snapshot is counted and playback goes on.
      if (!SaveSnapshot(s.path)) ++failedSnapshots_;
      break;
    case ScriptStep::Kind::Call:
      if (s.call) s.call();
      break;
  }
  return true;
}

}  // namespace headless
