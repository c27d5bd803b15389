/*
 * Implements the self-drawn value box and its multi-tap keypad variant. The box keeps a top and a
 * bottom string and paints both through a buffered paint with its colours, border and fonts. It
 * edits only the top string, from characters and released keys, and passes a stylus press to its
 * parent. The multi-tap variant replaces key-up handling: a digit key appends or cycles a pending
 * letter at the end of the text m_pEditedText points to, and that letter is fixed by the commit
 * timer, by F9 or by another key. Key-down records the Shift state of each key so that key-up can
 * use it.
 */
#include "common/quorven_cal_edit.h"

#include <cwctype>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/text_fit.h"

namespace {

// Draws one line of the box (its top band or what is below it) into `place`: in the box's face at
// `size` times the screen scale, or smaller, or broken onto lines under one another, when a
// one-line text would not fit, so that a long name or number stays whole. A format that wraps by
// itself is drawn as it is. No face: the context's font.
void DrawLine(HDC hdc, const CString& face, int size, const CString& text, UINT format, const CRect& place) {
  // With no face set, the text is drawn in whatever font is already selected into the context.
  if (face.IsEmpty()) {
    CRect r = place;
    DrawText(hdc, text, -1, &r, format);
    return;
  }
  const LOGFONT font = SansFont(face, size * g_ScreenScale, FW_NORMAL);
  // Wrapping text goes through DrawText in the face at the requested size. The old font is
  // selected back before the new one is deleted, because a GDI font still selected into a context
  // must not be deleted.
  if (format & DT_WORDBREAK) {
    HFONT wrapping = CreateFontIndirect(&font);
    HGDIOBJ previous = SelectObject(hdc, wrapping);
    CRect r = place;
    DrawText(hdc, text, -1, &r, format);
    SelectObject(hdc, previous);
    DeleteObject(wrapping);
    return;
  }
  DrawTextFitted(hdc, font, text, place, format);
}

// Fills with a throwaway solid brush that is deleted right after use.
void FillColor(HDC hdc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(hdc, &rect, brush);
  DeleteObject(brush);
}

// The character a released key types into the box: digits, space and the letters (lower case).
// Arrows, Enter, soft keys and the other phone keys type nothing.
wchar_t TypedCharacter(UINT key) {
  // Letter keys arrive as upper-case virtual key codes, so 'Q' types 'q'.
  if (key >= '0' && key <= '9') return static_cast<wchar_t>(key);
  if (key >= 'A' && key <= 'Z') return static_cast<wchar_t>(key - 'A' + 'a');
  if (key == VK_SPACE) return L' ';
  return 0;
}

}  // namespace

// ---- CQuorvenCalEdit -----------------------------------------------------------------------------

CQuorvenCalEdit::CQuorvenCalEdit() : m_nBorderWidth(g_ScreenScale) {}

void CQuorvenCalEdit::SetColors(COLORREF background, COLORREF activeBackground, COLORREF border,
                                COLORREF bottomText, COLORREF topText) {
  m_crBackground = background;
  m_crActiveBackground = activeBackground;
  m_crBorder = border;
  m_crBottomText = bottomText;
  m_crTopText = topText;
}

void CQuorvenCalEdit::SetBorderWidth(int width) {
  // Negative widths are ignored; zero leaves no border.
  if (width >= 0) m_nBorderWidth = width;
}

void CQuorvenCalEdit::SetFont(const CString& face, int bottomSize, int topSize) {
  m_strFontFace = face;
  m_nBottomFontSize = bottomSize;
  m_nTopFontSize = topSize;
}

void CQuorvenCalEdit::SetTopLineFormat(UINT flags) {
  m_nTopFormat = flags;
  CRect client;
  GetClientRect(&client);
  // Only the top band is repainted: the inner rectangle inside the border, m_nTopLineHeight tall.
  CRect band(client.left + m_nBorderWidth, client.top + m_nBorderWidth, client.right - m_nBorderWidth,
             client.top + m_nBorderWidth + m_nTopLineHeight);
  InvalidateRect(&band, FALSE);
}

void CQuorvenCalEdit::SetBottomLineFormat(UINT flags) {
  m_nBottomFormat = flags;
  CRect client;
  GetClientRect(&client);
  // From the bottom of the top band to the inner bottom edge.
  CRect below(client.left + m_nBorderWidth, client.top + m_nBorderWidth + m_nTopLineHeight,
              client.right - m_nBorderWidth, client.bottom - m_nBorderWidth);
  InvalidateRect(&below, FALSE);
}

void CQuorvenCalEdit::SetActive(BOOL active) {
  m_bActive = active;
  Invalidate(FALSE);
}

void CQuorvenCalEdit::SetText(const CString& bottomText, const CString& topText) {
  m_strBottomText = bottomText;
  m_strTopText = topText;
  Invalidate(FALSE);
}

void CQuorvenCalEdit::GetText(CString& bottomText, CString& topText) const {
  bottomText = m_strBottomText;
  topText = m_strTopText;
}

void CQuorvenCalEdit::RemoveLastCharacter(CString& text) {
  if (!text.IsEmpty()) text.Delete(text.GetLength() - 1);
}

// The background is not erased, since Draw covers the whole client area itself.
BOOL CQuorvenCalEdit::OnEraseBkgnd(CDC*) { return TRUE; }

void CQuorvenCalEdit::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Draw paints into the memory context that PaintBufferedHdc passes to the lambda.
  PaintBufferedHdc(dc.m_hDC, client, [&](HDC memory) {
    Draw(memory, client);
  });
}

void CQuorvenCalEdit::Draw(HDC hdc, const CRect& client) {
  const int b = m_nBorderWidth;
  // The whole client is filled with the border colour first and the inner rectangle is painted
  // over it, leaving a border b wide on every side.
  if (b > 0) FillColor(hdc, client, m_crBorder);
  CRect r(client.left + b, client.top + b, client.right - b, client.bottom - b);
  FillColor(hdc, r, m_bActive ? m_crActiveBackground : m_crBackground);
  SetBkMode(hdc, TRANSPARENT);
  // Text starts 4 x b in from the inner left edge; with a border of 2 that is 8 pixels.
  r.left += 4 * b;
  const int t = m_nTopLineHeight;
  if (t > 0) {
    r.bottom = r.top + t;
    r.right -= 2 * b;
    if (!m_strTopText.IsEmpty()) {
      SetTextColor(hdc, m_crTopText);
      DrawLine(hdc, m_strFontFace, m_nTopFontSize, m_strTopText, m_nTopFormat, r);
    }
  }
  // The bottom line is drawn only when the top band leaves room inside the border. Its rectangle
  // starts one screen-scale unit above the band's end and runs to the inner bottom edge.
  if (!m_strBottomText.IsEmpty() && t < client.Height() - 2 * b) {
    r.top = r.bottom - g_ScreenScale;
    r.bottom = client.bottom - b;
    SetTextColor(hdc, m_crBottomText);
    DrawLine(hdc, m_strFontFace, m_nBottomFontSize, m_strBottomText, m_nBottomFormat, r);
  }
}

void CQuorvenCalEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
  // Backspace removes the last character of the top string. Other characters from 0x20 up, except
  // DEL, are appended with capitals lowered, so 'K' appends 'k'.
  if (ch == VK_BACK) {
    RemoveLastCharacter(m_strTopText);
  } else if (ch >= 0x20 && ch != 0x7F) {
    // Control characters (Enter, Escape, Tab) are not text.
    m_strTopText += ch >= 'A' && ch <= 'Z' ? static_cast<wchar_t>(ch - 'A' + 'a') : static_cast<wchar_t>(ch);
  }
  Invalidate(FALSE);
  CWnd::OnChar(ch, repeat, flags);
}

void CQuorvenCalEdit::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  // Escape also removes a character, and F2 clears the whole top string. Any other released key
  // goes through TypedCharacter and appends nothing when that gives 0.
  if (key == VK_BACK || key == VK_ESCAPE)
    RemoveLastCharacter(m_strTopText);
  else if (key == VK_F2)
    m_strTopText.Empty();
  else if (const wchar_t typed = TypedCharacter(key))
    m_strTopText += typed;
  Invalidate(FALSE);
  CWnd::OnKeyUp(key, repeat, flags);
}

void CQuorvenCalEdit::OnLButtonDown(UINT flags, CPoint point) {
  // Point (10, 20) travels as 10 + (20 << 16) = 1310730; the parent decides what the press means.
  if (CWnd* parent = GetParent())
    ::SendMessage(parent->m_hWnd, WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(m_hWnd),
                  static_cast<LPARAM>(point.x + (point.y << 16)));
  CWnd::OnLButtonDown(flags, point);
}

// A double-click is handled as another press, so a quick second tap still reaches the parent.
void CQuorvenCalEdit::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

// ---- CQuorvenT9Edit ------------------------------------------------------------------------------

CQuorvenT9Edit::CQuorvenT9Edit() : m_pEditedText(&m_strTopText) {
  // Each digit key's cycle, letters first and the digit last: key 2 gives a, b, c, 2 and then a
  // again.
  static const wchar_t* const kLetters[10] = {L" 0",   L".,?!-'@:1", L"abc2", L"def3",  L"ghi4",
                                              L"jkl5", L"mno6",      L"pqrs7", L"tuv8", L"wxyz9"};
  for (int i = 0; i < 10; ++i) m_strKeyLetters[i] = kLetters[i];
}

void CQuorvenT9Edit::ShowPendingLetter(bool upper) {
  // When nothing is pending (-1), or the index is past the key's string, the text stays as it is.
  if (m_nPendingKey < 0 || m_nPendingIndex < 0) return;
  const CString& letters = m_strKeyLetters[m_nPendingKey];
  if (m_nPendingIndex >= letters.GetLength()) return;
  const wint_t letter = letters[m_nPendingIndex];
  const wchar_t shown = static_cast<wchar_t>(upper ? std::towupper(letter) : std::towlower(letter));
  CString& text = *m_pEditedText;
  if (text.IsEmpty())
    text += shown;
  else
    text.SetAt(text.GetLength() - 1, shown);
}

void CQuorvenT9Edit::OnKeyDown(UINT key, UINT, UINT) {
  // Keys are kept by their low byte in the 256-bit sets, and the Shift state is noted at the
  // press.
  m_keysPressed.set(key & 0xFF);
  m_keysShifted.set(key & 0xFF, GetKeyState(VK_SHIFT) < 0);
}

void CQuorvenT9Edit::OnKeyUp(UINT key, UINT, UINT) {
  // A key whose press this box did not see takes the Shift state at its release.
  const bool shifted = m_keysPressed.test(key & 0xFF) ? m_keysShifted.test(key & 0xFF) : GetKeyState(VK_SHIFT) < 0;
  m_keysPressed.reset(key & 0xFF);
  // Every released key stops the commit timer; only a digit starts it again.
  KillTimer(TIMER_MULTITAP_COMMIT);
  CString& text = *m_pEditedText;
  if (key >= '0' && key <= '9') {
    const int digit = static_cast<int>(key - '0');
    // For the same key the index cycles modulo the key's string length and replaces the shown
    // letter. Pressing 2 three times shows a, then b, then c in the same place.
    if (digit == m_nPendingKey) {
      m_nPendingIndex = (m_nPendingIndex + 1) % m_strKeyLetters[digit].GetLength();
      ShowPendingLetter(m_bCapitals);
    } else {
      // A different digit first fixes the pending letter in the current case, then appends the new
      // key's first letter. After 400 ms without a key the timer ends the pending state, so the
      // next press of the same digit appends a new letter instead of cycling.
      if (m_nPendingKey >= 0) ShowPendingLetter(m_bCapitals);
      m_nPendingKey = digit;
      m_nPendingIndex = 0;
      const wint_t first = m_strKeyLetters[digit][0];
      text += static_cast<wchar_t>(m_bCapitals ? std::towupper(first) : first);
    }
    SetTimer(TIMER_MULTITAP_COMMIT, MULTITAP_COMMIT_MS);
  } else if (key == VK_F8) {
    // The star key changes the case at once; the cycle of a pending key goes on without a timer.
    m_bCapitals = !m_bCapitals;
    ShowPendingLetter(m_bCapitals);
  } else if (key == VK_F9) {
    // F9 takes the pending letter as shown and ends the cycle without adding anything.
    ShowPendingLetter(m_bCapitals);
    EndPending();
  } else if (key == VK_BACK || key == VK_ESCAPE) {
    RemoveLastCharacter(text);
    EndPending();
  } else if (key == VK_F2) {
    text.Empty();
    EndPending();
  } else if (const wchar_t typed = KeyboardCharacter(key)) {
    // The pending letter is taken first, as another key would take it.
    ShowPendingLetter(m_bCapitals);
    EndPending();
    // Shift gives the other case, as on a PC whose Caps Lock is the star key's capitals.
    text += static_cast<wchar_t>(m_bCapitals != shifted ? std::towupper(typed) : typed);
  }
  Invalidate(FALSE);
}

wchar_t CQuorvenT9Edit::KeyboardCharacter(UINT key) const {
  // CharacterOfKey's result is lowered first, so 'Q' becomes 'q', is found in "pqrs7" and is
  // typed. Digits return 0 here and are left to multi-tap.
  const wchar_t typed = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(CharacterOfKey(key))));
  if (!typed || (typed >= L'0' && typed <= L'9')) return 0;
  for (const CString& letters : m_strKeyLetters)
    if (letters.Find(typed) >= 0) return typed;
  return 0;
}

void CQuorvenT9Edit::OnTimer(UINT_PTR id) {
  if (id != TIMER_MULTITAP_COMMIT) {
    CWnd::OnTimer(id);
    return;
  }
  // Other timer ids go to the base class. The commit timer is used one-shot: it is killed, and the
  // pending letter stays in the text as shown.
  KillTimer(TIMER_MULTITAP_COMMIT);
  EndPending();
}
