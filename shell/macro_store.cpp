// The macro store's list operations, the lookups of the macro page and its editing rules.
#include "shell/macro_store.h"

#include <utility>

#include "engine/engine.h"

BOOL g_MacroEditing = FALSE;

bool IsStorableMacro(const MACRO_STRUCT& macro) {
  if (macro.strName.IsEmpty()) return false;
  // A separator inside a field would shift every later field of the line when the file is read
  // back, and a line feed would cut the line in two; a NUL would end the text early wherever it
  // is handed on as a plain string (it only comes from a damaged file).
  const wchar_t forbidden[] = {MACRO_FIELD_SEPARATOR, L'\n', L'\0'};
  for (const CString* field : {&macro.strName, &macro.strParameters, &macro.strTitle, &macro.strFormula,
                               &macro.strFormulaTokens}) {
    if (field->str().find_first_of(forbidden, 0, 3) != std::wstring::npos) return false;
  }
  return true;
}

CString MacroTipEntry(const MACRO_STRUCT& macro) {
  CString parameters = macro.strParameters;
  parameters.Replace(L",", L", ");
  return macro.strName + L"(" + parameters + L")";
}

CString MacroCallForm(const CString& name, const CString& parameters) { return name + L"(" + parameters + L")"; }

BOOL CQuorvenCalMacroData::InsertAt(int index, MACRO_STRUCT macro) {
  if (index < 0 || index > GetCount() || !IsStorableMacro(macro)) return FALSE;
  m_arrMacros.insert(m_arrMacros.begin() + index, std::move(macro));
  return TRUE;
}

BOOL CQuorvenCalMacroData::SetAt(int index, MACRO_STRUCT macro) {
  if (index < 0 || index >= GetCount() || !IsStorableMacro(macro)) return FALSE;
  m_arrMacros[static_cast<size_t>(index)] = std::move(macro);
  return TRUE;
}

BOOL CQuorvenCalMacroData::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return FALSE;
  m_arrMacros.erase(m_arrMacros.begin() + index);
  return TRUE;
}

int CQuorvenCalMacroData::FindNoCase(const CString& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetAt(i).strName.CompareNoCase(name) == 0) return i;
  }
  return -1;
}

int CQuorvenCalMacroData::InsertionIndex(const CString& name) const {
  int index = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (GetAt(i).strName.CompareNoCase(name) < 0) index = i + 1;
  }
  return index;
}

int CQuorvenCalMacroData::StoreEdited(const MACRO_STRUCT& macro, bool* inserted) {
  const int found = FindNoCase(macro.strName);
  if (found >= 0) {
    if (!SetAt(found, macro)) return -1;
    if (inserted != nullptr) *inserted = false;
    return found;
  }
  const int at = InsertionIndex(macro.strName);
  if (!InsertAt(at, macro)) return -1;
  if (inserted != nullptr) *inserted = true;
  return at;
}

int CQuorvenCalMacroData::RemoveByName(const CString& name) {
  const int found = FindNoCase(name);
  if (found >= 0) RemoveAt(found);
  return found;
}

bool CQuorvenCalMacroData::HasNameExactly(const CString& name) const {
  for (const MACRO_STRUCT& m : m_arrMacros) {
    if (m.strName.Compare(name) == 0) return true;
  }
  return false;
}

CString CQuorvenCalMacroData::FreeLetterName() const {
  for (int k = 0; k < MACRO_LETTER_NAME_COUNT; ++k) {
    CString name;
    name.Format(L"M%c", static_cast<wchar_t>(L'a' + k));
    if (!HasNameExactly(name)) return name;
  }
  return CString();
}

namespace {

bool IsGreekSmall(wchar_t c) { return c >= 0x03B1 && c <= 0x03C9; }

}  // namespace

BOOL CheckMacroFormula(const CString& engineText, const CString& parameters) {
  // The display writes a product of a parameter and x without a sign (αx); the engine needs one.
  const std::wstring& in = engineText.str();
  std::wstring text;
  for (size_t i = 0; i < in.size(); ++i) {
    const bool isX = in[i] == L'x';
    if (isX && i > 0 && IsGreekSmall(in[i - 1])) text += L'*';
    text += in[i];
    if (isX && i + 1 < in.size() && IsGreekSmall(in[i + 1])) text += L'*';
  }
  CString names = parameters;
  names.Replace(L',', L' ');
  return ValidateExpression(text.c_str(), names) ? TRUE : FALSE;
}

void AddMacroParameter(CString& parameters, BYTE& count, const CString& name) {
  if (name.IsEmpty() || parameters.Find(name) >= 0) return;
  if (!parameters.IsEmpty()) parameters += L",";
  parameters += name;
  ++count;
}

void RebuildMacroParameters(const CString& lineText, CString& parameters, BYTE& count) {
  if (parameters.IsEmpty()) return;
  const CString old = parameters;
  parameters.Empty();
  count = 0;
  if (lineText.IsEmpty()) return;
  int start = 0;
  for (;;) {
    const int comma = old.Find(L',', start);
    const CString item = comma >= 0 ? old.Mid(start, comma - start) : old.Mid(start);
    if (!item.IsEmpty() && lineText.Find(item) >= 0) {
      if (!parameters.IsEmpty()) parameters += L",";
      parameters += item;
      ++count;
    }
    if (comma < 0) break;
    start = comma + 1;
  }
}
