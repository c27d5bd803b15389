// The equation solver's layout: caption, grid and keypad rectangles per screen shape and mode,
// and the keypad's table of codes, faces and labels.
#include "common/app_environment.h"
#include "pages/math/equations_solver_wnd.h"
#include "shell/button_codes.h"

namespace {

enum { kPortrait = 0, kLandscape = 1, kSquare = 2 };

struct SOLVER_SHAPE_STRUCT {
  RECT logo, tools, title, modes;
  POINT gridOrigin;
  int keypadTop, keypadRows, keyWidth;
  int frameHeight;
};

// Unscaled pixels of the 240x320, 320x240 and 240x240 screens, by GetScreenOrientation.
constexpr SOLVER_SHAPE_STRUCT kShapes[3] = {
    {{0, 1, 239, 46}, {3, 54, 40, 82}, {42, 55, 197, 81}, {198, 54, 236, 81}, {7, 88}, 207, 3, 39, 294},
    {{0, 0, 0, 0}, {3, 4, 40, 31}, {42, 5, 271, 31}, {274, 4, 312, 31}, {50, 39}, 156, 2, 35, 214},
    {{0, 0, 0, 0}, {3, 4, 40, 31}, {42, 5, 197, 31}, {198, 4, 236, 31}, {7, 39}, 156, 3, 39, 240},
};

constexpr int kCellWidths[7] = {38, 24, 38, 24, 38, 24, 38};
constexpr int kGridWidth = 38 * 4 + 24 * 3;  // a row of equation cells
constexpr int kResultCaptionWidth = 24;
constexpr int kGridRowPitch = 28;
constexpr int kGridRowHeight = 26;
constexpr int kLastRowDrop = 3;  // the result row sits a little lower, in every screen scale
constexpr int kKeyRowPitch = 28;

// The button code of a digit key: the digit's place on the keypad.
constexpr int DigitCode(wchar_t digit) {
  int place = 0;
  while (KEYPAD_TEXT[place] != digit) ++place;
  return BTN_KEYPAD + place;
}

// Key k: code sent to the current field (-1 none), "SmallButtons" face row, label strip and index.
const SOLVER_KEY_STRUCT kKeyTable[SOLVER_KEY_COUNT] = {
    {{}, 2, 1, 0, -1},   // Solve
    {{}, 1, -1, 0, BTN_CLEAR},  // sent to every field
    {{}, 0, 0, 0, BTN_DELETE},
    {{}, 0, 0, 1, BTN_CURSOR_LEFT},
    {{}, 0, 0, 2, BTN_CURSOR_RIGHT},
    {{}, 0, 0, 3, DigitCode(L'1')}, {{}, 0, 0, 4, DigitCode(L'2')},  {{}, 0, 0, 5, DigitCode(L'3')},
    {{}, 0, 0, 6, DigitCode(L'4')}, {{}, 0, 0, 7, DigitCode(L'5')},  {{}, 0, 0, 8, DigitCode(L'6')},
    {{}, 0, 0, 9, DigitCode(L'7')}, {{}, 0, 0, 10, DigitCode(L'8')}, {{}, 0, 0, 11, DigitCode(L'9')},
    {{}, 0, 0, 12, DigitCode(L'0')},
    {{}, 0, 0, 13, BTN_DECIMAL_POINT},
    {{}, 0, 0, 14, BTN_CHANGE_SIGN},
};

// First key of each keypad row.
constexpr int kPortraitRowStarts[] = {0, 5, 11, SOLVER_KEY_COUNT};
constexpr int kLandscapeRowStarts[] = {0, 8, SOLVER_KEY_COUNT};

CRect Scaled(const RECT& r, int s) { return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s); }

}  // namespace

void CEquationsSolverWnd::RecalcLayout() {
  const int s = g_ScreenScale;
  const int shape = GetScreenOrientation();
  const SOLVER_SHAPE_STRUCT& layout = kShapes[shape >= kPortrait && shape <= kSquare ? shape : kPortrait];

  m_arrCaptions[SOLVER_CAPTION_LOGO] = {Scaled(layout.logo, s), -1};
  m_arrCaptions[SOLVER_CAPTION_TOOLS] = {Scaled(layout.tools, s), 3};
  m_arrCaptions[SOLVER_CAPTION_TITLE] = {Scaled(layout.title, s), -1};
  m_arrCaptions[SOLVER_CAPTION_MODES] = {Scaled(layout.modes, s), 2};

  // The result row shares the equations' width among the mode's results, each box followed by
  // its caption: a result is then shown whole in the largest box the row has room for. Cells the
  // mode does not use keep their width after the row's end.
  const int results = m_nMode == SOLVER_MODE_THREE_LINEAR ? 3 : 2;
  const int resultRoom = kGridWidth - results * kResultCaptionWidth;
  int caption = 4;
  for (int row = 0; row < 4; ++row) {
    const int top = (layout.gridOrigin.y + kGridRowPitch * row) * s + (row == 3 ? kLastRowDrop : 0);
    int left = layout.gridOrigin.x * s;
    const int cells = row == 3 ? 6 : 7;
    for (int col = 0; col < cells; ++col) {
      int width = kCellWidths[col];
      if (row == 3 && col < 2 * results) {
        // The first boxes take the pixels the division leaves over, so the row ends with the others.
        const int box = col / 2;
        width = col % 2 == 1 ? kResultCaptionWidth : resultRoom / results + (box < resultRoom % results ? 1 : 0);
      }
      const int right = left + width * s;
      m_arrCaptions[caption++] = {CRect(left, top, right, top + kGridRowHeight * s), -1};
      left = right;
    }
  }

  const bool landscape = shape == kLandscape;
  const int* rowStarts = landscape ? kLandscapeRowStarts : kPortraitRowStarts;
  for (int row = 0; row < layout.keypadRows; ++row) {
    const int top = (layout.keypadTop + kKeyRowPitch * row) * s;
    const int bottom = top + kKeyRowPitch * s - 1;
    int left = 3 * s;
    for (int k = rowStarts[row]; k < rowStarts[row + 1]; ++k) {
      const int places = k == SOLVER_KEY_SOLVE ? 2 : 1;
      const int width = layout.keyWidth * s * places;
      m_arrKeys[k] = kKeyTable[k];
      // Portrait and square keys leave their last pixel column free; landscape keys share edges.
      m_arrKeys[k].rect = CRect(left, top, landscape ? left + width : left + width - 1, bottom);
      left += width;
    }
  }
  m_nFrameHeight = layout.frameHeight * s;
}

CRect CEquationsSolverWnd::FieldRect(int field) const {
  int row, col;
  if (field < 12) {
    row = field / 4;
    col = (field % 4) * 2;
  } else {
    row = 3;
    col = (field - 12) * 2;
  }
  CRect cell = GridCell(row, col);
  cell.DeflateRect(1, 1);
  return cell;
}
