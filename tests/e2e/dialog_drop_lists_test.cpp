// Every dialog's drop-down lists, end to end: a list dropped with the stylus takes Back, Return and
// the arrows whole, so the dialog around it never takes one of them for its own (the remarkable
// days dialog closes on the release of Back and moves its focus on the release of an arrow). Back
// closes the list alone and a second Back the dialog; Return chooses the row and leaves the
// dialog up; an arrow moves in the list and leaves it open. Nothing reaches the calculator.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "platform/controls/controls.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;
using e2e::TapAt;

std::wstring ClassOf(HWND w) {
  wchar_t name[64] = {};
  ::GetClassName(w, name, 64);
  return name;
}

// The window made from dialog template `id` up now, among the top-level windows and their pages.
HWND FindDialog(int id) {
  const std::wstring wanted = L"Dialog " + std::to_wstring(id);
  std::function<HWND(HWND)> search = [&](HWND w) -> HWND {
    if (ClassOf(w) == wanted && ::IsWindowVisible(w)) return w;
    for (HWND child = ::GetWindow(w, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
      if (HWND found = search(child)) return found;
    return nullptr;
  };
  for (const headless::ShownWindow& top : headless::ShownTopLevelWindows())
    if (HWND found = search(top.hwnd)) return found;
  return nullptr;
}

struct DropList {
  const char* dialog;
  int mode;
  // Steps that open the dialog and show the page that holds the list.
  std::function<std::vector<headless::ScriptStep>()> open;
  int shownDialog;  // the template of the top-level dialog
  int holder;       // the template of the dialog (or page) that holds the list
  int combo;        // the list's control
};

std::vector<headless::ScriptStep> OpenPreferencesPage(int tabs) {
  std::string steps = "wait 300; key TOOLS; wait 200; key *; wait 300";
  for (int i = 0; i < tabs; ++i) steps += "; key F1; wait 100";  // the menu bar's "Tab"
  return Steps(steps);
}

// "VA", a 1 x 1 matrix, to copy.
void WriteOneMatrix(const std::filesystem::path& folder) {
  std::ofstream(folder / "matrix.dat", std::ios::binary) << "1\r\n2 1 1\r\n5 \r\n";
}

// The matrix page's menu, its first row ("New matrix") or second ("Copy to"). The matrix list's
// last row, "Edit Matrix...", shows the page.
std::vector<headless::ScriptStep> OpenMatrixDialog(int menuRow) {
  return Steps("wait 300") + TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, 1); }) + Steps("wait 100") +
         TapAt([](CMainFrame& f) {
           return f.m_pPopupList ? e2e::ListRow(f, f.m_pPopupList->GetCount() - 1) : POINT{-1, -1};
         }) +
         Steps("wait 100") +
         TapAt([](CMainFrame& f) { return e2e::NumberPadCell(f, 2); }) + Steps("wait 100") +
         TapAt([menuRow](CMainFrame& f) { return e2e::ListRow(f, menuRow); }) + Steps("wait 200");
}

const DropList kDropLists[] = {
    {"remarkable days, years", MODE_BIORYTHM,
     [] {
       return Steps("wait 300") + TapAt([](CMainFrame& f) {
                return e2e::CentreOf(f.m_wndBiorythm, f.m_wndBiorythm.GetButtonRect(BIO_BUTTON_GOOD_BAD_DAYS));
              }) + Steps("wait 300");
     },
     160, 160, 1071},
    {"TVM, payment type", MODE_FINANCE,
     [] { return Steps("wait 300") + TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, 1); }) + Steps("wait 300"); },
     151, 151, 1050},
    {"preferences General, decimal digits", MODE_ARITHMETIC, [] { return OpenPreferencesPage(0); }, 169, 170, 1089},
    {"preferences Modes, input mode", MODE_ARITHMETIC, [] { return OpenPreferencesPage(4); }, 169, 195, 1089},
    {"preferences Modes, output mode", MODE_ARITHMETIC, [] { return OpenPreferencesPage(4); }, 169, 195, 1057},
    {"preferences Buttons, button", MODE_ARITHMETIC, [] { return OpenPreferencesPage(5); }, 169, 209, 1089},
    {"preferences Buttons, action", MODE_ARITHMETIC, [] { return OpenPreferencesPage(5); }, 169, 209, 1090},
    {"New Matrix, name", MODE_MATRIX, [] { return OpenMatrixDialog(0); }, 131, 131, 1008},
    {"Copy to, name", MODE_MATRIX, [] { return OpenMatrixDialog(1); }, 132, 132, 1015},
};

TEST(DialogDropLists, AnOpenListTakesBackReturnAndTheArrowsAndTheDialogNone) {
  for (const DropList& d : kDropLists) {
    SCOPED_TRACE(d.dialog);
    Program tallix({.mode = d.mode, .prepare = d.mode == MODE_MATRIX ? WriteOneMatrix : nullptr});
    const std::vector<std::wstring> display = tallix.DisplayLines();
    const auto combo = [&d] {
      HWND holder = FindDialog(d.holder);
      return holder ? ::GetDlgItem(holder, d.combo) : nullptr;
    };
    const auto drop = TapAt([&combo](CMainFrame&) {
      HWND w = combo();
      if (!w) return POINT{-1, -1};
      RECT r{};
      ::GetWindowRect(w, &r);
      return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    });
    const auto row = [&combo] { return static_cast<int>(::SendMessage(combo(), CB_GETCURSEL, 0, 0)); };
    const auto dropped = [&combo] { return ::SendMessage(combo(), CB_GETDROPPEDSTATE, 0, 0) != 0; };
    int first = -1, count = 0;
    bool up = false, open = false, focused = false;
    int chosen = -1;
    // What the user sees after a key: the dialog up, the list open, its row.
    const auto look = [&] {
      up = FindDialog(d.shownDialog) != nullptr;
      open = up && dropped();
      chosen = up ? row() : -1;
      focused = up && ::GetFocus() == combo();
    };
    tallix.Play(d.open() + e2e::Check([&] {
                  first = combo() ? row() : -2;
                  count = combo() ? static_cast<int>(::SendMessage(combo(), CB_GETCOUNT, 0, 0)) : 0;
                }) +
                drop + e2e::Check([&] {
                  look();
                  EXPECT_TRUE(open) << "the tap dropped no list";
                }) +
                Steps("key DOWN; key ESC; wait 100") + e2e::Check([&] {
                  look();
                  EXPECT_TRUE(up) << "Back closed the dialog with the list";
                  EXPECT_FALSE(open) << "Back left the list open";
                  EXPECT_EQ(chosen, first) << "Back keeps the row the list opened on";
                }) +
                drop + Steps("key DOWN; key RETURN; wait 100") + e2e::Check([&] {
                  look();
                  EXPECT_TRUE(up) << "Return closed the dialog with the list";
                  EXPECT_FALSE(open) << "Return left the list open";
                  EXPECT_EQ(chosen, std::min(first + 1, count - 1)) << "Return chooses the row";
                }) +
                drop + Steps("key LEFT; wait 100") + e2e::Check([&] {
                  look();
                  EXPECT_TRUE(up) << "Left closed the dialog";
                  EXPECT_TRUE(open) << "Left closed the list";
                  EXPECT_TRUE(focused) << "Left took the focus from the list";
                }) +
                Steps("key ESC; wait 100; key ESC; wait 300") + e2e::Check(look));
    ASSERT_GE(first, -1) << "no list to open";
    EXPECT_FALSE(up) << "the second Back closes the dialog";
    EXPECT_EQ(tallix.DisplayLines(), display) << "a key reached the calculator";
  }
}

}  // namespace
