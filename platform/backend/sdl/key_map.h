// The PC keyboard as the phone's keypad: SDL key codes to phone virtual keys.
#pragma once

#include <SDL.h>

#include "platform/core/types.h"

namespace sdl {

// The phone key of a PC key (with the Shift state for "*" and "#" typed as Shift+8 and Shift+3);
// 0 when the key has no phone meaning.
UINT PhoneKeyOf(SDL_Keycode key, bool shift);

}  // namespace sdl
