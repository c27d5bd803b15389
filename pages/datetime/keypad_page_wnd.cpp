/*
 * Runs one keypad page: a child window of the main frame whose buttons, captions, title, logo and
 * fields all take their positions from a button rectangle table and are painted from skin images.
 * A stylus tap or key-down records m_nPressedButton and draws that button pressed. The matching
 * release redraws it and dispatches through RunAction to the tools panel, the other page, a typed
 * digit, the back button's clear, or the page's own RunPageAction. Arrow keys move m_nFocusButton
 * with m_Page.navigate, and Left/Right go to a focused field instead; the field under focus is
 * made active, so TypeDigit reaches it. Holding back starts a timer that clears the whole active
 * field.
 */
#include "pages/datetime/keypad_page_wnd.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "common/three_slice.h"
#include "shell/tools_panel.h"

namespace {

// The face image is a grid of kFaceColumns states across and kFaceRows faces down; DrawFace cuts
// it into equal cells.
constexpr int kFaceColumns = 3;  // normal, pressed, keypad focus
constexpr int kFaceRows = 4;
constexpr int kFaceColumnNormal = 0;
constexpr int kFaceColumnPressed = 1;
constexpr int kFaceColumnFocus = 2;
// The icon image is one row of kIconCount equal cells, indexed through m_pIconTable.
constexpr int kIconCount = 5;
// Pixels of this colour are left out when icons are copied with TransparentImage.
constexpr COLORREF kIconKeyColor = 0xFF00FF;
constexpr COLORREF kTitleBandColor = 0xF0D0D0;
constexpr COLORREF kCaptionColor = 0xFFFFFF;
// The captions are in field order and are drawn into m_Page.captionButtons[field].
constexpr const wchar_t* kCaptions[KEYPAD_FIELD_COUNT] = {L"From", L"Interval", L"To"};

bool IsArrowKey(UINT key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

HFONT MakePageFont(int height, int weight, const CString& face) {
  return CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, face.GetString());
}

// Equal top-left and bottom-right colours make Draw3dRect a plain one-pixel frame.
void FrameOnePixel(CDC* dc, const CRect& rect, COLORREF color) { dc->Draw3dRect(&rect, color, color); }

}  // namespace

CKeypadPageWnd::CKeypadPageWnd(const KEYPAD_PAGE_STRUCT& page)
    : m_Page(page), m_nTitleFontHeight(16 * g_ScreenScale), m_nCaptionFontHeight(16 * g_ScreenScale) {}

CKeypadPageWnd::~CKeypadPageWnd() {
  // DeleteFonts nulls its handles, so it does nothing more if OnDestroy already deleted the fonts.
  DeleteFonts();
  ReleaseImages();
}

// ---- Set-up ----

BOOL CKeypadPageWnd::LoadImages(const CString& smallButtons, const CString& logo, const CString& numberKeyboard,
                                const CString& dateTime) {
  // Earlier images are dropped first, so a reload replaces them.
  ReleaseImages();
  const BOOL faces = m_FaceImage.LoadPng(smallButtons.GetString());
  const BOOL logoLoaded = m_LogoImage.LoadPng(logo.GetString());
  const BOOL digits = m_DigitImage.LoadPng(numberKeyboard.GetString());
  const BOOL icons = m_IconImage.LoadPng(dateTime.GetString());
  // All four loads are tried even if one fails; TRUE only when every image loaded.
  return faces && logoLoaded && digits && icons ? TRUE : FALSE;
}

void CKeypadPageWnd::SetButtonCounts(int functionButtons, int digitButtons) {
  m_nFunctionButtonCount = functionButtons;
  m_nDigitButtonCount = digitButtons;
  // Hit testing covers all m_nButtonCount buttons, but IsDrawnButton stops at the function-button
  // count, so buttons at and above it are never painted.
  m_nButtonCount = functionButtons + digitButtons;
}

BOOL CKeypadPageWnd::Create(CWnd* parent) {
  // Entering the mode again while the page is up keeps the page and its state.
  if (m_hWnd) {
    RecalcLayout();
    return TRUE;
  }
  const CRect rect = PageRectInParent(parent);
  // The fonts are made before the window exists, so its first paint has them; on failure, fonts
  // and images are released again.
  CreateFonts();
  if (!CWnd::Create(nullptr, m_Page.windowName, WS_CHILD | WS_VISIBLE, rect, parent, m_Page.windowId)) {
    DeleteFonts();
    ReleaseImages();
    return FALSE;
  }
  return TRUE;
}

void CKeypadPageWnd::RecalcLayout() {
  if (!m_hWnd) return;
  // Moves are done without repainting; the single Invalidate at the end repaints the page once.
  MoveWindow(PageRectInParent(GetParent()), FALSE);
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field)
    if (Field(field).m_hWnd) Field(field).MoveWindow(FieldRect(field, g_ScreenScale), FALSE);
  LayoutFields();
  Invalidate(TRUE);
}

CRect CKeypadPageWnd::PageRectInParent(CWnd* parent) const {
  CRect rect;
  if (!parent) return rect;
  parent->GetClientRect(&rect);
  // A full-screen frame on a square screen may start above the screen; the page starts on it.
  if (GetScreenOrientation() == SCREEN_SQUARE) {
    CRect window;
    parent->GetWindowRect(&window);
    if (window.top < 0) rect.OffsetRect(0, -window.top);
  }
  return rect;
}

CRect CKeypadPageWnd::ButtonRect(int button) const {
  // A missing table or an index out of range gives an empty rectangle, which callers test with
  // IsRectEmpty.
  if (!m_pButtonRects || button < 0 || button >= m_nButtonCount) return CRect();
  const RECT& r = m_pButtonRects[button];
  if (r.right <= r.left || r.bottom <= r.top) return CRect();
  // Table rectangles include their right and bottom edges; the +1 makes them exclusive, so
  // {10,20,49,39} becomes 40 by 20.
  return CRect(r.left, r.top, r.right + 1, r.bottom + 1);
}

CRect CKeypadPageWnd::FieldRect(int field, int inset) const {
  CRect rect = ButtonRect(m_Page.fieldButtons[field]);
  // Fields are placed g_ScreenScale pixels inside their button, leaving the frame drawn by
  // DrawPage visible.
  rect.DeflateRect(inset, inset);
  return rect;
}

// A positive fixedInset overrides the screen scale.
int CKeypadPageWnd::Inset() const { return m_Page.fixedInset > 0 ? m_Page.fixedInset : g_ScreenScale; }

void CKeypadPageWnd::CreateFonts() {
  // Heights are recomputed from the current g_ScreenScale; the title font is normal weight (400)
  // and the caption font bold (700).
  DeleteFonts();
  m_nTitleFontHeight = 16 * g_ScreenScale;
  m_nCaptionFontHeight = 16 * g_ScreenScale;
  m_hTitleFont = MakePageFont(m_nTitleFontHeight, 400, m_strTitleFontFace);
  m_hCaptionFont = MakePageFont(m_nCaptionFontHeight, 700, m_strCaptionFontFace);
}

void CKeypadPageWnd::DeleteFonts() {
  if (m_hTitleFont) DeleteObject(m_hTitleFont);
  if (m_hCaptionFont) DeleteObject(m_hCaptionFont);
  m_hTitleFont = nullptr;
  m_hCaptionFont = nullptr;
}

void CKeypadPageWnd::ReleaseImages() {
  m_FaceImage.Destroy();
  m_LogoImage.Destroy();
  m_DigitImage.Destroy();
  m_IconImage.Destroy();
}

// ---- Buttons and fields ----

int CKeypadPageWnd::HitTest(CPoint point) const {
  // The first containing rectangle wins, so overlapping buttons go to the lower index.
  for (int button = 0; button < m_nButtonCount; ++button)
    if (ButtonRect(button).PtInRect(point)) return button;
  return -1;
}

int CKeypadPageWnd::FieldOfButton(int button) const {
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field)
    if (m_Page.fieldButtons[field] == button) return field;
  return -1;
}

bool CKeypadPageWnd::IsDrawnButton(int button) const {
  return button >= 0 && button < std::min(m_nFunctionButtonCount, m_nButtonCount);
}

void CKeypadPageWnd::ActivateField(int field) {
  m_nActiveField = field;
  // Exactly the chosen field is active; -1 leaves every field inactive.
  for (int i = 0; i < KEYPAD_FIELD_COUNT; ++i) Field(i).SetActive(i == field);
}

void CKeypadPageWnd::TypeDigit(int digit) {
  // Digits typed with no active field are dropped.
  if (m_nActiveField < 0 || digit < 0 || digit > 9) return;
  TypeIntoField(m_nActiveField, CString(static_cast<wchar_t>(L'0' + digit)));
}

void CKeypadPageWnd::RunAction(int button) {
  // The tools and switch buttons are checked before the digit range and the back button.
  if (button == KEYPAD_BUTTON_TOOLS) {
    ToggleToolsPanel(this);
    return;
  }
  if (button == KEYPAD_BUTTON_SWITCH) {
    ShowOtherPage();
    return;
  }
  // Digit buttons run 1..9, then 0.
  const int digitIndex = button - m_Page.firstDigitButton;
  if (digitIndex >= 0 && digitIndex < 10) {
    // Index 0 types 1, index 8 types 9, and index 9 types (9+1)%10 = 0.
    TypeDigit((digitIndex + 1) % 10);
    return;
  }
  // A tap on back clears the active cell; holding it clears the whole field (OnTimer).
  if (button == m_Page.backButton) {
    ClearActiveCell();
    return;
  }
  // Any other button is left to the page-specific handler.
  RunPageAction(button);
}

void CKeypadPageWnd::ShowOtherPage() {
  // Only a visible page hands over, so a hidden page cannot switch itself back.
  if (!m_hWnd || !IsWindowVisible()) return;
  CWnd* parent = GetParent();
  // The other page is found by its child ID among the parent's children.
  CWnd* other = parent ? parent->GetDlgItem(static_cast<int>(m_Page.otherPageId)) : nullptr;
  // Without the other page (its skin images did not load) this one stays: hiding it would leave
  // the mode with no page and no key to come back.
  if (!other) return;
  ShowWindow(SW_HIDE);
  other->ShowWindow(SW_SHOW);
}

bool CKeypadPageWnd::ToolsPanelOpen() { return g_ToolsPanelOpen != FALSE; }

void CKeypadPageWnd::ToggleToolsPanel(CWnd* page) {
  // The page's parent is the main frame, which opens and closes its tools panel on this message.
  CWnd* frame = page->GetParent();
  if (frame) frame->SendMessage(WM_TOGGLE_TOOLS_PANEL, 0, 0);
}

void CKeypadPageWnd::PlayClick() const {
  // The click sounds only when the sound setting is on.
  if (g_EnableSound) PlayClickSound();
}

// ---- Painting ----

void CKeypadPageWnd::OnPaint() {
  // PaintBuffered draws DrawPage off screen and then copies it, so buttons do not flicker.
  PaintBuffered(this, [this](CDC* dc) { DrawPage(dc); });
}

BOOL CKeypadPageWnd::OnEraseBkgnd(CDC*) { return TRUE; }

// The order matters: background and frames first, then texts, field frames and logo, then faces,
// then icons on top of the faces.
void CKeypadPageWnd::DrawPage(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, m_crBack);
  FrameOnePixel(dc, client, m_crFrame);
  CRect inner = client;
  inner.DeflateRect(Inset(), Inset());
  FrameOnePixel(dc, inner, m_crInnerFrame);

  CRect title = ButtonRect(KEYPAD_BUTTON_TITLE);
  if (!title.IsRectEmpty()) {
    dc->FillSolidRect(&title, kTitleBandColor);
    FrameOnePixel(dc, title, m_crFrame);
  }
  dc->SetBkMode(TRANSPARENT);
  // The DC's font before the title font is kept, and restored once the captions are drawn.
  HGDIOBJ previousFont = m_hTitleFont ? dc->SelectObject(m_hTitleFont) : nullptr;
  dc->SetTextColor(0);
  dc->DrawText(CString(m_Page.title), &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (m_hCaptionFont) dc->SelectObject(m_hCaptionFont);
  dc->SetTextColor(kCaptionColor);
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field) {
    CRect caption = ButtonRect(m_Page.captionButtons[field]);
    // Captions are left-aligned and vertically centred in their button rectangles.
    dc->DrawText(CString(kCaptions[field]), &caption, DT_VCENTER | DT_SINGLELINE);
  }
  if (previousFont) dc->SelectObject(previousFont);
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field) {
    const CRect rect = ButtonRect(m_Page.fieldButtons[field]);
    if (!rect.IsRectEmpty()) FrameOnePixel(dc, rect, m_crFrame);
  }

  const CRect logo = ButtonRect(KEYPAD_BUTTON_LOGO);
  // The logo's first and last rows are skipped: a 40-pixel-high logo copies 38 rows starting at
  // source row 1, hence the height > 2 check.
  if (!logo.IsRectEmpty() && m_LogoImage.GetBitmap() && m_LogoImage.GetHeight() > 2)
    BitBlt(dc->GetSafeHdc(), logo.left, logo.top, m_LogoImage.GetWidth(), m_LogoImage.GetHeight() - 2,
           m_LogoImage.GetDC(), 0, 1, SRCCOPY);

  DrawButtons(dc);
  DrawIcons(dc);
}

void CKeypadPageWnd::DrawButtons(CDC* dc) {
  // The loop ends at the first button that is not drawn, because drawn buttons are numbered from
  // 0.
  for (int button = 0; IsDrawnButton(button); ++button) {
    int column = button == m_nFocusButton ? kFaceColumnFocus : kFaceColumnNormal;
    // The tools key stays down while the panel it opened is up.
    if (button == KEYPAD_BUTTON_TOOLS && ToolsPanelOpen()) column = kFaceColumnPressed;
    DrawFace(dc, button, column);
  }
}

void CKeypadPageWnd::DrawIcons(CDC* dc) {
  for (int button = 0; IsDrawnButton(button); ++button) DrawIcon(dc, button, 0);
}

void CKeypadPageWnd::DrawFace(CDC* dc, int button, int column) {
  if (!m_pFaceTable || !m_FaceImage.GetBitmap()) return;
  const int row = m_pFaceTable[button];
  const CRect rect = ButtonRect(button);
  if (row < 0 || rect.IsRectEmpty()) return;
  // An image 180 pixels wide gives face cells 60 wide; the column picks the state and m_pFaceTable
  // picks the row.
  const int cellWidth = m_FaceImage.GetWidth() / kFaceColumns;
  const int cellHeight = m_FaceImage.GetHeight() / kFaceRows;
  HDC faces = m_FaceImage.GetDC();
  if (!faces || cellWidth < 1 || cellHeight < 1) return;
  const int srcX = column * cellWidth;
  const int srcY = row * cellHeight;
  // The tools key is copied at the button's size; the other buttons are drawn with DrawThreeSlice
  // at the button's width from one face cell.
  if (button == KEYPAD_BUTTON_TOOLS)
    BitBlt(dc->GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), faces, srcX, srcY, SRCCOPY);
  else
    DrawThreeSlice(dc->GetSafeHdc(), rect.left, rect.top, rect.Width(), faces, srcX, srcY, cellWidth, rect.Height(),
                   SliceDirection::Horizontal);
}

// shift moves the icon down and right by the same amount, which is how a pressed button looks
// pushed in.
void CKeypadPageWnd::DrawIcon(CDC* dc, int button, int shift) {
  if (!m_pIconTable || !m_IconImage.GetBitmap()) return;
  const int icon = m_pIconTable[button];
  const CRect rect = ButtonRect(button);
  if (icon < 0 || rect.IsRectEmpty()) return;
  const int cellWidth = m_IconImage.GetWidth() / kIconCount;
  const int cellHeight = m_IconImage.GetHeight();
  HDC icons = m_IconImage.GetDC();
  if (!icons || cellWidth < 1) return;
  // Centred in the button (rect's right and bottom are one past the inclusive edges).
  const int x = rect.left + (rect.Width() - cellWidth) / 2;
  const int y = rect.top + (rect.Height() - cellHeight) / 2;
  TransparentImage(dc->GetSafeHdc(), x + shift, y + shift, cellWidth, cellHeight, icons, icon * cellWidth, 0,
                   cellWidth, cellHeight, kIconKeyColor);
}

// Draws straight onto the client DC outside WM_PAINT, so the press shows at once; a later full
// paint redraws from m_nFocusButton.
void CKeypadPageWnd::DrawButton(int index, bool pressed) {
  if (!m_hWnd || !IsDrawnButton(index)) return;
  CClientDC dc(this);
  DrawFace(&dc, index, pressed ? kFaceColumnPressed : kFaceColumnNormal);
  DrawIcon(&dc, index, pressed ? g_ScreenScale : 0);
}

// ---- Window ----

int CKeypadPageWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // Each new window starts with no chosen focus, and creation fails (-1) when the fields cannot be
  // created.
  m_bFocusChosen = false;
  return CreateFields() ? 0 : -1;
}

void CKeypadPageWnd::OnDestroy() {
  // The field windows, images and fonts go with the page window; the object and its settings
  // remain for a later Create.
  CWnd::OnDestroy();
  for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field) Field(field).DestroyWindow();
  ReleaseImages();
  DeleteFonts();
}

LRESULT CKeypadPageWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The clicked field is found by matching wParam to a field's window handle; fields not yet
  // created are skipped.
  if (message == WM_FIELD_CLICKED) {
    for (int field = 0; field < KEYPAD_FIELD_COUNT; ++field) {
      if (!Field(field).m_hWnd || reinterpret_cast<WPARAM>(Field(field).m_hWnd) != wParam) continue;
      ActivateField(field);
      // The keypad focus follows the tap, so Left and Right go on moving through the tapped
      // field's cells instead of taking the focus off it.
      m_bFocusChosen = true;
      // Repaints only when the focus actually moved to this field.
      if (m_nFocusButton != m_Page.fieldButtons[field]) {
        m_nFocusButton = m_Page.fieldButtons[field];
        Invalidate(TRUE);
      }
    }
  }
  // The message still goes on to the base window procedure after it is handled.
  return CWnd::WindowProc(message, wParam, lParam);
}

// ---- Stylus ----

void CKeypadPageWnd::OnLButtonDown(UINT, CPoint point) {
  // Capture keeps the button-up coming here even if the stylus slides off the page.
  SetCapture();
  m_nPressedButton = HitTest(point);
  // While the tools panel is up only the tools key (which closes it) is taken.
  if (ToolsPanelOpen() && m_nPressedButton != KEYPAD_BUTTON_TOOLS) m_nPressedButton = -1;
  // A miss presses nothing, and capture is released on the button-up.
  if (m_nPressedButton < 0) return;
  DrawButton(m_nPressedButton, true);
  // The hold timer runs only for the back button, and only while holding is set to clear the
  // field.
  if (m_nPressedButton == m_Page.backButton && HoldClearsActiveField()) SetTimer(TIMER_TAP_AND_HOLD, g_HoldDelay);
}

void CKeypadPageWnd::OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }

void CKeypadPageWnd::OnLButtonUp(UINT, CPoint) {
  // A release ends any hold: the timer stops, so a short tap never clears the whole field.
  m_bHeld = false;
  KillTimer(TIMER_TAP_AND_HOLD);
  const int button = m_nPressedButton;
  m_nPressedButton = -1;
  if (button >= 0) {
    // A tap on the tools key opens the panel, so the key stays drawn down.
    const bool toolsOpening = button == KEYPAD_BUTTON_TOOLS && !ToolsPanelOpen();
    DrawButton(button, toolsOpening);
  }
  if (GetCapture() == this) ReleaseCapture();
  // The release point is not checked: the recorded button runs even if the stylus left it.
  if (button < 0) return;
  RunAction(button);
  PlayClick();
}

void CKeypadPageWnd::OnTimer(UINT_PTR id) {
  // Other timers go to the base handler.
  if (id != TIMER_TAP_AND_HOLD) {
    CWnd::OnTimer(id);
    return;
  }
  m_bHeld = true;
  // The hold timer fires once; killing it here stops repeated clears.
  KillTimer(TIMER_TAP_AND_HOLD);
  if (HoldClearsActiveField()) ClearActiveField();
}

// ---- Keys ----

void CKeypadPageWnd::OnKeyDown(UINT key, UINT, UINT) {
  if (key == VK_RETURN) {
    const int focus = m_nFocusButton;
    // Enter on anything but the tools key while the panel is up presses nothing; nor does it on
    // the tools key where the page opened with the focus, so that Return after typing into a
    // page with nothing chosen leaves the page as it is.
    const bool toolsUnchosen = focus == KEYPAD_BUTTON_TOOLS && !m_bFocusChosen;
    if ((ToolsPanelOpen() && focus != KEYPAD_BUTTON_TOOLS) || toolsUnchosen) {
      m_nPressedButton = -1;
      return;
    }
    // A field is pressed as well, though it is not drawn as a button.
    m_nPressedButton = focus;
    // Fields are not painted as buttons, so pressing one draws nothing here.
    if (!IsFieldButton(focus)) DrawButton(focus, true);
    return;
  }
  // mapKey gives 0 for keys the page does not map; codes at or above KEYPAD_DIGIT_KEY_BASE are
  // digits and are not drawn.
  const int code = m_Page.mapKey(key);
  if (code == 0) return;
  m_nPressedButton = code;
  if (code < KEYPAD_DIGIT_KEY_BASE) DrawButton(code, true);
}

void CKeypadPageWnd::OnKeyUp(UINT key, UINT, UINT) {
  // When the focus is on a field, Left and Right move within the field's cells instead of moving
  // the page focus.
  const int focusField = FieldOfButton(m_nFocusButton);
  if ((key == VK_LEFT || key == VK_RIGHT) && focusField >= 0) {
    Field(focusField).SendMessage(WM_KEYUP, key, 0);
    return;
  }
  if (IsArrowKey(key)) {
    m_nFocusButton = m_Page.navigate(m_nFocusButton, key, nullptr);
    m_bFocusChosen = true;
    Invalidate(TRUE);
    const int field = FieldOfButton(m_nFocusButton);
    // A focus that is not a field gives -1 here, which makes every field inactive.
    ActivateField(field);
    // A simulated tap at the entry point picks the field's entry cell, and the field sends
    // WM_FIELD_CLICKED back to this page.
    if (field >= 0 && Field(field).m_hWnd)
      Field(field).SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, static_cast<LPARAM>(MAKELONG(KEYPAD_FIELD_ENTRY_X, KEYPAD_FIELD_ENTRY_Y)));
    return;
  }
  if (key == VK_RETURN) {
    const int button = m_nPressedButton;
    m_nPressedButton = -1;
    // Only a button recorded by the Return key-down runs; an unrecorded press or a digit code does
    // nothing.
    if (button < 0 || button >= KEYPAD_DIGIT_KEY_BASE) return;
    if (IsFieldButton(button)) {
      PressField(FieldOfButton(button));
      return;
    }
    // The button is drawn up, then the page is repainted before the action runs.
    DrawButton(button, false);
    Invalidate(FALSE);
    RunAction(button);
    PlayClick();
    return;
  }
  const int code = m_Page.mapKey(key);
  if (code == 0) return;
  const int recorded = m_nPressedButton;
  m_nPressedButton = -1;
  if (code >= KEYPAD_DIGIT_KEY_BASE) {
    // The digit of the key-down; a key-up whose key-down went elsewhere types nothing.
    if (recorded >= KEYPAD_DIGIT_KEY_BASE) TypeDigit(recorded - KEYPAD_DIGIT_KEY_BASE);
    return;
  }
  DrawButton(code, false);
  // A mapped function key also takes the keypad focus, as if it had been chosen with the arrows.
  m_nFocusButton = code;
  m_bFocusChosen = true;
  Invalidate(FALSE);
  RunAction(code);
  // Mapped keys click only when the page asks for it; Return and taps always call PlayClick.
  if (m_Page.clickOnMappedKeys) PlayClick();
}
