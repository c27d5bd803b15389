#include "platform/backend/sdl/key_map.h"

#include <string>
#include <vector>

#include "platform/core/messages.h"
#include "platform/core/utf.h"
#include "platform/user/user.h"

namespace sdl {
namespace {

struct KeyRow {
  SDL_Keycode key;
  UINT vk;
};

constexpr SDL_Keycode kRotateKey = SDLK_F12;

// Keys whose meaning does not depend on the layout. Backspace is the PC's own key (the program
// gives it its meaning); F10 and the menu key are the phone's tools key.
constexpr KeyRow kNamedKeys[] = {
    {SDLK_F1, VK_F1},          {SDLK_F2, VK_F2},           {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},          {SDLK_F10, VK_CAPITAL},     {SDLK_APPLICATION, VK_CAPITAL},
    {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},  {SDLK_KP_ENTER, VK_RETURN}, {SDLK_SPACE, VK_SPACE},
    {SDLK_LEFT, VK_LEFT},      {SDLK_RIGHT, VK_RIGHT},     {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},      {SDLK_KP_0, '0'},           {SDLK_KP_1, '1'},
    {SDLK_KP_2, '2'},          {SDLK_KP_3, '3'},           {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'},          {SDLK_KP_6, '6'},           {SDLK_KP_7, '7'},
    {SDLK_KP_8, '8'},          {SDLK_KP_9, '9'},           {SDLK_KP_PLUS, VK_SIGN_PLUS},
    {SDLK_KP_MINUS, VK_SIGN_MINUS}, {SDLK_KP_MULTIPLY, VK_F8}, {SDLK_KP_DIVIDE, VK_SIGN_DIVIDE},
    {SDLK_KP_PERIOD, VK_SIGN_POINT}, {SDLK_KP_EQUALS, VK_SIGN_EQUALS},
};

// A US keyboard's signs, for keys whose text never arrives.
constexpr KeyRow kUsShiftedSigns[] = {
    {SDLK_8, VK_F8}, {SDLK_3, VK_F9}, {SDLK_EQUALS, VK_SIGN_PLUS}, {SDLK_9, VK_SIGN_OPEN_BRACKET},
    {SDLK_0, VK_SIGN_CLOSE_BRACKET}, {SDLK_6, VK_SIGN_POWER},
};
constexpr KeyRow kUsSigns[] = {
    {SDLK_EQUALS, VK_SIGN_EQUALS}, {SDLK_MINUS, VK_SIGN_MINUS}, {SDLK_PERIOD, VK_SIGN_POINT},
    {SDLK_SLASH, VK_SIGN_DIVIDE},  {SDLK_COMMA, VK_SIGN_COMMA},
};

UINT Find(const KeyRow* rows, size_t count, SDL_Keycode key) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].key == key) return rows[i].vk;
  return 0;
}

// A phone key delivered down, waiting for its PC key to be let go.
struct Held {
  SDL_Scancode scancode;
  UINT vk;
};
std::vector<Held> g_held;

// The last key that went down and the text it may still bring: the text of a named key (Space,
// a keypad digit) is not typed a second time; a typing key becomes its text's key.
struct Waiting {
  bool active = false;
  bool named = false;
  SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
  SDL_Keycode key = SDLK_UNKNOWN;
  bool shift = false;
};
Waiting g_waiting;

Held* HeldKey(SDL_Scancode scancode) {
  for (Held& h : g_held)
    if (h.scancode == scancode) return &h;
  return nullptr;
}

void Release(SDL_Scancode scancode) {
  for (auto it = g_held.begin(); it != g_held.end(); ++it)
    if (it->scancode == scancode) {
      const UINT vk = it->vk;
      g_held.erase(it);
      InputKey(vk, false);
      return;
    }
}

void Press(SDL_Scancode scancode, UINT vk) {
  Release(scancode);  // a release SDL never reported
  g_held.push_back(Held{scancode, vk});
  InputKey(vk, true);
}

void PressAndRelease(UINT vk) {
  InputKey(vk, true);
  InputKey(vk, false);
}

void TextTyped(const SDL_TextInputEvent& e) {
  const std::wstring text = Utf8OrLatin1ToWide(e.text);
  const Waiting waiting = g_waiting;
  g_waiting = Waiting{};
  if (waiting.active && waiting.named) return;
  for (size_t i = 0; i < text.size(); ++i) {
    const UINT vk = KeyOfCharacter(text[i]);
    if (!vk) continue;
    // The first character belongs to the key still held; more characters, or text that came
    // without a key (an input method's composition), are whole presses.
    if (i == 0 && waiting.active)
      Press(waiting.scancode, vk);
    else
      PressAndRelease(vk);
  }
}

// Shift held or not after a key event (its modifiers include the event's own Shift key): the
// program reads it for capitals and Shift+Tab.
void FollowShift(const SDL_KeyboardEvent& e) {
  const bool held = (e.keysym.mod & KMOD_SHIFT) != 0;
  if (held != (GetKeyState(VK_SHIFT) < 0)) InputKey(VK_SHIFT, held);
}

void KeyWentDown(const SDL_KeyboardEvent& e) {
  FollowShift(e);
  const SDL_Keycode key = e.keysym.sym;
  if (key == kRotateKey) {
    if (!e.repeat) RotateScreen();
    return;
  }
  if (e.repeat) {
    if (Held* held = HeldKey(e.keysym.scancode)) InputKey(held->vk, true);
    g_waiting = Waiting{true, true, e.keysym.scancode};  // a repeat types nothing more
    return;
  }
  if (const UINT vk = NamedKeyOf(key)) {
    Press(e.keysym.scancode, vk);
    g_waiting = Waiting{true, true, e.keysym.scancode};
    return;
  }
  // Shift and the other keys without a character type nothing themselves; with Ctrl, Alt or the
  // system key held a key is a desktop shortcut, not a character.
  if ((key & SDLK_SCANCODE_MASK) || (e.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) {
    g_waiting = Waiting{};
    return;
  }
  // The key's text comes as the next event.
  g_waiting = Waiting{true, false, e.keysym.scancode, key, (e.keysym.mod & KMOD_SHIFT) != 0};
}

void KeyWentUp(const SDL_KeyboardEvent& e) {
  FollowShift(e);
  if (HeldKey(e.keysym.scancode)) {
    Release(e.keysym.scancode);
    return;
  }
  if (g_waiting.active && !g_waiting.named && g_waiting.scancode == e.keysym.scancode) {
    // No text came (text input is off): read the key as a US keyboard's.
    const Waiting waiting = g_waiting;
    g_waiting = Waiting{};
    if (const UINT vk = PhoneKeyOf(waiting.key, waiting.shift)) PressAndRelease(vk);
  }
}

}  // namespace

UINT NamedKeyOf(SDL_Keycode key) { return Find(kNamedKeys, std::size(kNamedKeys), key); }

UINT PhoneKeyOf(SDL_Keycode key, bool shift) {
  if (shift) return Find(kUsShiftedSigns, std::size(kUsShiftedSigns), key);
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  return Find(kUsSigns, std::size(kUsSigns), key);
}

void HandleKeyboardEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN: KeyWentDown(e.key); break;
    case SDL_KEYUP: KeyWentUp(e.key); break;
    case SDL_TEXTINPUT: TextTyped(e.text); break;
    default: break;
  }
}

void ResetKeyboard() {
  g_held.clear();
  g_waiting = Waiting{};
}

}  // namespace sdl
