// The self-drawn two-line value box of the tool pages and dialogs, and its multi-tap variant.
//
// CQuorvenCalEdit shows a top string in a band of fixed height (the value being typed) and a
// bottom string below it (a unit, label or result). Keys and characters that reach it edit the top
// string only; a stylus press is reported to the parent with WM_EDITBOX_CLICKED (wParam the box's
// window, lParam x + (y << 16)) and decides nothing by itself. Owners create the window with the
// text "QuorvenCalEdit": the on-screen keyboards type into a focused window of that text.
//
// CQuorvenT9Edit enters letters from a phone keypad: each digit key cycles through its letters,
// and the shown letter is taken when another key comes or after MULTITAP_COMMIT_MS. A keyboard
// that has the letters types them (and the blank and the signs a digit key offers) directly, in
// the case multi-tap is in, or the other case while Shift is held at the key's press.
#pragma once

#include <bitset>

#include "platform/mfc/afxwin.h"

constexpr UINT_PTR TIMER_MULTITAP_COMMIT = 4132;
constexpr UINT MULTITAP_COMMIT_MS = 400;

class CQuorvenCalEdit : public CWnd {
 public:
  CQuorvenCalEdit();

  // No repaint: owners set everything before the box is first drawn.
  void SetColors(COLORREF background, COLORREF activeBackground, COLORREF border, COLORREF bottomText,
                 COLORREF topText);
  void SetBorderColor(COLORREF border) { m_crBorder = border; }
  void SetBorderWidth(int width);
  void SetTopLineHeight(int height) { m_nTopLineHeight = height; }
  void SetFont(const CString& face, int bottomSize, int topSize);
  // These repaint what they change.
  void SetTopLineFormat(UINT flags);
  void SetBottomLineFormat(UINT flags);
  void SetActive(BOOL active);
  // Bottom text first.
  void SetText(const CString& bottomText, const CString& topText);
  void GetText(CString& bottomText, CString& topText) const;

  BOOL IsActive() const { return m_bActive; }

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

  void Draw(HDC hdc, const CRect& client);
  static void RemoveLastCharacter(CString& text);

  CString m_strBottomText;
  CString m_strTopText;
  int m_nTopLineHeight = 0;
  COLORREF m_crBackground = 0xFFFFFF;
  COLORREF m_crActiveBackground = 0xFFFFFF;
  int m_nBorderWidth;
  COLORREF m_crBorder = 0;
  COLORREF m_crBottomText = 0;
  COLORREF m_crTopText = 0;
  CString m_strFontFace;
  int m_nBottomFontSize = 0;
  int m_nTopFontSize = 0;
  BOOL m_bActive = FALSE;
  UINT m_nTopFormat = 0x26;     // single line, vertically centred, right-aligned
  UINT m_nBottomFormat = 0x24;  // single line, vertically centred, left-aligned
};

class CQuorvenT9Edit : public CQuorvenCalEdit {
 public:
  CQuorvenT9Edit();

  BOOL IsCapitals() const { return m_bCapitals; }
  int GetPendingKey() const { return m_nPendingKey; }

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnTimer(UINT_PTR id) override;

 private:
  // Replaces the last character of the edited text with the pending letter (appends it to an
  // empty text), upper-cased when `upper`, else lower-cased.
  void ShowPendingLetter(bool upper);
  // The character a key of a full keyboard types here: a letter (lower case), the blank or a
  // sign one of the digit keys offers; 0 for any other key, the digits included.
  wchar_t KeyboardCharacter(UINT key) const;
  void EndPending() { m_nPendingKey = m_nPendingIndex = -1; }

  CString m_strKeyLetters[10];
  int m_nPendingKey = -1;
  int m_nPendingIndex = -1;
  CString* m_pEditedText;
  BYTE m_bCapitals = FALSE;
  // Keys whose press this box saw, and those pressed with Shift held: a letter takes the case of
  // its press, though Shift may be let go before the letter.
  std::bitset<256> m_keysPressed;
  std::bitset<256> m_keysShifted;
};
