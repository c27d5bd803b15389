/*
 * Builds one PNG that shows the calculator in each of its fifteen modes on a grid of five columns,
 * with each screen's number and name drawn underneath. For each mode it starts a fresh headless
 * screen and calculator, runs the clock so deferred drawing lands, and copies the screen into that
 * mode's cell. It then stops both before moving on. The headless screen must be running before
 * Calculator::Start and before CopyScreen reads it, so each mode's start, copy and stop stay
 * together. Once every cell is filled, the sheet surface is written out as a PNG.
 */
#include "tools/screenshot/contact_sheet.h"

#include <cstring>

#include "platform/backend/headless/headless.h"
#include "platform/backend/png_writer.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/region.h"
#include "platform/user/screen_surface.h"
#include "tools/screenshot/calculator.h"

namespace screenshot {
namespace {

// The modes in MODE_ order, as the README names them.
constexpr const wchar_t* kModeNames[] = {
    L"arithmetic",      L"trigonometry",       L"base conversion", L"statistics", L"matrix",
    L"finance",         L"tip calculator",     L"unit converter",  L"currency converter",
    L"constants",       L"biorhythm",          L"user macros",     L"equation solver",
    L"function grapher", L"date and time"};
// Derived from the name table, so adding a name adds a cell. With 15 names and 5 columns the sheet
// has 3 rows.
constexpr int kModeCount = sizeof kModeNames / sizeof kModeNames[0];
constexpr int kColumns = 5;
constexpr DWORD kSettleMs = 500;  // the pages' deferred first drawings (the biorhythm report, ...)
constexpr COLORREF kSheetColour = RGB(48, 48, 48);

// Copies the headless screen into `sheet` with its top-left corner at (x, y).
void CopyScreen(gdi::Surface& sheet, int x, int y) {
  // Rows are copied as 3 bytes a pixel. The caller's layout leaves room for a full screen at (x,
  // y).
  const gdi::Surface& screen = ScreenSurface();
  for (int row = 0; row < screen.Height(); ++row)
    std::memcpy(sheet.Row(y + row) + x * 3, screen.Row(row), static_cast<size_t>(screen.Width()) * 3);
}

void Label(gdi::Surface& sheet, const RECT& box, const wchar_t* text, int scale) {
  // The DC is clipped to the label box, so a long name cannot paint over the screenshots around
  // it.
  HDC dc = gdi::CreateSurfaceDC(&sheet, POINT{0, 0}, gdi::Region(box));
  if (!dc) return;
  // A negative height asks for a 13-pixel character height, or 26 at scale 2.
  HFONT font = CreateFont(-13 * scale, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, CLEARTYPE_QUALITY,
                          0x20, L"Tahoma");
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  RECT r = box;
  DrawText(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, previous);
  DeleteObject(font);
  DeleteDC(dc);
}

}  // namespace

bool WriteContactSheet(int width, int height, const std::string& path) {
  // Any side of 480 or more counts as a large screen. For example, 240x320 gives scale 1, gap 8
  // and a label height of 22.
  const int scale = width >= 480 || height >= 480 ? 2 : 1;
  const int gap = 8 * scale;
  const int labelHeight = 22 * scale;
  // Ceiling division: (15 + 4) / 5 = 3 rows.
  const int rows = (kModeCount + kColumns - 1) / kColumns;
  // For example, at 240x320 the sheet is 8 + 5 * 248 = 1248 wide and 8 + 3 * (320 + 22 + 8) = 1058
  // tall.
  gdi::Surface sheet(gap + kColumns * (width + gap), gap + rows * (height + labelHeight + gap));
  sheet.Fill(kSheetColour);

  headless::Options options;
  options.width = width;
  options.height = height;
  options.statusStrip = true;
  for (int mode = 0; mode < kModeCount; ++mode) {
    headless::Start(options);
    Calculator calculator;
    const bool started = calculator.Start(mode);
    // The settle time only runs when the calculator started; a failed start skips the clock and
    // the copy.
    if (started) headless::AdvanceClock(kSettleMs);
    // For example, mode 7 at 240x320 sits in column 2, row 1: x = 8 + 2 * 248 = 504 and y = 8 +
    // 350 = 358.
    const int x = gap + mode % kColumns * (width + gap);
    const int y = gap + mode / kColumns * (height + labelHeight + gap);
    if (started) CopyScreen(sheet, x, y);
    calculator.Stop();
    headless::Stop();
    // The return comes only after the calculator and the headless screen are stopped, so a failed
    // mode leaves neither running.
    if (!started) return false;
    const std::wstring label = std::to_wstring(mode) + L"  " + kModeNames[mode];
    Label(sheet, RECT{x, y + height, x + width, y + height + labelHeight}, label.c_str(), scale);
  }
  return platform::WriteSurfacePng(sheet, path);
}

}  // namespace screenshot
