#include "platform/backend/sdl/key_map.h"

#include "platform/core/messages.h"

namespace sdl {
namespace {

struct KeyRow {
  SDL_Keycode key;
  UINT vk;
};

constexpr KeyRow kKeys[] = {
    {SDLK_F1, VK_F1},           {SDLK_F2, VK_F2},         {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},           {SDLK_ASTERISK, VK_F8},   {SDLK_KP_MULTIPLY, VK_F8},
    {SDLK_HASH, VK_F9},         {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_BACKSPACE, VK_ESCAPE},
    {SDLK_RETURN, VK_RETURN},   {SDLK_KP_ENTER, VK_RETURN}, {SDLK_LEFT, VK_LEFT},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_UP, VK_UP},         {SDLK_DOWN, VK_DOWN},
    {SDLK_CAPSLOCK, VK_CAPITAL}, {SDLK_SPACE, VK_SPACE},  {SDLK_PLUS, 0x2B},
    {SDLK_KP_PLUS, 0x2B},       {SDLK_MINUS, 0x2D},       {SDLK_KP_MINUS, 0x2D},
    {SDLK_SLASH, 0x2F},         {SDLK_KP_DIVIDE, 0x2F},   {SDLK_PERIOD, 0x2E},
    {SDLK_KP_PERIOD, 0x2E},     {SDLK_EQUALS, 0x3D},      {SDLK_KP_EQUALS, 0x3D},
    {SDLK_QUOTE, 0x27},
};

constexpr KeyRow kKeypadDigits[] = {
    {SDLK_KP_0, '0'}, {SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'}, {SDLK_KP_6, '6'}, {SDLK_KP_7, '7'}, {SDLK_KP_8, '8'}, {SDLK_KP_9, '9'},
};

}  // namespace

UINT PhoneKeyOf(SDL_Keycode key, bool shift) {
  if (shift && key == SDLK_8) return VK_F8;
  if (shift && key == SDLK_3) return VK_F9;
  if (shift && key == SDLK_EQUALS) return 0x2B;
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<UINT>('A' + (key - SDLK_a));
  for (const KeyRow& row : kKeypadDigits)
    if (row.key == key) return row.vk;
  for (const KeyRow& row : kKeys)
    if (row.key == key) return row.vk;
  return 0;
}

}  // namespace sdl
