// Which key types which character: the phone's digit, letter, star and pound keys, and the
// calculator's signs of a desktop keyboard. TranslateMessage, the desktop window's keyboard and the
// headless scripts read the same table, so a character always arrives as the same key.
#include "platform/user/user.h"

namespace {

struct TypedKey {
  wchar_t character;
  UINT key;
};

constexpr TypedKey kTypedKeys[] = {
    {L'*', VK_F8},          {L'#', VK_F9},
    {L'+', VK_SIGN_PLUS},   {L'-', VK_SIGN_MINUS},         {L'.', VK_SIGN_POINT},
    {L'/', VK_SIGN_DIVIDE}, {L'=', VK_SIGN_EQUALS},        {L'(', VK_SIGN_OPEN_BRACKET},
    {L')', VK_SIGN_CLOSE_BRACKET}, {L',', VK_SIGN_COMMA},  {L'^', VK_SIGN_POWER},
    {L' ', VK_SPACE},
};

}  // namespace

UINT KeyOfCharacter(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return static_cast<UINT>(ch);
  if (ch >= L'A' && ch <= L'Z') return static_cast<UINT>(ch);
  if (ch >= L'a' && ch <= L'z') return static_cast<UINT>(ch - L'a' + L'A');
  for (const TypedKey& k : kTypedKeys)
    if (k.character == ch) return k.key;
  return 0;
}

wchar_t CharacterOfKey(UINT key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return static_cast<wchar_t>(key);
  for (const TypedKey& k : kTypedKeys)
    if (k.key == key) return k.character;
  return 0;
}
