// The converter page's modes, defaults, calculator and life cycle. Layout, painting, input and the
// state file live in converter_wnd_*.cpp.
#include "pages/finance/converter_wnd.h"

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_tap.h"
#include "pages/finance/download.h"

// WM_EDITBOX_CLICKED brings the tapped field's window handle in wParam, which OnEditBoxClicked
// compares with the value fields of both pairs.
BEGIN_MESSAGE_MAP(CQuorvenCalConverterWnd, CWnd)
  ON_MESSAGE(WM_EDITBOX_CLICKED, OnEditBoxClicked)
  ON_MESSAGE(WM_TOOL_KEY, OnToolKey)
  ON_MESSAGE(WM_SKIN_CHANGED, OnSkinChanged)
END_MESSAGE_MAP()

namespace {

// Appends name to the folder text GetAppPath gives, adding no separator of its own; the data files
// and the state file are all named this way.
CString ProgramFile(const wchar_t* name) {
  CString path;
  GetAppPath(path);
  path += name;
  return path;
}

}  // namespace

// The three table paths are fixed once per page object; m_fnDownloadRates holds one currency
// download until a test replaces it.
CQuorvenCalConverterWnd::CQuorvenCalConverterWnd() {
  m_strConstPath = ProgramFile(L"const.dat");
  m_strCurrencyPath = ProgramFile(L"currency.dat");
  m_strUnitsPath = ProgramFile(L"units.dat");
  m_fnDownloadRates = [] {
    CDownload download;
    download.DownloadCurrency();
  };
}

CQuorvenCalConverterWnd::~CQuorvenCalConverterWnd() {
  // Written once more as the page object goes, but only when a window of this object read the
  // file first: a page that was never shown holds empty fields, which must not replace the
  // remembered ones.
  if (m_hWnd) DestroyWindow();
  if (m_bStateLoaded) SaveState(StatePath());
}

// Without a host given to SetHost, every frame call goes to the default host.
IConverterHost* CQuorvenCalConverterWnd::GetHost() const {
  return m_pHost ? m_pHost : GetDefaultConverterHost();
}

CString CQuorvenCalConverterWnd::StatePath() { return ProgramFile(CONVERTER_STATE_FILE); }

// ---- Window life ----

int CQuorvenCalConverterWnd::OnCreate(LPCREATESTRUCT cs) {
  // A failed base creation returns before m_bStateLoaded is set, so the destructor will not write
  // the state file.
  if (CWnd::OnCreate(cs) == -1) return -1;
  CreateEdits();
  RecalcLayout();
  // The fields are created and placed before the remembered state is read; the flag is set only
  // after the read, marking that a save may follow.
  LoadState(StatePath());
  m_bStateLoaded = TRUE;
  return 0;
}

void CQuorvenCalConverterWnd::OnDestroy() {
  CWnd::OnDestroy();
  // A press in progress is forgotten, so the next window of this page object starts with no press
  // pending; m_pPressedHotSpot pointed into m_rcHotSpots.
  m_bPressed = FALSE;
  m_bReleasePending = FALSE;
  m_pPressedHotSpot = nullptr;
  // Saved each time the window goes, while the page object lives on with the frame and may get a
  // new window.
  SaveState(StatePath());
}

// ---- Modes ----

void CQuorvenCalConverterWnd::SetMode(BYTE mode) {
  // Modes above 3 are ignored and leave everything as it was; the bound also keeps shown[mode]
  // inside its four entries.
  if (mode > CONVERTER_MODE_SUBGROUPS) return;
  // Nothing chosen yet: the first group decides which constants mode shows.
  if (mode == CONVERTER_MODE_CONSTANTS && LabelOf(m_editGroup).IsEmpty()) mode = ApplyConstantsDefault(mode);
  // After the constants default the mode is 3 when the first group has sub-groups, or stays 2 when
  // "const.dat" has no group.
  m_nMode = mode;

  struct FieldShown {
    CQuorvenCalEdit* field;
    bool shown[4];  // in modes 0..3
  };
  const FieldShown fields[] = {
      {&m_editCategory, {true, false, false, false}},
      {&m_editUnitFrom, {true, false, false, false}},
      {&m_editUnitTo, {true, false, false, false}},
      {&m_editStatus, {false, true, false, false}},
      {&m_editCurrencyFrom, {false, true, false, false}},
      {&m_editCurrencyTo, {false, true, false, false}},
      {&m_editGroup, {false, false, true, true}},
      {&m_editConstant, {false, false, true, false}},
      {&m_editSubGroup, {false, false, false, true}},
      {&m_editSubGroupConstant, {false, false, false, true}},
      {&m_editValue, {false, false, true, true}},
  };
  // Fields that have no window yet are skipped.
  for (const FieldShown& f : fields)
    if (f.field->GetSafeHwnd()) f.field->ShowWindow(f.shown[mode] ? SW_SHOW : SW_HIDE);

  // The key evaluator may remember an operation of the calculator's, which "=" would repeat on
  // an amount: the converters start it afresh.
  if (mode == CONVERTER_MODE_UNITS || mode == CONVERTER_MODE_CURRENCY)
    RestartConverterEvaluator(m_Calculator, CString(), g_OutputMode);
  switch (mode) {
    case CONVERTER_MODE_CONSTANTS:
    case CONVERTER_MODE_SUBGROUPS:
      ShowFirstConstantIfNone();
      PlaceGroupField();
      break;
    case CONVERTER_MODE_UNITS: {
      // Both converter modes load their table into the one m_UnitConvert, so entering a mode
      // replaces the table of the other and conversions run against the mode last entered.
      LoadModeTable(m_UnitConvert, m_strUnitsPath);
      CString number, label;
      m_editUnitFrom.GetText(number, label);
      // Defaults apply only on first use, when the "from" field has neither number nor label; with
      // m_nUnitToRow at 0 the check also needs the table to have at least one row, so an empty
      // units file skips them.
      if (m_nUnitToRow < m_UnitConvert.GetCount() && number.IsEmpty() && label.IsEmpty()) ApplyUnitsDefault();
      // Runs after the defaults so that remembered units the freshly loaded table lacks are
      // replaced.
      RepairRestoredPair();
      break;
    }
    case CONVERTER_MODE_CURRENCY: {
      LoadModeTable(m_UnitConvert, m_strCurrencyPath);
      // The status line is read from the currency file each time the mode is entered, so rates
      // written since show their new date line.
      ShowStatusLine();
      CString number, label;
      m_editCurrencyFrom.GetText(number, label);
      if (m_nCurrencyFromRow < m_UnitConvert.GetCount() && number.IsEmpty() && label.IsEmpty())
        ApplyCurrencyDefault();
      RepairRestoredPair();
      break;
    }
  }
  // SetMode may run before the window exists, so the repaint is asked for only when there is one.
  if (m_hWnd) Invalidate();
}

void CQuorvenCalConverterWnd::ShowStatusLine() {
  m_editStatus.SetText(CString(), ReadCurrencyStatus(m_strCurrencyPath));
}

void CQuorvenCalConverterWnd::ApplyUnitsDefault() {
  CONVERTER_UNITS_DEFAULT d;
  GetUnitsDefault(m_strUnitsPath, d);
  // A units file without a category leaves every field; with a category but no units only the
  // category is shown, and both fields keep their numbers.
  if (!d.hasCategory) return;
  m_editCategory.SetText(CString(), d.categoryName);
  if (!d.hasUnits) return;
  m_strUnitFrom = d.fromName;
  m_strUnitTo = d.toName;
  // The lists open on the units shown, as the currency lists do.
  m_nUnitFromRow = 0;
  m_nUnitToRow = 1;
  // Both fields start at "0", so the first digit typed replaces the number.
  m_editUnitFrom.SetText(L"0", d.fromSymbol);
  m_editUnitTo.SetText(L"0", d.toSymbol);
}

void CQuorvenCalConverterWnd::ApplyCurrencyDefault() {
  CONVERTER_CURRENCY_DEFAULT d;
  GetCurrencyDefault(m_UnitConvert, d);
  if (!d.hasFrom) return;
  m_nCurrencyFromRow = 0;
  m_editCurrencyFrom.SetText(L"1", d.fromSymbol);
  m_strCurrencyFrom = d.fromName;
  // Without a "to" currency the "from" side is already set and the "to" side keeps its earlier
  // text and row.
  if (!d.hasTo) return;
  m_nCurrencyToRow = 1;
  m_editCurrencyTo.SetText(d.toNumber, d.toSymbol);
  m_strCurrencyTo = d.toName;
}

BYTE CQuorvenCalConverterWnd::ApplyConstantsDefault(BYTE mode) {
  CONVERTER_CONSTANTS_DEFAULT d;
  GetConstantsDefault(m_strConstPath, d);
  // Returning mode unchanged lets SetMode enter mode 2 with an empty group.
  if (!d.hasGroup) return mode;
  m_nGroupRow = 0;
  m_nSubGroupRow = 0;
  m_nConstantRow = 0;
  m_nConstantsMode = d.hasSubGroups ? CONVERTER_MODE_SUBGROUPS : CONVERTER_MODE_CONSTANTS;
  m_editGroup.SetText(CString(), d.groupName);
  m_editSubGroup.SetText(CString(), d.subGroupName);
  CQuorvenCalEdit& nameBox = d.hasSubGroups ? m_editSubGroupConstant : m_editConstant;
  nameBox.SetText(CString(), d.constantName);
  m_editValue.SetText(CString(), d.valueText);
  return m_nConstantsMode;
}

CString CQuorvenCalConverterWnd::LabelOf(const CQuorvenCalEdit& field) {
  CString number, label;
  field.GetText(number, label);
  return label;
}

// ---- Calculator ----

BOOL CQuorvenCalConverterWnd::ConvertUnit(const CString& fromName, double x, const CString& toName, double* result,
                                          CString* error) {
  // The scope operator picks the free function; unqualified, the call would name this member and
  // recurse.
  return ::ConvertUnit(m_UnitConvert, fromName, x, toName, result, error);
}

// PairSide holds references, so writing its name or row writes the member; every mode but currency
// yields the unit pair, which is why ChangePair checks the mode first.
CQuorvenCalConverterWnd::PairSide CQuorvenCalConverterWnd::Side(bool from) {
  if (m_nMode == CONVERTER_MODE_CURRENCY)
    return from ? PairSide{m_editCurrencyFrom, m_strCurrencyFrom, m_nCurrencyFromRow}
                : PairSide{m_editCurrencyTo, m_strCurrencyTo, m_nCurrencyToRow};
  return from ? PairSide{m_editUnitFrom, m_strUnitFrom, m_nUnitFromRow}
              : PairSide{m_editUnitTo, m_strUnitTo, m_nUnitToRow};
}

bool CQuorvenCalConverterWnd::ToActive() const {
  // True means the "to" field is active: Side(!ToActive()) then is Side(false), the "to" side.
  return (m_nMode == CONVERTER_MODE_CURRENCY ? m_bCurrencyToActive : m_bUnitToActive) != 0;
}

CQuorvenCalEdit& CQuorvenCalConverterWnd::ActiveField() { return Side(!ToActive()).field; }

CQuorvenCalEdit& CQuorvenCalConverterWnd::OtherField() { return Side(ToActive()).field; }

template <typename Change>
void CQuorvenCalConverterWnd::ChangePair(Change change) {
  if (m_nMode != CONVERTER_MODE_UNITS && m_nMode != CONVERTER_MODE_CURRENCY) return;
  PairSide active = Side(!ToActive());
  PairSide other = Side(ToActive());
  CString activeLabel, otherLabel;
  CONVERTER_PAIR pair;
  active.field.GetText(pair.activeNumber, activeLabel);
  other.field.GetText(pair.otherNumber, otherLabel);
  pair.activeName = active.name;
  pair.otherName = other.name;
  change(pair);
  // The labels read before the change are written back as they were; only the number texts change.
  active.field.SetText(pair.activeNumber, activeLabel);
  other.field.SetText(pair.otherNumber, otherLabel);
}

void CQuorvenCalConverterWnd::ProcessKey(const CString& token) {
  ChangePair([&](CONVERTER_PAIR& pair) { ProcessConverterKey(m_Calculator, pair, token, m_UnitConvert, g_OutputMode); });
}

void CQuorvenCalConverterWnd::FormatNumber(CString& text, const double& x) {
  // The evaluator's entry state and typed fraction digits let a typed trailing point or zeros stay
  // visible, e.g. "2.50" while typing.
  FormatActiveNumber(text, x, m_Calculator.EntryState(), m_Calculator.FractionDigits());
}

void CQuorvenCalConverterWnd::RecallMemory() {
  ChangePair([&](CONVERTER_PAIR& pair) {
    // The memory register is read from the host at each recall, never kept by the page.
    RecallConverterAmount(m_Calculator, pair, GetHost()->GetMemoryAmount(), m_UnitConvert, g_OutputMode);
  });
}

void CQuorvenCalConverterWnd::SendConstantToDisplay() {
  CString number, label;
  m_editValue.GetText(number, label);
  CString text = ConstantValueForDisplay(label, g_OutputMode);
  // A blank value label gives an empty text, and nothing is sent to the display.
  if (text.IsEmpty()) return;
  GetHost()->InsertLineText(text);
}

LRESULT CQuorvenCalConverterWnd::OnEditBoxClicked(WPARAM wParam, LPARAM) {
  if (m_nMode != CONVERTER_MODE_UNITS && m_nMode != CONVERTER_MODE_CURRENCY) return 0;
  HWND tapped = reinterpret_cast<HWND>(wParam);
  CString taken, label;
  struct Pair {
    CQuorvenCalEdit& from;
    CQuorvenCalEdit& to;
    BYTE& toActive;
  };
  Pair pairs[] = {{m_editUnitFrom, m_editUnitTo, m_bUnitToActive},
                  {m_editCurrencyFrom, m_editCurrencyTo, m_bCurrencyToActive}};
  for (Pair& p : pairs) {
    // A null handle leaves taken empty, so the tap only clears the evaluator.
    if (tapped == nullptr) break;
    // A tap on the field already active matches neither branch and takes nothing; only a tap on
    // the inactive field swaps the flags and takes its number.
    if (tapped == p.from.GetSafeHwnd() && p.toActive) {
      p.from.SetActive(TRUE);
      p.to.SetActive(FALSE);
      p.toActive = 0;
      p.from.GetText(taken, label);
    } else if (tapped == p.to.GetSafeHwnd() && !p.toActive) {
      p.to.SetActive(TRUE);
      p.from.SetActive(FALSE);
      p.toActive = 1;
      p.to.GetText(taken, label);
    }
  }
  if (!taken.IsEmpty()) {
    // A result goes on from the value it shows, not from its text cut to eight decimals.
    PairSide active = Side(!ToActive());
    PairSide other = Side(ToActive());
    CString otherNumber, otherLabel;
    other.field.GetText(otherNumber, otherLabel);
    // For example, with 1 mm in the other field, a tapped "0.03937008" in converts back to
    // 1.00000003 mm, not 1, so the full conversion value is returned.
    const CString full = TappedFieldNumber(m_UnitConvert, otherNumber, other.name, taken, active.name, g_OutputMode);
    if (full != taken) active.field.SetText(full, label);
    // The evaluator then continues from the full value the field now shows.
    taken = full;
  }
  // Runs also with an empty text, which only clears the evaluator.
  RestartConverterEvaluator(m_Calculator, taken, g_OutputMode);
  return 0;
}
