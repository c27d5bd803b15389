// CBiorythmWnd: the page of the biorhythm mode. From top to bottom: the chart of the current
// person for the date to view, a row with the tools button, the good and bad days button, the
// name field and the persons button, the date of birth and the date to view with their picker
// buttons, and below them the HTML report of the day. The persons (a name and a date of birth
// each) are kept in "biorythm-users.dat". The keypad's arrows move a focus over seven items and
// Enter activates the focused one.
//
// The page object belongs to the main frame and outlives its window: the window is created on
// entering the mode and closed on leaving it; the persons stay in the object.
#pragma once

#include <vector>

#include "common/my_date.h"
#include "common/quorven_cal_edit.h"
#include "common/screen_buffer.h"
#include "pages/datetime/bio_chart.h"
#include "pages/datetime/persons_file.h"
#include "platform/mfc/afxwin.h"

class CMyHtmlCore;
class CDatePickerDlg;
class CQuorvenButtonListBox;

constexpr UINT IDC_BIORYTHM_PAGE = 1004;
constexpr UINT IDC_BIORYTHM_NAME = 2001;
constexpr UINT IDC_BIORYTHM_BIRTH = 2002;
constexpr UINT IDC_BIORYTHM_VIEW = 2003;
constexpr UINT IDC_BIORYTHM_REPORT = 3001;
constexpr UINT LIST_PERSONS = 1013;
constexpr UINT_PTR TIMER_BIORYTHM_DEFERRED_START = 1000;
constexpr UINT BIORYTHM_DEFERRED_START_MS = 100;

constexpr wchar_t BIORYTHM_NEW_PERSON_ROW[] = L"New person...";
constexpr wchar_t BIORYTHM_NEW_PERSON_NAME[] = L"No name";
constexpr wchar_t BIORYTHM_BIRTH_CAPTION[] = L"Date of birth";
constexpr wchar_t BIORYTHM_VIEW_CAPTION[] = L"Date to view";

// Keypad focus items.
enum BiorythmItem {
  BIO_ITEM_TOOLS = 0,
  BIO_ITEM_GOOD_BAD_DAYS = 1,
  BIO_ITEM_NAME = 2,
  BIO_ITEM_PERSONS = 3,
  BIO_ITEM_BIRTH_DATE = 4,
  BIO_ITEM_VIEW_DATE = 5,
  BIO_ITEM_REPORT = 6,
  BIO_ITEM_COUNT = 7,
};

// The item an arrow key (VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN) moves the focus to from `item`,
// stored through next; returns next + 1. Another key, or an item outside 0..6, stays.
int NavigateBiorythmKeys(int item, UINT key, int* next);

// The page's buttons, in the order of their rectangles.
enum BiorythmButton {
  BIO_BUTTON_TOOLS = 0,
  BIO_BUTTON_PERSONS = 1,
  BIO_BUTTON_BIRTH_DATE = 2,
  BIO_BUTTON_VIEW_DATE = 3,
  BIO_BUTTON_GOOD_BAD_DAYS = 4,
  BIO_BUTTON_COUNT = 5,
};

// The keypad focus item of each button (BiorythmButton order).
constexpr int BIO_BUTTON_ITEMS[BIO_BUTTON_COUNT] = {BIO_ITEM_TOOLS, BIO_ITEM_PERSONS, BIO_ITEM_BIRTH_DATE,
                                                    BIO_ITEM_VIEW_DATE, BIO_ITEM_GOOD_BAD_DAYS};

class CBiorythmWnd : public CWnd {
 public:
  CBiorythmWnd();
  ~CBiorythmWnd() override;

  BOOL PreTranslateMessage(MSG* msg) override;

  // Places chart, fields and report for the screen shape; the frame calls it after a rotation.
  void RecalcLayout();

  // Persons, called by the frame's handling of the persons list. Each shows the chart and the
  // report for the current person's date of birth; the setting g_BirthDate is left alone.
  // Appends a person, makes it current and shows it in the name and birth fields: "No name"
  // born 01/01/1980, or, while no person is current, the name typed (when any) and the date of
  // birth shown.
  void AddPerson();
  // A negative index keeps the current person; an index past the list changes nothing.
  void SelectPerson(int index);
  // An index outside the list changes nothing. A current person at or after the removed one
  // moves one back, so removing the first while it is current leaves none current.
  void RemovePerson(int index);
  int GetPersonCount() const { return static_cast<int>(m_arrPersons.size()); }
  int GetCurrentPerson() const { return m_nCurrentPerson; }

  // Moves to another day: the view field, the chart and the report follow.
  void SetViewDate(CMyDate date);
  CMyDate GetViewDate() const { return m_ViewDate; }
  CMyDate GetBirthDate() const { return m_BirthDate; }

  // Opens the frame's popup list 1013 with one row per person and "New person...".
  void ShowPersonList();
  // Asks the frame to close its popup list when one is open.
  void ClosePersonList();
  // The rows of the persons list: one per person (image 0), then "New person..." (image 1).
  void FillPersonList(CQuorvenButtonListBox& list) const;
  // Takes the name field's text as the current person's name (closing the alphabet keyboard).
  void StoreName();
  // The same without the keyboard: the name field's text as the current person's name.
  void KeepTypedName();
  void ActivateFocusedItem();

  void LoadPersons();
  void SavePersons();

  int GetFocusItem() const { return m_nFocusItem; }
  CMyHtmlCore* GetReportView() const { return m_pReportView; }
  const CRect& GetChartRect() const { return m_rcChart; }
  const CRect& GetButtonRect(int button) const { return m_rcButtons[button]; }

  // Written by the frame's handling of the persons list.
  CQuorvenT9Edit m_editPersonName;
  CQuorvenCalEdit m_editBirthDate;
  CQuorvenCalEdit m_editViewDate;
  std::vector<BIORYTHM_USER_STRUCT> m_arrPersons;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  LRESULT OnEditBoxClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  BOOL CreateChildren();
  void ShowReport();
  void RedrawChartNow();
  void OnDateFormatChanged();
  void ShowPersonFields(const BIORYTHM_USER_STRUCT& person);
  // The keypad focus goes to `item` (a tap did what Enter on it would prepare).
  void MoveFocusItem(int item);
  // Return acts on the focused item: not on the tools key the page opened with.
  bool ReturnActivates() const;
  BOOL HandleKeyDown(MSG* msg);
  BOOL HandleKeyUp(MSG* msg);
  // Puts the open date picker above the field it edits (after a turn too).
  void PlaceDatePicker();
  void RunBirthDatePicker();
  void RunViewDatePicker();
  void RunGoodBadDays();
  void InvalidateButton(int button);
  void InvalidateBelowChart();
  CSTScreenBuffer* SmallButtons();

  BYTE m_bEnterFlag = 0;
  BYTE m_bMonthFirst = 1;
  int m_nCurrentPerson = -1;
  CMyBioChart m_Chart;
  CMyDate m_ViewDate;
  CMyDate m_BirthDate;
  CRect m_rcChart{0, 0, 0, 0};
  CRect m_rcButtons[BIO_BUTTON_COUNT];
  BOOL m_bPressed = FALSE;
  BOOL m_bBusy = FALSE;
  CMyHtmlCore* m_pReportView = nullptr;
  BYTE m_bReportKeys = 0;
  BYTE m_nFocusItem = BIO_ITEM_TOOLS;
  // The user put the keypad focus where it is (arrows, '*' or '#', a tap) since the window was
  // made.
  BOOL m_bFocusChosen = FALSE;
  CDatePickerDlg* m_pDatePicker = nullptr;
  // The date field the open picker edits; the picker stands above it, in every screen shape.
  CWnd* m_pPickerField = nullptr;
  // The persons file was read in this run; until then saving would lose the persons it holds.
  BOOL m_bPersonsLoaded = FALSE;
  // The button a stylus press went down on, -1 for none.
  int m_nTappedButton = -1;
  // The "SmallButtons" image for a page that runs without the main frame.
  CSTScreenBuffer m_OwnSmallButtons;
};
