// The skinned popup list: what its owner receives for keys, taps and held arrows, how it scrolls,
// and the pixels of its selection bar, thumb and see-through background, at both screen scales.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "control_test_support.h"
#include "platform/gdi/text_overflow.h"

namespace {

using controls::TYPE_AHEAD_INTERVAL_MS;
using controls_test::ControlTest;
using controls_test::Received;

// The control id given to Create; each message the owner gets from the list carries it as its
// third field, which the expected WM_LIST_SELECT and WM_LIST_BUTTON entries check.
constexpr UINT kListId = 1003;
// Colours of the shipped "ListBox" strip (both scales), read from the PNG files by hand.
constexpr COLORREF kBackground = RGB(40, 50, 68);
constexpr COLORREF kBar = RGB(82, 122, 184);
// The thumb at rest; the held arrow's pressed face further down has the same colour value.
constexpr COLORREF kThumb = RGB(120, 140, 170);
// The thumb while the stylus holds it, from StylusDown on it until StylusUp.
constexpr COLORREF kThumbGrabbed = RGB(160, 178, 204);

// Every test runs once for each parameter given to INSTANTIATE_TEST_SUITE_P, and all positions and
// sizes are written as multiples of s, so one expectation covers both runs.
class ListBox : public ControlTest {
 protected:
  // A list as every owner makes one: rows "Row 0".., optionally with a button image per row.
  std::unique_ptr<CQuorvenButtonListBox> MakeList(int rows, int height, int buttonImage = -1, int transparency = 0) {
    auto list = std::make_unique<CQuorvenButtonListBox>();
    // Transparency is set before Create and only when asked for, so a zero leaves the list opaque
    // and painted in kBackground.
    if (transparency) list->SetTransparency(transparency);
    list->SetColors(g_BorderColors[6], 0xC29276, 0xC5957A, 0xFFFFFF, 0xFFFFFF);
    // The window is 200 wide and height tall at (20, 30) in the owner, all times s; without the
    // skin strip Create fails, as the last test shows.
    EXPECT_TRUE(list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE,
                             CRect(20 * s, 30 * s, 220 * s, 30 * s + height * s), &owner, kListId));
    for (int i = 0; i < rows; ++i) {
      CString text;
      text.Format(L"Row %d", i);
      CString value;
      value.Format(L"v%d", i);
      // Each row goes in at GetCount, so row i holds "Row i" with value "vi"; an image of -1 gives
      // no button column.
      list->InsertItem(list->GetCount(), text, value, buttonImage, buttonImage, FALSE);
    }
    // Redraw, focus and a pump finish the first paint and give the list the keyboard, so Pixel
    // reads a drawn list and Key reaches it.
    list->Redraw();
    list->SetFocus();
    headless::Pump();
    return list;
  }
  // y of the middle of a visible line, in the list's client area.
  int LineMiddle(int line) const { return s + line * 24 * s + 12 * s; }
};

TEST_P(ListBox, RowsThatFitShowNoScrollBarAndTheBarRunsToTheInnerEdge) {
  auto list = MakeList(5, 200);
  // FitHeight sets the height to a 3s frame plus whole 24s rows: 5 rows give 3 + 120 = 123 at s =
  // 1.
  list->FitHeight();
  headless::Pump();
  CRect window;
  list->GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 3 * s + 5 * 24 * s);
  EXPECT_EQ(list->GetScrollBarWidth(), 0);
  // The bar spans from the inner left edge + gap to the inner right edge - gap (4s .. 196s).
  const int barY = s + 1 + 6 * s;
  // barY lies just inside the top of row 0's bar; x = 180s is inside the bar and 197s is just past
  // its right end.
  EXPECT_EQ(Pixel(*list, 180 * s, barY), kBar);
  EXPECT_EQ(Pixel(*list, 197 * s, barY), kBackground);
  EXPECT_EQ(Pixel(*list, 180 * s, LineMiddle(1)), kBackground) << "other rows have no bar";

  // Nine rows in 200s: (200 - 3) / 24 = 8.2, so FitHeight keeps 8 whole rows, 195 at s = 1.
  auto longer = MakeList(9, 200);
  longer->FitHeight();
  longer->GetWindowRect(&window);
  EXPECT_EQ(window.Height(), 3 * s + 8 * 24 * s) << "a list shorter than its rows loses the part row";
}

TEST_P(ListBox, OneRowMoreThanFitsNarrowsTheTextForTheScrollBar) {
  auto list = MakeList(9, 200);
  // Nine rows need 216s but 200s holds only 8, so a 20s scroll bar takes the inner right edge,
  // with arrows 20s square.
  EXPECT_EQ(list->GetScrollBarWidth(), 20 * s);
  EXPECT_EQ(list->GetUpArrowRect(), CRect(176 * s, 4 * s, 196 * s, 24 * s));
  // The track runs between the arrows, from 24s to 176s, so it is 152s long.
  EXPECT_EQ(list->GetDownArrowRect(), CRect(176 * s, 176 * s, 196 * s, 196 * s));
  // thumb = inner height x track / rows' height = 198s x 152s / 216s, truncated.
  EXPECT_EQ(list->GetThumbRect().Height(), s == 1 ? 139 : 278);
  EXPECT_EQ(list->GetVisibleRows(), 8);
  const int barY = s + 1 + 6 * s;
  EXPECT_EQ(Pixel(*list, 170 * s, barY), kBar);
  EXPECT_EQ(Pixel(*list, 174 * s, barY), kBackground) << "the bar stops a gap before the scroll bar";
  // The thumb starts at 24s and is 139s tall, so y = 100s falls inside it.
  EXPECT_EQ(Pixel(*list, 186 * s, 100 * s), kThumb);
}

// A row's text stands in the middle of the selection bar's height, clear of its top edge.
TEST_P(ListBox, RowTextStandsInTheMiddleOfTheSelectionBar) {
  auto list = MakeList(3, 100);
  // Row 0 is current: "Row 0" (letters without descenders) in white on the bar.
  const int barTop = s + 1, barBottom = barTop + 22 * s;
  // All three channels above 230 count as white, so anti-aliased letter edges still mark a text
  // row.
  auto white = [](COLORREF c) { return GetRValue(c) > 230 && GetGValue(c) > 230 && GetBValue(c) > 230; };
  int top = -1, bottom = -1;
  for (int y = barTop; y < barBottom; ++y)
    for (int x = 8 * s; x < 80 * s; ++x)
      if (white(Pixel(*list, x, y))) {
        if (top < 0) top = y;
        bottom = y + 1;
        // One white pixel is enough to mark this y as holding text, so the rest of the row is
        // skipped.
        break;
      }
  ASSERT_GE(top, 0);
  // The text is centred when the empty space above it and the empty space below it in the bar
  // differ by at most s.
  EXPECT_LE(std::abs((top - barTop) - (barBottom - bottom)), s)
      << "the text takes rows " << top - barTop << " to " << bottom - barTop << " of the bar's " << 22 * s;
}

// A row longer than the list is drawn in a smaller font, whole, the current (bold) row too; one
// too long even at half the size is broken onto two lines.
TEST_P(ListBox, ALongRowShrinksInsteadOfLosingLetters) {
  std::vector<std::wstring> cut;
  // The hook records each string the text layer reports it had to cut; any entry means a row lost
  // letters.
  gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
  auto list = MakeList(2, 100);
  list->InsertItem(0, L"characteristic impedance of vacuum", L"", -1, -1, FALSE);
  list->InsertItem(2, L"Newtonian constant of gravitation", L"", -1, -1, FALSE);
  // Inserting at 0, then 2, then 1 into Row 0, Row 1 gives impedance, molar volume, Row 0,
  // Newtonian, Row 1: five rows.
  list->InsertItem(1, L"molar volume of ideal gas (273.15 K, 101.325 kPa) in cubic metres per mole", L"", -1, -1, FALSE);
  // Makes the first long row current, so it is also drawn bold, which is the widest case.
  list->SetCurSel(0);
  list->Redraw();
  headless::Pump();
  // The hook is removed before the checks because the lambda holds a reference to cut, which ends
  // with the test.
  gdi::SetTextOverflowHook(nullptr);
  EXPECT_EQ(list->GetCount(), 5);
  EXPECT_TRUE(cut.empty()) << "a row lost letters";
}

TEST_P(ListBox, ArrowKeysMoveScrollAndStopAtBothEnds) {
  // Nine rows with eight showing, so row 8 can only be reached by scrolling one row.
  auto list = MakeList(9, 200);
  struct Step {
    const char* what;
    UINT key;
    int times;
    int current;
    int top;
  } steps[] = {
      {"Up on row 0 stays", VK_UP, 1, 0, 0},
      {"Down to the last visible row", VK_DOWN, 7, 7, 0},
      {"one more scrolls by one", VK_DOWN, 1, 8, 1},
      {"Down on the last row stays", VK_DOWN, 1, 8, 1},
      {"Up back to the top row", VK_UP, 7, 1, 1},
      {"Up above it scrolls", VK_UP, 1, 0, 0},
  };
  // Steps run in order, each starting where the last ended: seven Downs from row 0 reach row 7,
  // the last visible line, so the top stays 0, and the eighth Down scrolls the top to 1.
  for (const Step& step : steps) {
    for (int i = 0; i < step.times; ++i) Key(step.key);
    EXPECT_EQ(list->GetCurSel(), step.current) << step.what;
    EXPECT_EQ(list->GetTopIndex(), step.top) << step.what;
  }
  // Take hands over what the owner received since the last Take, so each later check sees only new
  // messages.
  EXPECT_TRUE(owner.Take().empty()) << "moving sends nothing";
  Key(VK_DOWN);
  Key(VK_DOWN);
  // Two Downs from row 0 reach row 2, and Return reports that row with WM_LIST_SELECT.
  Key(VK_RETURN);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_SELECT, 2, kListId}}));
}

TEST_P(ListBox, TypedKeysChooseTheRowTheyBeginAndScrollItIntoView) {
  // No "Row" rows are made, so the twelve names below are the only rows.
  auto list = MakeList(0, 200);  // 8 rows show
  for (const wchar_t* name : {L"alpha", L"bravo", L"charlie", L"delta", L"echo", L"foxtrot", L"golf", L"hotel",
                              L"india", L"juliett", L"kilo", L"lima"})
    list->InsertItem(list->GetCount(), name, CString(), -1, -1, FALSE);
  list->Redraw();
  headless::Pump();
  struct Step {
    const char* what;
    const char* typed;
    int current;
    int top;
  } steps[] = {
      {"a row below the view comes up to its last line", "li", 11, 4},
      {"a row above it comes down to its first line", "ch", 2, 2},
      {"a start no row has keeps the row its first letter chose", "cx", 2, 2},
  };
  // Traced with 8 rows showing: "li" picks lima (11), below the view, so the top becomes 11 - 7 =
  // 4; "ch" picks charlie (2), above the view, so the top becomes 2; in "cx", c picks charlie and
  // x matches nothing, so charlie stays.
  for (const Step& step : steps) {
    for (const char* c = step.typed; *c; ++c) Key(KeyOfCharacter(static_cast<wchar_t>(*c)));
    EXPECT_EQ(list->GetCurSel(), step.current) << step.what;
    EXPECT_EQ(list->GetTopIndex(), step.top) << step.what;
    Sleep(TYPE_AHEAD_INTERVAL_MS + 1);  // what comes next is a new start
  }
  EXPECT_TRUE(owner.Take().empty()) << "typing chooses, it does not select";
  Key(VK_RETURN);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_SELECT, 2, kListId}}));
}

TEST_P(ListBox, AHeldArrowKeyShowsItsArrowPressedUntilReleased) {
  auto list = MakeList(9, 200);
  const CRect down = list->GetDownArrowRect();
  constexpr COLORREF kArrowFace = RGB(52, 64, 86);
  constexpr COLORREF kArrowFacePressed = RGB(120, 140, 170);
  // A point 3s inside the down arrow's corner shows the arrow's face colour.
  EXPECT_EQ(Pixel(*list, down.left + 3 * s, down.top + 3 * s), kArrowFace);
  // From row 0, eight Downs reach the last row and the ninth has nowhere to go.
  for (int i = 0; i < 9; ++i) Key(VK_DOWN);
  // KeyDown without KeyUp leaves the key held, and the arrow must look pressed even though the
  // current row can no longer move.
  headless::KeyDown(VK_DOWN);
  headless::Pump();
  EXPECT_EQ(list->GetCurSel(), 8);
  EXPECT_EQ(Pixel(*list, down.left + 3 * s, down.top + 3 * s), kArrowFacePressed) << "pressed on the last row too";
  headless::KeyUp(VK_DOWN);
  headless::Pump();
  EXPECT_EQ(Pixel(*list, down.left + 3 * s, down.top + 3 * s), kArrowFace);
}

TEST_P(ListBox, TapSelectsTheRowUnderTheStylusAndTellsTheOwner) {
  auto list = MakeList(9, 200);
  // With the top at 0, LineMiddle(3) lies in the fourth row: 1 + 72 + 12 = 85 at s = 1.
  Tap(*list, 50 * s, LineMiddle(3));
  EXPECT_EQ(list->GetCurSel(), 3);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_SELECT, 3, kListId}}));
  CString text, value;
  list->GetItem(3, text, value);
  EXPECT_EQ(text, L"Row 3");
  EXPECT_EQ(value, L"v3");
  // Row 9 is past the last row; text and value still held "Row 3" and "v3", so the empty check
  // shows that GetItem clears them.
  list->GetItem(9, text, value);
  EXPECT_TRUE(text.IsEmpty() && value.IsEmpty());
  list->GetText(-1, text);
  EXPECT_TRUE(text.IsEmpty());
}

TEST_P(ListBox, HeldDownArrowStepsEvery50MsUntilLifted) {
  auto list = MakeList(20, 200);
  // The point (186s, 186s) lies inside the down arrow, which spans 176s to 196s both ways.
  const CPoint arrow = OnScreen(*list, 186 * s, 186 * s);
  headless::StylusDown(arrow.x, arrow.y);
  headless::Pump();
  // The press alone moves nothing; ticks every 50 ms make the steps.
  EXPECT_EQ(list->GetCurSel(), 0) << "the first step comes with the first tick";
  headless::AdvanceClock(50);
  EXPECT_EQ(list->GetCurSel(), 1);
  // Another 100 ms is two more ticks, so row 1 becomes row 3.
  headless::AdvanceClock(100);
  EXPECT_EQ(list->GetCurSel(), 3);
  headless::StylusUp(arrow.x, arrow.y);
  // After the lift, 200 ms of clock moves nothing, so the repeat ended with StylusUp.
  headless::AdvanceClock(200);
  EXPECT_EQ(list->GetCurSel(), 3);
  EXPECT_TRUE(owner.Take().empty()) << "a release over the scroll bar selects nothing";
}

TEST_P(ListBox, DraggingTheThumbScrollsAndShowsItGrabbed) {
  auto list = MakeList(20, 200);
  const CRect thumb = list->GetThumbRect();
  // The grab point is 10s below the thumb's top, so the drag starts on the thumb and not on the
  // track.
  const CPoint from = OnScreen(*list, 186 * s, thumb.top + 10 * s);
  headless::StylusDown(from.x, from.y);
  headless::Pump();
  EXPECT_EQ(Pixel(*list, 186 * s, thumb.top + 30 * s), kThumbGrabbed);
  headless::StylusMove(from.x, from.y + 500 * s);  // far below: the thumb stops at the track's end
  headless::Pump();
  // Twenty rows with eight showing put the furthest top at 20 - 8 = 12, however far the stylus
  // goes.
  EXPECT_EQ(list->GetTopIndex(), 20 - 8);
  EXPECT_EQ(list->GetThumbRect().bottom, list->GetDownArrowRect().top);
  headless::StylusUp(from.x, from.y + 500 * s);
  headless::Pump();
  // After the release the thumb shows its resting colour again, at its new place.
  EXPECT_EQ(Pixel(*list, 186 * s, list->GetThumbRect().top + 30 * s), kThumb);
}

// A list just tall enough for three rows has a track exactly as tall as the smallest thumb: no
// room to move it, so keys, drags and SetCurSel must leave the thumb at the track's top.
TEST_P(ListBox, ThumbWithNoRoomToMoveStaysAtTheTop) {
  // 88s leaves inner room for three rows, and the two 20s arrows leave a track of 40s.
  auto list = MakeList(10, 88);
  ASSERT_EQ(list->GetThumbRect().Height(), 40 * s);
  ASSERT_EQ(list->GetDownArrowRect().top - list->GetUpArrowRect().bottom, 40 * s);
  // Twelve Downs on ten rows stop at row 9; with three rows showing, the top is 9 - 2 = 7.
  for (int i = 0; i < 12; ++i) Key(VK_DOWN);
  EXPECT_EQ(list->GetCurSel(), 9);
  EXPECT_EQ(list->GetTopIndex(), 7);
  EXPECT_EQ(list->GetThumbRect().top, list->GetUpArrowRect().bottom);
  const CPoint grab = OnScreen(*list, 186 * s, list->GetThumbRect().top + 5 * s);
  headless::StylusDown(grab.x, grab.y);
  // A 20s drag has nowhere to take the thumb, so the top row must not change.
  headless::StylusMove(grab.x, grab.y + 20 * s);
  headless::StylusUp(grab.x, grab.y + 20 * s);
  headless::Pump();
  EXPECT_EQ(list->GetTopIndex(), 7);
  // Moving to row 0 scrolls the list back to top 0 while the thumb keeps its place.
  list->SetCurSel(0);
  EXPECT_EQ(list->GetTopIndex(), 0);
  EXPECT_EQ(list->GetThumbRect().top, list->GetUpArrowRect().bottom);
}

TEST_P(ListBox, SetCurSelBeforeTheFirstPaintScrollsNoFurtherThanTheLastPage) {
  // There is no Redraw or Pump, so the list has never been painted when SetCurSel runs.
  auto list = std::make_unique<CQuorvenButtonListBox>();
  ASSERT_TRUE(list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200 * s, 200 * s), &owner,
                           kListId));
  for (int i = 0; i < 20; ++i) list->InsertItem(i, L"x", L"", -1, -1, FALSE);
  // Index 22 is past the end of a 20-row list, so the insert is refused and the count stays 20.
  EXPECT_FALSE(list->InsertItem(22, L"bad", L"", -1, -1, FALSE));
  list->SetCurSel(18);
  EXPECT_EQ(list->GetCurSel(), 18);
  // Row 18 as the top would show blank space, so the top stops at the last page, 20 - 8 = 12.
  EXPECT_EQ(list->GetTopIndex(), 12);
  list->SetCurSel(20);
  EXPECT_EQ(list->GetCurSel(), 18) << "a row outside the list is ignored";
}

TEST_P(ListBox, ButtonTapsAndButtonFocusSendListButton) {
  // Image 0 on every row gives a button column 20s wide.
  auto list = MakeList(4, 200, /*buttonImage=*/0);
  EXPECT_EQ(list->GetButtonColumnWidth(), 20 * s);
  // x = 13s falls in the button column, so the tap reports WM_LIST_BUTTON for row 2 and leaves the
  // current row where it was.
  Tap(*list, 13 * s, LineMiddle(2));
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_BUTTON, 2, kListId}}));
  EXPECT_EQ(list->GetCurSel(), 0) << "a button tap leaves the current row";

  Key(VK_DOWN);
  // Down makes row 1 current, and Right moves the focus to its button, which hides the bar.
  Key(VK_RIGHT);
  EXPECT_TRUE(list->HasButtonFocus());
  EXPECT_EQ(Pixel(*list, 150 * s, LineMiddle(1) - 5 * s), kBackground) << "no bar while the button has the focus";
  Key(VK_RETURN);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_BUTTON, 1, kListId}}));
  // Left takes the focus back from the button, so Return selects the row again.
  Key(VK_LEFT);
  Key(VK_RETURN);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_SELECT, 1, kListId}}));
}

TEST_P(ListBox, RowsWithoutButtonsStillToggleTheButtonFocus) {
  auto list = MakeList(4, 200);
  EXPECT_EQ(list->GetButtonColumnWidth(), 0);
  // With no button column, Left still hands the focus to the button side: the bar disappears and
  // Return sends WM_LIST_BUTTON for row 0.
  Key(VK_LEFT);
  EXPECT_EQ(Pixel(*list, 150 * s, LineMiddle(0) - 5 * s), kBackground);
  Key(VK_RETURN);
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_BUTTON, 0, kListId}}));
}

TEST_P(ListBox, DeleteStringKeepsTextsValuesAndButtonsInStep) {
  auto list = MakeList(3, 200, 0);
  // The rows are 0 to 2, so index 3 is refused.
  EXPECT_FALSE(list->DeleteString(3));
  EXPECT_TRUE(list->DeleteString(1));
  CString text, value;
  // After row 1 is deleted, the old row 2 moves up with its text and its value together.
  list->GetItem(1, text, value);
  EXPECT_EQ(text, L"Row 2");
  EXPECT_EQ(value, L"v2");
  EXPECT_EQ(list->GetCount(), 2);
}

TEST_P(ListBox, LosingTheFocusTellsTheOwner) {
  auto list = MakeList(3, 200);
  // Moving the focus to the owner is enough; the message carries zeros in both of its other
  // fields.
  owner.SetFocus();
  headless::Pump();
  EXPECT_EQ(owner.Take(), (std::vector<Received>{{WM_LIST_KILLFOCUS, 0, 0}}));
}

// 40 % see-through over an owner painted (200, 100, 50): a = 40 x 255 / 100 = 102, and each
// channel is (list background x (255 - a) + owner x a) >> 8 = (103, 69, 60).
TEST_P(ListBox, TranslucentBackgroundBlendsTheOwnersPixels) {
  // There are no rows, so the point at (50s, 50s) shows only the background.
  auto list = MakeList(0, 100, -1, 40);
  EXPECT_EQ(Pixel(*list, 50 * s, 50 * s), RGB(103, 69, 60));
  // x = 0 is the border, drawn unblended in the first colour given to SetColors.
  EXPECT_EQ(Pixel(*list, 0, 50 * s), g_BorderColors[6]) << "the border stays opaque";
  auto opaque = MakeList(0, 100);
  // With no transparency, the same point is plain kBackground.
  EXPECT_EQ(Pixel(*opaque, 50 * s, 50 * s), kBackground);
}

TEST_P(ListBox, CreationFailsWithoutTheSkinImage) {
  // Points the program folder at a folder that does not exist, so the "ListBox" strip cannot be
  // read.
  SetProgramFolder(CString(TALLIX_SOURCE_DIR "/no-such-folder"));
  CQuorvenButtonListBox list;
  EXPECT_FALSE(list.Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &owner, 1));
}

// Each test runs twice, with the parameter 1 and with 2, named by ScaleName.
INSTANTIATE_TEST_SUITE_P(Scales, ListBox, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
