// CEquationsSolverWnd: the equation-solver page. Three modes: a quadratic equation
// a x^2 + b x + c = 0, two linear equations in x and y, three in x, y and z. Coefficients and
// results sit in fifteen formula fields (CLEDGraphCtrl); a skinned keypad of seventeen keys edits
// the current field and starts the solution. The page is driven by the stylus; the frame hands it
// the keys of a desktop keyboard (TypeKey).
//
// The page object lives as long as the main frame; its window exists only while the solver mode
// is shown. The solving itself is in solver_equations.h, free of windows.
#pragma once

#include "common/screen_buffer.h"
#include "pages/math/formula_line_ctrl.h"
#include "pages/math/math_page_wnd.h"

constexpr int SOLVER_FIELD_COUNT = 15;
constexpr int SOLVER_FIRST_RESULT_FIELD = 12;
constexpr int SOLVER_CAPTION_COUNT = 31;  // logo, tools key, mode title, mode-list key, 27 grid cells
constexpr int SOLVER_KEY_COUNT = 17;
constexpr int SOLVER_MODE_COUNT = 3;
constexpr UINT SOLVER_WINDOW_ID = 4135;
constexpr UINT SOLVER_FIRST_FIELD_ID = 1256;
constexpr UINT LIST_SOLVER_MODES = 1014;
constexpr UINT_PTR SOLVER_TIMER_KEY_HOLD = 1113;

enum { SOLVER_MODE_QUADRATIC = 0, SOLVER_MODE_TWO_LINEAR = 1, SOLVER_MODE_THREE_LINEAR = 2 };

// Caption rectangles 0..3; 4..30 are the grid cells row by row.
enum { SOLVER_CAPTION_LOGO = 0, SOLVER_CAPTION_TOOLS = 1, SOLVER_CAPTION_TITLE = 2, SOLVER_CAPTION_MODES = 3 };
enum { SOLVER_KEY_SOLVE = 0, SOLVER_KEY_CLEAR = 1 };
// m_nPressedItem: 0..30 a caption, SOLVER_PRESSED_KEY_BASE + k keypad key k, -1 none.
constexpr int SOLVER_PRESSED_KEY_BASE = 31;

struct SOLVER_CAPTION_STRUCT {
  CRect rect;
  int imageRow = -1;  // row in "SmallButtons", -1 none
};

struct SOLVER_KEY_STRUCT {
  CRect rect;
  int faceRow = -1;      // background row in "SmallButtons", -1 none
  int labelStrip = -1;   // -1 none, 0 "NumberKeyboard", 1 the Solve label of "NumberKeyboardFunctions"
  int labelIndex = 0;    // label index in the strip
  int code = -1;         // button code sent to the current field, -1 none
};

// Whether the mode shows that field.
bool SolverModeShowsField(int mode, int field);

class CEquationsSolverWnd : public CMathPageWnd {
 public:
  CEquationsSolverWnd();
  ~CEquationsSolverWnd() override;

  // Paths of "Logo", "SmallButtons", "NumberKeyboard", "NumberKeyboardFunctions", "LargeFonts".
  // TRUE only when all five decode.
  BOOL LoadImages(const CString& logo, const CString& smallButtons, const CString& numberKeyboard,
                  const CString& keyboardFunctions, const CString& largeFonts);
  // Lays the page out for the screen shape and the current mode (the result row is shared among
  // the mode's results).
  void RecalcLayout();
  BOOL Create(CWnd* parent);
  void OnParentResize();
  // 0 quadratic, 1 two linear equations, 2 three; anything else is ignored.
  void SetMode(int mode);

  int GetMode() const { return m_nMode; }
  int GetCurrentField() const { return m_nCurrentField; }
  CLEDGraphCtrl& Field(int i) { return m_arrFields[i]; }
  const SOLVER_CAPTION_STRUCT& Caption(int i) const { return m_arrCaptions[i]; }
  const SOLVER_KEY_STRUCT& Key(int i) const { return m_arrKeys[i]; }
  const CString& ModeName(int i) const { return m_arrModeNames[i]; }
  int GetPressedItem() const { return m_nPressedItem; }

  void SelectField(int index);
  void SelectFieldById(HWND field);
  // Runs the solution of the current mode into the result fields.
  void Solve();
  // A key of a desktop keyboard (pages/math/math_page_keys.cpp): a digit, the point, "-" (the
  // sign key), Backspace or Back (delete), Left and Right press the keypad key that shows them,
  // Return the Solve key: drawn pressed on `down`, acting when let go. Up and Down step through
  // the mode's coefficient fields. FALSE for a key the page has no use for.
  BOOL TypeKey(UINT key, BOOL down);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  void ReleaseImages();
  void DeleteFonts();
  // Grid cell (row 0..3, column 0..6) among the captions.
  const CRect& GridCell(int row, int col) const { return m_arrCaptions[4 + row * 7 + col].rect; }
  CRect FieldRect(int field) const;
  void LayoutFields();
  // The normalised text of a coefficient field, written back when normalising changed it.
  CString ReadField(int field);
  void WriteResult(int field, const CString& text);
  // A result written into a result field, in the widest of its forms that the field shows whole.
  void ShowResult(int field, const CString& text);
  void SendCodeToCurrentField(int code);
  // What keypad key k does when let go (a held key has already sent its code).
  void ActOnKey(int key, BOOL held);
  // The coefficient field `step` places on among those the mode shows.
  void StepField(int step);
  void ClearAllFields();
  int HitTest(CPoint point) const;
  void ToggleModeList();
  void OpenModeList();

  void PaintPage(HDC dc) override;
  void DrawKeypad(HDC dc);
  void DrawCaptionImage(HDC dc, int caption, BOOL pressed);
  void DrawKey(HDC dc, int key, BOOL pressed);
  void DrawItemNow(int item, BOOL pressed);

  CLEDGraphCtrl m_arrFields[SOLVER_FIELD_COUNT];
  int m_nMode = SOLVER_MODE_THREE_LINEAR;
  CString m_arrModeNames[SOLVER_MODE_COUNT];
  int m_nCurrentField = 0;
  int m_nPressedItem = -1;
  BOOL m_bHeld = FALSE;
  HFONT m_fontBold = nullptr;
  HFONT m_fontNormal = nullptr;
  CSTScreenBuffer m_imgLogo;
  CSTScreenBuffer m_imgSmallButtons;
  CSTScreenBuffer m_imgNumberKeyboard;
  CSTScreenBuffer m_imgKeyboardFunctions;
  CSTScreenBuffer m_imgLargeFonts;
  SOLVER_CAPTION_STRUCT m_arrCaptions[SOLVER_CAPTION_COUNT];
  SOLVER_KEY_STRUCT m_arrKeys[SOLVER_KEY_COUNT];
  int m_nFrameHeight = 294;  // height of the outer panel frame, scaled
};
