// The formula view's part of the frame's toggle: where the view goes and what it shows.
#include "common/app_environment.h"
#include "engine/engine.h"
#include "shell/expr_render.h"
#include "shell/led_model.h"
#include "shell/tex_convert.h"

CRect FormulaViewRect(BOOL landscape) {
  const int s = g_ScreenScale;
  if (landscape) return CRect(CPoint(4 * s + 3, 52 * s + 3), CSize(298 * s - 6, 54 * s - 6));
  return CRect(CPoint(3 * s + 3, 54 * s + 3), CSize(220 * s - 6, 84 * s - 6));
}

BOOL PrepareFormulaTex(CLEDModel& display, std::string& tex) {
  tex.clear();
  CString line;
  display.GetExpression(line);
  const int length = line.GetLength();
  if (length == 0) {
    display.SetResult(L"Empty string");
    return FALSE;
  }
  bool fits = length < EXPRESSION_BUFFER_SIZE && EngineTextToTex(line, tex);
  // The renderer's input (size word and wrapped parentheses) must fit at every size.
  for (int size = 0; fits && size < FORMULA_SIZE_COUNT; ++size) {
    std::string input;
    fits = BuildRendererInput(tex, size, input);
  }
  if (!fits) {
    display.SetResult(L"Overlength string");
    tex.clear();
    return FALSE;
  }
  return TRUE;
}

BOOL CExprRender::ShowExpression(CLEDModel& display, int sizeIndex) {
  std::string tex;
  if (!PrepareFormulaTex(display, tex)) return FALSE;
  Render(tex, sizeIndex);
  Recenter();
  return TRUE;
}
