// Text that does not fit its box. DrawText clips its text to the rectangle it is given, so a
// label wider than its place loses letters without a trace on the screen; a box that scrolls its
// line sideways (an edit box) shows only a part of it. A hook set here hears of every such case:
// tests and the screenshot tool collect them to prove that every text the program shows fits
// where it is shown.
#pragma once

#include <functional>
#include <string>

#include "platform/core/types.h"

namespace gdi {

struct TextOverflow {
  std::wstring text;  // the line that did not fit
  RECT box{};         // the rectangle it was drawn into, context coordinates
  SIZE needed{};      // the line's width and height
  UINT format = 0;    // DrawText's format flags
};

using TextOverflowHook = std::function<void(const TextOverflow&)>;

// Reported by DrawText, unless it draws with DT_NOCLIP or only measures (DT_CALCRECT): each line
// wider than the rectangle, each line whose letters reach above or below it (a line of a wrapped
// text that runs out of height, a font too tall for its box), and each line that reaches sideways
// out of the clip region the program selected for the context. An empty hook turns the reports
// off (the default).
void SetTextOverflowHook(TextOverflowHook hook);

// Reported by a control that shows its one line only in part, scrolled sideways or cut after its
// last whole letter: the whole line, the box it is shown in and the width it needs. Nothing
// happens without a hook.
void ReportTextOverflow(const TextOverflow& overflow);

}  // namespace gdi
