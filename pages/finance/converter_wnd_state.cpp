// The converter page's state file "Converter.dat" and the currency rate update.
//
// The file holds 31 items in a fixed order, no header: the texts of the value fields (number and
// label), the four conversion names and the remembered list rows. It is replaced through a
// temporary file, so a failed write keeps the old state; a short or damaged file is refused
// whole and the page starts empty. An amount field that shows an error text ("Division error",
// "Unknown Unit.") holds no amount: it is written, and read from an older file, as empty.
#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_wnd.h"
#include "platform/files/archive.h"
#include "platform/files/file.h"

namespace {

// The value fields in file order, as (number, label) pairs.
struct StoredField {
  CQuorvenCalEdit CQuorvenCalConverterWnd::*field;
};

// The fields stored after the unit and currency blocks.
const StoredField kConstantFields[] = {
    {&CQuorvenCalConverterWnd::m_editGroup},    {&CQuorvenCalConverterWnd::m_editConstant},
    {&CQuorvenCalConverterWnd::m_editSubGroup}, {&CQuorvenCalConverterWnd::m_editSubGroupConstant},
    {&CQuorvenCalConverterWnd::m_editValue},
};

struct FieldTexts {
  CString number;
  CString label;
};

// Everything the file holds, read whole before any field is touched.
struct ConverterState {
  CString categoryLabel;
  FieldTexts unitFrom, unitTo;
  CString unitFromName, unitToName;
  BYTE unitFromRow = 0, unitToRow = 0;
  FieldTexts currencyFrom, currencyTo;
  CString currencyFromName, currencyToName;
  BYTE currencyFromRow = 0, currencyToRow = 0;
  FieldTexts constants[5];
  BYTE groupRow = 0, subGroupRow = 0, constantRow = 0;
  BYTE constantsMode = CONVERTER_MODE_CONSTANTS;
};

// The number of an amount field as remembered: an amount, or nothing.
CString KeptAmount(const CString& number) { return IsShownAmount(number) ? number : CString(); }

// A field's number and label; an amount field's number only when it is an amount.
void Store(CArchive& ar, const CQuorvenCalEdit& field, bool amount = false) {
  CString number, label;
  field.GetText(number, label);
  ar << (amount ? KeptAmount(number) : number) << label;
}

}  // namespace

void CQuorvenCalConverterWnd::SaveState(const wchar_t* path) {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return;
  try {
    CArchive ar(&file, CArchive::store);
    CString number, label;
    m_editCategory.GetText(number, label);
    ar << label;
    Store(ar, m_editUnitFrom, true);
    Store(ar, m_editUnitTo, true);
    ar << m_strUnitFrom << m_strUnitTo << m_nUnitFromRow << m_nUnitToRow;
    Store(ar, m_editCurrencyFrom, true);
    Store(ar, m_editCurrencyTo, true);
    ar << m_strCurrencyFrom << m_strCurrencyTo << m_nCurrencyFromRow << m_nCurrencyToRow;
    for (const StoredField& f : kConstantFields) Store(ar, this->*f.field);
    ar << m_nGroupRow << m_nSubGroupRow << m_nConstantRow << m_nConstantsMode;
    ar.Close();
    file.Close();
  } catch (CException* e) {
    // The old state stays: the replacing file is dropped.
    e->Delete();
    file.Abort();
  }
}

void CQuorvenCalConverterWnd::LoadState(const wchar_t* path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  ConverterState st;
  bool whole = false;
  try {
    CArchive ar(&file, CArchive::load);
    ar >> st.categoryLabel;
    ar >> st.unitFrom.number >> st.unitFrom.label >> st.unitTo.number >> st.unitTo.label;
    ar >> st.unitFromName >> st.unitToName >> st.unitFromRow >> st.unitToRow;
    ar >> st.currencyFrom.number >> st.currencyFrom.label >> st.currencyTo.number >> st.currencyTo.label;
    ar >> st.currencyFromName >> st.currencyToName >> st.currencyFromRow >> st.currencyToRow;
    for (FieldTexts& t : st.constants) ar >> t.number >> t.label;
    ar >> st.groupRow >> st.subGroupRow >> st.constantRow >> st.constantsMode;
    ar.Close();
    // A constants mode other than the two the page knows is damage, not a state.
    whole = st.constantsMode == CONVERTER_MODE_CONSTANTS || st.constantsMode == CONVERTER_MODE_SUBGROUPS;
  } catch (CException* e) {
    e->Delete();
  }
  file.Abort();
  if (!whole) {
    ResetState();
    return;
  }
  m_editCategory.SetText(CString(), st.categoryLabel);
  m_editUnitFrom.SetText(KeptAmount(st.unitFrom.number), st.unitFrom.label);
  m_editUnitTo.SetText(KeptAmount(st.unitTo.number), st.unitTo.label);
  m_strUnitFrom = st.unitFromName;
  m_strUnitTo = st.unitToName;
  m_nUnitFromRow = st.unitFromRow;
  m_nUnitToRow = st.unitToRow;
  m_editCurrencyFrom.SetText(KeptAmount(st.currencyFrom.number), st.currencyFrom.label);
  m_editCurrencyTo.SetText(KeptAmount(st.currencyTo.number), st.currencyTo.label);
  m_strCurrencyFrom = st.currencyFromName;
  m_strCurrencyTo = st.currencyToName;
  m_nCurrencyFromRow = st.currencyFromRow;
  m_nCurrencyToRow = st.currencyToRow;
  for (size_t i = 0; i < std::size(kConstantFields); ++i)
    (this->*kConstantFields[i].field).SetText(st.constants[i].number, st.constants[i].label);
  m_nGroupRow = st.groupRow;
  m_nSubGroupRow = st.subGroupRow;
  m_nConstantRow = st.constantRow;
  m_nConstantsMode = st.constantsMode;
}

void CQuorvenCalConverterWnd::ResetState() {
  CQuorvenCalEdit* fields[] = {&m_editCurrencyFrom, &m_editCurrencyTo, &m_editCategory,
                               &m_editUnitFrom,     &m_editUnitTo,     &m_editGroup,
                               &m_editConstant,     &m_editSubGroup,   &m_editSubGroupConstant,
                               &m_editValue};
  for (CQuorvenCalEdit* field : fields) field->SetText(CString(), CString());
  m_strUnitFrom.Empty();
  m_strUnitTo.Empty();
  m_strCurrencyFrom.Empty();
  m_strCurrencyTo.Empty();
  m_nUnitFromRow = m_nUnitToRow = 0;
  m_nCurrencyFromRow = m_nCurrencyToRow = 0;
  m_nGroupRow = m_nSubGroupRow = m_nConstantRow = 0;
  m_nConstantsMode = CONVERTER_MODE_CONSTANTS;
}

// ---- Currency rate update ----

void CQuorvenCalConverterWnd::StartRateUpdate() {
  m_editStatus.SetText(CString(), L"Updating ...");
  if (m_hWnd) SetTimer(TIMER_CONVERTER_DEFERRED_START, CONVERTER_DEFERRED_START_MS);
}

void CQuorvenCalConverterWnd::OnTimer(UINT_PTR id) {
  if (id == TIMER_CONVERTER_DEFERRED_START) {
    KillTimer(TIMER_CONVERTER_DEFERRED_START);
    UpdateCurrencyRates();
  }
  CWnd::OnTimer(id);
}

void CQuorvenCalConverterWnd::UpdateCurrencyRates() {
  if (m_fnDownloadRates) m_fnDownloadRates();
  // The file as it stands after the attempt, whether or not it succeeded.
  ShowStatusLine();
}
