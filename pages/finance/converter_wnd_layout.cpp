// The converter page's fields and hot spots: creating the eleven value fields and placing them
// and the hot spots for the screen shape.
#include "common/app_environment.h"
#include "pages/finance/converter_layout.h"
#include "pages/finance/converter_wnd.h"

namespace {

// FieldLook describes how each field is made. Its sizes are unscaled, and the top-line height is
// multiplied by g_ScreenScale. A topFormat of 0 or more is applied as given, -1 keeps the field's
// default, and -2 applies 0x24 only on a landscape screen.
struct FieldLook {
  CQuorvenCalEdit CQuorvenCalConverterWnd::*field;
  UINT id;
  COLORREF background;
  int topHeight;
  int bottomSize, topSize;
  int topFormat;  // -1: the field's own default
};

constexpr COLORREF kTitleBackground = RGB(209, 211, 240);
constexpr COLORREF kValueBackground = RGB(212, 212, 212);
// Every field uses this as its active background; only the normal background differs between
// fields.
constexpr COLORREF kActiveBackground = RGB(245, 245, 239);

// In creation order.
const FieldLook kFields[] = {
    {&CQuorvenCalConverterWnd::m_editCategory, IDC_CONVERTER_CATEGORY, kTitleBackground, 24, 15, 18, 0x25},
    {&CQuorvenCalConverterWnd::m_editGroup, IDC_CONVERTER_GROUP, kTitleBackground, 24, 15, 18, 0x25},
    {&CQuorvenCalConverterWnd::m_editStatus, IDC_CONVERTER_STATUS, kTitleBackground, 24, 15, 18, 0x25},
    {&CQuorvenCalConverterWnd::m_editUnitFrom, IDC_CONVERTER_UNIT_FROM, kValueBackground, 11, 17, 11, -1},
    {&CQuorvenCalConverterWnd::m_editCurrencyFrom, IDC_CONVERTER_CURRENCY_FROM, kValueBackground, 11, 17, 11, -1},
    {&CQuorvenCalConverterWnd::m_editUnitTo, IDC_CONVERTER_UNIT_TO, kValueBackground, 11, 17, 11, -1},
    {&CQuorvenCalConverterWnd::m_editCurrencyTo, IDC_CONVERTER_CURRENCY_TO, kValueBackground, 11, 17, 11, -1},
    {&CQuorvenCalConverterWnd::m_editConstant, IDC_CONVERTER_CONSTANT, kValueBackground, 24, 15, 18, 0x24},
    {&CQuorvenCalConverterWnd::m_editSubGroup, IDC_CONVERTER_SUBGROUP, kValueBackground, 24, 15, 18, 0x24},
    {&CQuorvenCalConverterWnd::m_editSubGroupConstant, IDC_CONVERTER_SUBGROUP_CONSTANT, kValueBackground, 24, 15,
     18, 0x24},
    {&CQuorvenCalConverterWnd::m_editValue, IDC_CONVERTER_VALUE, kValueBackground, 24, 15, 18, -2},
};

// FieldPlace holds unscaled rectangles. Fields of different modes share one: m_editUnitFrom,
// m_editCurrencyFrom and m_editConstant all sit at (0,29,195,26) in portrait.
struct FieldPlace {
  CQuorvenCalEdit CQuorvenCalConverterWnd::*field;
  int portrait[4];   // x, y, width, height
  int landscape[4];
};

const FieldPlace kPlaces[] = {
    {&CQuorvenCalConverterWnd::m_editCategory, {39, 1, 156, 26}, {39, 0, 234, 26}},
    {&CQuorvenCalConverterWnd::m_editStatus, {78, 1, 117, 26}, {78, 0, 195, 26}},
    {&CQuorvenCalConverterWnd::m_editGroup, {39, 1, 156, 26}, {39, 0, 234, 26}},
    {&CQuorvenCalConverterWnd::m_editUnitFrom, {0, 29, 195, 26}, {0, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editCurrencyFrom, {0, 29, 195, 26}, {0, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editConstant, {0, 29, 195, 26}, {0, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editUnitTo, {0, 57, 195, 26}, {156, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editCurrencyTo, {0, 57, 195, 26}, {156, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editValue, {0, 57, 195, 26}, {156, 27, 117, 26}},
    {&CQuorvenCalConverterWnd::m_editSubGroup, {0, 29, 78, 26}, {39, 0, 78, 26}},
    {&CQuorvenCalConverterWnd::m_editSubGroupConstant, {117, 29, 78, 26}, {0, 27, 117, 26}},
};

// In the landscape sub-group mode the group field sits right of the sub-group field.
constexpr int kLandscapeSubGroupsGroupPlace[4] = {156, 0, 117, 26};

// Positions are scaled by g_ScreenScale. With s=2, m_editUnitTo in portrait goes from
// {0,57,195,26} to (0,114,390,52). The move is made with FALSE, so it does not repaint.
void PlaceField(CQuorvenCalConverterWnd& wnd, const FieldPlace& place, BOOL landscape, BYTE mode) {
  const int* p = landscape ? place.landscape : place.portrait;
  // The group field is the only one whose place depends on the mode, and only in landscape.
  if (landscape && place.field == &CQuorvenCalConverterWnd::m_editGroup && mode == CONVERTER_MODE_SUBGROUPS)
    p = kLandscapeSubGroupsGroupPlace;
  const int s = g_ScreenScale;
  (wnd.*place.field).MoveWindow(p[0] * s, p[1] * s, p[2] * s, p[3] * s, FALSE);
}

int ClientWidth(const CWnd& wnd) {
  CRect client;
  wnd.GetClientRect(&client);
  return client.Width();
}

}  // namespace

// All fields share one window class with a white background brush. They are created in kFields
// order, and the first one that fails shows a message and returns FALSE, leaving the fields made
// before it in place.
BOOL CQuorvenCalConverterWnd::CreateEdits() {
  const int s = g_ScreenScale;
  LPCTSTR className =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (const FieldLook& look : kFields) {
    CQuorvenCalEdit& field = this->*look.field;
    if (!field.CreateEx(0, className, L"QuorvenCalEdit", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, look.id)) {
      MessageBox(L"Error create edit");
      return FALSE;
    }
    // The border colour is g_BorderColors[5], the same entry OnSkinChanged applies after a skin
    // change.
    field.SetColors(look.background, kActiveBackground, g_BorderColors[5], 0, 0);
    field.SetBorderWidth(s);
    field.SetTopLineHeight(look.topHeight * s);
    field.SetFont(L"Tahoma", look.bottomSize, look.topSize);
    // The top-line format is applied by the -2 and -1 rule described on FieldLook.
    if (look.topFormat >= 0) field.SetTopLineFormat(static_cast<UINT>(look.topFormat));
    else if (look.topFormat == -2 && g_LandscapeScreen) field.SetTopLineFormat(0x24);
    // When the currency "from" field is reached, both pairs are set so that "from" is active and
    // both to-active flags are 0.
    if (look.id == IDC_CONVERTER_CURRENCY_FROM) {
      // Both "from" fields start as the active ones.
      m_editUnitFrom.SetActive(TRUE);
      m_editCurrencyFrom.SetActive(TRUE);
      m_editUnitTo.SetActive(FALSE);
      m_editCurrencyTo.SetActive(FALSE);
      m_bUnitToActive = 0;
      m_bCurrencyToActive = 0;
    }
  }
  return TRUE;
}

// Hot spots are computed from the client width, the scale and the orientation, and then every
// field is placed for the current mode.
void CQuorvenCalConverterWnd::RecalcLayout() {
  const int s = g_ScreenScale;
  const BOOL landscape = g_LandscapeScreen;
  GetConverterHotSpotRects(ClientWidth(*this), s, landscape, m_rcHotSpots);
  for (const FieldPlace& place : kPlaces) PlaceField(*this, place, landscape, m_nMode);
  // The constant and value fields get 0x24 in landscape and 0x26 in portrait, which overrides the
  // formats they were given at creation.
  const UINT format = landscape ? 0x24 : 0x26;
  m_editConstant.SetTopLineFormat(format);
  m_editValue.SetTopLineFormat(format);
}

void CQuorvenCalConverterWnd::PlaceGroupField() {
  // The table is searched for the group field, so only that field moves, using the current mode.
  for (const FieldPlace& place : kPlaces)
    if (place.field == &CQuorvenCalConverterWnd::m_editGroup) PlaceField(*this, place, g_LandscapeScreen, m_nMode);
}
