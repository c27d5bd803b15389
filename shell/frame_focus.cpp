// The frame's focus maps as data: per map a few lists of explicit rows (searched in order, the
// first row of an identifier wins), the pad's edges, and whether the calculator's function-grid
// rule applies. Cells not named by a row move by the pad or grid rule; anything else falls back.
#include "shell/frame_focus.h"

#include <span>

#include "platform/core/messages.h"

namespace {

constexpr int F(int r, int c) { return FunctionCellId(r, c); }
constexpr int P(int r, int c) { return PadCellId(r, c); }
constexpr int D(int c) { return DisplayCellId(c); }
constexpr int K(int c) { return PageControlId(0, c); }

// Left, up, right, down from one cell.
struct FocusMoves {
  int id;
  int left, up, right, down;
};

// The display line: left and right never reach a map (they move the line's cursor).
constexpr FocusMoves kLineRows[] = {
    {D(0), 0, D(1), 0, F(0, 1)},
};
// The calculator's indicator cycle: line number, angle unit, number format, memory, formula button.
constexpr FocusMoves kCalculatorIndicatorRows[] = {
    {D(1), D(7), D(0), D(3), D(0)}, {D(3), D(1), D(0), D(4), D(0)}, {D(4), D(3), D(0), D(6), D(0)},
    {D(6), D(4), D(0), D(7), D(0)}, {D(7), D(6), D(0), D(1), D(0)},
};
// Base conversion: line number, base, word size, memory.
constexpr FocusMoves kBaseIndicatorRows[] = {
    {D(1), D(6), D(0), D(2), D(0)},
    {D(2), D(1), D(0), D(5), D(0)},
    {D(5), D(2), D(0), D(6), D(0)},
    {D(6), D(5), D(0), D(1), D(0)},
};
// Tip page: its tools key and its three value boxes. Up and Down go round the boxes in the order
// of the page's Tab (people, percent, bill), so numbers are typed box after box.
constexpr FocusMoves kTipRows[] = {
    {K(0), K(1), P(3, 0), K(1), P(0, 0)},
    {K(1), K(0), K(3), K(2), K(2)},
    {K(2), K(1), K(1), K(3), K(3)},
    {K(3), K(2), K(2), P(0, 0), K(1)},
};
constexpr FocusMoves kUnitConverterRows[] = {
    {K(0), K(1), P(3, 0), K(1), K(3)}, {K(1), K(0), P(3, 4), K(0), K(2)},
    {K(2), K(3), K(1), K(3), K(4)},    {K(3), K(2), K(0), K(2), P(0, 0)},
    {K(4), K(5), K(2), K(5), P(0, 0)}, {K(5), K(4), K(3), K(4), P(0, 0)},
};
constexpr FocusMoves kCurrencyConverterRows[] = {
    {K(0), K(2), P(3, 0), K(1), K(3)}, {K(1), K(0), P(2, 0), K(2), K(3)},
    {K(2), K(1), P(3, 4), K(0), K(4)}, {K(3), K(4), K(0), K(4), P(0, 0)},
    {K(4), K(3), K(2), K(3), K(6)},    {K(5), K(6), K(3), K(6), P(0, 0)},
    {K(6), K(5), K(4), K(5), P(0, 0)},
};
// Constants: the converter's controls sit on the first cells of the function grid.
constexpr FocusMoves kConstantsListRows[] = {
    {D(0), D(0), D(1), D(0), F(0, 0)},          {F(0, 0), F(0, 1), D(0), F(0, 1), F(0, 2)},
    {F(0, 1), F(0, 0), D(0), F(0, 0), F(0, 2)}, {F(0, 2), F(0, 0), F(0, 1), F(0, 3), F(0, 3)},
    {F(0, 3), F(0, 2), F(0, 2), P(0, 0), P(0, 0)},
};
// Sub-groups add a fifth control between the group and the constant.
constexpr FocusMoves kConstantsSubgroupRows[] = {
    {F(0, 0), F(0, 1), D(0), F(0, 1), F(0, 4)},
    {F(0, 2), F(0, 4), F(0, 1), F(0, 4), F(0, 3)},
    {F(0, 4), F(0, 2), F(0, 0), F(0, 2), F(0, 3)},
};

// Where the pad leaves upwards from its top row and downwards from its bottom row, by column.
struct PadEdges {
  int upFromTop[5];
  int downFromBottom[5];
};

constexpr PadEdges kCalculatorPad = {{F(2, 0), F(2, 1), F(2, 2), F(2, 3), F(2, 5)}, {D(0), D(0), D(0), D(0), D(0)}};
constexpr PadEdges kTipPad = {{K(3), K(3), K(3), K(3), K(3)}, {K(0), K(1), K(1), K(1), P(0, 4)}};
constexpr PadEdges kUnitConverterPad = {{K(5), K(5), K(5), K(4), K(4)}, {K(0), K(0), K(0), K(1), K(1)}};
constexpr PadEdges kCurrencyConverterPad = {{K(5), K(5), K(5), K(6), K(6)}, {K(0), K(0), K(0), K(0), K(2)}};
constexpr PadEdges kConstantsPad = {{F(0, 3), F(0, 3), F(0, 3), F(0, 3), F(0, 3)}, {D(0), D(0), D(0), D(0), D(0)}};

struct FocusMap {
  std::span<const FocusMoves> lists[3];
  PadEdges pad;
  bool functionGrid;  // the 3 x 6 grid moves by the calculator's rule
  int fallback;       // any other identifier or key
};

const FocusMap kCalculatorMap = {{kLineRows, kCalculatorIndicatorRows, {}}, kCalculatorPad, true, P(0, 4)};
const FocusMap kBaseConversionMap = {{kLineRows, kBaseIndicatorRows, {}}, kCalculatorPad, true, P(0, 4)};
const FocusMap kTipMap = {{kTipRows, {}, {}}, kTipPad, false, P(0, 4)};
const FocusMap kUnitConverterMap = {{kUnitConverterRows, {}, {}}, kUnitConverterPad, false, P(0, 4)};
const FocusMap kCurrencyConverterMap = {{kCurrencyConverterRows, {}, {}}, kCurrencyConverterPad, false, P(0, 4)};
const FocusMap kConstantsListMap = {{kConstantsListRows, kCalculatorIndicatorRows, {}}, kConstantsPad, false, F(0, 0)};
const FocusMap kConstantsMap = {
    {kConstantsSubgroupRows, kConstantsListRows, kCalculatorIndicatorRows}, kConstantsPad, false, F(0, 0)};

bool IsArrow(UINT key) { return key >= VK_LEFT && key <= VK_DOWN; }

int PadMove(const PadEdges& edges, int index, UINT key) {
  int row = index / 5;
  int column = index % 5;
  switch (key) {
    case VK_LEFT: return P(row, (column + 4) % 5);
    case VK_RIGHT: return P(row, (column + 1) % 5);
    case VK_UP: return row == 0 ? edges.upFromTop[column] : P(row - 1, column);
    default: return row == 3 ? edges.downFromBottom[column] : P(row + 1, column);
  }
}

int FunctionGridMove(int index, UINT key) {
  int row = index / 6;
  int column = index % 6;
  switch (key) {
    case VK_LEFT: return F(row, (column + 5) % 6);
    case VK_RIGHT: return F(row, (column + 1) % 6);
    case VK_UP: return row == 0 ? D(0) : F(row - 1, column);
    default: return row == 2 ? P(0, column == 5 ? 4 : column) : F(row + 1, column);
  }
}

int Next(const FocusMap& map, int id, UINT key) {
  if (!IsArrow(key)) return map.fallback;
  for (const auto& list : map.lists)
    for (const FocusMoves& row : list)
      if (row.id == id) {
        switch (key) {
          case VK_LEFT: return row.left;
          case VK_UP: return row.up;
          case VK_RIGHT: return row.right;
          default: return row.down;
        }
      }
  if (id >= P(0, 0) && id <= P(3, 4) && id % 65536 == 0) return PadMove(map.pad, id / 65536 - 1, key);
  if (map.functionGrid && id >= F(0, 0) && id <= F(2, 5)) return FunctionGridMove(id - F(0, 0), key);
  return map.fallback;
}

// The frame's grid maps (modes 0, 1, 2, 9): the function grid, the pad and the display row.
int FrameCellId(int block, int row, int column) {
  switch (block) {
    case FOCUS_BLOCK_FUNCTION: return F(row, column);
    case FOCUS_BLOCK_PAD: return P(row, column);
    default: return row * 8 + D(column);
  }
}

// A result of 0 names no cell: the focus stays.
void DecodeFrameId(int id, int block, int row, int column, int* outBlock, int* outRow, int* outColumn) {
  if (id <= 0) {
    *outBlock = block, *outRow = row, *outColumn = column;
  } else if (id > 0xFFFF) {
    int index = id / 65536 - 1;
    *outBlock = FOCUS_BLOCK_PAD, *outRow = index / 5, *outColumn = index % 5;
  } else if (id < F(0, 0)) {
    *outBlock = FOCUS_BLOCK_DISPLAY, *outRow = (id - 1) / 8, *outColumn = (id - 1) % 8;
  } else {
    *outBlock = FOCUS_BLOCK_FUNCTION, *outRow = (id - F(0, 0)) / 6, *outColumn = (id - F(0, 0)) % 6;
  }
}

// The page maps (modes 6, 7, 8): the page's controls and the pad.
int PageCellId(int block, int row, int column) {
  return block == FOCUS_BLOCK_PAD ? P(row, column) : PageControlId(row, column);
}

void DecodePageId(int id, int block, int row, int column, int* outBlock, int* outRow, int* outColumn) {
  if (id <= 0) {
    *outBlock = block, *outRow = row, *outColumn = column;
  } else if (id > 0xFFFF) {
    int index = id / 65536 - 1;
    *outBlock = FOCUS_BLOCK_PAD, *outRow = index / 5, *outColumn = index % 5;
  } else {
    *outBlock = FOCUS_BLOCK_FUNCTION, *outRow = (id - 1) / 8, *outColumn = (id - 1) % 8;
  }
}

void NavigateFrame(const FocusMap& map, int block, int row, int column, UINT key, int* outBlock, int* outRow,
                   int* outColumn) {
  int next = Next(map, FrameCellId(block, row, column), key);
  DecodeFrameId(next, block, row, column, outBlock, outRow, outColumn);
}

void NavigatePage(const FocusMap& map, int block, int row, int column, UINT key, int* outBlock, int* outRow,
                  int* outColumn) {
  int next = Next(map, PageCellId(block, row, column), key);
  DecodePageId(next, block, row, column, outBlock, outRow, outColumn);
}

}  // namespace

int NextKeypadFocusId(int id, UINT key) { return Next(kCalculatorMap, id, key); }
int NextBaseConversionFocusId(int id, UINT key) { return Next(kBaseConversionMap, id, key); }
int NextTipFocusId(int id, UINT key) { return Next(kTipMap, id, key); }
int NextUnitConverterFocusId(int id, UINT key) { return Next(kUnitConverterMap, id, key); }
int NextCurrencyConverterFocusId(int id, UINT key) { return Next(kCurrencyConverterMap, id, key); }
int NextConstantsListFocusId(int id, UINT key) { return Next(kConstantsListMap, id, key); }
int NextConstantsFocusId(int id, UINT key) { return Next(kConstantsMap, id, key); }

void NavigateCalculatorKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow, int* outColumn) {
  NavigateFrame(kCalculatorMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateTrigonometryKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                              int* outColumn) {
  NavigateFrame(kCalculatorMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateBaseConversionKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                                int* outColumn) {
  NavigateFrame(kBaseConversionMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateConstantsListKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                               int* outColumn) {
  NavigateFrame(kConstantsListMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateConstantsKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                           int* outColumn) {
  NavigateFrame(kConstantsMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateTipKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow, int* outColumn) {
  NavigatePage(kTipMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateUnitConverterKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                               int* outColumn) {
  NavigatePage(kUnitConverterMap, block, row, column, key, outBlock, outRow, outColumn);
}
void NavigateCurrencyConverterKeys(int block, int row, int column, UINT key, int* outBlock, int* outRow,
                                   int* outColumn) {
  NavigatePage(kCurrencyConverterMap, block, row, column, key, outBlock, outRow, outColumn);
}

NavigateFocusFn FocusNavigatorOfMode(int mode, int constantsMode) {
  switch (mode) {
    case 0: return NavigateCalculatorKeys;
    case 1: return NavigateTrigonometryKeys;
    case 2: return NavigateBaseConversionKeys;
    case 6: return NavigateTipKeys;
    case 7: return NavigateUnitConverterKeys;
    case 8: return NavigateCurrencyConverterKeys;
    case 9: return constantsMode == 2 ? NavigateConstantsListKeys : NavigateConstantsKeys;
    default: return nullptr;
  }
}

DWORD MoveFocus(NavigateFocusFn navigate, DWORD focus, UINT key) {
  if (!navigate) return focus;
  int block = 0, row = 0, column = 0;
  navigate(FocusBlock(focus), FocusRow(focus), FocusColumn(focus), key, &block, &row, &column);
  return MakeFocus(block, row, column);
}
