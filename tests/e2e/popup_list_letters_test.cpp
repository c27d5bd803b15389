// Letters typed into the lists the frame and the pages pop up, end to end: the whole program started
// headless, each list opened by taps and keys, letters typed; the row they choose, and what Return
// then does with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/persons_file.h"
#include "platform/core/utf.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/e2e/page_taps.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;
using headless::ScriptStep;
using namespace e2e::taps;

// The open list's current row, or what is open instead.
std::wstring CurrentRow(CMainFrame& frame) {
  CQuorvenListBox* list = frame.m_pPopupList;
  // A list object whose window is already gone counts as closed too, so both the pointer and
  // m_hWnd are checked before reading a row; the sentinel is what the tests compare against.
  if (!list || !list->m_hWnd) return L"(no list)";
  CString text;
  list->GetText(list->GetCurSel(), text);
  return text.GetString();
}

// A matrix A and three persons, so the matrix and persons lists have rows to choose among.
void WriteDataFiles(const std::filesystem::path& folder) {
  // Runs through the program's prepare hook with the program folder, so these files exist for the
  // matrix and persons lists to read.
  std::ofstream(folder / "matrix.dat") << "1\r\n2 2 2\r\n1 2 \r\n3 4 \r\n";
  PersonsFileContent persons;
  // Nora and "New person..." both begin with n, so in the persons case only the typed e settles
  // the row.
  persons.persons = {{L"Bob", L"3/4/1985"}, {L"Eve", L"7/8/1999"}, {L"Nora", L"1/2/1970"}};
  persons.current = 0;
  WritePersonsFile(CString((folder / "biorythm-users.dat").c_str()), persons);
}

// One list's case: the page to start on, the steps that open the list, the letters typed once it
// is open, and the row that must then be current.
struct ListCase {
  const char* list;
  int mode;
  std::vector<ScriptStep> open;
  std::string typed;
  std::wstring chosen;  // the current row afterwards
};

std::vector<ListCase> EveryList() {
  // Each Where is read when its tap is played, so the solver's caption, the biorhythm button and
  // the macro list button are measured on the page as it stands then.
  const Where solverModes = In([](CMainFrame& f) -> CWnd* { return &f.m_wndSolver; },
                               [](CMainFrame& f) { return f.m_wndSolver.Caption(SOLVER_CAPTION_MODES).rect; });
  const Where persons = In([](CMainFrame& f) -> CWnd* { return &f.m_wndBiorythm; },
                           [](CMainFrame& f) { return f.m_wndBiorythm.GetButtonRect(BIO_BUTTON_PERSONS); });
  const Where macros = In([](CMainFrame& f) -> CWnd* { return &f.m_wndMacro; },
                          [](CMainFrame& f) { return f.m_wndMacro.m_rcListButton; });
  // Some lists open only after earlier steps: sub-groups need a group chosen first ("at" and
  // Return), and the matrix menu needs a matrix row tapped before the pad cell.
  return {
      {"unit categories", MODE_UNIT_CONVERTER, Taps({HotSpot(HOTSPOT_SELECT)}), "te", L"Temperature"},
      {"units: the longer start wins over the shorter", MODE_UNIT_CONVERTER, Taps({HotSpot(HOTSPOT_FROM)}), "mile",
       L"mile"},
      {"units to convert to", MODE_UNIT_CONVERTER, Taps({HotSpot(HOTSPOT_TO)}), "nau", L"nautical mile"},
      {"currencies", MODE_CURRENCY_CONVERTER, Taps({HotSpot(HOTSPOT_FROM)}), "cad", L"CAD - Canadian Dollar"},
      {"currencies to convert to", MODE_CURRENCY_CONVERTER, Taps({HotSpot(HOTSPOT_TO)}), "j", L"JPY - Japanese Yen"},
      {"constant groups", MODE_CONSTANTS, Taps({HotSpot(HOTSPOT_SELECT)}), "at", L"Atomic and Nuclear"},
      {"constants, a blank typed too", MODE_CONSTANTS, Taps({HotSpot(HOTSPOT_FROM)}), "planck t", L"Planck time"},
      {"sub-groups", MODE_CONSTANTS,
       Taps({HotSpot(HOTSPOT_SELECT)}) + Steps("key a; key t; key RETURN; wait 300") + Taps({HotSpot(HOTSPOT_SUBGROUP)}),
       "pr", L"Proton"},
      {"functions (f(x))", MODE_ARITHMETIC, Taps({Key(2)}), "ro", L"Root"},
      {"matrix names", MODE_MATRIX, Taps({Key(1)}), "ed", L"Edit Matrix..."},
      {"matrix menu", MODE_MATRIX, Taps({Key(1), Row(1), PadCell(2)}), "del", L"Delete"},
      {"statistics menu", MODE_STATISTICS, Taps({Key(2), PadCell(2)}), "de", L"Delete row"},
      {"persons", MODE_BIORYTHM, Taps({persons}), "ne", L"New person..."},
      {"solver modes, a blank typed too", MODE_EQUATION_SOLVER, Taps({solverModes}), "quadratic s",
       L"Quadratic Simultaneous"},
      {"macros", MODE_MACROS, Taps({macros}), "mq", L"Mq"},
  };
}

TEST(PopupListLetters, TypedLettersChooseTheRowTheyBeginInEveryList) {
  for (const ListCase& c : EveryList()) {
    Program tallix({.mode = c.mode, .prepare = WriteDataFiles});
    std::wstring opened, chosen;
    // The row is read twice, once right after the list opens and once after the letters, and Esc
    // then closes the list without choosing.
    tallix.Play(c.open + e2e::Check([&] { opened = CurrentRow(*tallix.Frame()); }) + Steps(e2e::Typed(c.typed)) +
                e2e::Check([&] { chosen = CurrentRow(*tallix.Frame()); }) + Steps("key ESC; wait 300"));
    EXPECT_NE(opened, L"(no list)") << c.list << ": the list did not open";
    // If the expected row were already current, typing could do nothing and the case would still
    // pass, so the opened row must differ from it.
    EXPECT_NE(opened, c.chosen) << c.list << ": the row was current before anything was typed";
    EXPECT_EQ(chosen, c.chosen) << c.list;
    // An empty line shows that the letters went to the list and never reached the calculator's
    // display.
    EXPECT_EQ(tallix.Line(), L"") << c.list << ": the letters reached the display";
  }
}

TEST(PopupListLetters, WhatIsTypedInQuickSuccessionSpellsOneStart) {
  struct Case {
    const char* shows;
    std::string keys;
    std::wstring chosen;
  };
  // The constant groups: Universal (current), Electromagnetic, Atomic and Nuclear, Physico-Chemical,
  // Adopted Values.
  const Case cases[] = {
      {"two letters at once", "key a; key t", L"Atomic and Nuclear"},
      {"a pause starts a new start", "key a; wait 1100; key p", L"Physico-Chemical"},
      {"a letter typed again steps to the next row it begins", "key a; key a", L"Adopted Values"},
      {"and round to the first", "key a; key a; key a", L"Atomic and Nuclear"},
      {"a start no row has keeps the row", "key e; key x", L"Electromagnetic"},
  };
  // Each case gets a fresh program, so nothing typed in one case carries into the next one's
  // start.
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_CONSTANTS});
    std::wstring chosen;
    // Example: "key a; wait 1100; key p" lets the pause end the start "a", so "p" begins a new one
    // and chooses Physico-Chemical rather than looking for "ap".
    tallix.Play(Taps({HotSpot(HOTSPOT_SELECT)}) + Steps(c.keys) +
                e2e::Check([&] { chosen = CurrentRow(*tallix.Frame()); }) + Steps("key ESC; wait 300"));
    EXPECT_EQ(chosen, c.chosen) << c.shows;
  }
}

TEST(PopupListLetters, ReturnChoosesTheRowTypedAndNoLetterReachesThePage) {
  // The unit converter with 250 metres typed: letters that are the converter's sign keys ("i" its
  // "+", "k" its "=") stay in the list; "te" and Return choose Temperature.
  Program tallix({.mode = MODE_UNIT_CONVERTER});
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  // The amount is typed before any list opens, so whatever the list's letters do can be seen
  // against it.
  tallix.Play("key 2; key 5; key 0; wait 100");
  // i and k are the converter's + and = keys; Esc closes the list without choosing anything.
  tallix.Play(Taps({HotSpot(HOTSPOT_FROM)}) + Steps("key i; key k; key ESC; wait 300"));
  // Both amounts are still what 250 left behind, so neither letter acted on the sum.
  EXPECT_EQ(Bottom(page.m_editUnitFrom), L"250");
  EXPECT_EQ(Bottom(page.m_editUnitTo), L"0.25");
  // Unlike Esc, Return takes the typed row as the category.
  tallix.Play(Taps({HotSpot(HOTSPOT_SELECT)}) + Steps("key t; key e; key RETURN; wait 300"));
  EXPECT_EQ(Top(page.m_editCategory), L"Temperature");
  // After Return the frame no longer holds a popup list at all.
  EXPECT_EQ(tallix.Frame()->m_pPopupList, nullptr);
}

}  // namespace
