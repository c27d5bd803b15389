// Macro files: the bytes as a "*.mcr" file of the program folder beside a "macro.mcr" of two
// macros, all read into the macro store as at start-up; then each macro called in an expression
// (its parameters given numbers) through the expansion, glyph conversion and engine that "=" uses,
// checked as the macro page checks a formula it edits, and offered as the syntax tip offers it;
// then the store written as at exit and read as at the next start, which must give the same
// macros back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/engine.h"
#include "shell/display_text.h"
#include "shell/macro_expansion.h"
#include "shell/macro_store.h"
#include "tests/fuzz/support/program_folder.h"
#include "tests/fuzz/support/sample_macros.h"
#include "tests/fuzz/support/typed_expression.h"

namespace {

CString CallOf(const MACRO_STRUCT& macro) {
  CString call = macro.strName + L"(";
  for (int k = 0; k < macro.nParameters; ++k) {
    if (k > 0) call += L",";
    CString number;
    number.Format(L"%d", k + 2);
    call += number;
  }
  return call + L")";
}

void Use(const CQuorvenCalMacroData& macros) {
  for (int i = 0; i < macros.GetCount(); ++i) {
    const MACRO_STRUCT& macro = macros[i];
    MacroTipEntry(macro);
    CString formula;
    DisplayToEvalText(macro.strFormula, formula);
    CheckMacroFormula(formula, macro.strParameters);

    ClearCalcError();
    CString line = CallOf(macro);
    if (ExpandMacros(macros, line) != MACRO_EXPANDED) continue;
    CString engineText;
    DisplayToEvalText(line, engineText);
    CleanDecimalMarks(engineText);
    // Nested numerical methods may legitimately run far longer than an input may take; the
    // typed expressions' targets cover them.
    if (fuzz::CallsNumericalMethod(engineText)) continue;
    CALC_VALUE_STRUCT value{};
    EvaluateExpression(&value, engineText, 0, 10);
    FreeCalcValue(&value);
  }
}

bool Same(const MACRO_STRUCT& a, const MACRO_STRUCT& b) {
  return a.strName == b.strName && a.nParameters == b.nParameters && a.strParameters == b.strParameters &&
         a.strTitle == b.strTitle && a.strFormula == b.strFormula && a.strFormulaTokens == b.strFormulaTokens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ResetProgramFiles();
  fuzz::WriteSampleMacros();
  fuzz::WriteProgramFile("fuzzed.mcr", std::string_view(reinterpret_cast<const char*>(data), size));
  const CString folder = fuzz::ProgramPath("");
  CQuorvenCalMacroData session;
  session.LoadFolder(folder);
  Use(session);
  if (!session.SaveFolder(folder)) return 0;
  CQuorvenCalMacroData next;
  next.LoadFolder(folder);
  bool same = next.GetCount() == session.GetCount();
  for (int i = 0; same && i < session.GetCount(); ++i) same = Same(session[i], next[i]);
  if (!same) {
    std::fprintf(stderr, "fuzz: the macros read at the next start differ from those written\n");
    std::abort();
  }
  return 0;
}
