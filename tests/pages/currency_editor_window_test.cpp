// The currency table editor over the converter's table: the rows it shows, which cells can be
// edited, saving the rates (only into the file the table came from, the old file kept whole on
// refusal) and its Back and Save commands to the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/app_environment.h"
#include "common/gx_list_ctrl.h"
#include "common/private_messages.h"
#include "pages/finance/converter_defaults.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/finance/data_file_text.h"
#include "platform/backend/headless/headless.h"
#include "platform/shell/shell.h"
#include "platform/shell/soft_key_bar.h"
#include "resources/embedded_resources.h"
#include "tests/common/control_test_support.h"
#include "tests/pages/units_test_support.h"

namespace {

using controls_test::Received;

// Every fixture test starts from this file: a base currency (factor "!") and three currencies on
// USD. NIL has a factor of 0, so the table holds four units and each shown rate is the reciprocal
// of its factor.
constexpr const char* kRates =
    "#Date: 2026-01-05\n"
    "#Begin:Currency:0\n"
    "\tUS_Dollar\tUSD\t!\n"
    "\tEuro\tEUR\t0.5\t0\tUSD\n"
    "\tNothing\tNIL\t0\t0\tUSD\n"
    "\tYen\tJPY\t0.008\t0\tUSD\n"
    "#End\n";

// An application object with nothing added, so SetUp can make the test frame its m_pMainWnd and
// TearDown can clear it.
class CTestApp : public CWinApp {};

// RateText shows a factor as its rate, 1/factor, in a 14-character text: the integer digits and
// the point take their share and the rest are decimals. For example 1/1234.5 gives 1234.5: four
// digits, a point and nine decimals. A factor of 0 or below shows as zero, and a rate with more
// integer digits than 14 characters hold keeps them all.
TEST(CurrencyEditor, RateTexts) {
  struct Case {
    const char* what;
    double factor;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"a zero factor shows rate 0 with twelve decimals", 0, L"0.000000000000"},
      {"a negative factor too", -2, L"0.000000000000"},
      {"half a base unit is two per base unit", 0.5, L"2.000000000000"},
      {"many integer digits leave fewer decimals", 1 / 1234.5, L"1234.500000000"},
      {"rounded at the twelfth decimal before the cut", 3, L"0.333333333333"},
      {"a rate with more whole digits than fit keeps them all", 1.0 / 1125899906842624.0, L"1125899906842624"},
  };
  // Each case names itself in the failure output, so a failing case can be told apart from the
  // others.
  for (const Case& c : cases)
    EXPECT_EQ(CQuorvenCalCurrencyDataDlg::RateText(c.factor), CString(c.expected)) << c.what;
}

// CommittedRateText gives the text a cell keeps once an edit ends. A rate that RateRefusal would
// take is written in the column's form; any other rate leaves the old text, the second argument.
// Because of this, no cell ever shows a rate that Save would then refuse.
TEST(CurrencyEditor, ACommittedRateLinesUpWithTheOthers) {
  struct Case {
    const char* what;
    double rate;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"a typed rate in the column's form", 0.5, L"0.500000000000"},
      {"a long one cut as the others", 1234.5, L"1234.500000000"},
      {"zero, which Save refuses, keeps the old rate", 0, L"1.250000000000"},
      {"a negative rate too", -3, L"1.250000000000"},
      {"a rate below the bounds too", 9.9e-13, L"1.250000000000"},
      {"a rate above them too", 1.01e12, L"1.250000000000"},
      {"the smallest rate taken", 1e-12, L"0.000000000001"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CQuorvenCalCurrencyDataDlg::CommittedRateText(c.rate, L"1.250000000000"), CString(c.expected))
        << c.what;
}

TEST(CurrencyEditor, RatesSaveCouldNotTakeAreRefusedSayingWhy) {
  struct Case {
    const char* what;
    double rate;
    const wchar_t* said;  // empty: taken
  };
  // The bounds the message names are the ones the check keeps: a rate the column can show (its 14
  // characters hold twelve decimals) and whose factor and conversions stay far from overflowing.
  const wchar_t* const bounds = L"Please enter a rate from 1e-12 to 1e12.";
  // 1e-320 is so small that its reciprocal overflows to infinity. 4e-13 is still positive but
  // rounds to twelve zero decimals, so the column could not show it. Both therefore fall under the
  // bounds message, not the "above 0" one.
  const Case cases[] = {
      {"zero", 0, L"Please enter a rate above 0."},
      {"a negative rate", -5, L"Please enter a rate above 0."},
      {"a rate whose factor would be infinite", 1e-320, bounds},
      {"a rate whose conversions would overflow", 1e-308, bounds},
      {"a rate the column would show as 0", 4e-13, bounds},
      {"just below the lower bound", 9.99e-13, bounds},
      {"the lower bound is taken", 1e-12, L""},
      {"an ordinary rate is taken", 0.5, L""},
      {"the upper bound is taken", 1e12, L""},
      {"just above it", 1.001e12, bounds},
      {"an infinite rate", HUGE_VAL, bounds},
  };
  // An empty expected text means the rate is taken. Zero and negative rates get their own message,
  // which is checked before the bounds.
  for (const Case& c : cases) EXPECT_EQ(CQuorvenCalCurrencyDataDlg::RateRefusal(c.rate), CString(c.said)) << c.what;
  // What the check takes at its bounds, the column shows and Save takes back.
  EXPECT_EQ(CQuorvenCalCurrencyDataDlg::RateTextOfRate(1e-12), CString(L"0.000000000001"));
  // 1e12 has thirteen integer digits. They fill the text without decimals, and no point is left
  // dangling at the end.
  EXPECT_EQ(CQuorvenCalCurrencyDataDlg::RateTextOfRate(1e12), CString(L"1000000000000")) << "whole, no bare point";
}

// The columns end inside the list, so no name runs out of it, and each head text stands over its
// own column; only the wide landscape list has room for the full widths.
void ExpectColumnsInsideTheListUnderTheirHeads(CQuorvenCalCurrencyDataDlg& dlg, const char* what) {
  CRect list, outline;
  // The list's client rectangle is turned into screen coordinates so it can be compared with the
  // head controls' window rectangles, which are already in screen coordinates.
  dlg.m_listRates.GetClientRect(&list);
  dlg.m_listRates.ClientToScreen(&list);
  dlg.m_listRates.GetWindowRect(&outline);
  int left = list.left;
  // Four columns. Column 0 has width 0 (see OneRowPerCurrency), so only columns 1 to 3 have heads.
  // Their control IDs follow one another from IDC_CURRENCY_HEAD_FIRST.
  for (int column = 0; column < 4; ++column) {
    const int right = left + dlg.m_listRates.GetColumnWidth(column);
    EXPECT_LE(right, list.right) << what << ", column " << column;
    if (column > 0) {
      CRect head;
      dlg.GetDlgItem(static_cast<int>(IDC_CURRENCY_HEAD_FIRST) + column - 1)->GetWindowRect(&head);
      EXPECT_GE(head.left, left) << what << ", head " << column;
      EXPECT_LE(head.right, right) << what << ", head " << column;
      // A head must end exactly where the list's outer rectangle begins, not merely above it.
      EXPECT_EQ(head.bottom, outline.top) << what << ", head " << column << " sits on the list";
    }
    left = right;
  }
}

// Each test gets a portrait 240x320 headless screen, kRates written and loaded into table, a frame
// that records the messages it receives, and the dialog created over the table. SetData comes
// before Create. The shapes test shows that a dialog created without a table has no rows.
class CurrencyEditorTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    headless::Options options;
    options.width = 240;
    options.height = 320;
    headless::Start(options);
    RegisterEmbeddedResources();
    // The dialog's placement follows these globals. Portrait at scale 1 gives the rectangle (3,
    // 45, 238, 291) that several tests expect.
    g_ScreenScale = 1;
    g_LandscapeScreen = g_SquareScreen = FALSE;
    ratesPath = Write("currency.dat", kRates);
    LoadModeTable(table, ratesPath);
    // An assertion here stops the test before the dialog exists, so no test runs against a table
    // that failed to load.
    ASSERT_EQ(table.GetCount(), 4);
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr));
    app.m_pMainWnd = &frame;
    dlg = std::make_unique<CQuorvenCalCurrencyDataDlg>();
    dlg->SetData(&table);
    ASSERT_TRUE(dlg->Create(IDD_CURRENCY_TABLE, &frame));
    headless::Pump();
  }
  // The dialog is destroyed before its parent frame, and m_pMainWnd is cleared before the frame
  // goes. Only after that is the headless backend stopped.
  void TearDown() override {
    if (dlg && dlg->GetSafeHwnd()) dlg->DestroyWindow();
    dlg.reset();
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
    headless::Stop();
    DataFolderTest::TearDown();
  }

  gxListCtrl& List() { return dlg->m_listRates; }
  void TapCell(int row, int column) {
    // LVM_GETITEMRECT reads which part to measure from the left field. Here that is LVIR_BOUNDS,
    // the whole row in list client coordinates.
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(List().m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
    int left = bounds.left;
    // A column's left edge is the row's left plus the widths of the columns before it. The hidden
    // column 0 adds nothing.
    for (int c = 0; c < column; ++c) left += List().GetColumnWidth(c);
    CPoint p(left + List().GetColumnWidth(column) / 2, (bounds.top + bounds.bottom) / 2);
    // headless::Tap takes screen points, so the middle of the cell is converted from list
    // coordinates first.
    List().ClientToScreen(&p);
    headless::Tap(p.x, p.y);
    headless::Pump();
  }
  // An edit is open only while the shared cell editor exists and still has a window.
  bool EditorOpen() const { return g_ActiveEditCell && g_ActiveEditCell->m_hWnd; }
  // Types a rate into the open cell editor and ends the edit with Enter.
  void TypeRate(const wchar_t* text) {
    ASSERT_TRUE(EditorOpen());
    // The characters are sent one WM_CHAR at a time, as typing would, and then Return ends the
    // edit.
    for (const wchar_t* p = text; *p; ++p) g_ActiveEditCell->SendMessage(WM_CHAR, *p, 0);
    headless::Key(VK_RETURN);
    headless::Pump();
  }
  // Keeps only the soft-key commands out of everything the frame recorded, in the order they
  // arrived.
  std::vector<Received> SoftKeys() {
    std::vector<Received> keys;
    for (const Received& r : frame.received)
      if (r.message == WM_SOFTKEY_COMMAND) keys.push_back(r);
    return keys;
  }

  CTestApp app;
  controls_test::COwnerWnd frame;
  CUnitConvert table;
  CString ratesPath;
  std::unique_ptr<CQuorvenCalCurrencyDataDlg> dlg;
};

TEST_F(CurrencyEditorTest, OneRowPerCurrency) {
  ASSERT_EQ(List().GetItemCount(), 4);
  // Each rate is the reciprocal of the factor: EUR 0.5 gives 2, JPY 0.008 gives 125, the base
  // gives 1, and NIL's factor of 0 shows 0. Underscores in names show as blanks, so "US_Dollar"
  // becomes "US Dollar".
  const wchar_t* expected[4][3] = {{L"USD", L"1.000000000000", L"US Dollar"},
                                   {L"EUR", L"2.000000000000", L"Euro"},
                                   {L"NIL", L"0.000000000000", L"Nothing"},
                                   {L"JPY", L"125.0000000000", L"Yen"}};
  for (int row = 0; row < 4; ++row)
    for (int column = 1; column <= 3; ++column)
      EXPECT_EQ(List().GetItemText(row, column), CString(expected[row][column - 1])) << row << "," << column;
  // Column 0 exists but takes no width, so the symbol column is the first one seen.
  EXPECT_EQ(List().GetColumnWidth(0), 0);
  CRect r;
  dlg->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(3, 45, 238, 291));
}

TEST_F(CurrencyEditorTest, OnlyTheRatesAfterTheBaseCanBeEdited) {
  struct Case {
    const char* what;
    int row, column;
    bool opens;
  };
  const Case cases[] = {
      {"the base currency's rate", 0, 2, false},
      {"a symbol", 1, 1, false},
      {"a name", 1, 3, false},
      {"a rate", 1, 2, true},
  };
  // An editor that opened is closed with Escape, so the next tap starts from a list with no edit
  // open.
  for (const Case& c : cases) {
    TapCell(c.row, c.column);
    EXPECT_EQ(EditorOpen(), c.opens) << c.what;
    if (EditorOpen()) {
      headless::Key(VK_ESCAPE);
      headless::Pump();
    }
  }
}

TEST_F(CurrencyEditorTest, SavedRatesReachTheTableAndTheFile) {
  TapCell(1, 2);
  // The editor opens holding the shown rate. Emptying it first keeps the typed text from being
  // appended to that rate.
  g_ActiveEditCell->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  TypeRate(L"4");
  // A typed rate of 4 only becomes factor 1/4 = 0.25 when Save runs. Before that, both the table
  // and the file still hold the old values.
  EXPECT_TRUE(table.GetUnit(1).factor == 0.5) << "nothing reaches the table before Save";
  EXPECT_EQ(Read("currency.dat"), std::string(kRates));

  ASSERT_TRUE(dlg->SaveRates(ratesPath));
  EXPECT_DOUBLE_EQ(table.GetUnit(1).factor, 0.25);
  CUnitConvert reread;
  reread.Load(ratesPath);
  ASSERT_EQ(reread.GetCount(), 4);
  EXPECT_DOUBLE_EQ(reread.GetUnit(1).factor, 0.25);
  EXPECT_DOUBLE_EQ(reread.GetUnit(3).factor, 0.008);
  // Save keeps the file's date line as it was.
  EXPECT_EQ(Read("currency.dat").substr(0, 18), std::string("#Date: 2026-01-05\n"));
}

// A typed rate is saved as typed, though the column shows it rounded to its twelve decimals; a rate
// left as the column shows it keeps its factor exactly.
TEST_F(CurrencyEditorTest, ATypedRateIsSavedAsTypedNotAsTheColumnShowsIt) {
  struct Case {
    const char* what;
    int row;
    const wchar_t* typed;
    const wchar_t* shown;
    double rate;
  };
  // The cell shows the rounded form of the typed rate, but Save takes the typed number. For
  // example, 0.0000000000015 shows as 0.000000000002 yet is saved as 1.5e-12. Row 2 starts with
  // factor 0 and takes the upper bound.
  const Case cases[] = {
      {"a rate with more decimals than the column shows", 3, L"0.0000000000015", L"0.000000000002", 1.5e-12},
      {"a rate the column shows as the one before", 1, L"2.0000000000001", L"2.000000000000", 2.0000000000001},
      {"the upper bound, shown whole", 2, L"1000000000000", L"1000000000000", 1e12},
  };
  for (const Case& c : cases) {
    TapCell(c.row, 2);
    g_ActiveEditCell->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    TypeRate(c.typed);
    EXPECT_EQ(List().GetItemText(c.row, 2), CString(c.shown)) << c.what;
  }
  // Escape on an edit of a typed row keeps the rate typed before; so does an edit left with the
  // number the cell shows (Return moves the editor onto the next row, which Save then leaves).
  TapCell(3, 2);
  ASSERT_TRUE(EditorOpen());
  headless::Key(VK_ESCAPE);
  headless::Pump();
  // Return on row 1 with nothing typed ends that edit with the text the cell shows and opens the
  // next row's editor.
  TapCell(1, 2);
  ASSERT_TRUE(EditorOpen());
  headless::Key(VK_RETURN);
  headless::Pump();
  ASSERT_TRUE(EditorOpen()) << "on the row below";
  // Saving twice checks that a second Save still holds the typed numbers and does not fall back to
  // the texts the cells show. The comparisons are exact, not within a tolerance.
  for (int save = 1; save <= 2; ++save) {
    ASSERT_TRUE(dlg->SaveRates(ratesPath)) << "save " << save;
    CUnitConvert reread;
    reread.Load(ratesPath);
    for (const Case& c : cases) {
      EXPECT_EQ(table.GetUnit(c.row).factor, 1 / c.rate) << c.what << ", save " << save;
      EXPECT_EQ(reread.GetUnit(c.row).factor, 1 / c.rate) << c.what << ": the file holds every digit, save " << save;
    }
  }
}

// A row edited again takes what was typed the second time, also the very number its cell shows
// for the rate typed first; a cell only passed through keeps the rate typed before.
TEST_F(CurrencyEditorTest, ARateTypedAgainReplacesTheRateTypedBefore) {
  struct Case {
    const char* what;
    const wchar_t* first;
    const wchar_t* second;  // null: the editor is opened and left without typing
    double rate;
  };
  // In the first case, the second typing equals the text shown for the first, and it still wins:
  // 2e-12, not 1.5e-12.
  const Case cases[] = {
      {"typed again as the cell shows the first", L"0.0000000000015", L"0.000000000002", 2e-12},
      {"typed again, another number", L"0.0000000000015", L"3", 3},
      {"opened again, nothing typed", L"0.0000000000015", nullptr, 1.5e-12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a null second entry, the loop opens the editor and taps away without typing, so the
    // rate typed first must survive.
    for (const wchar_t* typed : {c.first, c.second}) {
      headless::AdvanceClock(1000);  // a tap, not the second half of a double tap
      TapCell(3, 2);
      ASSERT_TRUE(EditorOpen());
      if (!typed) {
        TapCell(1, 1);  // away, onto a symbol
        ASSERT_FALSE(EditorOpen());
        continue;
      }
      g_ActiveEditCell->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
      TypeRate(typed);
    }
    ASSERT_TRUE(dlg->SaveRates(ratesPath));
    CUnitConvert reread;
    reread.Load(ratesPath);
    EXPECT_EQ(table.GetUnit(3).factor, 1 / c.rate) << "the converter's table";
    EXPECT_EQ(reread.GetUnit(3).factor, 1 / c.rate) << "the file";
  }
}

TEST_F(CurrencyEditorTest, RatesThatAreNoPositiveNumberKeepTheirFactors) {
  // SetItemText writes the cells directly and bypasses the editor's check, so Save parses whatever
  // text the cells hold. "abc", 0 and -3 leave the factors alone, and NIL keeps its 0.
  List().SetItemText(1, 2, L"abc");
  List().SetItemText(2, 2, L"0");
  List().SetItemText(3, 2, L"-3");
  ASSERT_TRUE(dlg->SaveRates(ratesPath));
  EXPECT_DOUBLE_EQ(table.GetUnit(1).factor, 0.5);
  EXPECT_DOUBLE_EQ(table.GetUnit(2).factor, 0);
  EXPECT_DOUBLE_EQ(table.GetUnit(3).factor, 0.008);
  // These are an overflowing rate, one below the lower bound and one above the upper bound. Each
  // still lets SaveRates return true but leaves the factor unchanged.
  for (const wchar_t* outside : {L"1e400", L"1e-308", L"2e12"}) {
    List().SetItemText(3, 2, outside);
    ASSERT_TRUE(dlg->SaveRates(ratesPath));
    EXPECT_DOUBLE_EQ(table.GetUnit(3).factor, 0.008) << "a rate outside the bounds is not taken";
  }
}

// SaveRates writes only when the table it shows was loaded from the given path. It refuses a units
// table, the right table aimed at another file, and no table at all.
TEST_F(CurrencyEditorTest, OnlyTheTableOfThatFileIsSavedIntoIt) {
  CUnitConvert units;
  LoadModeTable(units, Write("units.dat", "#Begin:Length:0\n\tmeter\tm\t!\n#End\n"));
  dlg->SetData(&units);
  EXPECT_FALSE(dlg->SaveRates(ratesPath)) << "a units table never becomes the currency file";
  dlg->SetData(&table);
  EXPECT_FALSE(dlg->SaveRates(Path("other.dat"))) << "nor the currency table another file";
  dlg->SetData(nullptr);
  EXPECT_FALSE(dlg->SaveRates(ratesPath));
  // None of the refusals touched the currency file, and none created other.dat.
  EXPECT_EQ(Read("currency.dat"), std::string(kRates));
  EXPECT_FALSE(std::filesystem::exists(Host("other.dat")));
}

TEST_F(CurrencyEditorTest, BackAndSaveGoToTheFrame) {
  ASSERT_NE(SHFindMenuBar(dlg->m_hWnd), nullptr);
  PressSoftKey(SHFindMenuBar(dlg->m_hWnd), 1);
  PressSoftKey(SHFindMenuBar(dlg->m_hWnd), 0);
  // Each press reaches the frame as one WM_SOFTKEY_COMMAND, in pressing order, and its second
  // field is the index of the key pressed.
  EXPECT_EQ(SoftKeys(), (std::vector<Received>{{WM_SOFTKEY_COMMAND, 1, 2006}, {WM_SOFTKEY_COMMAND, 0, 2006}}));
  // The phone's soft keys reach them while the list has the focus.
  frame.received.clear();
  List().SetFocus();
  // VK_F2 arrives as soft key 1 even while the list, not the dialog, has the focus.
  headless::Key(VK_F2);
  headless::Pump();
  EXPECT_EQ(SoftKeys(), (std::vector<Received>{{WM_SOFTKEY_COMMAND, 1, 2006}}));
}

TEST_F(CurrencyEditorTest, EscapeOrEnterOutsideACellActAsBack) {
  List().SetFocus();
  headless::Key(VK_ESCAPE);
  headless::Pump();
  headless::Key(VK_RETURN);
  headless::Pump();
  // Escape and Return on the list each send soft key 0, the same command as Back.
  EXPECT_EQ(SoftKeys(), (std::vector<Received>{{WM_SOFTKEY_COMMAND, 0, 2006}, {WM_SOFTKEY_COMMAND, 0, 2006}}));
  // The dialog stays open: the frame decides what Back does.
  EXPECT_TRUE(dlg->IsWindowVisible()) << "closing is the frame's answer to Back";

  // In a cell editor Escape only ends the edit.
  frame.received.clear();
  TapCell(1, 2);
  ASSERT_TRUE(EditorOpen());
  headless::Key(VK_ESCAPE);
  headless::Pump();
  EXPECT_TRUE(SoftKeys().empty());
}

TEST_F(CurrencyEditorTest, SaveSaysWhatItDidAndTheKeyThatAnswersItIsNoBack) {
  struct Case {
    const char* shows;
    std::function<void()> before;
    const wchar_t* said;
  };
  // before sets the state for each case. The null table gives the "not read from currency.dat"
  // refusal. A name of DATA_FILE_MAX_LINE_BYTES characters makes JPY's line too long to write.
  const Case cases[] = {
      {"saved", [] {}, L"The rates were saved."},
      {"a units table", [&] { dlg->SetData(nullptr); },
       L"The rates were not saved: the table shown was not read from currency.dat. currency.dat was left as it was."},
      {"a name too long for a line",
       [&] { table.GetUnit(3).name = CString(std::wstring(DATA_FILE_MAX_LINE_BYTES, L'x').c_str()); },
       L"The rates were not saved: the line of JPY would be too long. currency.dat was left as it was."},
  };
  for (const Case& c : cases) {
    c.before();
    List().SetFocus();
    // Return, pressed while the message is up, answers it; its release comes after, to the table.
    headless::KeyDown(VK_RETURN);
    // Cleared after the key goes down, so only messages sent during the save and the key's release
    // are counted.
    frame.received.clear();
    dlg->SaveRatesAndTell(ratesPath);
    headless::KeyUp(VK_RETURN);
    headless::Pump();
    ASSERT_FALSE(headless::MessageBoxes().empty()) << c.shows;
    EXPECT_EQ(headless::MessageBoxes().back().text, c.said) << c.shows;
    EXPECT_TRUE(SoftKeys().empty()) << c.shows << ": the release of the answering key went back to the table";
    // Puts back the table the null case removed, so later cases and the final Return work on it.
    dlg->SetData(&table);
  }
  // The next press of Return is the table's own.
  headless::Key(VK_RETURN);
  headless::Pump();
  EXPECT_EQ(SoftKeys(), (std::vector<Received>{{WM_SOFTKEY_COMMAND, 0, 2006}}));
  // The refused long name never reached the file.
  EXPECT_EQ(Read("currency.dat").find(std::string(DATA_FILE_MAX_LINE_BYTES, 'x')), std::string::npos);
}

TEST_F(CurrencyEditorTest, RelayoutPutsTheDialogWhereAnOpeningWould) {
  CRect opened;
  List().GetWindowRect(&opened);
  // A re-layout must give the same dialog and list rectangles as the first opening did.
  dlg->RecalcLayout();
  CRect r;
  dlg->GetWindowRect(&r);
  EXPECT_EQ(r, CRect(3, 45, 238, 291));
  CRect list;
  List().GetWindowRect(&list);
  EXPECT_EQ(list, opened);
  ExpectColumnsInsideTheListUnderTheirHeads(*dlg, "after a re-layout");
}

TEST(CurrencyEditorShapes, TheDialogOpensWhereTheScreenShapeSays) {
  struct Case {
    const char* what;
    int width, height;
    BOOL landscape, square;
    CRect opened;
    bool fullWidths;  // the list has room for the widths 55, 100 and 150
  };
  // Each shape has its own opening rectangle. Only landscape is wide enough for the column widths
  // 55, 100 and 150.
  const Case cases[] = {
      {"portrait", 240, 320, FALSE, FALSE, {3, 45, 238, 291}, false},
      {"landscape", 320, 240, TRUE, FALSE, {3, 50, 318, 214}, true},
      {"square", 240, 240, FALSE, TRUE, {3, 45, 238, 242}, false},
  };
  for (const Case& c : cases) {
    headless::Options options;
    options.width = c.width;
    options.height = c.height;
    // Each case starts its own headless screen and stops it again, so the screen sizes do not
    // carry over.
    headless::Start(options);
    RegisterEmbeddedResources();
    g_ScreenScale = 1;
    g_LandscapeScreen = c.landscape;
    g_SquareScreen = c.square;
    {
      CWnd frame;
      ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 0, c.width, c.height, nullptr,
                                 nullptr));
      CQuorvenCalCurrencyDataDlg dlg;
      ASSERT_TRUE(dlg.Create(IDD_CURRENCY_TABLE, &frame));
      CRect r;
      dlg.GetWindowRect(&r);
      EXPECT_EQ(r, c.opened) << c.what;
      EXPECT_EQ(dlg.m_listRates.GetItemCount(), 0) << c.what << ": no table, no rows";
      // A column 2 width of 100 stands for the full widths being used.
      EXPECT_EQ(dlg.m_listRates.GetColumnWidth(2) == 100, c.fullWidths) << c.what;
      ExpectColumnsInsideTheListUnderTheirHeads(dlg, c.what);
      dlg.DestroyWindow();
      frame.DestroyWindow();
    }
    headless::Stop();
  }
  // The globals are put back to portrait for the tests that run after this one.
  g_LandscapeScreen = g_SquareScreen = FALSE;
}

TEST_F(CurrencyEditorTest, DestroyingTheWindowForgetsTheTable) {
  // Destroying the window drops the table pointer, so a later SaveRates has no table and refuses.
  dlg->DestroyWindow();
  EXPECT_EQ(dlg->GetData(), nullptr);
  EXPECT_FALSE(dlg->SaveRates(ratesPath));
}

}  // namespace
