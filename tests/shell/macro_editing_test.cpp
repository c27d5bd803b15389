// The macro page's rules while a macro is edited: checking the formula in its parameters and
// keeping the parameter list in step with the line.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/macro_store.h"

namespace {

// Each case gives the engine text of a formula and its comma-separated parameter list;
// CheckMacroFormula accepts a parameter written next to x, as in αx or xα+1, and rejects a
// trailing operator or a name that is not in the list.
TEST(MacroEditing, CheckFormulaReadsAnXBesideAParameterAsAProduct) {
  struct Case {
    const char* what;
    const wchar_t* engineText;
    const wchar_t* parameters;
    BOOL valid;
  };
  const Case cases[] = {
      {"parameter then x", L"\u03B1x", L"\u03B1,x", TRUE},
      {"x then parameter", L"x\u03B1+1", L"\u03B1,x", TRUE},
      {"functions of parameters", L"sin(\u03B1)+\u03B2", L"\u03B1,\u03B2", TRUE},
      {"no parameters", L"2+3", L"", TRUE},
      {"dangling operator", L"\u03B1+", L"\u03B1", FALSE},
      {"name that is no parameter", L"\u03B1+\u03B2", L"\u03B1", FALSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckMacroFormula(c.engineText, c.parameters), c.valid) << c.what;
  }
  // Clears any calculator error the checks left set, so that the next test starts without one.
  ClearCalcError();
}

TEST(MacroEditing, ParameterListFollowsTheLine) {
  CString parameters;
  BYTE count = 0;
  // AddMacroParameter appends a name and raises the count only when the name is new and not empty:
  // α, β, α and "" give "α,β" with a count of 2.
  AddMacroParameter(parameters, count, L"\u03B1");
  AddMacroParameter(parameters, count, L"\u03B2");
  AddMacroParameter(parameters, count, L"\u03B1");  // already listed
  AddMacroParameter(parameters, count, L"");
  EXPECT_EQ(parameters.str(), L"\u03B1,\u03B2");
  EXPECT_EQ(count, 2);
  EXPECT_EQ(MacroCallForm(L"Ma", parameters).str(), L"Ma(\u03B1,\u03B2)");

  struct Case {
    const char* what;
    const wchar_t* line;
    const wchar_t* before;
    const wchar_t* after;
    BYTE count;
  };
  // RebuildMacroParameters keeps only the listed names that appear on the line, in list order and
  // not line order (line γβ gives "β,γ"), and sets the count to the new list's length.
  const Case cases[] = {
      {"unused parameter dropped", L"\u03B1\u00D72", L"\u03B1,\u03B2", L"\u03B1", 1},
      {"order kept", L"\u03B3\u03B2", L"\u03B1,\u03B2,\u03B3", L"\u03B2,\u03B3", 2},
      {"empty line drops all", L"", L"\u03B1,\u03B2", L"", 0},
      {"empty list stays", L"\u03B1", L"", L"", 9},  // nothing to rebuild: the count is not touched
  };
  for (const Case& c : cases) {
    CString list = c.before;
    // The count starts at 9 so that the empty-list case can show it is left unchanged.
    BYTE n = 9;
    RebuildMacroParameters(c.line, list, n);
    EXPECT_EQ(list.str(), c.after) << c.what;
    EXPECT_EQ(n, c.count) << c.what;
  }
}

}  // namespace
