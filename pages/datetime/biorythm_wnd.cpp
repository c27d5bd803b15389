// The biorhythm page: creation, layout, painting, dates, persons and the persons file. Keys,
// stylus and the activation of the focused item are in biorythm_wnd_keys.cpp.
#include "pages/datetime/biorythm_wnd.h"

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/datetime/biorythm_wnd_text.h"
#include "pages/datetime/html_view.h"
#include "pages/datetime/page_frame_link.h"
#include "shell/tools_panel.h"

namespace {

constexpr COLORREF kFieldBack = RGB(212, 212, 212);
constexpr COLORREF kFieldActiveBack = RGB(245, 245, 239);
constexpr UINT kNameTopFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCaptionFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kDateFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
// Columns of a button's faces in the skin's image.
constexpr int kFaceNormal = 0;
constexpr int kFacePressed = 1;
constexpr int kFaceFocus = 2;

// Rectangles in units of the screen scale: buttons as left, top, right, bottom; fields as x, y,
// width, height. Buttons in the order of BiorythmButton.
struct BiorythmLayout {
  int buttons[BIO_BUTTON_COUNT][4];
  int name[4];
  int birth[4];
  int view[4];
  int reportTop;
};
constexpr BiorythmLayout kPortrait = {
    {{3, 54, 42, 82}, {198, 54, 237, 82}, {198, 82, 237, 110}, {198, 110, 237, 138}, {42, 54, 81, 82}},
    {81, 55, 117, 26},
    {3, 83, 195, 26},
    {3, 111, 195, 26},
    139};
constexpr BiorythmLayout kLandscape = {
    {{4, 52, 43, 79}, {277, 52, 316, 79}, {121, 79, 160, 106}, {277, 79, 316, 106}, {43, 52, 82, 79}},
    {82, 52, 195, 26},
    {4, 79, 117, 26},
    {160, 79, 117, 26},
    107};

// The face row of the "SmallButtons" image each button is copied from (BiorythmButton order).
constexpr int kButtonFaceRows[BIO_BUTTON_COUNT] = {3, 2, 2, 2, 1};

void MoveField(CWnd& field, const int (&r)[4], int s) {
  if (field.GetSafeHwnd()) field.MoveWindow(r[0] * s, r[1] * s, r[2] * s, r[3] * s, FALSE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CBiorythmWnd, CWnd)
  ON_MESSAGE(WM_EDITBOX_CLICKED, OnEditBoxClicked)
  ON_MESSAGE(WM_SKIN_CHANGED, OnSkinChanged)
END_MESSAGE_MAP()

CBiorythmWnd::CBiorythmWnd() {
  for (CRect& r : m_rcButtons) r.SetRectEmpty();
}

CBiorythmWnd::~CBiorythmWnd() {
  if (GetSafeHwnd()) DestroyWindow();
  SavePersons();
}

int CBiorythmWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  m_bFocusChosen = FALSE;
  m_bMonthFirst = IsMonthFirst(g_OutputMode) ? 1 : 0;
  RecalcLayout();  // the chart rectangle for the engine

  CString folder;
  if (!GetAppPath(folder)) return 0;
  m_Chart.LoadAdvice(folder + L"biorythm.dat");
  m_BirthDate = g_BirthDate;
  m_ViewDate = CMyDate();
  m_bPressed = m_bBusy = FALSE;
  m_bEnterFlag = 0;

  if (CreateChildren()) {
    m_pReportView = new CMyHtmlCore();
    if (!m_pReportView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_BIORYTHM_REPORT)) {
      delete m_pReportView;
      m_pReportView = nullptr;
    }
  }
  RecalcLayout();
  SetTimer(TIMER_BIORYTHM_DEFERRED_START, BIORYTHM_DEFERRED_START_MS);
  LoadPersons();
  if (m_nCurrentPerson >= 0) {
    const BIORYTHM_USER_STRUCT& person = m_arrPersons[m_nCurrentPerson];
    ShowPersonFields(person);
    // The chart is that of the person the fields show.
    m_BirthDate = ParseBirthText(person.strBirthDate);
  }
  return 0;
}

void CBiorythmWnd::ShowPersonFields(const BIORYTHM_USER_STRUCT& person) {
  m_editPersonName.SetText(L"", person.strName);
  m_editBirthDate.SetText(m_bMonthFirst ? person.strBirthDate : ToDayMonthYear(person.strBirthDate),
                          BIORYTHM_BIRTH_CAPTION);
}

BOOL CBiorythmWnd::CreateChildren() {
  int s = g_ScreenScale;
  struct FieldSetup {
    CQuorvenCalEdit* field;
    UINT id;
    int topHeight;
    int bottomSize;
    int topSize;
    UINT topFormat;
  };
  // The dates' font and the captions' line height leave the dates' letters inside the 26-high
  // fields (a font of 20 under a caption line of 12 cut the digits' feet).
  const FieldSetup fields[] = {
      {&m_editPersonName, IDC_BIORYTHM_NAME, 24 * s, 15, 18, kNameTopFormat},
      {&m_editBirthDate, IDC_BIORYTHM_BIRTH, 11 * s, 16, 15, kCaptionFormat},
      {&m_editViewDate, IDC_BIORYTHM_VIEW, 11 * s, 16, 15, kCaptionFormat},
  };
  for (const FieldSetup& f : fields) {
    if (!f.field->Create(nullptr, L"QuorvenCalEdit", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, f.id)) {
      MessageBox(L"Error create edit");
      return FALSE;
    }
    f.field->SetColors(kFieldBack, kFieldActiveBack, g_BorderColors[5], 0, 0);
    f.field->SetBorderWidth(s);
    f.field->SetTopLineHeight(f.topHeight);
    f.field->SetFont(L"Tahoma", f.bottomSize, f.topSize);
    f.field->SetTopLineFormat(f.topFormat);
    f.field->SetBottomLineFormat(kDateFormat);
    f.field->SetActive(FALSE);
  }
  CString bottom, name;
  m_editPersonName.GetText(bottom, name);
  m_editPersonName.SetText(L"", name);
  m_editBirthDate.SetText(DateFieldText(m_BirthDate, m_bMonthFirst), BIORYTHM_BIRTH_CAPTION);
  m_editViewDate.SetText(DateFieldText(m_ViewDate, m_bMonthFirst), BIORYTHM_VIEW_CAPTION);
  m_editViewDate.SetFocus();
  return TRUE;
}

void CBiorythmWnd::OnDestroy() {
  KillTimer(TIMER_BIORYTHM_DEFERRED_START);
  // A name typed into the box is the person's, however the page ends (another mode, the window
  // closed, a signal), as it is when the focus moves on.
  KeepTypedName();
  SavePersons();
  if (m_pReportView) {
    m_pReportView->DestroyWindow();
    delete m_pReportView;
    m_pReportView = nullptr;
  }
  CWnd::OnDestroy();
}

void CBiorythmWnd::RecalcLayout() {
  int s = g_ScreenScale;
  const BiorythmLayout& layout = g_LandscapeScreen ? kLandscape : kPortrait;
  if (g_LandscapeScreen)
    m_rcChart = CRect(3 * s + 3, s + 3, 314 * s, 52 * s - 3);
  else
    m_rcChart = CRect(3 * s + 3, 3 * s + 3, 237 * s - 3, 53 * s - 3);
  m_Chart.SetRect(m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.bottom);
  for (int b = 0; b < BIO_BUTTON_COUNT; ++b) {
    const int(&r)[4] = layout.buttons[b];
    m_rcButtons[b] = CRect(r[0] * s, r[1] * s, r[2] * s, r[3] * s);
  }
  MoveField(m_editPersonName, layout.name, s);
  MoveField(m_editBirthDate, layout.birth, s);
  MoveField(m_editViewDate, layout.view, s);
  PlaceDatePicker();
  if (GetSafeHwnd() && m_pReportView && m_pReportView->GetSafeHwnd()) {
    CRect client;
    GetClientRect(&client);
    CRect report(client.left + 3 * s, layout.reportTop * s, client.right - 3 * s, client.bottom - 3 * s);
    if (report.bottom < report.top) report.bottom = report.top;
    m_pReportView->MoveWindow(&report, TRUE);
    // The chart is drawn anew at its new size. The report stays as it is: its percentages do not
    // depend on the size the chart is drawn at, and building it again would pick other advice.
    Invalidate(FALSE);
  }
}

CSTScreenBuffer* CBiorythmWnd::SmallButtons() { return page_frame::SmallButtonsOr(m_OwnSmallButtons); }

void CBiorythmWnd::OnPaint() {
  CSTScreenBuffer* buttons = SmallButtons();
  if (!buttons) {
    CPaintDC dc(this);  // nothing can be drawn without the button faces
    return;
  }
  PaintBuffered(this, [this, buttons](CDC* memory) {
    int s = g_ScreenScale;
    CRect r;
    GetClientRect(&r);
    memory->FillSolidRect(&r, g_BorderColors[0]);
    r.DeflateRect(1, 1);
    memory->FillSolidRect(&r, g_BorderColors[1]);
    r.DeflateRect(1, 1);
    memory->FillSolidRect(&r, buttons->GetKeyColor());
    for (int grow = 3; grow >= 1; --grow) {
      CRect around = m_rcChart;
      around.InflateRect(grow, grow);
      memory->FillSolidRect(&around, g_BorderColors[5 - grow]);
    }

    HDC source = buttons->GetDC();
    int w = m_rcButtons[BIO_BUTTON_TOOLS].Width();
    int h = m_rcButtons[BIO_BUTTON_TOOLS].Height();
    int e = g_LandscapeScreen ? s : 0;
    for (int b = 0; b < BIO_BUTTON_COUNT && source; ++b) {
      // The tools key shows pressed under the open tools panel wherever the focus is, as every
      // page's does; the focused button shows its focus, or pressed while Enter holds it.
      int column = kFaceNormal;
      if (b == BIO_BUTTON_TOOLS && g_ToolsPanelOpen)
        column = kFacePressed;
      else if (BIO_BUTTON_ITEMS[b] == m_nFocusItem)
        column = m_bPressed && b != BIO_BUTTON_TOOLS ? kFacePressed : kFaceFocus;
      const CRect& place = m_rcButtons[b];
      ::BitBlt(memory->GetSafeHdc(), place.left, place.top, w, h, source, column * w,
               kButtonFaceRows[b] * (h + e) + e, SRCCOPY);
    }
    m_Chart.Draw(memory, m_BirthDate, m_ViewDate);
  });
  m_bBusy = FALSE;
}

BOOL CBiorythmWnd::OnEraseBkgnd(CDC*) {
  m_bPressed = FALSE;
  m_bBusy = FALSE;
  if (!g_ToolsPanelOpen) InvalidateButton(BIO_BUTTON_TOOLS);
  return TRUE;
}

void CBiorythmWnd::OnTimer(UINT_PTR id) {
  if (id != TIMER_BIORYTHM_DEFERRED_START) {
    CWnd::OnTimer(id);
    return;
  }
  KillTimer(TIMER_BIORYTHM_DEFERRED_START);
  ShowReport();
}

void CBiorythmWnd::ShowReport() {
  CString report = m_Chart.GetHtmlReport(m_BirthDate, m_ViewDate);
  if (m_pReportView) m_pReportView->SetHtml(report);
}

void CBiorythmWnd::RedrawChartNow() {
  if (!GetSafeHwnd()) return;
  CRect around = m_rcChart;
  around.InflateRect(1, 1);
  InvalidateRect(&around, FALSE);
  UpdateWindow();
}

void CBiorythmWnd::SetViewDate(CMyDate date) {
  m_ViewDate = date;
  m_editViewDate.SetText(DateFieldText(m_ViewDate, m_bMonthFirst), BIORYTHM_VIEW_CAPTION);
  RedrawChartNow();
  if (GetSafeHwnd()) ShowReport();
}

void CBiorythmWnd::InvalidateButton(int button) {
  if (GetSafeHwnd()) InvalidateRect(&m_rcButtons[button], FALSE);
}

void CBiorythmWnd::InvalidateBelowChart() {
  if (!GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  client.top = 50 * g_ScreenScale;
  InvalidateRect(&client, FALSE);
}

// ---- Persons ---------------------------------------------------------------------------------

void CBiorythmWnd::AddPerson() {
  BIORYTHM_USER_STRUCT person{BIORYTHM_NEW_PERSON_NAME, BIORYTHM_DEFAULT_BIRTH_TEXT};
  // While the fields belong to nobody they hold what the user entered for the person to come.
  if (m_nCurrentPerson < 0 || m_nCurrentPerson >= GetPersonCount()) {
    CString bottom, name;
    m_editPersonName.GetText(bottom, name);
    name.Trim();
    if (!name.IsEmpty()) person.strName = name;
    person.strBirthDate = BirthTextOf(m_BirthDate);
  }
  m_nCurrentPerson = GetPersonCount();
  m_arrPersons.push_back(person);
  ShowPersonFields(person);
  m_BirthDate = ParseBirthText(person.strBirthDate);
  SetViewDate(m_ViewDate);
}

void CBiorythmWnd::SelectPerson(int index) {
  if (index >= GetPersonCount()) return;
  if (index >= 0) m_nCurrentPerson = index;
  if (m_nCurrentPerson < 0) return;
  m_BirthDate = ParseBirthText(m_arrPersons[m_nCurrentPerson].strBirthDate);
  SetViewDate(m_ViewDate);
}

void CBiorythmWnd::RemovePerson(int index) {
  if (index < 0 || index >= GetPersonCount()) return;
  if (m_nCurrentPerson >= index) --m_nCurrentPerson;
  m_arrPersons.erase(m_arrPersons.begin() + index);
  if (m_nCurrentPerson >= 0) {
    m_BirthDate = ParseBirthText(m_arrPersons[m_nCurrentPerson].strBirthDate);
    SetViewDate(m_ViewDate);
  }
}

void CBiorythmWnd::FillPersonList(CQuorvenButtonListBox& list) const {
  int row = 0;
  for (const BIORYTHM_USER_STRUCT& person : m_arrPersons) list.InsertItem(row++, person.strName, L"", 0, 0, FALSE);
  list.InsertItem(row, BIORYTHM_NEW_PERSON_ROW, L"", 1, 1, FALSE);
}

void CBiorythmWnd::ShowPersonList() {
  CWnd* frame = page_frame::Frame();
  if (!frame || !GetSafeHwnd()) return;
  int s = g_ScreenScale;
  const CRect& button = m_rcButtons[BIO_BUTTON_PERSONS];
  CRect rect(button.right - 156 * s, button.bottom, button.right, button.bottom + 100 * s);
  MapWindowPoints(frame, &rect);

  auto* list = new CQuorvenButtonListBox();
  if (g_EnableTransparency) list->SetTransparency(g_TransparencyLevel);
  list->SetColors(g_BorderColors[6], RGB(118, 146, 194), RGB(122, 149, 197), RGB(255, 255, 255), RGB(255, 255, 255));
  if (!list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, rect, frame, LIST_PERSONS)) {
    delete list;
    return;
  }
  page_frame::AdoptPopupList(list);
  list->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  FillPersonList(*list);
  list->FitHeight();
  list->SetCurSel(m_nCurrentPerson);
  list->Redraw();
}

void CBiorythmWnd::ClosePersonList() {
  if (page_frame::PopupList())
    if (CWnd* frame = page_frame::Frame()) frame->SendMessage(WM_CLOSE_POPUP_LIST, 0, 0);
}

void CBiorythmWnd::StoreName() {
  if (CWnd* keyboard = page_frame::Keyboard()) keyboard->DestroyWindow();
  KeepTypedName();
}

void CBiorythmWnd::KeepTypedName() {
  if (m_nCurrentPerson < 0 || m_nCurrentPerson >= GetPersonCount() || !m_editPersonName.GetSafeHwnd()) return;
  CString bottom, top;
  m_editPersonName.GetText(bottom, top);
  m_arrPersons[m_nCurrentPerson].strName = top;
}

void CBiorythmWnd::LoadPersons() {
  PersonsFileContent content;
  ReadPersonsFile(PersonsFilePath(), content);
  m_arrPersons = content.persons;
  m_nCurrentPerson = content.current;
  m_bPersonsLoaded = TRUE;
}

void CBiorythmWnd::SavePersons() {
  // Persons never read in this run are not known, so writing them would wipe the file.
  if (!m_bPersonsLoaded) return;
  PersonsFileContent content;
  content.persons = m_arrPersons;
  content.current = m_nCurrentPerson;
  WritePersonsFile(PersonsFilePath(), content);
}

// ---- Messages --------------------------------------------------------------------------------

LRESULT CBiorythmWnd::OnEditBoxClicked(WPARAM wParam, LPARAM) {
  HWND field = reinterpret_cast<HWND>(wParam);
  if (!field) return 0;
  if (field == m_editPersonName.GetSafeHwnd()) {
    // A tapped name box takes the keys at once, as the arrows to it give them.
    MoveFocusItem(BIO_ITEM_NAME);
    m_editPersonName.SetActive(TRUE);
    m_editPersonName.SetFocus();
  } else if (field == m_editBirthDate.GetSafeHwnd() || field == m_editViewDate.GetSafeHwnd()) {
    // A tap on a date while the name has the keys takes them to that date's button (the arrows
    // move the focus first and report their own taps here).
    if (m_nFocusItem == BIO_ITEM_NAME)
      MoveFocusItem(field == m_editBirthDate.GetSafeHwnd() ? BIO_ITEM_BIRTH_DATE : BIO_ITEM_VIEW_DATE);
    m_editPersonName.SetActive(FALSE);
    m_editViewDate.SetFocus();
    StoreName();
  }
  return 0;
}

void CBiorythmWnd::MoveFocusItem(int item) {
  m_bFocusChosen = TRUE;
  if (m_nFocusItem == item) return;
  m_nFocusItem = static_cast<BYTE>(item);
  m_bReportKeys = item == BIO_ITEM_REPORT ? 1 : 0;
  InvalidateBelowChart();
}

LRESULT CBiorythmWnd::OnSkinChanged(WPARAM, LPARAM) {
  ReadSkinBorderColors();
  CQuorvenCalEdit* fields[] = {&m_editPersonName, &m_editBirthDate, &m_editViewDate};
  for (CQuorvenCalEdit* field : fields) {
    field->SetBorderColor(g_BorderColors[5]);
    field->Invalidate(FALSE);
  }
  m_OwnSmallButtons.Destroy();
  return 0;
}

void CBiorythmWnd::OnDateFormatChanged() {
  BOOL monthFirst = IsMonthFirst(g_OutputMode);
  if (monthFirst == (m_bMonthFirst ? TRUE : FALSE)) return;
  m_bMonthFirst = monthFirst ? 1 : 0;
  CQuorvenCalEdit* fields[] = {&m_editBirthDate, &m_editViewDate};
  for (CQuorvenCalEdit* field : fields) {
    CString bottom, top;
    field->GetText(bottom, top);
    if (!bottom.IsEmpty()) field->SetText(SwapDayMonthText(bottom), top);
  }
  if (GetSafeHwnd()) Invalidate(TRUE);
}

LRESULT CBiorythmWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DATE_FORMAT_CHANGED) OnDateFormatChanged();
  return CWnd::WindowProc(message, wParam, lParam);
}
