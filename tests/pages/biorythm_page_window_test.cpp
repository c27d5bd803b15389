// The biorhythm page on a headless screen with the shipped skin: its fields and the report after
// the deferred start, persons added, selected, renamed and removed and kept in the persons file
// across windows, the keypad focus and the keys it forwards, the date pickers and the good and
// bad days dialog run from the keypad, and a change of the date convention.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/datetime/biorythm_wnd.h"
#include "pages/datetime/html_view.h"
#include "platform/htmlview/htmlview.h"
#include "pages/datetime/persons_file.h"
#include "platform/controls/controls.h"
#include "platform/mfc/afxcmn.h"
#include "resources/embedded_resources.h"
#include "tests/common/control_test_support.h"
#include "tests/platform/support/idle_actions.h"
#include "tests/pages/value_box_test_support.h"

namespace {

using controls_test::ControlTest;

class BiorythmPage : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterControlClasses();
    RegisterEmbeddedResources();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tallix-bio-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder_ = tmpl;
    // The shipped skin and advice texts, beside a persons file of the test's own.
    for (const char* name : {"Interfaces", "Sounds", "biorythm.dat"})
      std::filesystem::create_symlink(std::filesystem::path(TALLIX_SOURCE_DIR "/data") / name,
                                      std::filesystem::path(folder_) / name);
    SetProgramFolder(FromHostPath(folder_ + "/").GetString());
    savedMode_ = g_OutputMode;
    std::copy(std::begin(g_BorderColors), std::end(g_BorderColors), savedColors_);
    savedBirth_ = g_BirthDate;
    g_OutputMode = L"United States";
    g_BirthDate = CMyDate(1990, 2, 1, 0, 0, 0);
    actions_.Install();
  }
  void TearDown() override {
    page.reset();
    g_OutputMode = savedMode_;
    std::copy(std::begin(savedColors_), std::end(savedColors_), g_BorderColors);
    g_BirthDate = savedBirth_;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    ControlTest::TearDown();
  }
  void Open() {
    page = std::make_unique<CBiorythmWnd>();
    ASSERT_TRUE(page->Create(nullptr, L"QuorvenCalBiorythmWnd", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240 * s, 268 * s),
                             &owner, IDC_BIORYTHM_PAGE));
    headless::Pump();
    headless::AdvanceClock(150);  // the deferred start
    headless::Pump();
  }
  std::wstring Report() const { return htmlview::ShownText(page->GetReportView()->GetViewer()); }
  int ReportScrollTop() const { return htmlview::ScrollTop(page->GetReportView()->GetViewer()); }
  void Then(std::function<void()> action) { actions_.Then(std::move(action)); }

  std::unique_ptr<CBiorythmWnd> page;
  std::string folder_;
  testwin::IdleActions actions_;
  CString savedMode_;
  COLORREF savedColors_[BORDER_COLOR_COUNT] = {};
  CMyDate savedBirth_;
};

TEST_P(BiorythmPage, OpensWithItsFieldsAndShowsTheDaysReport) {
  Open();
  EXPECT_EQ(Top(page->m_editBirthDate), L"Date of birth");
  EXPECT_EQ(Bottom(page->m_editBirthDate), L"2/1/1990");
  CMyDate today;
  EXPECT_EQ(Top(page->m_editViewDate), L"Date to view");
  EXPECT_EQ(Bottom(page->m_editViewDate), std::to_wstring(today.GetMonth()) + L"/" + std::to_wstring(today.GetDay()) +
                                              L"/" + std::to_wstring(today.GetYear()));
  ASSERT_NE(page->GetReportView(), nullptr);
  EXPECT_NE(Report().find(L"Physical"), std::wstring::npos);
  EXPECT_EQ(page->GetPersonCount(), 0);
  EXPECT_EQ(page->GetCurrentPerson(), -1);

  // Five days after birth the physical cycle is at its maximum.
  page->SetViewDate(CMyDate(1990, 2, 6, 0, 0, 0));
  EXPECT_EQ(Bottom(page->m_editViewDate), L"2/6/1990");
  if (s == 1) {
    EXPECT_NE(Report().find(L"Physical 100.0%"), std::wstring::npos) << Report();
  }
  EXPECT_NE(Report().find(L"Maximum."), std::wstring::npos);
  // The chart is on the screen: its frame and white ground.
  CRect chart = page->GetChartRect();
  EXPECT_EQ(Pixel(*page, chart.left + 1, chart.top + 1), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(*page, chart.left - 3, chart.top - 3), g_BorderColors[2]);
}

// An advice text may carry markup of its own; one whose style has a comment without its end
// right after its first letter (which the HTML view's style parser would search for ever) is
// shown, the comment left out.
TEST_P(BiorythmPage, AnAdviceWhoseStyleHasAnUnclosedCommentIsShown) {
  const std::filesystem::path advice = std::filesystem::path(folder_) / "biorythm.dat";
  std::filesystem::remove(advice);
  std::string file;
  for (int cycle = 0; cycle < 4; ++cycle) {
    file += "Cycle\n";
    for (int category = 0; category < 7; ++category) file += "1\nRest well.<style>x/* never closed</style>\n";
  }
  std::ofstream(advice, std::ios::binary) << file;
  Open();
  EXPECT_NE(Report().find(L"Physical"), std::wstring::npos);
  EXPECT_NE(Report().find(L"Rest well."), std::wstring::npos) << Report();
  EXPECT_EQ(Report().find(L"never closed"), std::wstring::npos);
}

// A date typed into either picker in the order of its cells is the date typed, though its day did
// not exist in the year shown while it was typed.
TEST_P(BiorythmPage, ADateTypedIntoAPickerInTheOrderOfItsCellsIsTheDateTyped) {
  struct Case {
    const char* what;
    const wchar_t* outputMode;
    UINT pickerKey;  // F8 the date of birth ('*'), F9 the date to view ('#')
    std::vector<UINT> keys;
    const wchar_t* shown;
  } cases[] = {
      {"birth, month first", L"United States", VK_F8, {'0', '2', VK_RIGHT, '2', '9', VK_RIGHT, '2', '0', '0', '0'},
       L"2/29/2000"},
      {"birth, day first", L"European", VK_F8, {'2', '9', VK_RIGHT, '0', '2', VK_RIGHT, '2', '0', '0', '0'},
       L"29/2/2000"},
      {"view, month first", L"United States", VK_F9, {'0', '2', VK_RIGHT, '2', '9', VK_RIGHT, '2', '0', '0', '0'},
       L"2/29/2000"},
      {"view, day first", L"European", VK_F9, {'2', '9', VK_RIGHT, '0', '2', VK_RIGHT, '2', '0', '0', '0'},
       L"29/2/2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_OutputMode = c.outputMode;
    g_BirthDate = CMyDate(1990, 2, 1, 0, 0, 0);
    Open();
    page->AddPerson();  // born 2/1/1990
    page->SetViewDate(CMyDate(2023, 4, 30, 0, 0, 0));
    Then([&] {
      for (UINT k : c.keys) headless::Key(k);
    });
    Then([] { headless::Key(VK_RETURN); });
    Key(c.pickerKey);
    EXPECT_TRUE(actions_.AllPlayed());
    const bool birth = c.pickerKey == VK_F8;
    EXPECT_TRUE((birth ? page->GetBirthDate() : page->GetViewDate()) == CMyDate(2000, 2, 29, 0, 0, 0));
    EXPECT_EQ(Bottom(birth ? page->m_editBirthDate : page->m_editViewDate), c.shown);
    if (birth) {
      EXPECT_EQ(page->m_arrPersons[0].strBirthDate, CString(L"2/29/2000")) << "the file's order is month first";
    }
    page->DestroyWindow();
    page.reset();
    std::filesystem::remove(std::filesystem::path(folder_) / "biorythm-users.dat");
  }
}

TEST_P(BiorythmPage, PersonsAreAddedRenamedRemovedAndKeptInTheirFile) {
  Open();
  // The first person takes the date of birth the page shows; no name was typed: "No name".
  page->AddPerson();
  EXPECT_EQ(page->GetPersonCount(), 1);
  EXPECT_EQ(page->GetCurrentPerson(), 0);
  EXPECT_EQ(page->m_arrPersons[0].strName, CString(L"No name"));
  EXPECT_EQ(page->m_arrPersons[0].strBirthDate, CString(L"2/1/1990"));
  EXPECT_EQ(page->GetBirthDate().GetYear(), 1990);

  // The frame shows a chosen name in the name field; moving to the date fields stores it.
  page->m_editPersonName.SetText(L"", L"Ann");
  page->SendMessage(WM_EDITBOX_CLICKED, reinterpret_cast<WPARAM>(page->m_editViewDate.m_hWnd), 0);
  EXPECT_EQ(page->m_arrPersons[0].strName, CString(L"Ann"));

  page->AddPerson();
  page->m_arrPersons[1].strBirthDate = L"12/31/1975";
  page->SelectPerson(1);
  EXPECT_EQ(page->GetBirthDate().GetYear(), 1975);
  EXPECT_EQ(page->GetBirthDate().GetMonth(), 12);
  EXPECT_EQ(g_BirthDate.GetYear(), 1990);  // choosing a person leaves the setting alone
  page->SelectPerson(-1);                   // keeps the current one
  EXPECT_EQ(page->GetCurrentPerson(), 1);
  page->SelectPerson(7);  // no such person
  EXPECT_EQ(page->GetCurrentPerson(), 1);

  // Leaving the mode writes the file; the next window reads it and shows the current person.
  page->DestroyWindow();
  PersonsFileContent stored;
  ASSERT_EQ(ReadPersonsFile(PersonsFilePath(), stored), PERSONS_READ_OK);
  ASSERT_EQ(stored.persons.size(), 2u);
  EXPECT_EQ(stored.persons[0].strName, CString(L"Ann"));
  EXPECT_EQ(stored.current, 1);

  page.reset();
  g_OutputMode = L"European";
  Open();
  EXPECT_EQ(page->GetPersonCount(), 2);
  EXPECT_EQ(page->GetCurrentPerson(), 1);
  EXPECT_EQ(Top(page->m_editPersonName), L"No name");
  EXPECT_EQ(Bottom(page->m_editBirthDate), L"31/12/1975");
  EXPECT_EQ(page->GetBirthDate().GetYear(), 1975);  // the chart is that person's

  // Removing the current person moves to the one before; removing the first leaves none.
  page->RemovePerson(1);
  EXPECT_EQ(page->GetCurrentPerson(), 0);
  EXPECT_EQ(page->GetBirthDate().GetYear(), 1990);
  page->RemovePerson(5);
  EXPECT_EQ(page->GetPersonCount(), 1);
  page->RemovePerson(0);
  EXPECT_EQ(page->GetPersonCount(), 0);
  EXPECT_EQ(page->GetCurrentPerson(), -1);
}

TEST_P(BiorythmPage, APageThatNeverOpenedLeavesThePersonsFileAlone) {
  PersonsFileContent two;
  two.persons = {{L"Ann", L"2/1/1990"}, {L"Bo", L"1/1/1980"}};
  two.current = 0;
  ASSERT_TRUE(WritePersonsFile(PersonsFilePath(), two));
  { CBiorythmWnd never; }
  PersonsFileContent back;
  ASSERT_EQ(ReadPersonsFile(PersonsFilePath(), back), PERSONS_READ_OK);
  EXPECT_EQ(back.persons.size(), 2u);
}

TEST_P(BiorythmPage, ThePersonsListHasARowPerPersonAndANewPersonRow) {
  Open();
  page->AddPerson();
  page->m_arrPersons[0].strName = L"Ann";
  CQuorvenButtonListBox list;
  ASSERT_TRUE(list.Create(nullptr, L"QuorvenListBox", WS_CHILD, CRect(0, 0, 150 * s, 100 * s), &owner, LIST_PERSONS));
  page->FillPersonList(list);
  ASSERT_EQ(list.GetCount(), 2);
  CString text;
  list.GetText(0, text);
  EXPECT_EQ(text, CString(L"Ann"));
  list.GetText(1, text);
  EXPECT_EQ(text, CString(L"New person..."));
  list.DestroyWindow();
}

TEST_P(BiorythmPage, ArrowsMoveTheFocusAndTheNameFieldTakesLetters) {
  Open();
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_TOOLS);
  page->AddPerson();
  Key(VK_RIGHT);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_GOOD_BAD_DAYS);
  Key(VK_RIGHT);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_NAME);
  EXPECT_TRUE(page->m_editPersonName.IsActive());
  page->m_editPersonName.SetText(L"", L"");
  Key('2');  // "a" by the phone-key method
  headless::AdvanceClock(1000);
  headless::Pump();
  EXPECT_FALSE(Top(page->m_editPersonName).empty());
  // '*' on the name field is a letter key, not the birth-date picker.
  Key(VK_DOWN);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_BIRTH_DATE);
  EXPECT_FALSE(page->m_editPersonName.IsActive());
  EXPECT_EQ(page->m_arrPersons[0].strName, CString(Top(page->m_editPersonName).c_str()));
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_REPORT);
  // On the report Up and Down scroll it; Left leaves it for the tools button.
  page->SetViewDate(CMyDate(1990, 2, 6, 0, 0, 0));
  Key(VK_DOWN);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_REPORT);
  Key(VK_LEFT);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_TOOLS);
}

TEST_P(BiorythmPage, StarAndPoundRunTheDatePickers) {
  Open();
  page->AddPerson();
  // '*' opens the birth-date picker on the current birth date; typing a date and Enter keep it.
  Then([] {
    for (UINT k : {'0', '3', '1', '5', '2', '0', '0', '1'}) headless::Key(k);
  });
  Then([] { headless::Key(VK_RETURN); });
  Key(VK_F8);
  EXPECT_TRUE(actions_.AllPlayed());
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_BIRTH_DATE);
  CMyDate birth = page->GetBirthDate();
  EXPECT_EQ(g_BirthDate.GetYear(), birth.GetYear());
  EXPECT_EQ(page->m_arrPersons[0].strBirthDate, CString((std::to_wstring(birth.GetMonth()) + L"/" +
                                                         std::to_wstring(birth.GetDay()) + L"/" +
                                                         std::to_wstring(birth.GetYear())).c_str()));

  // '#' opens the view-date picker on today; confirming at once views today.
  page->SetViewDate(CMyDate(2001, 1, 1, 0, 0, 0));
  Then([] { headless::Key(VK_RETURN); });
  Key(VK_F9);
  EXPECT_TRUE(actions_.AllPlayed());
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_VIEW_DATE);
  CMyDate today;
  EXPECT_EQ(page->GetViewDate().GetYear(), today.GetYear());
  EXPECT_EQ(page->GetViewDate().GetDay(), today.GetDay());
}

TEST_P(BiorythmPage, TheGoodAndBadDaysDialogJumpsToAChosenDay) {
  Open();
  page->SetViewDate(CMyDate(1990, 2, 1, 0, 0, 0));  // the birth date: day count 0
  Key(VK_RIGHT);
  ASSERT_EQ(page->GetFocusItem(), BIO_ITEM_GOOD_BAD_DAYS);
  bool ran = false;
  Then([&] {
    // The day list has the focus; its first row is day count 74, 16 April 1990.
    ran = true;
    HWND dialog = ::GetActiveWindow();
    ASSERT_NE(::GetDlgItem(dialog, 1030), nullptr);
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, 1030)));
    ASSERT_NE(list, nullptr);
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetSelectionMark(0);
  });
  Then([] { headless::Key(VK_RETURN); });
  Key(VK_RETURN);
  EXPECT_TRUE(ran);
  EXPECT_EQ(page->GetViewDate().GetYear(), 1990);
  EXPECT_EQ(page->GetViewDate().GetMonth(), 4);
  EXPECT_EQ(page->GetViewDate().GetDay(), 16);
}

TEST_P(BiorythmPage, KeysOnTheReportScrollItAndNeverReachTheDateFields) {
  Open();
  page->SetViewDate(CMyDate(1990, 2, 6, 0, 0, 0));
  for (UINT k : {VK_DOWN, VK_DOWN, VK_DOWN}) Key(k);
  ASSERT_EQ(page->GetFocusItem(), BIO_ITEM_REPORT);
  Key(VK_DOWN);
  EXPECT_GT(ReportScrollTop(), 0);
  Key(VK_UP);
  EXPECT_EQ(ReportScrollTop(), 0);
  for (UINT k : {UINT('5'), UINT(VK_ESCAPE), UINT(VK_BACK), UINT(VK_F2), UINT('A')}) Key(k);
  EXPECT_EQ(Top(page->m_editViewDate), L"Date to view");
  EXPECT_EQ(Bottom(page->m_editViewDate), L"2/6/1990");
  EXPECT_EQ(Top(page->m_editBirthDate), L"Date of birth");

  // '#' from the report runs the view-date picker and leaves the report: Up moves the focus again.
  Then([] { headless::Key(VK_RETURN); });
  Key(VK_F9);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_VIEW_DATE);
  Key(VK_UP);
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_BIRTH_DATE);
  Key(VK_ESCAPE);
  EXPECT_EQ(Top(page->m_editViewDate), L"Date to view");
}

TEST_P(BiorythmPage, ATapOnAButtonActivatesIt) {
  Open();
  page->SetViewDate(CMyDate(2001, 1, 1, 0, 0, 0));
  Then([] { headless::Key(VK_RETURN); });  // the view-date picker, confirmed at once
  CRect button = page->GetButtonRect(BIO_BUTTON_VIEW_DATE);
  Tap(*page, button.CenterPoint().x, button.CenterPoint().y);
  EXPECT_TRUE(actions_.AllPlayed());
  EXPECT_EQ(page->GetFocusItem(), BIO_ITEM_VIEW_DATE);
  EXPECT_EQ(page->GetViewDate().GetYear(), CMyDate().GetYear());

  // A press dragged off the button is given up.
  page->SetViewDate(CMyDate(2001, 1, 1, 0, 0, 0));
  CPoint down = OnScreen(*page, button.CenterPoint().x, button.CenterPoint().y);
  headless::StylusDown(down.x, down.y);
  headless::StylusMove(down.x, down.y + 40 * s);
  headless::StylusUp(down.x, down.y + 40 * s);
  headless::Pump();
  EXPECT_EQ(page->GetViewDate().GetYear(), 2001);
}

TEST_P(BiorythmPage, LayoutFollowsTheScreenShape) {
  Open();
  struct Case {
    const char* name;
    BOOL landscape;
    CRect chart, tools, persons, goodBad, nameField, birth, view;
    int reportTop;
  };
  // Fields as left, top, right, bottom here (x, y, width, height in the layout table).
  const Case cases[] = {
      {"portrait", FALSE, CRect(3 * s + 3, 3 * s + 3, 237 * s - 3, 53 * s - 3), CRect(3 * s, 54 * s, 42 * s, 82 * s),
       CRect(198 * s, 54 * s, 237 * s, 82 * s), CRect(42 * s, 54 * s, 81 * s, 82 * s),
       CRect(81 * s, 55 * s, 198 * s, 81 * s), CRect(3 * s, 83 * s, 198 * s, 109 * s),
       CRect(3 * s, 111 * s, 198 * s, 137 * s), 139 * s},
      {"landscape", TRUE, CRect(3 * s + 3, s + 3, 314 * s, 52 * s - 3), CRect(4 * s, 52 * s, 43 * s, 79 * s),
       CRect(277 * s, 52 * s, 316 * s, 79 * s), CRect(43 * s, 52 * s, 82 * s, 79 * s),
       CRect(82 * s, 52 * s, 277 * s, 78 * s), CRect(4 * s, 79 * s, 121 * s, 105 * s),
       CRect(160 * s, 79 * s, 277 * s, 105 * s), 107 * s},
  };
  auto placed = [&](CWnd& child) {
    CRect r;
    child.GetWindowRect(&r);
    page->ScreenToClient(&r);
    return r;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_LandscapeScreen = c.landscape;
    page->RecalcLayout();
    EXPECT_EQ(page->GetChartRect(), c.chart);
    EXPECT_EQ(page->GetButtonRect(BIO_BUTTON_TOOLS), c.tools);
    EXPECT_EQ(page->GetButtonRect(BIO_BUTTON_PERSONS), c.persons);
    EXPECT_EQ(page->GetButtonRect(BIO_BUTTON_GOOD_BAD_DAYS), c.goodBad);
    EXPECT_EQ(placed(page->m_editPersonName), c.nameField);
    EXPECT_EQ(placed(page->m_editBirthDate), c.birth);
    EXPECT_EQ(placed(page->m_editViewDate), c.view);
    CRect report = placed(*page->GetReportView());
    EXPECT_EQ(report, CRect(3 * s, c.reportTop, 237 * s, 265 * s));
  }
  g_LandscapeScreen = FALSE;
}

TEST_P(BiorythmPage, TheReportReadsTheSameInEveryShapeAndOverARelayout) {
  // The percentages belong to the person and the day, not to the width the chart is drawn at:
  // read off the drawn pixels, the same day would differ by a percent and more between widths.
  const CMyDate day(2025, 3, 7, 0, 0, 0);
  auto percentages = [&] {
    const std::wstring report = Report();
    return report.substr(0, report.find(L"Intuitional") + 20);
  };
  g_LandscapeScreen = TRUE;
  Open();
  page->SetViewDate(day);
  const std::wstring landscape = percentages();
  ASSERT_NE(landscape.find(L"%"), std::wstring::npos) << landscape;
  g_LandscapeScreen = FALSE;
  Open();
  page->SetViewDate(day);
  EXPECT_EQ(percentages(), landscape);

  // The screen turns: the chart is drawn anew at its new size, and the report, advice and all,
  // stays as it was.
  const std::wstring before = Report();
  g_LandscapeScreen = TRUE;
  page->RecalcLayout();
  headless::Pump();
  headless::AdvanceClock(150);
  EXPECT_EQ(Report(), before);
  g_LandscapeScreen = FALSE;
}

TEST_P(BiorythmPage, AChangedDateConventionSwapsTheDateFields) {
  Open();
  page->SetViewDate(CMyDate(2025, 3, 7, 0, 0, 0));
  page->SendMessage(WM_DATE_FORMAT_CHANGED, 0, 0);  // unchanged: nothing happens
  EXPECT_EQ(Bottom(page->m_editBirthDate), L"2/1/1990");
  g_OutputMode = L"European";
  page->SendMessage(WM_DATE_FORMAT_CHANGED, 0, 0);
  EXPECT_EQ(Bottom(page->m_editBirthDate), L"1/2/1990");
  EXPECT_EQ(Bottom(page->m_editViewDate), L"7/3/2025");
  EXPECT_EQ(Top(page->m_editViewDate), L"Date to view");
  page->SetViewDate(CMyDate(2025, 3, 8, 0, 0, 0));
  EXPECT_EQ(Bottom(page->m_editViewDate), L"8/3/2025");
}

TEST_P(BiorythmPage, ASkinChangeGivesTheFieldsTheEditBoxBorder) {
  Open();
  g_BorderColors[5] = RGB(1, 2, 3);
  page->SendMessage(WM_SKIN_CHANGED, 0, 0);
  EXPECT_NE(g_BorderColors[5], RGB(1, 2, 3));
}

// Writes the page as a PNG for a look by eye when TALLIX_SNAPSHOT_DIR names a folder.
TEST_P(BiorythmPage, SnapshotForReview) {
  const char* dir = std::getenv("TALLIX_SNAPSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "TALLIX_SNAPSHOT_DIR not set";
  Open();
  page->SetViewDate(CMyDate(1990, 2, 6, 0, 0, 0));
  headless::Pump();
  EXPECT_TRUE(headless::SaveSnapshot(std::string(dir) + "/biorythm-page-" + std::to_string(s) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Scales, BiorythmPage, ::testing::Values(1, 2), controls_test::ScaleName);

}  // namespace
