// CGraphWnd: the function grapher page. Three formula rows "y1", "y2", "y3" (CLEDGraphCtrl), a
// colour box beside each, and a skinned keypad of function, digit and editing keys that sends
// calculator button codes to the current row. The Plot key hands the non-empty rows to the plot
// canvas (CGraphicWnd) and shows it over the keypad; pressed again it returns to editing. While
// the canvas is shown, four keys select its view mode.
//
// The page object lives as long as the main frame; its window exists while the grapher mode is
// shown. The engine's angle unit is radians while the window exists; the user's unit comes back
// when it is destroyed. The key tables and layout are in graph_wnd_layout.cpp.
#pragma once

#include "common/screen_buffer.h"
#include "pages/math/formula_line_ctrl.h"
#include "pages/math/graphic_wnd.h"
#include "pages/math/math_page_wnd.h"

constexpr int GRAPH_ROW_COUNT = 3;
constexpr int GRAPH_BUTTON_COUNT = 46;  // 0 logo strip, 1..36 keys, 37..45 the row area
constexpr int GRAPH_CODE_COUNT = 48;
constexpr int GRAPH_IMAGE_COUNT = 7;
constexpr UINT GRAPH_WINDOW_ID = 4134;
constexpr UINT GRAPH_FIRST_ROW_ID = 1234;
constexpr UINT_PTR GRAPH_TIMER_KEY_HOLD = 1113;
constexpr UINT_PTR GRAPH_TIMER_TAP_AND_HOLD = 1115;

// The seven skin images, in the order LoadImages takes them.
enum {
  GRAPH_IMAGE_SMALL_BUTTONS = 0,
  GRAPH_IMAGE_LOGO,
  GRAPH_IMAGE_NUMBER_KEYBOARD,
  GRAPH_IMAGE_SMALL_FONTS,
  GRAPH_IMAGE_SMALL_FONTS_ARITHMETIC,
  GRAPH_IMAGE_SMALL_FONTS_GEOMETRY,
  GRAPH_IMAGE_GRAPH_OPERATORS,
};

// Buttons of the row area: label, field and colour box of row k are 37 + 3k, 38 + 3k, 39 + 3k.
constexpr int GRAPH_BUTTON_FIRST_ROW_ITEM = 37;
constexpr int GRAPH_BUTTON_TOOLS = 1;

// What a button does (its role does not depend on the screen shape; its index does).
enum {
  GRAPH_ROLE_NONE = 0,   // logo, labels, fields
  GRAPH_ROLE_TOOLS,      // opens or closes the tools panel
  GRAPH_ROLE_SHIFT,      // toggles shift
  GRAPH_ROLE_PLOT,       // TogglePlot
  GRAPH_ROLE_OPERATOR,   // "x", divide, multiply: held sends the entry 3 on
  GRAPH_ROLE_FUNCTION,   // trigonometry and arithmetic: held sends the shifted function
  GRAPH_ROLE_REPEAT,     // digits and editing: held repeats the tap code
  GRAPH_ROLE_COLOR_BOX,  // re-applies the row's colour to its curve
};

class CGraphWnd : public CMathPageWnd {
 public:
  CGraphWnd();
  ~CGraphWnd() override;

  // "SmallButtons", "Logo", "NumberKeyboard", "SmallFonts", "SmallFontsArithmetic",
  // "SmallFontsGeonometry", "GraphOperators". TRUE only when all seven decode.
  BOOL LoadImages(const CString& smallButtons, const CString& logo, const CString& numberKeyboard,
                  const CString& smallFonts, const CString& smallFontsArithmetic,
                  const CString& smallFontsGeometry, const CString& graphOperators);
  void RecalcLayout();
  void SetBorderColor(COLORREF color) { m_crBorder = color; }
  BOOL Create(CWnd* parent);
  // After a rotation: re-fits and re-lays out the page; a shown canvas is made again for its new
  // size and its curves sampled afresh, keeping pan, scales and view mode.
  void Replot();
  // Plot key: shows the canvas with the rows' curves, or hides it.
  void TogglePlot();
  // A key of a desktop keyboard (pages/math/math_page_keys.cpp): "x", the digits, the point, the
  // operators "/" "*" "-" "+" "^", the brackets, the comma, Backspace or Back (delete), Left and
  // Right press the key that shows them, whatever the shift; Return the Plot key. Drawn pressed
  // on `down`, acting when let go. Up and Down choose the row. FALSE for a key of no use here.
  BOOL TypeKey(UINT key, BOOL down);

  BOOL IsPlotting() const;
  int GetCurrentRow() const { return m_nCurrentRow; }
  BOOL GetShift() const { return m_bShift; }
  int GetPressedButton() const { return m_nPressedButton; }
  CLEDGraphCtrl& Row(int i) { return m_arrRows[i]; }
  CGraphicWnd& Canvas() { return m_wndCanvas; }
  const CRect& ButtonRect(int i) const { return m_arrButtonRects[i]; }
  const CRect& CanvasRect() const { return m_rcCanvas; }
  int ButtonFace(int i) const { return m_arrFaces[i]; }
  int ButtonGlyph(int i) const { return m_arrGlyphs[i]; }
  int ButtonGlyphImage(int i) const { return m_arrGlyphImages[i]; }
  int ButtonRole(int i) const { return m_arrRoles[i]; }
  // The view mode a button selects while the canvas is shown, -1 none.
  int ViewModeOfButton(int button) const;
  COLORREF CurveColor(int row) const { return m_arrCurveColors[row]; }
  int SavedAngleMode() const { return m_nSavedAngleMode; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  void ReleaseImages();
  void DeleteFont();
  // The window rectangle of row `row`: its field rectangle inset by the screen scale.
  CRect RowRect(int row) const;
  void CreateRows();
  void MoveRows();
  void SelectRow(int row);
  BOOL CreateCanvas(int boxSize);
  void AddCurvesFromRows();
  // Glyph and face tables of the four view-mode keys (and, in landscape, keys 5 and 6).
  void SetEditingTables();
  void SetPlottingTables();
  int HitTest(CPoint point) const;
  // The code a key sends on a tap (shifted while shift is on), -1 when it sends none.
  int TapCode(int button) const;
  int HoldCode(int button) const;
  // The code of an entry of the code table, -1 outside it.
  static int EntryCode(int entry);
  BOOL ShowsPressed(int button) const;

  void PaintPage(HDC dc) override;
  void DrawButtonFaces(HDC dc);
  void DrawButtonLabels(HDC dc);
  void DrawButtonFace(HDC dc, int button, BOOL pressed);
  void DrawButtonLabel(HDC dc, int button, BOOL pressed);
  void DrawButton(int button, BOOL pressed);

  CRect m_rcCanvas;
  CGraphicWnd m_wndCanvas;
  CLEDGraphCtrl m_arrRows[GRAPH_ROW_COUNT];
  int m_nCurrentRow = 0;
  BOOL m_bShift = FALSE;
  COLORREF m_arrCurveColors[GRAPH_ROW_COUNT] = {0x0000FF, 0x00FF00, 0xFF0000};
  int m_nSavedAngleMode = 0;
  BOOL m_bHeld = FALSE;
  int m_arrGlyphs[GRAPH_BUTTON_COUNT];
  int m_nPressedButton = -1;
  int m_arrFaces[GRAPH_BUTTON_COUNT];
  int m_arrGlyphImages[GRAPH_BUTTON_COUNT];  // GRAPH_IMAGE_* of the glyph, -1 none
  int m_arrRoles[GRAPH_BUTTON_COUNT];        // GRAPH_ROLE_*
  int m_arrEntries[GRAPH_BUTTON_COUNT];      // code-table entry of the tap code, -1 none
  int m_arrViewKeys[GRAPH_MODE_COUNT];       // the button of each view mode while plotting
  int m_nLabelFontHeight = 18;
  HFONT m_hLabelFont = nullptr;
  CRect m_arrButtonRects[GRAPH_BUTTON_COUNT];
  COLORREF m_crBorder = 0xA88470;
  CSTScreenBuffer m_arrImages[GRAPH_IMAGE_COUNT];
};
