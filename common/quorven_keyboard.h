// The on-screen alphabet keyboard and number pad. Neither keeps text: a tapped key is typed into
// the focused window - when that is an edit control or a value box ("QuorvenCalEdit") - with
// WM_CHAR (the pad's Left and Right with WM_KEYDOWN then WM_KEYUP); a tapped function key (cells
// 0 to 2, merged by the mode) goes to the parent: WM_KEYBOARD_FUNCTION (key, keyboard id) from the
// alphabet keyboard, WM_SOFTKEY_COMMAND (key, control id) from the pad.
//
// Key faces come from the main window's "SmallButtons" image, registered with
// SetKeyboardFaceImage; without it the keyboards draw no faces. Glyphs come from the keyboards'
// own skin images ("Keyboard"; "NumberKeyboard" and "NumberKeyboardFunctions"), loaded at creation,
// which fails when one is missing (owners then say "Error Create Keyboard").
#pragma once

#include "common/screen_buffer.h"
#include "platform/mfc/afxwin.h"

// The main window's "SmallButtons" image, shared by every keyboard; null until the frame has one.
void SetKeyboardFaceImage(CSTScreenBuffer* image);
CSTScreenBuffer* GetKeyboardFaceImage();

// What the shared grid logic needs to know of one keyboard in one orientation.
struct KeyGridLayout {
  int rows;
  int columns;
  int left;
  int top;
  int cellWidth;
  int cellHeight;
  int pressedFaceX;  // x of the pressed look in the face image
  bool landscape;
};

// Stylus handling, merged function keys, faces and the typing rule shared by both keyboards.
class COnScreenKeyboard : public CWnd {
 public:
  // Function-key layouts 0..3; larger values are ignored. No repaint.
  void SetMode(UINT mode);
  UINT GetMode() const { return m_nMode; }
  BOOL IsPressed() const { return m_bPressed; }
  CRect GetPressedRect() const { return m_rcPressed; }

  virtual KeyGridLayout Layout() const = 0;
  // The cell under a client point, -1 outside the grid.
  int CellAt(CPoint point) const;
  CRect CellRect(int cell) const;
  // The cell, widened to its merged function key.
  CRect KeyRect(int cell) const;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

  virtual BOOL LoadImages() = 0;
  virtual void ReleaseImages() = 0;
  virtual int FaceOfCell(int row, int column, bool landscape) const = 0;
  // Sends the key of a cell from 3 up to the focused target; cells without a key type nothing.
  virtual void TypeCell(int cell, HWND target, bool landscape) = 0;
  virtual void SendFunctionKey(int key) = 0;
  // Faces are drawn over the page colour of their image, the colour owners paint around a
  // keyboard with, and then DrawGlyphs.
  virtual void DrawGlyphs(HDC hdc, const KeyGridLayout& layout) = 0;

  // First and last function cells of the key that cell (0..2) belongs to under the mode.
  void FunctionSpan(int cell, int* first, int* last) const;
  int FunctionKeyOfCell(int cell) const;
  bool IsCellPressed(int cell) const;
  static HWND FocusedTarget();

  BOOL m_bPressed = FALSE;
  BYTE m_nMode = 0;
  CRect m_rcPressed;

 private:
  // The whole client area in the face image's page colour: the keyboard covers its owner where it
  // lies, its gaps and margins included.
  void DrawBackground(HDC hdc, const CRect& client);
  void DrawFaces(HDC hdc, const KeyGridLayout& layout);
};

class CQuorvenCalKeyboardWnd : public COnScreenKeyboard {
 public:
  CQuorvenCalKeyboardWnd();

  KeyGridLayout Layout() const override;

  BYTE m_nRows = 5;
  BYTE m_nColumns = 6;
  BYTE m_PortraitFaces[5][6];
  BYTE m_LandscapeFaces[4][8];
  int m_nKeyboardId = 0;

 protected:
  BOOL LoadImages() override;
  void ReleaseImages() override { m_glyphs.Destroy(); }
  int FaceOfCell(int row, int column, bool landscape) const override;
  void TypeCell(int cell, HWND target, bool landscape) override;
  void SendFunctionKey(int key) override;
  void DrawGlyphs(HDC hdc, const KeyGridLayout& layout) override;

 private:
  CSTScreenBuffer m_glyphs;
};

class CQuorvenCalNumberKeyboardWnd : public COnScreenKeyboard {
 public:
  CQuorvenCalNumberKeyboardWnd();

  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              void* createParam = nullptr) override;
  // The colour owners paint around the pad with: the face image's key colour, white without one.
  COLORREF GetTransparentColor() const;
  void UpdateLayout() {}
  KeyGridLayout Layout() const override;

  // Icon of function keys 0..2 in "NumberKeyboardFunctions"; 6 or more (0xFF) is none, except
  // that in mode 3 key 1 takes wide icon (index - 6).
  BYTE m_FunctionIcons[3] = {0xFF, 0xFF, 0xFF};
  BYTE m_PortraitFaces[3][6];
  BYTE m_LandscapeFaces[2][8];
  UINT m_nControlId = 0;

 protected:
  BOOL LoadImages() override;
  void ReleaseImages() override;
  int FaceOfCell(int row, int column, bool landscape) const override;
  void TypeCell(int cell, HWND target, bool landscape) override;
  void SendFunctionKey(int key) override;
  void DrawGlyphs(HDC hdc, const KeyGridLayout& layout) override;

 private:
  void DrawFunctionIcon(HDC hdc, int key, int x, const KeyGridLayout& layout);

  CSTScreenBuffer m_glyphs;
  CSTScreenBuffer m_functions;
};
