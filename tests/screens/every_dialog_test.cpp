// Every mode and every dialog of the program in each of the six screen shapes, reached as a user
// reaches them (the start option, taps on what the screen shows, phone keys): no text is drawn
// wider or taller than its place, no dialog reaches outside the screen or has a control outside
// itself, and no control of a finance dialog stands on the frame around its fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages/datetime/biorythm_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/finance/finance_dialog_base.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_copy_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "pages/math/statistic_data_size_dlg.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "platform/user/screen_surface.h"
#include "tests/platform/support/window_bounds.h"
#include "tests/platform/support/idle_actions.h"
#include "tests/screens/screen_support.h"

namespace {

using screens_test::ProgramOnScreen;
using screens_test::Shape;

using screens_test::kFirstModeKey;
using screens_test::kPadCloseKey;
using screens_test::kPadMenuKey;
using screens_test::kPadSecondKey;
using screens_test::kToolsKey;

class EveryDialog : public ::testing::TestWithParam<Shape>, public ProgramOnScreen {
 protected:
  void TearDown() override {
    gdi::SetTextOverflowHook(nullptr);
    Stop();
  }

  // The program started in `mode`, with every text that does not fit recorded against `where_`.
  void Start(int mode) {
    where_ = "mode " + std::to_string(mode);
    gdi::SetTextOverflowHook([this](const gdi::TextOverflow& o) {
      problems_.push_back(where_ + ": \"" + WideToUtf8(o.text) + "\" does not fit its place");
    });
    StartIn(GetParam(), mode);
    // Modal dialogs play the queued steps while they wait.
    steps_.Install();
  }

  // Steps played one by one while a modal dialog (or its menu) waits.
  void Then(std::function<void()> step) { steps_.Then(std::move(step)); }
  void ThenKey(UINT vk) { Then([vk] { headless::Key(vk); }); }
  // Lets the dialog's timers run (its soft keys come back after a moment).
  void ThenWait() {
    for (int i = 0; i < 3; ++i) Then([] { headless::StepClock(100); });
  }
  // Checks the modal dialog shown now, under the name `where`.
  void ThenCheck(const std::string& where) {
    Then([this, where] { Check(where, TopDialog()); });
  }

  // The dialog lies on the screen with all it holds.
  void Check(const std::string& where, HWND dialog) {
    where_ = where;
    if (!dialog || !::IsWindowVisible(dialog)) {
      problems_.push_back(where + ": not shown");
      return;
    }
    for (const std::string& out : window_bounds::OutOfPlace(dialog)) problems_.push_back(where + ": " + out + " is out of place");
  }
  static HWND Shown(const CWnd* dialog) { return dialog ? dialog->m_hWnd : nullptr; }

  // The frame around a finance dialog's fields shows whole: on the left, top and right of the
  // fields six lines (two border lines, one of the pad's colour, three rings) and above the pad
  // the three rings, each line one colour from end to end. A control that stands on the frame
  // paints its own background over part of a line.
  void CheckFieldFrame(const std::string& where, HWND dialog, UINT padId) {
    constexpr int kFrame = 6;
    constexpr int kRings = 3;
    CRect client, pad;
    ::GetClientRect(dialog, &client);
    CPoint origin(0, 0);
    ::ClientToScreen(dialog, &origin);
    client.OffsetRect(origin);
    ::GetWindowRect(::GetDlgItem(dialog, static_cast<int>(padId)), &pad);
    const gdi::Surface& screen = ScreenSurface();
    // The pixels from `from` on, `count` steps of (dx, dy), are the colour of the first.
    auto unbroken = [&](const char* line, CPoint from, int dx, int dy, int count) {
      const COLORREF first = screen.Pixel(from.x, from.y);
      for (int i = 1; i < count; ++i) {
        const CPoint at(from.x + i * dx, from.y + i * dy);
        if (screen.Pixel(at.x, at.y) == first) continue;
        problems_.push_back(where + ": the frame's " + line + " is broken at (" + std::to_string(at.x) + "," +
                            std::to_string(at.y) + ")");
        return;
      }
    };
    const int rows = pad.top - client.top - 2 * kFrame;
    const int columns = client.Width() - 2 * kFrame;
    for (int i = 0; i < kFrame; ++i) {
      unbroken("left side", CPoint(client.left + i, client.top + kFrame), 0, 1, rows);
      unbroken("right side", CPoint(client.right - 1 - i, client.top + kFrame), 0, 1, rows);
      unbroken("top", CPoint(client.left + kFrame, client.top + i), 1, 0, columns);
    }
    for (int i = 0; i < kRings; ++i)
      unbroken("bottom, above the pad", CPoint(client.left + kFrame, pad.top - 1 - i), 1, 0, columns);
  }

  // A function key of a page's or a dialog's number pad.
  void TapPadKey(HWND pad, int cell) {
    if (!TapPadFunctionKey(pad, cell)) problems_.push_back(where_ + ": no number pad");
  }
  void ThenTapPadKey(UINT padId, int cell) {
    Then([this, padId, cell] { TapPadKey(::GetDlgItem(TopDialog(), static_cast<int>(padId)), cell); });
  }

  // Runs `open` (a tap or a key), in which a modal dialog plays the queued steps; none may be left.
  void RunModal(const std::string& what, const std::function<void()>& open) {
    open();
    EXPECT_TRUE(steps_.AllPlayed()) << what << " did not open, or did not end";
    steps_.Clear();
  }
  // A dialog of the tools panel, by its key there.
  void RunFromToolsPanel(const std::string& what, UINT key) {
    if (!Frame()->m_wndToolsPanel.m_hWnd) TapFunctionKey(kToolsKey);
    ASSERT_NE(Frame()->m_wndToolsPanel.m_hWnd, nullptr);
    RunModal(what, [key] {
      headless::Key(key);
      Settle();
    });
  }

  std::string where_;
  std::vector<std::string> problems_;
  testwin::IdleActions steps_;
};

TEST_P(EveryDialog, EveryTextFitsAndEveryDialogStaysOnTheScreen) {
  // The modes without a dialog of their own as they open (the others open below).
  for (int mode : {MODE_TRIGONOMETRY, MODE_BASE_CONVERSION, MODE_TIP, MODE_UNIT_CONVERTER, MODE_CONSTANTS, MODE_MACROS,
                   MODE_EQUATION_SOLVER, MODE_FUNCTION_GRAPH, MODE_DATE_TIME})
    Start(mode);

  // Each equation the solver offers, chosen from its list: the captions between the boxes.
  Start(MODE_EQUATION_SOLVER);
  CEquationsSolverWnd& solver = Frame()->m_wndSolver;
  for (int equation = 0; equation < SOLVER_MODE_COUNT; ++equation) {
    where_ = "solver equation " + std::to_string(equation);
    TapIn(solver, solver.Caption(SOLVER_CAPTION_MODES).rect);
    ASSERT_EQ(ListRows().size(), static_cast<size_t>(SOLVER_MODE_COUNT));
    TapListRow(equation);
  }

  // The preferences, page by page, left without saving; the About dialog, closed by its soft key.
  Start(MODE_ARITHMETIC);
  ThenCheck("preferences, page 0");
  for (int page = 1; page < 6; ++page) {
    ThenKey(VK_F1);  // "Tab"
    ThenCheck("preferences, page " + std::to_string(page));
  }
  for (UINT key : {VK_F2, VK_DOWN, VK_RETURN}) ThenKey(key);  // "Exit", "Exit without save"
  RunFromToolsPanel("preferences", VK_F8);  // the star key
  ThenWait();
  ThenCheck("About");
  ThenKey(VK_F1);  // "Close"
  RunFromToolsPanel("About", '0');

  // The finance dialogs, the loan's and the mortgage's results too, each closed by its pad or Back.
  Start(MODE_FINANCE);
  struct Finance {
    const char* name;
    int key;
    bool result;
    UINT pad;
  };
  for (const Finance& f : {Finance{"TVM", kFirstModeKey, false, 2004}, Finance{"mortgage", kFirstModeKey + 1, true, 2003},
                           Finance{"loan", kFirstModeKey + 2, true, 2002}}) {
    const std::string name = f.name;
    ThenCheck(name);
    Then([this, name, pad = f.pad] { CheckFieldFrame(name, TopDialog(), pad); });
    if (f.result) {
      ThenTapPadKey(f.pad, kPadSecondKey);  // "Solve": the schedule
      ThenCheck(name + " result");
      ThenKey(VK_ESCAPE);
    }
    ThenTapPadKey(f.pad, kPadCloseKey);
    RunModal(name, [this, f] { TapFunctionKey(f.key); });
    Settle();  // the frame repaints what the dialog covered before it takes the next tap
  }

  // The currency editor, left with Back.
  Start(MODE_CURRENCY_CONVERTER);
  TapIn(Frame()->m_wndConverter, Frame()->m_wndConverter.m_rcHotSpots[HOTSPOT_RATES]);
  Check("currency editor", Shown(Frame()->m_pCurrencyDataDlg));
  headless::Key(VK_F1);
  Settle();

  // The biorhythm page's two date pickers, a year typed into each, and the good and bad days.
  // Each picker leaves the date it edits in view.
  Start(MODE_BIORYTHM);
  for (int button : {BIO_BUTTON_BIRTH_DATE, BIO_BUTTON_VIEW_DATE}) {
    ThenCheck("date picker");
    const CWnd& field = button == BIO_BUTTON_BIRTH_DATE ? Frame()->m_wndBiorythm.m_editBirthDate
                                                        : Frame()->m_wndBiorythm.m_editViewDate;
    Then([this, &field] {
      CRect picker, date, both;
      ::GetWindowRect(TopDialog(), &picker);
      field.GetWindowRect(&date);
      if (both.IntersectRect(&picker, &date)) problems_.push_back(where_ + ": the picker covers its date");
    });
    for (UINT key : {VK_LEFT, UINT('1'), UINT('9'), UINT('8'), UINT('7')}) ThenKey(key);
    ThenCheck("date picker, a year typed");
    ThenKey(VK_RETURN);
    RunModal("date picker", [this, button] { TapIn(Frame()->m_wndBiorythm, Frame()->m_wndBiorythm.GetButtonRect(button)); });
  }
  ThenCheck("good and bad days");
  ThenKey(VK_F1);
  RunModal("good and bad days", [this] {
    TapIn(Frame()->m_wndBiorythm, Frame()->m_wndBiorythm.GetButtonRect(BIO_BUTTON_GOOD_BAD_DAYS));
  });

  // New Matrix from the matrix page's menu, and Copy to once a matrix is there.
  Start(MODE_MATRIX);
  TapFunctionKey(kFirstModeKey);
  ASSERT_FALSE(ListRows().empty());
  TapListRow(static_cast<int>(ListRows().size()) - 1);  // "Edit Matrix..."
  CListMatrixDlg* page = Frame()->m_pListMatrixDlg;
  ASSERT_TRUE(page && page->m_hWnd);
  TapPadKey(Frame()->m_wndNumberKeyboard.m_hWnd, kPadMenuKey);
  Settle();
  TapListRow(0);  // "New matrix"
  Check("new matrix", Shown(page->GetNewMatrixDlg()));
  ASSERT_TRUE(page->GetNewMatrixDlg());
  TapCentre(*page->GetNewMatrixDlg()->GetDlgItem(IDOK));
  TapPadKey(Frame()->m_wndNumberKeyboard.m_hWnd, kPadMenuKey);
  Settle();
  TapListRow(1);  // "Copy to"
  Check("copy matrix", Shown(page->GetCopyToMatrixDlg()));

  // The statistics size, from the data page's pad.
  Start(MODE_STATISTICS);
  TapFunctionKey(kFirstModeKey + 1);  // the data page
  CQuorvenCalStatisticDataDlg* data = Frame()->m_pStatisticDataDlg;
  ASSERT_TRUE(data && data->m_hWnd);
  TapPadKey(Frame()->m_wndNumberKeyboard.m_hWnd, kPadSecondKey);
  Settle();
  Check("statistics size", Shown(data->GetSizeDlg()));

  EXPECT_EQ(problems_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryDialog,
                         ::testing::ValuesIn(screens_test::kScreenShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
