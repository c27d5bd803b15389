/*
 * Notes for each key, by its low byte, whether Shift was down at key-down; at key-up a shifted
 * letter is appended as a capital to the top text, bypassing the base handling.
 */
#include "shell/macro_name_edit.h"

void CMacroNameEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  m_shiftedKeys.set(key & 0xFF, GetKeyState(VK_SHIFT) < 0);
  CQuorvenCalEdit::OnKeyDown(key, repeat, flags);
}

void CMacroNameEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  const bool shifted = m_shiftedKeys.test(key & 0xFF);
  m_shiftedKeys.reset(key & 0xFF);
  if (shifted && key >= 'A' && key <= 'Z') {
    m_strTopText += static_cast<wchar_t>(key);
    Invalidate(FALSE);
    CWnd::OnKeyUp(key, repeat, flags);
    return;
  }
  CQuorvenCalEdit::OnKeyUp(key, repeat, flags);
}
