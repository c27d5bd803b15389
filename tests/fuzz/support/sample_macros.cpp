/*
 * Builds two sample macros, one taking two parameters and one taking none, and can save that pair
 * as the program folder's macro file.
 */
#include "tests/fuzz/support/sample_macros.h"

#include "tests/fuzz/support/program_folder.h"

namespace fuzz {

void AddSampleMacros(CQuorvenCalMacroData& macros) {
  MACRO_STRUCT withParameters;
  withParameters.strName = L"Ma";
  withParameters.nParameters = 2;
  withParameters.strParameters = L"x,y";
  withParameters.strFormula = L"x+y\u00d72";
  withParameters.strFormulaTokens = L"11111";
  MACRO_STRUCT without;
  without.strName = L"Mb";
  without.strFormula = L"sin(30)";
  without.strFormulaTokens = L"4111";
  // Inserting at the current count appends, so Ma follows any earlier entries and Mb follows Ma.
  macros.InsertAt(macros.GetCount(), withParameters);
  macros.InsertAt(macros.GetCount(), without);
}

void WriteSampleMacros() {
  CQuorvenCalMacroData macros;
  AddSampleMacros(macros);
  macros.Save(ProgramPath("macro.mcr"));
}

}  // namespace fuzz
