// CGraphicWnd: the grapher's plot canvas. It samples up to three expressions y = f(x) through the
// engine, keeps the samples per curve and paints axes, rulers, curves, an optional cross-hair with
// its readout and a small mode box, double-buffered. The stylus pans, zooms (live or on release)
// or moves the cross-hair, by the view mode; a tap in the mode box cycles the mode.
//
// All state is the module-level state of graph_canvas_state.h: the window's procedure is replaced
// by GraphicWndProc, and the view and curves survive the window's re-creation.
#pragma once

#include "pages/math/graph_canvas_state.h"
#include "platform/mfc/afxwin.h"

LRESULT GraphicWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

class CGraphicWnd : public CWnd {
 public:
  CGraphicWnd() = default;
  ~CGraphicWnd() override;

  // A child of parent at (left, top), width x height, shown at once; new buffer and grid pen,
  // origin and cross-hair re-centred. Pan, scales, mode and curves are kept.
  BOOL Create(int top, int left, int width, int height, int boxWidth, int boxHeight, CWnd* parent,
              COLORREF gridColor);
  // Appends a curve and samples it over the current view (no repaint). A text of 1024 characters
  // or more is refused (FALSE): it would not fit the curve's buffer.
  BOOL AddCurve(const wchar_t* expression, const wchar_t* variableName, COLORREF color);
  void ClearCurves();
  // Back to the default scale (20 pixels per unit, twice that on a VGA screen) and no pan,
  // re-sampling every curve; nothing at all when the view is already the default one.
  void ResetView();
  // Modes 0..3; anything else leaves the mode. Repaints in every case.
  void SetMode(int mode);
  int GetMode() const { return g_GraphMode; }
  // The colour of curve `index`; other indexes do nothing.
  void SetCurveColor(COLORREF color, int index);

 private:
  void Repaint(BOOL erase);
};
