// CExprRender: the formula view, a child window laid over the frame's function-key area that
// shows the display's expression as a typeset formula. The frame creates it hidden on the first
// toggle (Create), renders a TeX text into it (Render, which also builds the image), and shows
// it centred (Recenter). The user moves the formula with the arrow keys or by dragging it with
// the stylus; it never leaves the view's centre.
//
// The formula comes from the external renderer (formula_renderer.h). When the renderer is
// missing or fails, no new image is made: the view keeps what it showed, or its empty grey
// background.
#pragma once

#include <memory>
#include <string>

#include "common/screen_buffer.h"
#include "platform/mfc/afxwin.h"
#include "shell/formula_renderer.h"

// The view's background, also the formula image's paper.
constexpr COLORREF FORMULA_VIEW_BACKGROUND = 0xF5F5F5;
constexpr UINT FORMULA_VIEW_CONTROL_ID = 1235;

class CLEDModel;

// ---- What the frame's formula toggle uses ----

// The view's rectangle in the frame: the function-key area less a 3-pixel margin and the strip of
// the two size buttons on the right.
CRect FormulaViewRect(BOOL landscape);
// The display's current line as the view's TeX text. An empty line or one of 1024 characters and
// more puts "Empty string" or "Overlength string" on the display's result line, and so does a
// TeX text that would not fit; FALSE then, and the view is not to be shown.
BOOL PrepareFormulaTex(CLEDModel& display, std::string& tex);

class CExprRender : public CWnd {
 public:
  CExprRender();
  ~CExprRender() override;

  // Creates the view as a hidden child of parent over (left, top) with that size.
  BOOL Create(int top, int left, int width, int height, CWnd* parent);

  // Renders the TeX text at size index 0..7 (the renderer's input of BuildRendererInput) and builds
  // the image. The image size is 0 until a render succeeds. FALSE when no new image was made
  // (renderer missing or failed, or the input would not fit).
  BOOL Render(const std::string& tex, int sizeIndex);
  // Builds the image from the last raster (none: the image is dropped) and lets the raster go.
  void BuildImage();
  // Centres the image, raises the view over its siblings, shows and repaints it.
  void Recenter();
  // The frame's "show the formula" in one call: the display's line as TeX (PrepareFormulaTex),
  // rendered at size index 0..7 and shown centred. FALSE, with the view left as it was, when the
  // line cannot be shown (the display's result line says why). A renderer failure still shows
  // the view (with its previous image or its empty background) and answers TRUE.
  BOOL ShowExpression(CLEDModel& display, int sizeIndex);

  // The renderer the view calls (tests point it elsewhere).
  CFormulaRenderer& Renderer() { return m_renderer; }

  int GetImageWidth() const { return m_nImageWidth; }
  int GetImageHeight() const { return m_nImageHeight; }
  int GetOffsetX() const { return m_nOffsetX; }
  int GetOffsetY() const { return m_nOffsetY; }
  int GetViewWidth() const { return m_nViewWidth; }
  int GetViewHeight() const { return m_nViewHeight; }
  const CSTScreenBuffer* GetImage() const { return m_pImage.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();
  void MoveImage(int dx, int dy);
  void ClampOffsets();

  int m_nImageWidth = 0;
  int m_nImageHeight = 0;
  int m_nViewWidth = 0;
  int m_nViewHeight = 0;
  int m_nLastX = 0;
  int m_nLastY = 0;
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
  std::unique_ptr<FORMULA_RASTER_STRUCT> m_pRaster;
  std::unique_ptr<CSTScreenBuffer> m_pImage;
  CFormulaRenderer m_renderer;
};
