// What a user types or picks on the pages stays where it was put: the matrix page keeps its table
// after its dialogs, the biorhythm page keeps a name and a birth date and closes its persons list
// as every list closes, the date cells take what is typed, Back closes the date picker leaving the
// date, the tip page's arrows step through its boxes. The whole program started headless and
// driven by keys and taps only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "pages/datetime/date_picker_dlg.h"
#include "pages/datetime/date_wnd.h"
#include "pages/datetime/keypad_tables.h"
#include "pages/datetime/persons_file.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_copy_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Cells;
using e2e::Program;

// ---- Taps, aimed when the step plays (at what the steps before it opened) ----

using e2e::CentreOf;
using e2e::TapAt;

// The middle of a window that `find` gives.
headless::ScriptStep TapWindow(std::function<CWnd*(CMainFrame&)> find) {
  return TapAt([find = std::move(find)](CMainFrame& frame) {
    CWnd* wnd = find(frame);
    return wnd ? CentreOf(*wnd) : POINT{-1, -1};
  });
}

// The last row of the frame's popup list.
headless::ScriptStep TapLastListRow() {
  return TapAt([](CMainFrame& frame) {
    return frame.m_pPopupList ? e2e::ListRow(frame, frame.m_pPopupList->GetCount() - 1) : POINT{-1, -1};
  });
}

// ---- The matrix page ----

CListMatrixDlg* MatrixPage(CMainFrame& frame) { return frame.m_pListMatrixDlg; }

bool MatrixTableShown(CMainFrame& frame) {
  CListMatrixDlg* page = MatrixPage(frame);
  return page && page->m_hWnd && page->IsWindowVisible();
}

// "VA", a 1 x 1 matrix holding 5.
void WriteOneMatrix(const std::filesystem::path& folder) {
  std::ofstream(folder / "matrix.dat", std::ios::binary) << "1\r\n2 1 1\r\n5 \r\n";
}

TEST(MatrixPageEntry, ItsDialogsLeaveTheTableUpOverTheCalculatorsPad) {
  struct Case {
    const char* shows;
    int menuRow;  // of the page's menu: 0 "New matrix", 1 "Copy to"
    int button;
    int matrices;  // on the page afterwards
  };
  const Case cases[] = {
      {"New matrix, OK", 0, IDOK, 2},
      {"New matrix, Cancel", 0, IDCANCEL, 1},
      {"Copy to, OK", 1, IDOK, 2},
      {"Copy to, Cancel", 1, IDCANCEL, 1},
  };
  for (const Case& c : cases) {
    Program tallix({.width = 480, .height = 640, .mode = MODE_MATRIX, .prepare = WriteOneMatrix});
    // The matrix list's last row, "Edit Matrix...", shows the page; its pad's menu key the menu.
    tallix.Play(e2e::Steps("") + TapAt([](CMainFrame& f) { return e2e::FunctionKey(f, 1); }) + TapLastListRow() +
                TapAt([](CMainFrame& f) { return e2e::NumberPadCell(f, 2); }) +
                TapAt([&c](CMainFrame& f) { return e2e::ListRow(f, c.menuRow); }) +
                TapWindow([&c](CMainFrame& frame) -> CWnd* {
                  CListMatrixDlg* page = MatrixPage(frame);
                  if (!page) return nullptr;
                  CDialog* dialog = c.menuRow == 0 ? static_cast<CDialog*>(page->GetNewMatrixDlg())
                                                   : static_cast<CDialog*>(page->GetCopyToMatrixDlg());
                  return dialog && dialog->m_hWnd ? dialog->GetDlgItem(c.button) : nullptr;
                }));
    CMainFrame& frame = *tallix.Frame();
    if (!MatrixTableShown(frame)) {
      ADD_FAILURE() << c.shows << ": the table went";
      continue;
    }
    EXPECT_EQ(MatrixPage(frame)->GetCount(), c.matrices) << c.shows;
    // A tap where the table lies reaches the table, not a key of the calculator's pad below it.
    tallix.Play(e2e::Steps("") + TapAt([](CMainFrame& f) {
                  CRect r;
                  MatrixPage(f)->GetClientRect(&r);
                  r.top = r.bottom - r.Height() / 4;
                  return CentreOf(*MatrixPage(f), r);
                }) +
                e2e::Steps("wait 600"));
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
    EXPECT_TRUE(MatrixTableShown(frame)) << c.shows;
  }
}

// ---- The biorhythm page ----

constexpr char kOpenPersons[] = "key LEFT; key RETURN";  // from the tools key to the persons key

std::function<void(const std::filesystem::path&)> WritePersons(PersonsFileContent content) {
  return [content](const std::filesystem::path& folder) {
    ASSERT_TRUE(WritePersonsFile(CString((folder / "biorythm-users.dat").c_str()), content));
  };
}

PersonsFileContent ReadPersons(const std::filesystem::path& folder) {
  PersonsFileContent content;
  ReadPersonsFile(CString((folder / "biorythm-users.dat").c_str()), content);
  return content;
}

std::vector<std::wstring> Persons(const PersonsFileContent& content) {
  std::vector<std::wstring> persons;
  for (const BIORYTHM_USER_STRUCT& p : content.persons)
    persons.push_back(std::wstring(p.strName.GetString()) + L", " + p.strBirthDate.GetString());
  return persons;
}

const PersonsFileContent kTwoPersons = {{{L"bob", L"3/4/1985"}, {L"eve", L"7/8/1999"}}, 0};
const PersonsFileContent kTwoPersonsNoneCurrent = {{{L"bob", L"3/4/1985"}, {L"eve", L"7/8/1999"}}, -1};

TEST(BiorhythmPersonsList, BackKeysCloseItAndEnterAtOnceRemovesNobody) {
  struct Case {
    const char* shows;
    PersonsFileContent persons;
    std::string keys;
    int current;  // afterwards
  };
  const Case cases[] = {
      {"Esc", kTwoPersons, "key ESC", 0},
      {"Backspace", kTwoPersons, "key BACKSPACE", 0},
      {"Enter on the current person chooses it", kTwoPersons, "key RETURN", 0},
      {"Enter with nobody current chooses the first", kTwoPersonsNoneCurrent, "key RETURN", 0},
      {"Esc with nobody current", kTwoPersonsNoneCurrent, "key ESC", -1},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_BIORYTHM, .prepare = WritePersons(c.persons)});
    bool opened = false;
    // A question "Remove" would wait for an answer: the test fails on that stall.
    tallix.Play(e2e::Steps(kOpenPersons) + e2e::Check([&] { opened = tallix.Frame()->m_pPopupList != nullptr; }) +
                e2e::Steps(c.keys + "; wait 100"));
    EXPECT_TRUE(opened) << c.shows;
    EXPECT_EQ(tallix.Frame()->m_pPopupList, nullptr) << c.shows << ": the list closed";
    EXPECT_EQ(tallix.Frame()->m_wndBiorythm.GetPersonCount(), 2) << c.shows;
    EXPECT_EQ(tallix.Frame()->m_wndBiorythm.GetCurrentPerson(), c.current) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
}

// After a tap on the name box: a name by the phone's letter keys, the birth date by its picker,
// and the persons list opened.
const std::string kNameAnnBornJune20th1990 =
    "key 2; wait 1500; key 6; key 6; wait 1500; key 6; key 6; wait 1500; "
    "key DOWN; key RETURN; key 0; key 6; key RIGHT; key 2; key 0; "
    "key RIGHT; key 1; key 9; key 9; key 0; key RETURN; wait 100; "
    "key UP; key RETURN";

TEST(BiorhythmEntry, NewPersonKeepsANameAndBirthDateEnteredBeforeAnyPerson) {
  struct Case {
    const char* shows;
    PersonsFileContent before;
    std::vector<std::wstring> persons;  // afterwards, the new one current
    std::wstring name, birth;           // the name and birth fields afterwards
  };
  const Case cases[] = {
      {"nobody yet: the entry becomes the person", {}, {L"ann, 6/20/1990"}, L"ann", L"6/20/1990"},
      {"someone current (the typing goes on its name): a blank new person",
       kTwoPersons,
       {L"bobann, 6/20/1990", L"eve, 7/8/1999", L"No name, 01/01/1980"},
       L"No name",
       L"01/01/1980"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_BIORYTHM, .prepare = WritePersons(c.before)});
    tallix.Play(e2e::Steps("") + TapWindow([](CMainFrame& f) { return &f.m_wndBiorythm.m_editPersonName; }) +
                e2e::Steps(kNameAnnBornJune20th1990) + TapLastListRow() + e2e::Steps("wait 100"));
    EXPECT_EQ(Top(tallix.Frame()->m_wndBiorythm.m_editPersonName), c.name) << c.shows;
    EXPECT_EQ(Bottom(tallix.Frame()->m_wndBiorythm.m_editBirthDate), c.birth) << c.shows;

    // Started again in its folder: the persons file holds the new person, shown as current.
    tallix.Restart(MODE_BIORYTHM);
    const PersonsFileContent kept = ReadPersons(tallix.Folder());
    EXPECT_EQ(Persons(kept), c.persons) << c.shows;
    EXPECT_EQ(kept.current, static_cast<int>(c.persons.size()) - 1) << c.shows;
    ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
    EXPECT_EQ(Top(tallix.Frame()->m_wndBiorythm.m_editPersonName), c.name) << c.shows;
    EXPECT_EQ(Bottom(tallix.Frame()->m_wndBiorythm.m_editBirthDate), c.birth) << c.shows;
  }
}

TEST(BiorhythmEntry, ATappedNameBoxTakesWhatIsTyped) {
  struct Case {
    const char* shows;
    std::string keys;
    std::wstring name;
  };
  const Case cases[] = {
      {"letters and the blank from the keyboard", "key A; key n; key n; key SPACE; key b", L"ann b"},
      {"the phone's letter keys", "key 2; wait 1500; key 6; key 6", L"an"},
      {"Backspace takes the last letter back", "key A; key b; key BACKSPACE", L"a"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_BIORYTHM});
    tallix.Play(e2e::Steps("") + TapWindow([](CMainFrame& f) { return &f.m_wndBiorythm.m_editPersonName; }) +
                e2e::Steps(c.keys + "; wait 1500"));
    EXPECT_EQ(Top(tallix.Frame()->m_wndBiorythm.m_editPersonName), c.name) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
}

// ---- Date cells ----

// A cell of the date page's From field.
headless::ScriptStep TapFromCell(int cell) {
  return TapAt([cell](CMainFrame& frame) {
    const CKBDateTimeCtrl& field = frame.m_wndDate.m_wndFrom;
    return cell < static_cast<int>(field.m_CellRects.size()) ? CentreOf(field, field.m_CellRects[cell]) : POINT{-1, -1};
  });
}
// A cell of the open date picker's field.
headless::ScriptStep TapPickerCell(int cell) {
  return TapAt([cell](CMainFrame&) {
    auto* dialog = dynamic_cast<CDatePickerDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
    if (!dialog || cell >= static_cast<int>(dialog->m_Picker.m_CellRects.size())) return POINT{-1, -1};
    return CentreOf(dialog->m_Picker, dialog->m_Picker.m_CellRects[cell]);
  });
}

// What the open date picker's cells show.
std::wstring PickerCells(CMainFrame&) {
  auto* dialog = dynamic_cast<CDatePickerDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  return dialog ? Cells(dialog->m_Picker) : L"no date picker";
}

// A check at its place in the script: what `shown` reads there, on the way to the end.
headless::ScriptStep ExpectOnTheWay(std::function<std::wstring(CMainFrame&)> shown, std::wstring expected) {
  return e2e::Check([shown = std::move(shown), expected = std::move(expected)] {
    CMainFrame* frame = GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(shown(*frame), expected) << "on the way";
  });
}

// The start is Thursday 15 January 2026, 10:30; dates are shown month first.
TEST(DateCells, TypedDigitsAndRightStayInTheField) {
  struct Case {
    const char* shows;
    int mode;
    std::vector<headless::ScriptStep> steps;
    std::function<std::wstring(CMainFrame&)> shown;
    std::wstring expected;
  };
  const auto from = [](CMainFrame& f) { return Cells(f.m_wndDate.m_wndFrom); };
  const auto birth = [](CMainFrame& f) { return Bottom(f.m_wndBiorythm.m_editBirthDate); };
  const std::string pickBirth = "key DOWN; key RETURN; ";  // the birth date's picker, month current
  const Case cases[] = {
      {"date page: 0 1 into a month showing 12", MODE_DATE_TIME,
       e2e::Steps("key DOWN; key DOWN; key 1; key 2; key RIGHT; key LEFT") +
           ExpectOnTheWay(from, L"Tue-12/15/2026-10:30:00") + e2e::Steps("key 0; key 1"),
       from, L"Thu-01/15/2026-10:30:00"},
      {"date page: a tapped month, then Right to the day", MODE_DATE_TIME,
       e2e::Steps("") + TapFromCell(2) + e2e::Steps("key 0; key 6; key RIGHT; key 2; key 0"), from,
       L"Sat-06/20/2026-10:30:00"},
      {"date page: a tapped year, then Left to the day", MODE_DATE_TIME,
       e2e::Steps("") + TapFromCell(6) + e2e::Steps("key 1; key 9; key 9; key 0; key LEFT; key 0; key 2"), from,
       L"Tue-01/02/1990-10:30:00"},
      {"date picker: 0 1 into a month showing 12", MODE_BIORYTHM,
       e2e::Steps(pickBirth + "key 1; key 2; key RIGHT; key LEFT") +
           ExpectOnTheWay(PickerCells, L"Tue-12/15/2026-00:00:00") + e2e::Steps("key 0; key 1; key RETURN"),
       birth, L"1/15/2026"},
      {"date picker: a tapped day, then Right to the year", MODE_BIORYTHM,
       e2e::Steps(pickBirth) + TapPickerCell(4) +
           e2e::Steps("key 2; key 0; key RIGHT; key 1; key 9; key 9; key 0; key RETURN"),
       birth, L"1/20/1990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Program tallix({.mode = c.mode});
    tallix.Play(c.steps + e2e::Steps("wait 100"));
    ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
    EXPECT_EQ(c.shown(*tallix.Frame()), c.expected) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
}

// The date page's message, a "From" date after the "To" one, carries the program's name.
TEST(DateCells, TheDatePagesMessageCarriesTheProgramsName) {
  Program tallix({.mode = MODE_DATE_TIME});
  const auto computeInterval = TapAt([](CMainFrame& frame) {
    const RECT r = g_DateWndButtonRects[GetScreenOrientation()][DATE_BUTTON_COMPUTE_INTERVAL];
    const int s = g_ScreenScale;
    return CentreOf(frame.m_wndDate, CRect(r.left * s, r.top * s, (r.right + 1) * s, (r.bottom + 1) * s));
  });
  const size_t boxes = headless::MessageBoxes().size();
  tallix.Play(e2e::Steps("") + TapFromCell(6) + e2e::Steps("key 2; key 0; key 3; key 0") + computeInterval +
              e2e::Check([] { headless::QueueMessageBoxAnswer(IDOK); }) + e2e::Steps("wait 100"));
  ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1);
  EXPECT_EQ(headless::MessageBoxes().back().text, L"The \"To\" date occured ealier than the \"From\" one!");
  EXPECT_EQ(headless::MessageBoxes().back().caption, L"Tallix");
}

// Back closes the date picker as it closes every dialog, and what was typed into it is dropped.
// (A picker left open would stall the script and fail the test.)
TEST(DateCells, BackAndBackspaceCloseTheDatePickerLeavingTheDate) {
  struct Case {
    const char* shows;
    std::string keys;
    std::wstring birth, view;  // the biorhythm page's dates afterwards
  };
  const std::string pickBirth = "key DOWN; key RETURN; ";
  const std::string pickView = "key DOWN; key DOWN; key RETURN; ";
  const Case cases[] = {
      {"Esc after digits in the birth date's picker", pickBirth + "key 0; key 6; key ESC", L"1/15/2026",
       L"1/15/2026"},
      {"Backspace after digits in the birth date's picker", pickBirth + "key 0; key 6; key BACKSPACE",
       L"1/15/2026", L"1/15/2026"},
      {"Esc in the picker of a date to view that is not today",
       pickView + "key 0; key 6; key RETURN; wait 100; key RETURN; key 0; key 9; key ESC",
       L"1/15/2026", L"6/15/2026"},
      {"Return still takes the typed date", pickBirth + "key 0; key 6; key RETURN", L"6/15/2026", L"1/15/2026"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_BIORYTHM});
    tallix.Play(c.keys + "; wait 100");
    ASSERT_NE(tallix.Frame(), nullptr) << c.shows;
    EXPECT_EQ(tallix.Windows().size(), 2u) << c.shows << ": a dialog is still up";
    EXPECT_EQ(Bottom(tallix.Frame()->m_wndBiorythm.m_editBirthDate), c.birth) << c.shows;
    EXPECT_EQ(Bottom(tallix.Frame()->m_wndBiorythm.m_editViewDate), c.view) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
}

// ---- The tip page ----

TEST(TipBoxes, UpAndDownStepThroughTheBoxesAsTabDoes) {
  struct Case {
    const char* shows;
    std::vector<headless::ScriptStep> steps;
    std::vector<std::wstring> boxes;  // people, percent, bill
  };
  const Case cases[] = {
      {"Down after each number", e2e::Steps("key 4; key DOWN; key 1; key 5; key DOWN; key 1; key 0; key 0"),
       {L"4P", L"15%", L"100$"}},
      {"Up goes back a box", e2e::Steps("key DOWN; key DOWN; key 8; key UP; key 1; key 0; key UP; key 2"),
       {L"2P", L"10%", L"8$"}},
      {"Down from the bill comes round to the people", e2e::Steps("key DOWN; key DOWN; key DOWN; key 3"),
       {L"3P", L"%", L"$"}},
      {"Up from the people comes round to the bill", e2e::Steps("key UP; key 5"), {L"P", L"%", L"5$"}},
      {"a tapped box, then Down to the next",
       e2e::Steps("") + TapWindow([](CMainFrame& f) { return &f.m_wndTip.ValueBox(1); }) +
           e2e::Steps("key 1; key 2; key DOWN; key 6; key 0"),
       {L"P", L"12%", L"60$"}},
  };
  for (const Case& c : cases) {
    Program tallix({.width = 480, .height = 640, .mode = MODE_TIP});
    tallix.Play(c.steps + e2e::Steps("wait 100"));
    CQuorvenCalTipWnd& tip = tallix.Frame()->m_wndTip;
    EXPECT_EQ((std::vector<std::wstring>{Top(tip.ValueBox(0)), Top(tip.ValueBox(1)), Top(tip.ValueBox(2))}),
              c.boxes)
        << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows;
  }
}

}  // namespace
