// Text that does not fit its box. DrawText clips its text to the rectangle it is given, so a
// label wider than its place loses letters without a trace on the screen. A hook set here hears
// of every such case: tests and the screenshot tool collect them to prove that every text the
// program draws fits where it is drawn.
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

}  // namespace gdi
