// Ending the program from whatever it shows, as the desktop window's close button (and SIGTERM,
// which comes the same way) does: a dialog, a message box over a dialog, a menu over a dialog, a
// popup list, the tools panel, the data pages. The program ends at once, and its program folder
// then holds exactly what an ordinary exit from the same state writes; a start in that folder
// shows the mode and the display's lines left. The whole program started headless, driven by keys
// and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/persons_file.h"
#include "platform/files/paths.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "platform/backend/headless/headless.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

namespace fs = std::filesystem;
using e2e::Program;
using e2e::Steps;
using headless::ScriptStep;
using Files = std::map<std::string, std::string>;

// A 2 x 2 matrix A, so that the matrix page has something to write back.
void WriteMatrix(const fs::path& folder) { std::ofstream(folder / "matrix.dat") << "1\r\n2 2 2\r\n1 2 \r\n3 4 \r\n"; }

// On the 240 x 320 screen.
constexpr int kFunctionKey1 = 1;  // the finance page's TVM key, the matrix page's list
constexpr const char* kTvmPresentValue = "tap 188 92";
constexpr const char* kTvmSolve = "tap 80 246";

using Shown = std::function<bool(CMainFrame&)>;

bool WindowOfClassShown(const wchar_t* className) {
  for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
    if (w.className == className) return true;
  return false;
}
bool DialogUp(CMainFrame& frame) { return GetActiveWindow() && GetActiveWindow() != frame.m_hWnd; }
bool PopupOpen(CMainFrame& f) { return f.m_pPopupList && f.m_pPopupList->m_hWnd; }

headless::ScriptStep Tap(std::function<POINT(CMainFrame&)> where) { return e2e::TapAt(std::move(where)); }
headless::ScriptStep FunctionKey(int cell) {
  return Tap([cell](CMainFrame& f) { return e2e::FunctionKey(f, cell); });
}
headless::ScriptStep ConverterSpot(int spot) {
  return Tap([spot](CMainFrame& f) { return e2e::CentreOf(f.m_wndConverter, f.m_wndConverter.m_rcHotSpots[spot]); });
}

struct Case {
  const char* state;
  int mode;
  std::vector<ScriptStep> setup;  // what is kept: the same before an ordinary exit
  std::vector<ScriptStep> open;   // what is up when the end comes
  Shown shown;
  const wchar_t* box = nullptr;   // the text of a message box up then
};

TEST(ProgramEnd, TheCloseButtonEndsTheProgramFromAnyStateSavingWhatAnOrdinaryExitSaves) {
  const std::vector<ScriptStep> typed = Steps(e2e::Typed("12+3") + "; key RETURN");
  const Case cases[] = {
      {"the TVM dialog", MODE_FINANCE, typed, {FunctionKey(kFunctionKey1)}, DialogUp},
      {"the TVM dialog's \"Please enter a number.\" box", MODE_FINANCE, typed,
       std::vector<ScriptStep>{FunctionKey(kFunctionKey1)} + Steps(std::string("wait 300; ") + kTvmPresentValue +
                                                                   "; key A; " + kTvmSolve),
       DialogUp, L"Please enter a number."},
      {"the tools panel", MODE_TRIGONOMETRY, typed, Steps("key TOOLS"),
       [](CMainFrame& f) { return f.m_wndToolsPanel.m_hWnd != nullptr; }},
      {"the preferences dialog", MODE_ARITHMETIC, typed, Steps("key TOOLS; key STAR; wait 100"),
       [](CMainFrame&) { return WindowOfClassShown(L"Dialog 169"); }},
      {"the preferences' exit menu", MODE_ARITHMETIC, typed, Steps("key TOOLS; key STAR; wait 100; key F2"),
       [](CMainFrame&) { return WindowOfClassShown(L"PopupMenuList"); }},
      {"the unit list", MODE_UNIT_CONVERTER, Steps(e2e::Typed("250")), {ConverterSpot(HOTSPOT_FROM)}, PopupOpen},
      {"the currency table", MODE_CURRENCY_CONVERTER, Steps(e2e::Typed("7")), {ConverterSpot(HOTSPOT_RATES)},
       [](CMainFrame& f) { return f.m_pCurrencyDataDlg && f.m_pCurrencyDataDlg->m_hWnd; }},
      {"the matrix page's menu", MODE_MATRIX,
       std::vector<ScriptStep>{FunctionKey(kFunctionKey1), Tap([](CMainFrame& f) { return e2e::ListRow(f, 1); })},
       {Tap([](CMainFrame& f) { return e2e::NumberPadCell(f, 2); })}, PopupOpen},
      {"the date picker", MODE_BIORYTHM, {},
       {Tap([](CMainFrame& f) { return e2e::CentreOf(f.m_wndBiorythm, f.m_wndBiorythm.GetButtonRect(BIO_BUTTON_BIRTH_DATE)); })},
       DialogUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const std::vector<ScriptStep> setup = c.setup + Steps("wait 300");
    Files ordinary, ended;
    std::vector<std::wstring> ordinaryLines, endedLines;
    {
      Program tallix({.mode = c.mode, .prepare = WriteMatrix});
      tallix.Play(setup);
      tallix.Restart(-1, [&](const fs::path& folder) { ordinary = e2e::FolderFiles(folder); });
      ordinaryLines = tallix.DisplayLines();
    }
    {
      Program tallix({.mode = c.mode, .prepare = WriteMatrix});
      bool shown = false;
      const size_t boxesBefore = headless::MessageBoxes().size();
      tallix.Play(setup + c.open + Steps("wait 300") + e2e::Check([&] { shown = c.shown(*tallix.Frame()); }) +
                  Steps("close"));
      EXPECT_TRUE(shown) << "not up when the end came";
      EXPECT_FALSE(tallix.Running()) << "the program runs on";
      const std::vector<headless::RecordedMessageBox>& boxes = headless::MessageBoxes();
      ASSERT_EQ(boxes.size() - boxesBefore, c.box ? 1u : 0u);
      if (c.box) {
        EXPECT_EQ(boxes.back().text, c.box);
        EXPECT_EQ(boxes.back().answer, MessageBoxBackAnswer(boxes.back().type)) << "the box gets its Back answer";
      }
      tallix.Restart(-1, [&](const fs::path& folder) { ended = e2e::FolderFiles(folder); });
      EXPECT_EQ(tallix.Mode(), c.mode) << "the mode left";
      endedLines = tallix.DisplayLines();
    }
    EXPECT_EQ(e2e::FolderDifferences(ended, ordinary), std::vector<std::string>{});
    EXPECT_EQ(endedLines, ordinaryLines);
    if (c.mode <= MODE_FINANCE && c.mode != MODE_MATRIX) {
      const bool kept = std::any_of(endedLines.begin(), endedLines.end(),
                                    [](const std::wstring& line) { return line.find(L"12+3") != std::wstring::npos; });
      EXPECT_TRUE(kept) << "the display shows the line typed before";
    }
  }
}

// A name typed into the biorhythm page's name box and left there: the persons file holds it after
// the program ends, however it ends, as it does once the focus moves on.
TEST(ProgramEnd, ANameTypedIntoTheBiorhythmBoxIsKeptWhenTheProgramEnds) {
  const auto nameBox = [](CMainFrame& f) { return e2e::CentreOf(f.m_wndBiorythm.m_editPersonName); };
  // A new person from the persons list (its only row, "New person..."), then letters typed into
  // the name box after its "No name".
  const std::vector<ScriptStep> typeName =
      Steps("key LEFT; key RETURN; wait 100") + Tap([](CMainFrame& f) { return e2e::ListRow(f, 0); }) +
      Steps("wait 100") + Tap(nameBox) + Steps("key 2; key 2; wait 1500; key 3; wait 1500");
  struct End {
    const char* how;
    std::vector<ScriptStep> steps;
  };
  const End ends[] = {
      {"the close button (as SIGTERM)", Steps("close")},
      {"another mode from the tools panel, then the close button",
       Steps("key TOOLS; wait 100; key 1; wait 300") +
           e2e::Check([] { EXPECT_EQ(GetMainFrame()->m_wndBiorythm.GetSafeHwnd(), nullptr) << "the page left"; }) +
           Steps("close")},
  };
  for (const End& end : ends) {
    SCOPED_TRACE(end.how);
    Program tallix({.mode = MODE_BIORYTHM});
    std::wstring shown;
    tallix.Play(typeName + e2e::Check([&] {
                  CString bottom, top;
                  tallix.Frame()->m_wndBiorythm.m_editPersonName.GetText(bottom, top);
                  shown = top.GetString();
                }) +
                end.steps);
    EXPECT_FALSE(tallix.Running());
    EXPECT_NE(shown, L"No name") << "letters were typed";
    PersonsFileContent kept;
    tallix.Restart(-1, [&](const fs::path& folder) {
      ASSERT_EQ(ReadPersonsFile(FromHostPath((folder / "biorythm-users.dat").string()), kept), PERSONS_READ_OK);
    });
    ASSERT_EQ(kept.persons.size(), 1u);
    EXPECT_EQ(std::wstring(kept.persons[0].strName.GetString()), shown);
    EXPECT_EQ(kept.current, 0);
  }
}

}  // namespace
