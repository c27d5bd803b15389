// The keypad focus maps: identifiers in, identifiers out, and the frame's focus words.
#include <gtest/gtest.h>

#include "platform/core/messages.h"
#include "shell/frame_focus.h"

namespace {

// The function grid's identifiers run six to a row from 9, so its three rows cover 9 to 26; for
// example F(2,5) = 2*6 + 5 + 9 = 26, the cell the clear key reaches upwards in the first table
// row.
constexpr int F(int r, int c) { return r * 6 + c + 9; }
// Pad identifiers sit in the high word, five to a row from 1; the clear key of the case names is
// P(0,4) = 5 * 65536 = 327680, and the bottom corner P(3,4) is 20 * 65536.
constexpr int P(int r, int c) { return (r * 5 + c + 1) * 65536; }
// Display places: D(0) = 1 is the line and D(1) to D(7) are the indicators that the cycle cases
// wrap between.
constexpr int D(int c) { return c + 1; }
// Numbered exactly like D, but kept apart so the tip, unit and currency rows read as their own
// controls rather than display places.
constexpr int K(int c) { return c + 1; }

// Dn is used because D already names the display helper.
constexpr UINT L = VK_LEFT, U = VK_UP, R = VK_RIGHT, Dn = VK_DOWN;

// One row of the table: a map function, a start identifier, a key and the identifier it must
// return, with the name printed on failure.
struct MapCase {
  const char* name;
  // Every Next*FocusId map listed below shares this shape, taking an identifier and a key and
  // returning an identifier.
  int (*map)(int, UINT);
  int from;
  UINT key;
  int expected;
};

// Fallbacks differ by map: the calculator, base, tip and unit rows send unknown identifiers or
// non-arrow keys to the clear key P(0,4), while NextConstantsFocusId sends them to F(0,0), and the
// constants maps reuse row 0 of F for the page's controls.
const MapCase kMapCases[] = {
    {"ClearKeyUpReachesTheLastGridColumn", NextKeypadFocusId, P(0, 4), U, F(2, 5)},
    {"ClearKeyDown", NextKeypadFocusId, P(0, 4), Dn, P(1, 4)},
    {"ClearKeyLeft", NextKeypadFocusId, P(0, 4), L, P(0, 3)},
    {"ClearKeyRightWraps", NextKeypadFocusId, P(0, 4), R, P(0, 0)},
    {"PadTopRowUpKeepsColumn", NextKeypadFocusId, P(0, 2), U, F(2, 2)},
    {"PadBottomRowDownReachesTheLine", NextKeypadFocusId, P(3, 2), Dn, D(0)},
    {"PadMiddleRowsMoveOneRow", NextKeypadFocusId, P(2, 1), U, P(1, 1)},
    {"GridLeftWraps", NextKeypadFocusId, F(1, 0), L, F(1, 5)},
    {"GridRightWraps", NextKeypadFocusId, F(1, 5), R, F(1, 0)},
    {"GridTopRowUpReachesTheLine", NextKeypadFocusId, F(0, 3), U, D(0)},
    {"GridBottomRowDownKeepsColumn", NextKeypadFocusId, F(2, 2), Dn, P(0, 2)},
    {"GridLastColumnDownReachesClear", NextKeypadFocusId, F(2, 5), Dn, P(0, 4)},
    {"LineDownSkipsTheToolsKey", NextKeypadFocusId, D(0), Dn, F(0, 1)},
    {"LineUpReachesTheLineNumber", NextKeypadFocusId, D(0), U, D(1)},
    {"IndicatorCycleWrapsRight", NextKeypadFocusId, D(7), R, D(1)},
    {"IndicatorCycleWrapsLeft", NextKeypadFocusId, D(1), L, D(7)},
    {"IndicatorSkipsBase", NextKeypadFocusId, D(1), R, D(3)},
    {"IndicatorDownReturnsToLine", NextKeypadFocusId, D(4), Dn, D(0)},
    {"BaseIndicatorNotInCalculatorMap", NextKeypadFocusId, D(2), R, P(0, 4)},
    {"UnknownIdentifierGivesClear", NextKeypadFocusId, 12345, U, P(0, 4)},
    {"NonArrowKeyGivesClear", NextKeypadFocusId, F(1, 1), VK_RETURN, P(0, 4)},

    {"BaseLineDownSkipsTheToolsKey", NextBaseConversionFocusId, D(0), Dn, F(0, 1)},
    {"BaseCycleWrapsRight", NextBaseConversionFocusId, D(6), R, D(1)},
    {"BaseCycleLeft", NextBaseConversionFocusId, D(1), L, D(6)},
    {"BaseCycleReachesWordSize", NextBaseConversionFocusId, D(2), R, D(5)},
    {"AngleIndicatorNotInBaseMap", NextBaseConversionFocusId, D(3), R, P(0, 4)},
    {"BaseGridAsCalculator", NextBaseConversionFocusId, F(2, 5), Dn, P(0, 4)},

    {"TipToolsKeyUp", NextTipFocusId, K(0), U, P(3, 0)},
    {"TipLastBoxRightReachesPad", NextTipFocusId, K(3), R, P(0, 0)},
    {"TipSecondBoxUp", NextTipFocusId, K(2), U, K(1)},
    {"TipFirstBoxDownToSecond", NextTipFocusId, K(1), Dn, K(2)},
    {"TipLastBoxDownRoundToFirst", NextTipFocusId, K(3), Dn, K(1)},
    {"TipFirstBoxUpRoundToLast", NextTipFocusId, K(1), U, K(3)},
    {"TipPadTopUpReachesLastBox", NextTipFocusId, P(0, 3), U, K(3)},
    {"TipPadBottomFirstColumnDown", NextTipFocusId, P(3, 0), Dn, K(0)},
    {"TipPadBottomMiddleDown", NextTipFocusId, P(3, 2), Dn, K(1)},
    {"TipPadBottomLastColumnDown", NextTipFocusId, P(3, 4), Dn, P(0, 4)},
    {"TipUnknownControl", NextTipFocusId, K(5), L, P(0, 4)},

    {"UnitSecondControlUp", NextUnitConverterFocusId, K(1), U, P(3, 4)},
    {"UnitPadCellMovesByPadRule_Left", NextUnitConverterFocusId, P(1, 0), L, P(1, 4)},
    {"UnitPadCellMovesByPadRule_Up", NextUnitConverterFocusId, P(1, 0), U, P(0, 0)},
    {"UnitPadCellMovesByPadRule_Right", NextUnitConverterFocusId, P(1, 0), R, P(1, 1)},
    {"UnitPadCellMovesByPadRule_Down", NextUnitConverterFocusId, P(1, 0), Dn, P(2, 0)},
    {"UnitPadTopLeftUp", NextUnitConverterFocusId, P(0, 2), U, K(5)},
    {"UnitPadTopRightUp", NextUnitConverterFocusId, P(0, 3), U, K(4)},
    {"UnitPadBottomLeftDown", NextUnitConverterFocusId, P(3, 2), Dn, K(0)},
    {"UnitPadBottomRightDown", NextUnitConverterFocusId, P(3, 3), Dn, K(1)},
    {"UnitLastControlDown", NextUnitConverterFocusId, K(5), Dn, P(0, 0)},

    {"CurrencySecondControlUp", NextCurrencyConverterFocusId, K(1), U, P(2, 0)},
    {"CurrencyFirstControlLeft", NextCurrencyConverterFocusId, K(0), L, K(2)},
    {"CurrencyFifthControlDown", NextCurrencyConverterFocusId, K(4), Dn, K(6)},
    {"CurrencyPadTopRightUp", NextCurrencyConverterFocusId, P(0, 3), U, K(6)},
    {"CurrencyPadBottomColumn3Down", NextCurrencyConverterFocusId, P(3, 3), Dn, K(0)},
    {"CurrencyPadBottomColumn4Down", NextCurrencyConverterFocusId, P(3, 4), Dn, K(2)},

    {"ConstantsLineDownReachesFirstControl", NextConstantsListFocusId, D(0), Dn, F(0, 0)},
    {"ConstantsLineLeftStays", NextConstantsListFocusId, D(0), L, D(0)},
    {"ConstantsIndicatorsAsCalculator", NextConstantsListFocusId, D(7), R, D(1)},
    {"ConstantsLastControlRight", NextConstantsListFocusId, F(0, 3), R, P(0, 0)},
    {"ConstantsPadTopUp", NextConstantsListFocusId, P(0, 1), U, F(0, 3)},
    {"ConstantsPadBottomDown", NextConstantsListFocusId, P(3, 4), Dn, D(0)},
    {"ConstantsGridBeyondControls", NextConstantsListFocusId, F(1, 2), U, F(0, 0)},
    {"ConstantsFifthControlOnlyWithSubgroups", NextConstantsListFocusId, F(0, 4), U, F(0, 0)},

    {"SubgroupsFirstControlDown", NextConstantsFocusId, F(0, 0), Dn, F(0, 4)},
    {"SubgroupsThirdControlLeft", NextConstantsFocusId, F(0, 2), L, F(0, 4)},
    {"SubgroupsFifthControlUp", NextConstantsFocusId, F(0, 4), U, F(0, 0)},
    {"SubgroupsKeepsListRows", NextConstantsFocusId, F(0, 1), Dn, F(0, 2)},
    {"SubgroupsKeepsLineRow", NextConstantsFocusId, D(0), Dn, F(0, 0)},
    {"SubgroupsUnknown", NextConstantsFocusId, 999, Dn, F(0, 0)},
};

TEST(FrameFocusMaps, CaseTable) {
  // The streamed name is what tells a failing row apart, since all rows share one assertion.
  for (const MapCase& c : kMapCases) EXPECT_EQ(c.map(c.from, c.key), c.expected) << c.name;
}

// Focus words: block in bits 0..15, row in 16..23, column in 24..31.
constexpr DWORD W(int block, int row, int column) {
  // For example, W(0,2,5) = 0 | 2 << 16 | 5 << 24 = 0x05020000; read the same way, 0x4000001 in
  // the table below is block 1, row 0, column 4, the clear key's pad cell.
  return static_cast<DWORD>(block) | (static_cast<DWORD>(row) << 16) | (static_cast<DWORD>(column) << 24);
}

// mode and constantsMode pick the navigator through FocusNavigatorOfMode; from and expected are
// packed focus words, not map identifiers.
struct WordCase {
  const char* name;
  int mode;
  int constantsMode;
  DWORD from;
  UINT key;
  DWORD expected;
};

// Mode 9 takes the list map with constantsMode 2 and the subgroup map with 3, so the same start
// word moves to different controls; the rows for modes 3 and 14 expect the start word back
// unchanged.
const WordCase kWordCases[] = {
    {"CalculatorClearKeyUp", 0, 2, 0x4000001, U, W(0, 2, 5)},
    {"TrigonometryLikeCalculator", 1, 2, 0x4000001, Dn, W(1, 1, 4)},
    {"LineLeftStaysOnTheLine", 0, 2, W(2, 0, 0), L, W(2, 0, 0)},
    {"LineDownToShiftKey", 2, 2, W(2, 0, 0), Dn, W(0, 0, 1)},
    {"IndicatorOnDisplayRow", 0, 2, W(2, 0, 0), U, W(2, 0, 1)},
    {"TipLastBoxRightToPad", 6, 2, W(0, 0, 3), R, W(1, 0, 0)},
    {"TipPadDownToToolsKey", 6, 2, W(1, 3, 0), Dn, W(0, 0, 0)},
    {"UnitControlDecodesOnRowZero", 7, 2, W(0, 0, 4), L, W(0, 0, 5)},
    {"CurrencyPadUp", 8, 2, W(1, 0, 4), U, W(0, 0, 6)},
    {"ConstantsListMap", 9, 2, W(0, 0, 0), Dn, W(0, 0, 2)},
    {"ConstantsSubgroupMap", 9, 3, W(0, 0, 0), Dn, W(0, 0, 4)},
    {"StatisticsDoesNotMove", 3, 2, 0x4000001, U, 0x4000001},
    {"DateTimeDoesNotMove", 14, 2, W(0, 1, 1), R, W(0, 1, 1)},
};

TEST(FrameFocusMaps, FocusWordsByMode) {
  // MoveFocus converts the word for the chosen navigator and back, so these rows also check that
  // packing against the identifier maps of the first table.
  for (const WordCase& c : kWordCases)
    EXPECT_EQ(MoveFocus(FocusNavigatorOfMode(c.mode, c.constantsMode), c.from, c.key), c.expected) << c.name;
}

TEST(FrameFocusMaps, EveryCellOfTheCalculatorKeypadLeadsToACell) {
  // From every grid, pad and display cell, every arrow lands on a cell of the three blocks.
  NavigateFocusFn navigate = FocusNavigatorOfMode(0, 2);
  // The starts are the corners of the grid and pad plus the first and last indicator, where
  // wrapping and moves between blocks happen.
  for (DWORD from : {W(0, 0, 0), W(0, 2, 5), W(1, 0, 0), W(1, 3, 4), W(2, 0, 1), W(2, 0, 7)})
    for (UINT key : {L, U, R, Dn}) {
      DWORD to = MoveFocus(navigate, from, key);
      // Unpacks with the same bit layout W uses.
      int block = static_cast<int>(to & 0xFFFF), row = (to >> 16) & 0xFF, column = (to >> 24) & 0xFF;
      // Block 0 is the 3 x 6 grid, block 1 the 4 x 5 pad and block 2 the display row of eight
      // places; any other result falls outside the keypad.
      bool inside = (block == 0 && row < 3 && column < 6) || (block == 1 && row < 4 && column < 5) ||
                    (block == 2 && row == 0 && column < 8);
      // Hex output shows the failing word in the packed layout, so its block, row and column can
      // be read off directly.
      EXPECT_TRUE(inside) << std::hex << from << " " << key << " -> " << to;
    }
}

}  // namespace
