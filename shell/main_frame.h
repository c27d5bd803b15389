// CMainFrame: the calculator's one main window. It owns every page of the program, switches
// among the fifteen modes, lays its children out for the three screen shapes (portrait,
// landscape, square), paints the keypads of the calculator modes from the skin's images,
// evaluates "=" through the engine, and at close writes the macros, the last mode and the
// settings back.
//
// The class is spread over several files, one job each:
//   main_frame_lifecycle.cpp  construction, creation, activation, full screen, hot keys, closing
//   main_frame_modes.cpp      the mode switch, page opening and closing, re-layout, rotation
//   main_frame_evaluate.cpp   "=", macro expansion, re-formatting and the base cycle
//   main_frame_paint.cpp      skin loading, painting of the keypads, skin changes
//   main_frame_formula.cpp    the formula view over the function grid
//   main_frame_tables.cpp     the button tables shared with routing, painting and the macro page
// Key and stylus routing, keypad focus, button actions and popup commands are further members
// declared in the marked section below and defined in their own files.
//
// Pages reach the frame through GetMainFrame(), which is null when there is no main frame (as in
// most tests): every page call into the frame must allow for that.
#pragma once

#include <bitset>
#include <functional>
#include <optional>

#include "common/private_messages.h"
#include "common/quorven_keyboard.h"
#include "common/screen_buffer.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/date_wnd.h"
#include "pages/datetime/keypad_tables.h"
#include "pages/datetime/time_wnd.h"
#include "pages/finance/converter_wnd.h"
#include "pages/finance/tip_wnd.h"
#include "pages/math/equations_solver_wnd.h"
#include "pages/math/graph_wnd.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/command_bar.h"
#include "platform/mfc/frame.h"
#include "shell/expr_render.h"
#include "shell/frame_focus.h"
#include "shell/led_ctrl.h"
#include "shell/macro_store.h"
#include "shell/macro_wnd.h"
#include "shell/preferences_host.h"
#include "shell/tools_panel.h"

// Held or passed by pointer only.
class CQuorvenListBox;
class CListMatrixDlg;
class CQuorvenCalStatisticDataDlg;
class CChartWnd;
class CQuorvenCalCurrencyDataDlg;
class CUnitConvert;

// ---- Modes, in the order the settings and the tools panel number them ----
enum {
  MODE_ARITHMETIC = 0,
  MODE_TRIGONOMETRY = 1,
  MODE_BASE_CONVERSION = 2,
  MODE_STATISTICS = 3,
  MODE_MATRIX = 4,
  MODE_FINANCE = 5,
  MODE_TIP = 6,
  MODE_UNIT_CONVERTER = 7,
  MODE_CURRENCY_CONVERTER = 8,
  MODE_CONSTANTS = 9,
  MODE_BIORYTHM = 10,
  MODE_MACROS = 11,
  MODE_EQUATION_SOLVER = 12,
  MODE_FUNCTION_GRAPH = 13,
  MODE_DATE_TIME = 14,
};
constexpr int MODE_COUNT = 15;
// The modes that show the converter page (units, currencies, constants).
constexpr bool IsConverterMode(int mode) { return mode >= MODE_UNIT_CONVERTER && mode <= MODE_CONSTANTS; }

// ---- Timers of the frame ----
constexpr UINT TIMER_PENDING_BUTTON = 1112;  // hands m_nPendingButton to the display 5 ms later
// TIMER_TAP_AND_HOLD (1115, a held function cell enters its shifted function) is the date and
// time pages' timer of the same name and number (pages/datetime/keypad_page_wnd.h).
constexpr UINT TIMER_FULLSCREEN = 1116;      // full screen once more, 200 ms after creation
constexpr UINT TIMER_SHORTCUT_KEY = 39321;   // a held phone key runs its key action
constexpr UINT PENDING_BUTTON_DELAY_MS = 5;
constexpr UINT FULLSCREEN_DELAY_MS = 200;
constexpr UINT SHORTCUT_KEY_DELAY_MS = 400;

// ---- Control ids of the frame's popup list (the list's context) ----
// LIST_PERSONS (1013) and LIST_SOLVER_MODES (1014) come with the pages that open them.
enum {
  LIST_FUNCTIONS = 1000,
  LIST_MATRIX_NAMES = 1002,
  LIST_UNIT_CATEGORIES = 1003,
  LIST_CONVERT_FROM = 1004,
  LIST_CONVERT_TO = 1005,
  LIST_CONSTANT_GROUPS = 1006,
  LIST_CONSTANT_SUBGROUPS = 1007,
  LIST_CONSTANTS = 1008,
  LIST_MACRO_NAMES = 1009,
  LIST_GREEK_LETTERS = 1010,
  LIST_MATRIX_MENU = 1011,
  LIST_STATISTICS_MENU = 1012,
};

// ---- Child window ids ----
constexpr UINT TIP_PAGE_ID = 1001;
constexpr UINT CONVERTER_PAGE_ID = 1003;
constexpr UINT BIORYTHM_PAGE_ID = 1004;
constexpr UINT MACRO_PAGE_ID = 1004;
constexpr UINT NUMBER_PAD_ID = 2000;
constexpr UINT STATISTICS_NUMBER_PAD_ID = 2001;
constexpr UINT FRAME_RESOURCE_ID = 128;
constexpr UINT STATISTICS_PAGE_TEMPLATE = 155;
constexpr UINT MATRIX_PAGE_TEMPLATE = 130;
constexpr UINT CURRENCY_EDITOR_TEMPLATE = 159;

// ---- Button tables of the keypads (row by row; 0xFF marks a cell without a button) ----
// Faces: the row of the key image each cell uses. Labels: the glyph of the LargeFonts strip each
// number-pad cell shows. States: 0 normal, 1 pressed, 2 latched, 4 latched and pressed; the hit
// tests and the tools panel write them, painting reads them. The macro page rewrites faces and
// labels of three pad keys while a macro is edited.
constexpr int FUNCTION_ROWS = 3;
constexpr int FUNCTION_COLUMNS_PORTRAIT = 6;
constexpr int FUNCTION_COLUMNS_LANDSCAPE = 8;
// The landscape function grid's cells have a fixed size from its corner (times the screen scale),
// and show that much of each face.
constexpr int LANDSCAPE_FUNCTION_CELL_WIDTH = 39;
constexpr int LANDSCAPE_FUNCTION_CELL_HEIGHT = 27;
constexpr int NUMBER_ROWS_PORTRAIT = 4;
constexpr int NUMBER_COLUMNS_PORTRAIT = 5;
constexpr int NUMBER_ROWS_LANDSCAPE = 3;
constexpr int NUMBER_COLUMNS_LANDSCAPE = 7;
constexpr BYTE NO_BUTTON = 0xFF;
extern BYTE g_NumberKeyFacesPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
extern BYTE g_NumberKeyFacesLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];
extern BYTE g_NumberKeyLabelsPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
extern BYTE g_NumberKeyLabelsLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];
extern BYTE g_FunctionKeyFacesPortrait[FUNCTION_ROWS][FUNCTION_COLUMNS_PORTRAIT];
extern BYTE g_FunctionKeyFacesLandscape[FUNCTION_ROWS][FUNCTION_COLUMNS_LANDSCAPE];
extern BYTE g_FunctionKeyStatesPortrait[FUNCTION_ROWS][FUNCTION_COLUMNS_PORTRAIT];
extern BYTE g_FunctionKeyStatesLandscape[FUNCTION_ROWS][FUNCTION_COLUMNS_LANDSCAPE];
extern BYTE g_NumberKeyStatesPortrait[NUMBER_ROWS_PORTRAIT][NUMBER_COLUMNS_PORTRAIT];
extern BYTE g_NumberKeyStatesLandscape[NUMBER_ROWS_LANDSCAPE][NUMBER_COLUMNS_LANDSCAPE];
// Puts every table back to its start values (the tools key latched); for a new frame and tests.
void ResetButtonTables();

// The arrow keys' capture. On the phone the shell holds them until they are freed by a system
// function looked up at run time; our window manager lets a window take them directly, so the
// grabber holds nothing but the fact that it was set up.
struct HOTKEY_GRABBER_STRUCT {
  bool ready = false;
};

class CMainFrame : public CFrameWnd,
                   public IPreferencesHost,
                   public IToolsPanelHost,
                   public CLEDFrameLink {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // ---- Window ----
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnClose() override;
  void OnPaint() override;

  // ---- Full screen and hot keys ----
  // Hides the menu bar, goes full screen and moves the frame to the rectangle of the screen
  // shape; also the handler of WM_CHILD_DIALOG_OPENED. Returns 1.
  LRESULT SetFullScreen();
  static void InitHotKeyGrabber(HOTKEY_GRABBER_STRUCT& grabber);
  static BOOL GrabHotKey(HOTKEY_GRABBER_STRUCT& grabber, HWND hwnd, int id, UINT vk);
  static void FreeHotKeyGrabber(HOTKEY_GRABBER_STRUCT& grabber);

  // ---- Modes and pages ----
  // Switches to mode 0..14 (see main_frame_modes.cpp for the whole table).
  void SetMode(int nMode) override;
  int GetMode() const { return m_nMode; }
  void LayoutPages();
  void OnScreenRotated();
  BOOL OpenTimePage();
  BOOL OpenDatePage();
  BOOL OpenGraphPage();
  BOOL OpenSolverPage();
  void ToggleToolsPanel();
  void ShowNumberKeyboard();
  void OpenCurrencyEditor(CUnitConvert* table);
  void CloseCurrencyEditor();
  BOOL CloseMatrixPage();
  LRESULT ClosePopupList();
  void CloseStatisticsPage();
  // Destroys and deletes the statistics bar chart when there is one; the shown flag is cleared.
  void CloseChart();
  LRESULT OnChildDialogClosed();

  // ---- Evaluation ----
  void Evaluate();
  // Expands the macro calls of `text` in place; a call that does not fit leaves error -52.
  void ExpandMacros(CString& text);
  int FindMacroName(const CString& text, int& start, int& index) const;
  static BOOL ExtractArgument(const CString& text, int& position, CString& argument);
  LRESULT ReformatResult();
  LRESULT CycleBase();
  void InsertDisplayText(CString text);

  // ---- Skins and painting ----
  BOOL LoadSkin();
  void ApplySkinBitmaps();
  LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);
  void DrawNumberKeysPortrait(HDC hdc, HBITMAP largeButtons);
  void DrawNumberKeysLandscape(HDC hdc, HBITMAP largeButtons);
  void DrawNumberLabelsPortrait(HDC hdc, const RECT& pad);
  void DrawNumberLabelsLandscape(HDC hdc);
  // Both screen shapes' number pads (the landscape one has a double-width clear key).
  void DrawNumberKeys(HDC hdc, HBITMAP largeButtons, bool landscape, const RECT& pad);
  void DrawNumberLabels(HDC hdc, bool landscape, const RECT& pad);
  void DrawFunctionKeysPortrait(HDC hdc, HBITMAP smallButtons, const RECT& grid);
  void DrawFunctionKeysLandscape(HDC hdc, HBITMAP smallButtons);
  void DrawFunctionKeys(HDC hdc, HBITMAP smallButtons, bool landscape, const RECT& grid);
  void DrawFunctionLabelsPortrait(HDC hdc, HBITMAP smallFonts, HBITMAP modeFonts, COLORREF transparent,
                                  const RECT& grid);
  void DrawFunctionLabelsLandscape(HDC hdc, HBITMAP smallFonts, HBITMAP modeFonts, COLORREF transparent);
  // One function key's label: its strip (none for a key without a label), glyph and unpressed place.
  struct FunctionLabel {
    HBITMAP strip = nullptr;
    int glyph = 0;
    int x = 0;
    int y = 0;
  };
  void DrawFunctionLabelGrid(HDC hdc, BYTE* states, int columns, COLORREF transparent,
                             const std::function<FunctionLabel(int row, int column)>& labelOf);
  void DrawFormulaFrame(HDC hdc);
  void DrawFormulaButtons(HDC hdc);
  void DrawLogo(HDC hdc);
  static void BlitStretched(HDC hdc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                            int sourceWidth, int sourceHeight, DWORD rop);

  // ---- Formula view (the typeset form of the current line) ----
  // Renders the current line at size index 0..7 and shows it over the function grid.
  void ShowFormula(int size);
  // Shows the formula view when it is down, else takes it down.
  void ToggleFormulaView();
  LRESULT OnDisplayToggleFormula();

  // ---- Geometry for the screen shape ----
  // The rectangles of the frame's children for the shape in force (landscape or not, square).
  CRect DisplayRect() const;
  CRect PageArea() const;  // converter, macro page, number pad
  CRect TipRect() const;
  CRect BiorythmRect() const;
  // Sets the grid rectangles (constructor) and the formula-size buttons (and again on re-layout).
  void ComputeGeometry(BOOL landscape);
  void ComputeFormulaButtons(BOOL landscape);

  // ---- IPreferencesHost ----
  HWND GetMainWindow() override { return m_hWnd; }
  HWND GetDatePageWindow() override;
  HWND GetBiorythmPageWindow() override;
  void ClearDisplayLine() override;
  void PressDisplayButton(int buttonCode) override;
  void ResetTipPage() override;
  void ClearConverterBoxes() override;
  int GetCurrentMode() override { return m_nMode; }
  CString& SavedInputMode() override { return m_strSavedInputMode; }

  // ---- IToolsPanelHost ----
  int GetCurrentMode() const override { return m_nMode; }
  BOOL IsShortcutFired() const override { return m_bShortcutFired; }
  void ReleaseToolsKey() override;
  void RunPreferences() override;

  // ---- CLEDFrameLink ----
  BOOL IsMacroEditing() const override { return g_MacroEditing; }

  // ---- begin: routing, focus, button actions and commands ----
  // Key and stylus routing, keypad focus navigation, button actions, popup-list and soft-key
  // commands. Only the routing developer edits this section; the bodies live in their own files
  // (frame_routing*.cpp, frame_buttons*.cpp, frame_commands*.cpp).
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnLButtonUp(UINT nFlags, CPoint point) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  void OnTimer(UINT_PTR nIDEvent) override;
  void OnCancelMode() override;
  LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
  LRESULT OnListButton(WPARAM wParam, LPARAM lParam);
  LRESULT OnSoftkeyCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyboardFunction(WPARAM wParam, LPARAM lParam);

  // The pre-translation's questions, asked in turn (shell/frame_routing.cpp); TRUE: used up.
  // Whose a key is when it is not the frame's to route: a dialog's, menu's or message box's over
  // the frame, its owner's (settled by its first press), or nobody's; the answer then, else none.
  std::optional<BOOL> KeyOwnedElsewhere(MSG* msg);
  // The soft keys stepping through the categories, the tools key, Back closing a list or the panel.
  BOOL FrameKeyActs(const MSG& msg);
  // The unit and currency converters' operator keys and right soft key.
  BOOL ConverterTakesKey(const MSG& msg);
  // A system key, for whatever holds the keys: the tools panel, a popup list, the date or time page.
  BOOL SystemKeyToHolder(const MSG& msg);
  // The date and time pages, the equation solver and the grapher take every plain key.
  BOOL PageTakesEveryKey(const MSG& msg);
  // The formula view, while it is up: the soft keys size it, the other keys scroll it.
  BOOL FormulaViewTakesKey(const MSG& msg);
  // Arrows and Enter while the keypad focus is on a converter's own controls: the converter's,
  // then the frame's.
  BOOL ConverterFocusTakesKey(const MSG& msg);
  // A tap that a page handles itself or that an open list or panel swallows; the answer then.
  std::optional<BOOL> TapTaken(MSG* msg);
  // Routing: the key a message goes to once the pre-translation has passed it on (TRUE: used up).
  BOOL RouteKey(MSG* msg);
  // Who has a key, settled by its first press (shell/frame_routing_owner.cpp): the frame's routing,
  // a window that takes its own keys (a data page's grid or cell editor, a dialog's control over a
  // page), a value box with the focus (it takes what is typed as key releases), or nobody (the
  // data pages' number pad, which takes no keys, lay over the keypad).
  enum KeyOwner : BYTE { KEY_OWNER_FRAME, KEY_OWNER_WINDOW, KEY_OWNER_VALUE_BOX, KEY_OWNER_NOBODY };
  KeyOwner OwnerOfKey(const MSG& msg);
  // A key that is not the frame's goes to its owner; TRUE when used up.
  BOOL HandKeyToOwner(MSG* msg, KeyOwner owner);
  // The calculator's keypad has the phone keys: no page, list, panel or pad over it takes them.
  // Only then does a held key run its shortcut.
  BOOL KeypadHasKeys();
  // A popup list or the tools panel is open: it takes every key.
  bool ListOrPanelOpen() const;
  // The statistics and matrix pages' number pad is up over the keypad.
  bool NumberPadUp() const;
  // The desktop keyboard (shell/desktop_keys.h), before the phone's routing: Space and Backspace
  // become the phone keys they stand for, and while the calculator takes typed keys the typed
  // signs and Return press their buttons. TRUE when the message was used up.
  BOOL RouteDesktopKey(MSG* msg);
  // A calculator mode (0..5), the constants page's calculator, or a macro's formula being typed,
  // and the key is for the frame, the display or the formula view.
  BOOL CalculatorHasKeys(HWND target);
  // ... and nothing over it takes keys: no popup list, tools panel or number pad. The tip page and
  // the unit and currency converters take typed keys as the characters of their pad.
  BOOL TakesTypedKeys(HWND target);
  // The keypad focus is on one of a converter page's own buttons (its tools key, a list button,
  // the constants page's key that sends the constant to the line): Return presses it.
  bool ConverterButtonHasFocus();
  // Back in the calculator: the token before the display's cursor goes.
  void DeleteTokenBeforeCursor();
  // A typed sign or Return presses its button at once (shell/desktop_keys.h).
  void TypeCalculatorKey(UINT key, int action);
  void PressPadSign(wchar_t sign);
  // The pad key at `index` of the portrait pad (row by row), as the keypad focus presses it.
  void PressPortraitPadKey(int index);
  void PressGridSign(wchar_t sign);
  // Hands a waiting button code to the display now, so that a key typed right after a stylus
  // press keeps its place behind it.
  void DeliverPendingButton();
  // The start and the end of every key-up: the hold timers stop, the key-hold state is cleared.
  void StopKeyHoldTimers();
  void EndKeyUp(UINT key);
  // Stylus press on the keypads of portrait and square screens, and of landscape screens.
  void HitTestPortrait(UINT nFlags, int x, int y);
  void HitTestLandscape(UINT nFlags, int x, int y);
  void HitTestKeys(int x, int y, bool landscape);
  // Draws a cell of the function grid or the number pad of the screen shape pressed, with its
  // state and, for a function key, its tap-and-hold timer.
  void MarkGridCellPressed(int cell, bool landscape, const RECT& rect);
  void MarkPadCellPressed(int cell, bool landscape, const RECT& rect);
  // Draws `rect` pressed, alone (a key, or a formula size button).
  void MarkCellPressed(const RECT& rect);
  // The hit test of a stylus press; FALSE when the press is swallowed (its release unpainted).
  BOOL PressKeyUnderStylus(UINT nFlags, CPoint point);
  // A phone key held for the shortcut delay runs its key action (g_KeyActions).
  void PressShortcutKey(UINT key);
  // Moves the keypad focus with the arrow map of the mode and repaints what it left and reached.
  void MoveKeypadFocus(UINT key);

  // Button actions: stylus releases (client coordinates) and Enter on the keypad focus.
  void PressButtonLandscape(int x, int y);
  void PressButtonPortrait(int x, int y);
  void ReleaseKeyUnderStylus(int x, int y, bool landscape);
  void PressFocusedButton();
  // The soft keys step through the enabled categories of the user's order; TRUE when taken.
  BOOL ScrollCategory(UINT key);
  // Opens the list of the matrix page's matrices, or closes the open popup list.
  void ShowMatrixList();

  // How a key press reached the frame: a stylus on a landscape screen or on a portrait or square
  // one, or the keypad focus (Enter, a shortcut, a typed sign) with the keys of a portrait or
  // square screen or those of a landscape one. They differ in geometry and timing.
  enum KeypadEntry { ENTRY_LANDSCAPE, ENTRY_PORTRAIT, ENTRY_FOCUS, ENTRY_FOCUS_LANDSCAPE };
  static bool IsLandscapeEntry(KeypadEntry entry) {
    return entry == ENTRY_LANDSCAPE || entry == ENTRY_FOCUS_LANDSCAPE;
  }
  static bool IsFocusEntry(KeypadEntry entry) { return entry == ENTRY_FOCUS || entry == ENTRY_FOCUS_LANDSCAPE; }
  // The rectangle of a cell of the function grid or the number pad of the screen shape in force
  // (the landscape clear key: both its cells).
  CRect KeypadCellRect(bool functionGrid, int cell) const;
  // Whether the function grid shows the keypad focus: on the tip and converter pages the focus's
  // first block names the page's own controls.
  bool GridShowsFocus() const { return m_nMode < MODE_TIP || m_nMode > MODE_CONSTANTS; }
  void PressGridKey(int key, int column, KeypadEntry entry);
  void PressPadKey(wchar_t key, const CRect& keyRect, KeypadEntry entry);
  void PressFormulaSizeButton(BOOL up);
  // The code goes to the display 5 ms later (TIMER_PENDING_BUTTON).
  void StartPendingButton(int code);
  // Presses a code on the display as if its line held the keypad focus (the cursor keys act
  // only then), and gives the display its own focus state back afterwards.
  void PressLineButton(int code);
  void OpenFunctionsList(int column, KeypadEntry entry);
  void OpenGreekList(const CRect& keyRect, KeypadEntry entry);
  void ShowStatisticsPad(KeypadEntry entry);
  void ToggleBarChart(KeypadEntry entry);
  void RunFinanceDialog(int kind);
  // A new button list as the frame's popup list, topmost over the frame, in the skin's list colours.
  CQuorvenListBox* OpenPopupList(UINT id, const CRect& rect);
  void OpenPadMenu(UINT id, const wchar_t* const* rows, int count);
  void ChooseConverterRow(UINT listId, int row, const CString& text, const CString& value);
  void ChoosePerson(int row, const CString& text);
  void RemovePersonRow(int row);
  void ClosePadPage(BOOL matrix);

  // The pages the routing and the commands talk to; null while the frame holds no such page.
  CQuorvenCalConverterWnd* ConverterPage();
  CQuorvenCalTipWnd* TipPage();
  CBiorythmWnd* BiorythmPage();
  CQuorvenCalMacroWnd* MacroPage();
  CEquationsSolverWnd* SolverPage();
  CWnd* DatePage();
  CWnd* TimePage();
  CWnd* GraphPage();
  CWnd* FormulaView();
  // The page that takes Back, Backspace and Tab as tool keys: the tip page, or a converter in its
  // unit or currency mode; null in the other modes.
  CWnd* ToolKeyPage();
  // ---- end: routing, focus, button actions and commands ----

  // ---- Member objects, in construction order (destruction runs in reverse) ----
  CQuorvenCalToolsWnd m_wndToolsPanel;
  CQuorvenCalNumberKeyboardWnd m_wndNumberKeyboard;
  CQuorvenCalMacroData m_MacroData;
  CSTScreenBuffer m_bufSmallButtons;
  CSTScreenBuffer& m_SmallButtons = m_bufSmallButtons;  // the name the pages use
  CLEDCtrl m_wndLED;
  CQuorvenCalKeyboardWnd m_wndKeyboard;
  CQuorvenCalConverterWnd m_wndConverter;
  CQuorvenCalMacroWnd m_wndMacro;
  CBiorythmWnd m_wndBiorythm;
  CExprRender m_wndExprRender;
  CSTScreenBuffer m_bufSmallFonts;
  CSTScreenBuffer m_bufLargeButtons;
  CSTScreenBuffer m_bufLargeFonts;
  CSTScreenBuffer m_bufModeFonts;
  CString m_strLargeButtonsPath;
  CString m_strSmallButtonsPath;
  CString m_strLargeFontsPath;
  CString m_strSmallFontsPath;
  CString m_strModeFontsPath[6];
  CString m_strGeneralFontsPath;
  CString m_strSavedInputMode;
  CEquationsSolverWnd m_wndSolver;
  // The date and time pages' button rectangles in pixels of this screen: the shared tables,
  // copied and scaled each time a page gets them, so that no start or turn changes the tables.
  RECT m_rcTimeButtons[TIME_WND_BUTTON_COUNT] = {};
  RECT m_rcDateButtons[DATE_WND_BUTTON_COUNT] = {};
  CTimeWnd m_wndTime;
  CDateWnd m_wndDate;
  CQuorvenCalTipWnd m_wndTip;
  CGraphWnd m_wndGraph;
  CCommandBar m_wndCommandBar;

  // ---- Objects made on demand (null when absent) ----
  CQuorvenListBox* m_pPopupList = nullptr;
  CListMatrixDlg* m_pListMatrixDlg = nullptr;
  CQuorvenCalStatisticDataDlg* m_pStatisticDataDlg = nullptr;
  CChartWnd* m_pChartWnd = nullptr;
  CQuorvenCalCurrencyDataDlg* m_pCurrencyDataDlg = nullptr;

  // ---- Scalar state ----
  BYTE m_nMode = MODE_ARITHMETIC;
  // The mode the program's start option names (0..14), entered in place of the stored last mode
  // when the window is created; -1 when none was named.
  int m_nStartMode = -1;
  HWND m_hToolKeyTarget = nullptr;
  DWORD m_dwFocus = FOCUS_CLEAR_KEY;  // the keypad focus word (shell/frame_focus.h)
  BOOL m_bSuppressFullScreen = TRUE;
  BOOL m_bCellPressed = FALSE;
  BOOL m_bCellReleased = TRUE;
  BOOL m_bFullRepaint = TRUE;
  CRect m_rcPressedCell;
  int m_nPendingButton = -1;
  // Set when the preferences empty the display line, for the macro page to show its macro again.
  BOOL m_bDisplayLineCleared = FALSE;
  BOOL m_bFormulaShown = FALSE;
  BYTE m_nFormulaSize = 4;
  BOOL m_bChartShown = FALSE;
  COLORREF m_crBackground = 0xFFFFFF;
  // Key-hold state of the routing.
  int m_nShortcutKey = -1;
  BOOL m_bKeyDownSeen = FALSE;
  BOOL m_bShortcutFired = FALSE;
  // The key whose shortcut m_bShortcutFired tells of (-1: none): its release ends the shortcut
  // also when a window the shortcut opened takes that release.
  int m_nShortcutFiredKey = -1;
  BOOL m_bHoldFired = FALSE;
  BOOL m_bHoldPress = FALSE;
  // Keys whose key-down reached the routing and that are not let go yet: a key-up without its
  // key-down (the key chose in a menu or dialog that has gone since) is no key of the frame's.
  std::bitset<256> m_keysDown;
  // The owner each held key was given by its first press.
  KeyOwner m_keyOwners[256] = {};

  // ---- Geometry (pixels, already multiplied by g_ScreenScale) ----
  CRect m_rcFunctionKeys;
  CRect m_rcNumberKeys;
  CRect m_rcFunctionKeysLandscape;
  CRect m_rcNumberKeysLandscape;
  CRect m_rcFormulaSizeUp;
  CRect m_rcFormulaSizeDown;

 private:
  // Opens the mode's page windows and closes those of other modes (steps of SetMode).
  void CloseOtherPages(int nMode);
  void OpenPageOfMode(int nMode);
  void LoadModeFonts(int nMode);
  void OpenStatisticsPage();
  void OpenMatrixPage();
  // Creates a page window with the frame's page window class ("QuorvenCalWndTip" and friends).
  static BOOL CreatePageWindow(CWnd& page, LPCTSTR name, const CRect& rect, CWnd* parent, UINT id);
  // Hands a date or time page its keypad tables for the screen orientation in force.
  void GiveKeypadTables(CKeypadPageWnd& page, bool datePage);
  BOOL OpenKeypadPage(CKeypadPageWnd& page, bool datePage);
  // The skin's background and frame colours for a date, time, solver or grapher page, on opening
  // and on a skin change.
  void GivePageColors(CKeypadPageWnd& page) const;
  void GivePageColors(CEquationsSolverWnd& page) const;
  void GivePageColors(CGraphWnd& page) const;
  // Loads a page's skin images; TRUE only when all of them decode.
  BOOL LoadSolverImages();
  BOOL LoadGraphImages();
  BOOL LoadKeypadPageImages(CKeypadPageWnd& page);
  // Formatting of one result for the display (main_frame_evaluate.cpp).
  void FormatDecimalResult(const CALC_VALUE_STRUCT& value, CString& text, int scratchSize);
  // Applies the mode-dependent faces a, b, c of the function grid.
  void SetModeFaces();
  // On the macro page, puts the current macro's formula back on the display line after something
  // emptied the line under it (the start's clear, the preferences): the edit key stores what the
  // line shows, and an emptied line would delete the macro.
  void ShowCurrentMacroAgain();
  // The white "Landscape" caption in the top-right corner.
  void DrawCornerCaption(HDC hdc);
  // Hands a skin change on to the skinned pages whose windows exist.
  void ForwardSkinChange();
  // A matrix result goes to the matrix page as its matrix "VRE" (empty text without the page).
  void StoreMatrixResult(CString& result);
};

// The digits of a result in base 2, 8 or 16 (lower case): the real part as an unsigned 32-bit
// word (negative values wrap), masked to the word size, zero-padded to the word's digit count.
CString FormatBaseResult(double value, int radix, int wordBits);

// The application's main frame, or null when there is none.
CMainFrame* GetMainFrame();

// A page hands the main frame its new popup list. The frame holds one list: an older one still
// open is closed first. With no main frame nobody would own the list, so it goes at once.
void GiveFramePopupList(CQuorvenListBox* list);
