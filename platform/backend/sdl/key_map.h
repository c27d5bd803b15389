// The PC keyboard as the phone's keys. Keys with a meaning of their own (soft keys, arrows,
// Return, Esc, Backspace, Space, the numeric keypad, ...) become their phone key whatever the
// keyboard layout; every other key becomes the key of the character it types (SDL's text input,
// so "(" is "(" on any layout), through the window manager's table of typed characters
// (KeyOfCharacter). A key is delivered down when pressed and up when let go, so the program's
// hold timers see real presses.
#pragma once

#include <SDL.h>

#include "platform/core/types.h"

namespace sdl {

// The phone key of a PC key with a meaning of its own; 0 for a key that types a character.
UINT NamedKeyOf(SDL_Keycode key);

// The phone key of a key that types a character, read from the key and Shift as on a US keyboard:
// for the rare key whose character never arrives as text (text input switched off). 0 when none.
UINT PhoneKeyOf(SDL_Keycode key, bool shift);

// Feeds one SDL keyboard event (SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT) to the window manager as
// key presses (InputKey); F12 turns the screen. Other events are ignored.
void HandleKeyboardEvent(const SDL_Event& e);

// Forgets keys held and a press waiting for its text (a new window, tests).
void ResetKeyboard();

}  // namespace sdl
