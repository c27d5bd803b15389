// Where the end-to-end tests tap on the pages: points found when the step is played (e2e::TapAt),
// so that a step can aim at what the steps before it opened.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "shell/main_frame.h"
#include "tests/support/program.h"

namespace e2e::taps {

using Where = std::function<POINT(CMainFrame&)>;

// A key of the function grid by its portrait cell, a function key of the pages' number pad, a row
// of the open popup list.
inline Where Key(int cell) {
  return [cell](CMainFrame& f) { return FunctionKey(f, cell); };
}
inline Where PadCell(int cell) {
  return [cell](CMainFrame& f) { return NumberPadCell(f, cell); };
}
inline Where Row(int row) {
  return [row](CMainFrame& f) { return ListRow(f, row); };
}
// The middle of a window, or of a rectangle of its client area.
inline Where Centre(std::function<CWnd*(CMainFrame&)> wnd) {
  return [wnd](CMainFrame& f) {
    CWnd* w = wnd(f);
    return w ? CentreOf(*w) : POINT{-1, -1};
  };
}
inline Where In(std::function<CWnd*(CMainFrame&)> wnd, std::function<CRect(CMainFrame&)> rect) {
  return [wnd, rect](CMainFrame& f) {
    CWnd* w = wnd(f);
    return w ? CentreOf(*w, rect(f)) : POINT{-1, -1};
  };
}
inline CWnd* Converter(CMainFrame& f) { return &f.m_wndConverter; }
// A hot spot of the converter page.
inline Where HotSpot(int spot) {
  return In(Converter, [spot](CMainFrame& f) { return f.m_wndConverter.m_rcHotSpots[spot]; });
}

// Taps on the points in turn, each followed by a pause for what it opens.
inline std::vector<headless::ScriptStep> Taps(std::initializer_list<Where> points) {
  std::vector<headless::ScriptStep> steps;
  for (const Where& w : points) {
    steps.push_back(TapAt(w));
    steps = steps + Steps("wait 300");
  }
  return steps;
}

}  // namespace e2e::taps
