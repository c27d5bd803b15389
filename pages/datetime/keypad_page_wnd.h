// CKeypadPageWnd: what the date and the time calculator pages share - a page of three keypad
// fields (From, Interval, To) between captions, a skinned keypad drawn from the "SmallButtons"
// faces and "DateTime" icons, the keypad focus moved by the arrow keys, digit and Back buttons
// that type into the active field, the tools key, and the '#' switch to the other page.
//
// The button tables (rectangles by screen shape, face rows, icons) belong to the main frame and
// are only pointed to. Button rectangles are inclusive of their right and bottom edges. Buttons
// below the function-button count are drawn; the digit and Back buttons after them only react to
// taps and keys. The page object lives with the frame; its window exists while the date and time
// mode is on, and the fields keep their values across windows.
//
// A subclass describes itself with a KEYPAD_PAGE_STRUCT and supplies its fields and its own
// actions (the computations, display modes, calendars).
#pragma once

#include "common/screen_buffer.h"
#include "pages/datetime/kb_date_time_ctrl.h"
#include "platform/mfc/afxwin.h"

constexpr UINT_PTR TIMER_TAP_AND_HOLD = 1115;
// The window ids of the two pages; each finds the other among its parent's children.
constexpr UINT DATE_WND_ID = 4132;
constexpr UINT TIME_WND_ID = 4133;
constexpr int KEYPAD_FIELD_COUNT = 3;  // From, Interval, To
constexpr int KEYPAD_FIELD_FROM = 0;
constexpr int KEYPAD_FIELD_INTERVAL = 1;
constexpr int KEYPAD_FIELD_TO = 2;
constexpr int KEYPAD_BUTTON_LOGO = 0;
constexpr int KEYPAD_BUTTON_TOOLS = 1;
constexpr int KEYPAD_BUTTON_TITLE = 2;
constexpr int KEYPAD_BUTTON_SWITCH = 3;
// pressedButton of a digit key: 256 + the digit.
constexpr int KEYPAD_DIGIT_KEY_BASE = 256;
// The simulated tap that puts a field reached with the arrows on its first value cell.
constexpr int KEYPAD_FIELD_ENTRY_X = 49;
constexpr int KEYPAD_FIELD_ENTRY_Y = 9;

// What tells the two pages apart beyond their fields and actions.
struct KEYPAD_PAGE_STRUCT {
  const wchar_t* windowName;          // "Date_Wnd", "Time_Wnd"
  UINT windowId;                      // 4132, 4133
  UINT otherPageId;                   // the window id of the page '#' switches to
  const wchar_t* title;               // drawn in the title band
  int fieldButtons[KEYPAD_FIELD_COUNT];    // the buttons the field windows cover
  int captionButtons[KEYPAD_FIELD_COUNT];  // "From", "Interval", "To"
  int firstDigitButton;               // digits 1..9 from here, then 0
  int backButton;
  int (*mapKey)(UINT key);            // phone key -> button, 256 + digit, or 0
  int (*navigate)(int button, UINT key, int* next);
  // 0: the inner frame and the fields at creation are inset by the screen scale; else by this
  // many pixels whatever the scale.
  int fixedInset;
  // The click sound also follows buttons pressed by '*', '#' and Back.
  bool clickOnMappedKeys;
};

class CKeypadPageWnd : public CWnd {
 public:
  explicit CKeypadPageWnd(const KEYPAD_PAGE_STRUCT& page);
  ~CKeypadPageWnd() override;

  // ---- Set-up by the frame, in this order ----
  // Releases the four images and loads "SmallButtons", "Logo", "NumberKeyboard" and "DateTime";
  // TRUE only when all four load.
  BOOL LoadImages(const CString& smallButtons, const CString& logo, const CString& numberKeyboard,
                  const CString& dateTime);
  void SetButtonRects(const RECT* rects) { m_pButtonRects = rects; }
  void SetButtonFaces(const int* faces) { m_pFaceTable = faces; }
  void SetButtonCounts(int functionButtons, int digitButtons);
  virtual void SetButtonIcons(int* icons) { m_pIconTable = icons; }
  void SetBackColor(COLORREF color) { m_crBack = color; }
  void SetFrameColor(COLORREF color) { m_crFrame = color; }
  void SetInnerFrameColor(COLORREF color) { m_crInnerFrame = color; }
  // Makes the fonts and the page window over the parent's client area. FALSE (fonts deleted,
  // images released) when the window cannot be made.
  BOOL Create(CWnd* parent);
  // Fits the page to its parent and the fields to their buttons (after a rotation).
  virtual void RecalcLayout();

  // ---- Use ----
  // The first button whose rectangle holds the point, -1 none.
  int HitTest(CPoint point) const;
  // Draws one function button at once on the window, pressed or released.
  void DrawButton(int index, bool pressed);
  // When this page is shown, hides it and shows the other page.
  void ShowOtherPage();
  // Types digit 0..9 into the active field; nothing without one.
  void TypeDigit(int digit);
  // Back: clears the active field's current cell; nothing without an active field.
  virtual void ClearActiveCell() = 0;

  int GetFocusButton() const { return m_nFocusButton; }
  int GetActiveField() const { return m_nActiveField; }
  int GetPressedButton() const { return m_nPressedButton; }
  int GetButtonCount() const { return m_nButtonCount; }
  const CSTScreenBuffer& GetFaceImage() const { return m_FaceImage; }
  const CSTScreenBuffer& GetIconImage() const { return m_IconImage; }

 protected:
  // ---- What each page supplies ----
  virtual CKBDateTimeCtrl& Field(int index) = 0;
  // Creates the three field windows over their rectangles (called from WM_CREATE).
  virtual BOOL CreateFields() = 0;
  // Lays out the field cells after the field windows moved.
  virtual void LayoutFields() = 0;
  virtual void TypeIntoField(int field, const CString& digit) = 0;
  // The page's own buttons (computations, modes, calendars); FALSE when the button has none.
  virtual BOOL RunPageAction(int button) = 0;
  // Whether holding Back clears the whole active field on this page now.
  virtual bool HoldClearsActiveField() const = 0;
  // Clears every cell of the active field (a held Back).
  virtual void ClearActiveField() = 0;
  // The action key on a field that has the keypad focus; nothing unless the page says.
  virtual void PressField(int field) { (void)field; }

  // The one of a page's three fields that a field index names (KEYPAD_FIELD_TO for any other).
  template <class FieldType>
  static FieldType& PickField(int index, FieldType& from, FieldType& interval, FieldType& to) {
    switch (index) {
      case KEYPAD_FIELD_FROM: return from;
      case KEYPAD_FIELD_INTERVAL: return interval;
      default: return to;
    }
  }

  // ---- Shared behaviour ----
  void RunAction(int button);
  // The active field becomes `field` (-1 none): only it is drawn active.
  void ActivateField(int field);
  // The field index of a field button, -1 for other buttons.
  int FieldOfButton(int button) const;
  bool IsFieldButton(int button) const { return FieldOfButton(button) >= 0; }
  bool IsDrawnButton(int button) const;
  // The rectangle of a button as a window rectangle (right and bottom outside).
  CRect ButtonRect(int button) const;
  // The client rectangle the page takes in its parent.
  CRect PageRectInParent(CWnd* parent) const;
  // A field's window rectangle: its button inset on every side.
  CRect FieldRect(int field, int inset) const;
  int Inset() const;
  void PlayClick() const;
  // The tools panel is open (its window exists).
  static bool ToolsPanelOpen();
  static void ToggleToolsPanel(CWnd* page);
  void CreateFonts();
  void DeleteFonts();
  void ReleaseImages();

  // Painting
  void DrawPage(CDC* dc);
  void DrawButtons(CDC* dc);
  void DrawIcons(CDC* dc);
  void DrawFace(CDC* dc, int button, int column);
  void DrawIcon(CDC* dc, int button, int shift);

  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  const KEYPAD_PAGE_STRUCT& m_Page;
  int* m_pIconTable = nullptr;
  int m_nPressedButton = -1;
  int m_nButtonCount = 0;
  const int* m_pFaceTable = nullptr;
  int m_nTitleFontHeight;
  CString m_strTitleFontFace = L"Tahoma";
  int m_nCaptionFontHeight;
  CString m_strCaptionFontFace = L"Tahoma";
  HFONT m_hTitleFont = nullptr;
  HFONT m_hCaptionFont = nullptr;
  int m_nDigitButtonCount = 0;
  int m_nFunctionButtonCount = 0;
  const RECT* m_pButtonRects = nullptr;
  int m_nFocusButton = KEYPAD_BUTTON_TOOLS;
  // The user put the keypad focus where it is (arrows, a key that presses a button, a tapped
  // field) since the window was made. Return opens the tools panel only from a chosen tools key.
  bool m_bFocusChosen = false;
  bool m_bHeld = false;
  int m_nActiveField = -1;
  COLORREF m_crBack = 0xC09880;
  COLORREF m_crFrame = 0x806450;
  COLORREF m_crInnerFrame = 0xA88470;
  CSTScreenBuffer m_FaceImage;
  CSTScreenBuffer m_LogoImage;
  CSTScreenBuffer m_DigitImage;
  CSTScreenBuffer m_IconImage;
};
