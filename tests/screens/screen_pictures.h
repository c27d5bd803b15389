// The whole screen as a picture, and what tells two pictures apart: the screens a user reaches by
// different ways (a start, a turn, a mode change) must look the same, pixel for pixel, but for
// what the program draws at random.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/html_view.h"
#include "platform/htmlview/htmlview.h"
#include "platform/user/screen_surface.h"
#include "shell/main_frame.h"

namespace screens_test {

struct Picture {
  int width = 0, height = 0;
  std::vector<BYTE> bgr;
  // The biorhythm report picks its advice at random: the screen rectangles of the cells that
  // hold it, in reading order, of the whole report, and of its scroll bar (right of the report's
  // cells), whose thumb follows the length of everything the report holds.
  std::vector<RECT> advice;
  RECT report{};
  RECT scrollBar{};
};

inline std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

// The screen now; with the biorhythm report shown, where its advice stands.
inline Picture Look(CMainFrame* frame) {
  const gdi::Surface& screen = ScreenSurface();
  Picture picture{screen.Width(), screen.Height(), {}, {}, {}};
  picture.bgr.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(&picture.bgr[static_cast<size_t>(y) * picture.width * 3], screen.Row(y),
                static_cast<size_t>(picture.width) * 3);
  CMyHtmlCore* report = frame && frame->m_wndBiorythm.m_hWnd ? frame->m_wndBiorythm.GetReportView() : nullptr;
  if (!report || !report->m_hWnd || !report->IsWindowVisible()) return picture;
  report->GetWindowRect(&picture.report);
  const std::vector<htmlview::ShownCell> cells = htmlview::ShownCells(report->GetViewer());
  CPoint origin(0, 0);
  ::ClientToScreen(report->GetViewerChild(), &origin);
  LONG cellsRight = picture.report.left;
  for (size_t i = 0; i < cells.size(); ++i) {
    CRect place = cells[i].place;
    place.OffsetRect(origin);
    cellsRight = std::max(cellsRight, place.right);
    // A letter may reach a pixel past its cell's box.
    if (i > 0 && cells[i - 1].text == L"Advice") picture.advice.push_back(CRect(place.left - 1, place.top - 1, place.right + 1, place.bottom + 1));
  }
  if (!picture.advice.empty()) picture.scrollBar = RECT{cellsRight, picture.report.top, picture.report.right, picture.report.bottom};
  return picture;
}

// The pixels the two pictures may not share: the report's scroll bar and the cells of the advice,
// and when a cell stands elsewhere in one of them (an advice of another length), the report below
// the first such cell, whose rows that advice has moved.
inline std::vector<RECT> RandomParts(const Picture& a, const Picture& b) {
  std::vector<RECT> parts{a.scrollBar, b.scrollBar};
  const size_t both = std::min(a.advice.size(), b.advice.size());
  for (size_t i = 0; i < std::max(a.advice.size(), b.advice.size()); ++i) {
    if (i < both && std::memcmp(&a.advice[i], &b.advice[i], sizeof(RECT)) == 0) {
      parts.push_back(a.advice[i]);
      continue;
    }
    LONG top = i < a.advice.size() ? a.advice[i].top : b.advice[i].top;
    if (i < both) top = std::min(a.advice[i].top, b.advice[i].top);
    for (const Picture* p : {&a, &b})
      if (p->report.bottom > top) parts.push_back(RECT{p->report.left, top, p->report.right, p->report.bottom});
    break;
  }
  return parts;
}

// "" when the pictures are the same but for their random parts, else how many pixels differ and
// where.
inline std::string Differences(const Picture& seen, const Picture& expected) {
  if (seen.width != expected.width || seen.height != expected.height)
    return "a " + std::to_string(seen.width) + "x" + std::to_string(seen.height) + " screen";
  const std::vector<RECT> random = RandomParts(seen, expected);
  auto isRandom = [&random](int x, int y) {
    return std::any_of(random.begin(), random.end(),
                       [x, y](const RECT& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
  };
  int count = 0;
  RECT box{seen.width, seen.height, -1, -1};
  for (int y = 0; y < seen.height; ++y)
    for (int x = 0; x < seen.width; ++x) {
      const size_t at = (static_cast<size_t>(y) * seen.width + x) * 3;
      if (std::memcmp(&seen.bgr[at], &expected.bgr[at], 3) == 0 || isRandom(x, y)) continue;
      ++count;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
             std::max<LONG>(box.bottom, y)};
    }
  if (count == 0) return "";
  return std::to_string(count) + " pixels differ in " + Text(box);
}

}  // namespace screens_test
