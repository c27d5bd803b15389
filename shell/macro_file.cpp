// Macro files ("*.mcr", "macro.mcr"): UTF-16LE text without a byte-order mark, one macro per
// line in store order. A line is the six fields name, parameter count (decimal), parameters,
// title, formula and token map, each followed by U+0006; lines are joined by CR LF and the last
// line has none. A store without macros is an empty file.
#include <cstdio>
#include <string>
#include <utility>

#include "platform/core/utf.h"
#include "platform/files/find.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "shell/macro_store.h"

namespace {

constexpr int kFieldCount = 6;
// The fields of one macro stay far below this (two expression lines, a title and a short list);
// a longer line is damage, not a macro.
constexpr size_t kMaxLineUnits = 16384;
// A macro file holds at most a few hundred macros; content past this size is not read.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr std::uint16_t kByteOrderMark = 0xFEFF;
constexpr wchar_t kSaveFileName[] = L"macro.mcr";

// The count field the way the C run time reads a decimal number: leading blanks and a sign,
// digits up to the first other character, none giving 0; kept in its low 8 bits.
BYTE ParseCount(const std::wstring& field) {
  size_t i = 0;
  while (i < field.size() && (field[i] == L' ' || field[i] == L'\t')) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == L'+' || field[i] == L'-')) negative = field[i++] == L'-';
  unsigned low = 0;  // only the low 8 bits matter, so the digits can never overflow it
  for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i) low = (low * 10 + (field[i] - L'0')) & 0xFFu;
  if (negative) low = (0x100u - low) & 0xFFu;
  return static_cast<BYTE>(low);
}

// The file's content as 16-bit units, little-endian whatever the host's order.
class Utf16Units {
 public:
  Utf16Units(const std::uint8_t* bytes, size_t size) : bytes_(bytes), count_(size / 2) {}
  size_t size() const { return count_; }
  std::uint16_t operator[](size_t i) const {
    return static_cast<std::uint16_t>(bytes_[2 * i] | (bytes_[2 * i + 1] << 8));
  }
  // The first index >= from (and < to) holding unit u, or `to`.
  size_t Find(std::uint16_t u, size_t from, size_t to) const {
    while (from < to && (*this)[from] != u) ++from;
    return from;
  }
  std::wstring Text(size_t from, size_t to) const { return Utf16LeToWide(bytes_ + 2 * from, 2 * (to - from)); }

 private:
  const std::uint8_t* bytes_;
  size_t count_;
};

// Splits the line [from, to) at its first six separators; false when it has fewer. What follows
// the sixth (the line's CR) is ignored.
bool SplitLine(const Utf16Units& units, size_t from, size_t to, MACRO_STRUCT& macro) {
  std::wstring fields[kFieldCount];
  for (int k = 0; k < kFieldCount; ++k) {
    const size_t sep = units.Find(MACRO_FIELD_SEPARATOR, from, to);
    if (sep == to) return false;
    fields[k] = units.Text(from, sep);
    from = sep + 1;
  }
  macro.strName = fields[0];
  macro.nParameters = ParseCount(fields[1]);
  macro.strParameters = fields[2];
  macro.strTitle = fields[3];
  macro.strFormula = fields[4];
  macro.strFormulaTokens = fields[5];
  return true;
}

}  // namespace

void CQuorvenCalMacroData::Parse(const std::uint8_t* bytes, size_t size) {
  // A cut final byte is no character; content past a macro file's size is not read.
  const Utf16Units units(bytes, size < kMaxFileBytes ? size : kMaxFileBytes);
  size_t from = 0;
  while (from < units.size()) {
    // Editors add a byte-order mark, and files joined end to end keep theirs at a line's start; it
    // belongs to no macro's name (a name starting with one would lose it once written first).
    while (from < units.size() && units[from] == kByteOrderMark) ++from;
    const size_t end = units.Find(L'\n', from, units.size());
    MACRO_STRUCT macro;
    if (end - from <= kMaxLineUnits && SplitLine(units, from, end, macro) && !macro.strName.IsEmpty()) {
      if (HasNameExactly(macro.strName)) macro.strName = FreeLetterName();
      // Only a record the file can hold again is kept (a name clash with no free name drops it).
      if (IsStorableMacro(macro)) m_arrMacros.push_back(std::move(macro));
    }
    from = end + 1;
  }
}

BOOL CQuorvenCalMacroData::Load(const wchar_t* path) {
  FILE* file = _wfopen(path, L"rb");
  if (file == nullptr) return FALSE;
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[4096];
  while (bytes.size() < kMaxFileBytes) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, file);
    if (got == 0) break;  // the end, or a read error: what was read so far is used
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  Parse(bytes.data(), bytes.size());
  return TRUE;
}

std::vector<std::uint8_t> CQuorvenCalMacroData::Serialize() const {
  std::wstring text;
  for (size_t i = 0; i < m_arrMacros.size(); ++i) {
    const MACRO_STRUCT& m = m_arrMacros[i];
    const std::wstring fields[] = {m.strName.str(),    std::to_wstring(static_cast<unsigned>(m.nParameters)),
                                   m.strParameters.str(), m.strTitle.str(),
                                   m.strFormula.str(),    m.strFormulaTokens.str()};
    for (const std::wstring& field : fields) {
      text += field;
      text += MACRO_FIELD_SEPARATOR;
    }
    if (i + 1 < m_arrMacros.size()) text += L"\r\n";
  }
  return WideToUtf16Le(text);
}

BOOL CQuorvenCalMacroData::Save(const wchar_t* path) const {
  const std::vector<std::uint8_t> bytes = Serialize();
  return WriteFileReplacing(path, bytes.data(), bytes.size());
}

void CQuorvenCalMacroData::LoadFolder(const CString& folder) {
  m_arrLoadedFiles.clear();
  WIN32_FIND_DATA data;
  HANDLE search = FindFirstFile(folder + L"*.mcr", &data);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    if (Load(folder + data.cFileName)) m_arrLoadedFiles.push_back(CString(data.cFileName));
  } while (FindNextFile(search, &data));
  FindClose(search);
}

BOOL CQuorvenCalMacroData::SaveFolder(const CString& folder) {
  const CString target = folder + kSaveFileName;
  // The merged file first: until it is safely on disk every macro still lives in its own file.
  if (!Save(target)) return FALSE;
  const std::string targetHost = ToHostPath(target);
  for (const CString& name : m_arrLoadedFiles) {
    const CString path = folder + name;
    if (ToHostPath(path) == targetHost) continue;
    DeleteFile(path);
  }
  m_arrLoadedFiles.clear();
  return TRUE;
}
