// User macros: the record, the ordered store the frame keeps for the whole session, the macro files
// of the program folder, and the small rules the macro page applies while a macro is edited.
//
// A macro is a named formula in display text (with its token map) and a comma-separated list of
// parameter names. It is called by name inside an expression; expansion (macro_expansion.h) puts
// the formula, with the arguments in place of the parameters, where the call stood.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// The separator after every field of a line of a macro file.
constexpr wchar_t MACRO_FIELD_SEPARATOR = 0x0006;
// Names the macro page offers and that a clashing name is changed to: "Ma".."Mz".
constexpr int MACRO_LETTER_NAME_COUNT = 26;

struct MACRO_STRUCT {
  CString strParameters;     // parameter names in order, "," between them, no blanks ("α,β")
  CString strTitle;          // the free text of the page's "Name" box
  CString strName;           // the name by which the macro is called, normally "Ma".."Mz"
  CString strFormula;        // the formula as display text
  CString strFormulaTokens;  // the display's token map of strFormula
  BYTE nParameters = 0;

  // Checks one call ("name(arguments)") against this macro and builds `body`: the formula with
  // every parameter, as a whole name, replaced by "(" + its argument + ")". Every parameter is
  // replaced in the formula as stored, at once, so an argument that happens to hold a parameter's
  // name stays as it was typed. Arguments beyond the parameter count are ignored; a macro without
  // parameters takes any arguments. FALSE (body then undefined) for a call that does not fit:
  // not this macro's name, unbalanced or missing parentheses, too few arguments, a parameter list
  // shorter than the count, or a body that would outgrow the 1023 characters of an expression.
  // `spare` is only emptied.
  BOOL SubstituteArguments(CString call, CString& body, CString& spare) const;
};

// A macro is being edited on the macro page (set and cleared by the page only).
extern BOOL g_MacroEditing;

// Whether a record can be kept in a macro file: no field may hold the field separator or a line
// feed, and the name may not be empty.
bool IsStorableMacro(const MACRO_STRUCT& macro);

// The syntax tip's entry of a macro: name + "(" + parameters with ", " between them + ")".
CString MacroTipEntry(const MACRO_STRUCT& macro);
// The call form the page shows: name + "(" + parameters + ")".
CString MacroCallForm(const CString& name, const CString& parameters);

class CQuorvenCalMacroData {
 public:
  CQuorvenCalMacroData() = default;
  virtual ~CQuorvenCalMacroData() = default;

  int GetCount() const { return static_cast<int>(m_arrMacros.size()); }
  // 0 <= index < GetCount().
  const MACRO_STRUCT& GetAt(int index) const { return m_arrMacros[static_cast<size_t>(index)]; }
  const MACRO_STRUCT& operator[](int index) const { return GetAt(index); }

  // Inserts a copy at 0 <= index <= count. FALSE, and no change, for an index out of range or a
  // record that cannot be stored (IsStorableMacro).
  BOOL InsertAt(int index, MACRO_STRUCT macro);
  // Replaces the record at 0 <= index < count; FALSE and no change as for InsertAt.
  BOOL SetAt(int index, MACRO_STRUCT macro);
  // Removes the record at 0 <= index < count, else FALSE.
  BOOL RemoveAt(int index);
  void RemoveAll() { m_arrMacros.clear(); }

  // ---- Files (macro_file.cpp) ----
  // Appends the macros of one file. FALSE only when the file cannot be opened. A damaged file is
  // read up to the damage: lines without six separators, lines longer than any macro line can
  // be, a cut final character and everything past the size a macro file can have are left out.
  // A name that is already stored is changed to the first free "Ma".."Mz"; when none is free the
  // macro is dropped.
  BOOL Load(const wchar_t* path);
  // Writes all macros to one file, replacing it only once the new content is complete. FALSE when
  // it cannot be written; the old file then stays as it was.
  BOOL Save(const wchar_t* path) const;
  // The whole content Save writes (UTF-16LE, no byte-order mark).
  std::vector<std::uint8_t> Serialize() const;
  // Appends the macros of one file's content, as Load does.
  void Parse(const std::uint8_t* bytes, size_t size);

  // Start of the session: loads every "*.mcr" file of the folder (a path with its trailing
  // backslash) in the order of the file search, and remembers which files were read.
  void LoadFolder(const CString& folder);
  // End of the session: writes every macro to folder + "macro.mcr", and only once that file is
  // safely written deletes the other macro files that LoadFolder read (their macros are now in
  // "macro.mcr"). A file that appeared after LoadFolder is not touched. FALSE, and nothing
  // deleted, when "macro.mcr" cannot be written.
  BOOL SaveFolder(const CString& folder);

  // ---- Lookup for the macro page ----
  // Index of the first macro whose name equals `name` without regard to case, or -1.
  int FindNoCase(const CString& name) const;
  // Where a new macro of that name goes to keep the list in order: 1 + the index of the last macro
  // whose name compares lower without regard to case, or 0.
  int InsertionIndex(const CString& name) const;
  // Stores an edited macro: the record of the same name (without regard to case) takes its
  // values, or a new one is inserted at InsertionIndex. Returns the record's index (*inserted
  // tells which happened), or -1 for a record that cannot be stored.
  int StoreEdited(const MACRO_STRUCT& macro, bool* inserted);
  // Removes the first macro of that name (without regard to case); its former index, or -1.
  int RemoveByName(const CString& name);

 private:
  // A free "Ma".."Mz" name (exact comparison), or empty when all are taken.
  CString FreeLetterName() const;
  bool HasNameExactly(const CString& name) const;

  std::vector<MACRO_STRUCT> m_arrMacros;
  std::vector<CString> m_arrLoadedFiles;  // file names (no folder) read by LoadFolder
};

// ---- Rules of the macro page while a macro is edited ----

// Whether the display's line, in engine syntax, is a valid formula in the parameters: an "x"
// standing next to a Greek small letter is read as a product (αx as α*x) for the check only.
BOOL CheckMacroFormula(const CString& engineText, const CString& parameters);
// Adds a parameter to the list unless it already occurs in it; the count follows.
void AddMacroParameter(CString& parameters, BYTE& count, const CString& name);
// Keeps only the parameters that still occur in the line text, in their order.
void RebuildMacroParameters(const CString& lineText, CString& parameters, BYTE& count);
