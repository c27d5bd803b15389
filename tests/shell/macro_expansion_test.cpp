// Expansion of macro calls in a display line: substitution of whole parameter names, nested
// calls, calls that do not fit ("Invalid macro"), and texts that would outgrow an expression.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "shell/macro_expansion.h"

namespace {

// Fills the fields that expansion reads; the title stays at its default.
MACRO_STRUCT Macro(const wchar_t* name, BYTE count, const wchar_t* parameters, const wchar_t* formula,
                   const wchar_t* tokens) {
  MACRO_STRUCT m;
  m.strName = name;
  m.nParameters = count;
  m.strParameters = parameters;
  m.strFormula = formula;
  m.strFormulaTokens = tokens;
  return m;
}

// Each digit of a token string is the length in characters of one formula token, so "311111"
// splits exp(x)+x into exp, (, x, ), + and x; an empty string gives no token map.
CQuorvenCalMacroData Store() {
  CQuorvenCalMacroData store;
  const MACRO_STRUCT macros[] = {
      Macro(L"f", 2, L"x,y", L"x\u00D7y", L"111"),
      Macro(L"g", 1, L"x", L"exp(x)+x", L"311111"),             // "exp" is one token
      Macro(L"G", 1, L"x", L"exp(x)+x2+2x", L""),               // no token map: the characters decide
      Macro(L"h", 2, L"\u03B1,\u03B2", L"\u03B1+\u03B2", L"111"),
      Macro(L"k", 0, L"", L"f(1,2)", L"111111"),
      Macro(L"k0", 0, L"", L"1", L"1"),
      Macro(L"Mb", 2, L"\u03B1", L"\u03B1", L"1"),              // counts two parameters, lists one
      Macro(L"d", 1, L"x", L"x+x", L"111"),
  };
  // Inserting at GetCount appends, so the store keeps the order of the table.
  for (const MACRO_STRUCT& m : macros) store.InsertAt(store.GetCount(), m);
  return store;
}

// For example, Nested(L"d", 2, L"1") gives "d(d(1))".
std::wstring Nested(const wchar_t* name, int depth, const wchar_t* inner) {
  std::wstring line;
  for (int i = 0; i < depth; ++i) line += std::wstring(name) + L"(";
  line += inner;
  line += std::wstring(static_cast<size_t>(depth), L')');
  return line;
}

// The expected texts show the substitution: each argument is wrapped in parentheses and so is the
// whole body, so f(2,3) becomes ((2)×(3)); extra arguments are dropped, and too few arguments are
// refused.
TEST(MacroExpansion, LinesExpandAsCallsDemand) {
  struct Case {
    const char* what;
    std::wstring line;
    MACRO_EXPANSION_RESULT result;
    std::wstring expanded;  // for MACRO_EXPANDED only
  };
  const Case cases[] = {
      {"call inside an expression", L"f(2,3)+1", MACRO_EXPANDED, L"((2)\u00D7(3))+1"},
      {"blanks around arguments", L"f( 2 , 3 )", MACRO_EXPANDED, L"((2)\u00D7(3))"},
      {"extra argument ignored", L"f(2,3,4)", MACRO_EXPANDED, L"((2)\u00D7(3))"},
      {"comma inside parentheses belongs to the argument", L"f((1,2),3)", MACRO_EXPANDED, L"(((1,2))\u00D7(3))"},
      {"inner call first", L"f(f(1,2),3)", MACRO_EXPANDED, L"((((1)\u00D7(2)))\u00D7(3))"},
      {"two calls", L"f(2,3)\u00D7g(4)", MACRO_EXPANDED, L"((2)\u00D7(3))\u00D7(exp((4))+(4))"},
      {"name after a digit", L"2f(1,1)", MACRO_EXPANDED, L"2((1)\u00D7(1))"},
      {"unclosed call closes at the end", L"f(2,3", MACRO_EXPANDED, L"((2)\u00D7(3))"},
      {"x inside the token exp stays", L"g(2)", MACRO_EXPANDED, L"(exp((2))+(2))"},
      {"without a map only whole names", L"G(5)", MACRO_EXPANDED, L"(exp((5))+x2+2(5))"},
      {"Greek parameters", L"h(2,3)", MACRO_EXPANDED, L"((2)+(3))"},
      {"argument holding a parameter name keeps it", L"h(\u03B2,1)", MACRO_EXPANDED, L"((\u03B2)+(1))"},
      {"macro inside a formula is not expanded", L"k()", MACRO_EXPANDED, L"(f(1,2))"},
      {"no parameters takes any arguments", L"k(1,2,3)", MACRO_EXPANDED, L"(f(1,2))"},
      {"name without a call is left alone", L"f+1", MACRO_EXPANDED, L"f+1"},
      {"no call", L"1+2", MACRO_EXPANDED, L"1+2"},
      {"empty line", L"", MACRO_EXPANDED, L""},
      {"200 nested calls", Nested(L"k0", 200, L""), MACRO_EXPANDED, L"(1)"},
      {"too few arguments", L"f(2)", MACRO_INVALID, L""},
      {"empty first argument", L"f(,3)", MACRO_INVALID, L""},
      {"argument leaves a parenthesis open", L"f(sin(2,3", MACRO_INVALID, L""},
      {"inner call does not fit", L"f(f(1),2)", MACRO_INVALID, L""},
      {"parameter list shorter than its count", L"Mb(1,2)", MACRO_INVALID, L""},
  };
  const CQuorvenCalMacroData store = Store();
  for (const Case& c : cases) {
    // The error is cleared for each case, so g_ErrorCode belongs to this case alone: 0 after an
    // expansion and -52 after a call that does not fit.
    ClearCalcError();
    CString text(c.line);
    EXPECT_EQ(ExpandMacros(store, text), c.result) << c.what;
    // The text is compared only on success; for a refused call only the result and the error code
    // are checked.
    if (c.result == MACRO_EXPANDED) {
      EXPECT_EQ(text.str(), c.expanded) << c.what;
      EXPECT_EQ(g_ErrorCode, 0) << c.what;
    } else {
      EXPECT_EQ(g_ErrorCode, -52) << c.what;
    }
  }
}

// Each d(...) doubles its argument: lengths 9, 25, 57, 121, 249, 505, 1017, 2041 for 1..8 calls.
TEST(MacroExpansion, TextsBeyondAnExpressionAreRefused) {
  const CQuorvenCalMacroData store = Store();
  ClearCalcError();
  // Each d level turns an argument of length L into (L)+(L) inside parentheses, which is 2L+7
  // characters (1 gives 9, and 9 gives 25). Seven levels fit; the eighth is refused with error -7.
  CString seven(Nested(L"d", 7, L"1"));
  EXPECT_EQ(ExpandMacros(store, seven), MACRO_EXPANDED);
  EXPECT_EQ(seven.GetLength(), 1017);

  CString eight(Nested(L"d", 8, L"1"));
  EXPECT_EQ(ExpandMacros(store, eight), MACRO_OVERLENGTH);
  EXPECT_EQ(g_ErrorCode, -7);

  ClearCalcError();
  // A line with no call at all is also measured: 1024 characters are refused and 1023 are
  // accepted.
  CString line(std::wstring(1024, L'1'));
  EXPECT_EQ(ExpandMacros(store, line), MACRO_OVERLENGTH);
  ClearCalcError();
  CString longest(std::wstring(1023, L'1'));
  EXPECT_EQ(ExpandMacros(store, longest), MACRO_EXPANDED);
}

TEST(MacroExpansion, FirstCallInTheLineWinsThenTheMacroStoredFirst) {
  CQuorvenCalMacroData store;
  store.InsertAt(0, Macro(L"M", 0, L"", L"1", L"1"));
  store.InsertAt(1, Macro(L"Ma", 0, L"", L"2", L"1"));
  store.InsertAt(2, Macro(L"Ma", 0, L"", L"3", L"1"));
  ClearCalcError();
  // Ma is the first call in the line, and of the two macros named Ma the one stored first, with
  // formula 2, is used. Neither macro takes parameters, so 5 and 6 are dropped.
  CString text(L"Ma(5)+M(6)");
  EXPECT_EQ(ExpandMacros(store, text), MACRO_EXPANDED);
  EXPECT_EQ(text.str(), L"(2)+(1)");

  int start = 1, index = -1;
  // The search starts at index 1, past the start of Ma, and finds M at index 6. It returns that
  // position, writes it to start, and sets index to M's place in the store, 0.
  EXPECT_EQ(FindMacroName(store, L"Ma(5)+M(6)", start, index), 6);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(index, 0);
  start = 7;
  // When nothing is found after start, the result is -1 and start keeps its value.
  EXPECT_EQ(FindMacroName(store, L"Ma(5)+M(6)", start, index), -1);
  EXPECT_EQ(start, 7);
}

TEST(MacroExpansion, ArgumentsRunToTheClosingParenthesis) {
  // Position 2 is just after "f(". The argument runs to the matching close parenthesis, so the
  // inner comma and (2) belong to it, and position ends at 8, just past that parenthesis.
  int position = 2;
  CString argument;
  EXPECT_TRUE(ExtractArgument(L"f(1,(2))+3", position, argument));
  EXPECT_EQ(argument.str(), L"1,(2)");
  EXPECT_EQ(position, 8);
  position = 2;
  // With no closing parenthesis the call returns false, yet it still copies the rest of the text,
  // "1,(2", and leaves position at the text's end, 6.
  EXPECT_FALSE(ExtractArgument(L"f(1,(2", position, argument));
  EXPECT_EQ(argument.str(), L"1,(2");
  EXPECT_EQ(position, 6);
}

TEST(MacroExpansion, SubstituteArgumentsChecksTheCall) {
  const MACRO_STRUCT f = Macro(L"f", 2, L"x,y", L"x\u00D7y", L"111");
  CString body, spare = L"left over";
  // The whole call text is given, and blanks around it are allowed; the body gets each parameter
  // replaced by its argument in parentheses, and spare is emptied on success.
  EXPECT_TRUE(f.SubstituteArguments(L"  f(2,3) ", body, spare));
  EXPECT_EQ(body.str(), L"(2)\u00D7(3)");
  EXPECT_TRUE(spare.IsEmpty());
  // Refused texts are: empty, another macro's name, missing or reversed parentheses, an unclosed
  // call, and a closing parenthesis too many.
  for (const wchar_t* call : {L"", L"g(2,3)", L"f2,3", L"f(2,3", L"f)2,3(", L"f(2,3))"}) {
    // The length of the call text is streamed to tell the failing case apart.
    EXPECT_FALSE(f.SubstituteArguments(call, body, spare)) << CString(call).str().size();
  }
}

}  // namespace
