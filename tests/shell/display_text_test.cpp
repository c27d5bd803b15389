// Display text: token maps, display glyphs to engine syntax and back, memory text of results.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>

#include "common/settings.h"
#include "shell/display_exponent.h"
#include "shell/display_text.h"

namespace {

// g_OutputMode is global, and several tests switch it to "European". The fixture sets it to
// "United States" both before and after each test, so no later test reads decimal marks by the
// wrong convention.
class DisplayTextTest : public ::testing::Test {
 protected:
  void SetUp() override { g_OutputMode = L"United States"; }
  void TearDown() override { g_OutputMode = L"United States"; }
};

// Runs DisplayToEvalText on a display text and hands back the engine text as a std::wstring, so
// EXPECT_EQ can compare it with a wide literal.
std::wstring ToEngine(const wchar_t* display) {
  CString out;
  DisplayToEvalText(display, out);
  return out.str();
}

// A display text and the engine text it reads as.
struct ReadingCase {
  // Labels the row in failure output, since one test holds many rows.
  const char* name;
  std::wstring display;
  const wchar_t* engine;
};
// Checks every row against ToEngine and tags each failure with the row's name. The cases are a
// braced list of aggregates, so a test writes them inline.
void ExpectReadings(std::initializer_list<ReadingCase> cases) {
  for (const ReadingCase& c : cases) EXPECT_EQ(ToEngine(c.display.c_str()), c.engine) << c.name;
}

// A token map holds one digit per token, giving that token's length in characters. TokenLength
// reads the digit at a token index, and TokenStart sums the digits before it. For "411",
// TokenStart at 2 is 4 + 1 = 5, and an index past the end gives the whole length, 6.
TEST_F(DisplayTextTest, TokenMapReadsLengthsAndRefusesWhatDoesNotCoverTheText) {
  EXPECT_EQ(TokenLength(L"419", 0), 4);
  EXPECT_EQ(TokenLength(L"419", 2), 9);
  EXPECT_EQ(TokenLength(L"4:9", 1), 0);  // the character after '9' is no length
  // An index past the map's end reads as length zero rather than failing.
  EXPECT_EQ(TokenLength(L"41", 5), 0);
  EXPECT_EQ(TokenStart(L"411", 2), 5);
  EXPECT_EQ(TokenStart(L"411", 9), 6);

  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* map;
    bool consistent;
  } cases[] = {
      {"exact cover", L"sin(0)", L"411", true},
      {"empty line", L"", L"", true},
      {"map too short", L"sin(0)", L"41", false},
      {"map too long", L"sin(", L"41", false},
      {"zero length", L"ab", L"02", false},
      {"not a digit", L"ab", L"a", false},
      {"colon after nine", L"0123456789", L":", false},
      {"text without map", L"12", L"", false},
  };
  // A map is consistent only when each digit is 1 to 9 and the digits add up to the text's length
  // exactly. "sin(0)" has 6 characters and "411" sums to 6. An empty text needs an empty map.
  for (const Case& c : cases) {
    EXPECT_EQ(IsTokenMapConsistent(c.text, c.map), c.consistent) << c.name;
  }
}

TEST_F(DisplayTextTest, EveryGlyphBecomesEngineSyntax) {
  // Display glyphs become engine operators and function names. A root sign takes the operand
  // before it as the index, so "3√(8)" becomes "RT(3,8)". Operands that touch, as in "2sin(30)",
  // get an explicit "*".
  ExpectReadings({
      {"multiplication sign", L"2\u00D73", L"2*3"},
      {"division sign", L"6\u00F72", L"6/2"},
      {"minus sign", L"5\u22121", L"5-1"},
      {"exponent entry", L"2exp3", L"2E3"},
      {"root with a digit index", L"3\u221A(8)", L"RT(3,8)"},
      {"root with a bracketed index", L"(1+2)\u221A(x)", L"RT((1+2),x)"},
      {"root with a name index", L"x\u221A(8)", L"RT(x,8)"},
      {"nested roots", L"2\u221A(3\u221A(8))", L"RT(2,RT(3,8))"},
      {"integral sign", L"\u222B(x,x,0,1)", L"fnInt(x,x,0,1)"},
      {"small delta", L"\u03B4(x^2,x,1)", L"fnDeriv(x^2,x,1)"},
      {"small f with hook", L"\u0192(x,x,2)", L"fnEval(x,x,2)"},
      {"product sign", L"\u220F(x,x,1,3)", L"fnProduct(x,x,1,3)"},
      {"summation sign", L"\u2211(x,x,1,3)", L"fnSum(x,x,1,3)"},
      {"answer", L"2[ans]", L"2*[VRE]"},
      {"digit before a function", L"2sin(30)", L"2*sin(30)"},
      {"brackets side by side", L")(", L")*("},
      {"digit before i", L"2i", L"2*i"},
      {"i after a factorial", L"5!i", L"5!*i"},
      {"i before a bracket", L"pi(2)", L"pi*(2)"},
      {"leading decimal point", L".5", L"0.5"},
      {"decimal point after an operator", L"2+.5", L"2+0.5"},
      {"hexadecimal digits stay together", L"2AF+1", L"2AF+1"},
      {"hexadecimal digit before a bracket", L"A(1)", L"A*(1)"},
      {"matrix names side by side", L"[VA][VB]", L"[VA]*[VB]"},
      // A root sign with nothing to take is left for the engine to refuse, never read past.
      {"root sign last", L"2\u221A", L"RT(2,"},
      {"unbalanced bracket before a root", L")\u221A(4)", L")\u221A(4)"},
      {"root sign first", L"\u221A(4)", L"\u221A(4)"},
  });
}

// The exponent entry (a number, EXP, the exponent's sign and digits) is one number of the engine
// text wherever it stands; the forms that memories and constants took before (a bracketed
// exponent) read the same.
TEST_F(DisplayTextTest, ExponentEntriesAreOneNumber) {
  // GLYPH_MINUS as a one-character wide string, so the display's minus can be spliced into cases
  // built by concatenation.
  const wchar_t minus[] = {GLYPH_MINUS, 0};
  struct Case {
    const char* name;
    std::wstring display;
    const wchar_t* engine;
  } cases[] = {
      {"a whole exponent", L"2exp3", L"2E3"},
      {"under a division", std::wstring(L"1") + GLYPH_DIVIDE + L"2exp3", L"1/2E3"},
      {"raised to a power", L"2exp3^2", L"2E3^2"},
      {"its minus typed after EXP", std::wstring(L"2exp") + minus + L"3", L"2E-3"},
      {"a plus typed after EXP", L"2exp+3", L"2E3"},
      {"the sign key after EXP", L"2exp(-3)", L"2E-3"},
      {"a bracketed exponent, as memories kept it", std::wstring(L"6.62607015exp(") + minus + L"34)",
       L"6.62607015E-34"},
      {"a three-digit exponent", L"1.5000exp005", L"1.5000E005"},
      {"a subtraction after it", std::wstring(L"2exp3") + minus + L"1", L"2E3-1"},
      {"a function after it", L"2exp3sin(30)", L"2E3*sin(30)"},
      {"the imaginary unit after it", L"2exp3i", L"2E3*i"},
      {"no mantissa", L"exp3", L"1E3"},
      {"no mantissa after an operator", std::wstring(L"2") + GLYPH_MULTIPLY + L"exp3", L"2*1E3"},
      {"no mantissa after a bracket", L"(1+2)exp3", L"(1+2)*1E3"},
      {"no mantissa after a name", L"piexp3", L"pi*1E3"},
      {"no mantissa after a factorial", L"5!exp3", L"5!*1E3"},
      {"a bracketed expression as exponent", L"2exp(1+2)", L"(2*10^(1+2))"},
      {"a fractional exponent", L"2exp3.5", L"(2*10^(3.5))"},
      {"a negative fractional exponent", std::wstring(L"2exp") + minus + L"3.5", L"(2*10^(-3.5))"},
      {"a bracketed fractional exponent", L"2exp(3.5)", L"(2*10^(3.5))"},
      {"nothing after EXP", L"2exp", L"2*10^"},
      {"no mantissa and no exponent", L"exppi", L"1*10^pi"},
      {"a name after EXP", L"2exppi", L"2*10^pi"},
      {"a sign alone after EXP", std::wstring(L"2exp") + minus, L"2*10^-"},
      {"a bracket left open after EXP", L"2exp(1+2", L"2*10^(1+2"},
      {"two entries", L"2exp3+4exp5", L"2E3+4E5"},
      {"two entries in a row, a product", L"2exp3exp2", L"2E3*1E2"},
  };
  // A whole exponent, signed or not, becomes the engine's E form, and a missing mantissa reads as
  // 1. An exponent that is no whole number, as in "2exp3.5", is spelled out as "(2*10^(3.5))". An
  // unfinished one becomes "2*10^" and whatever follows, left for the engine to refuse.
  for (const Case& c : cases) {
    EXPECT_EQ(ToEngine(c.display.c_str()), c.engine) << c.name;
  }
  // Under the European convention GLYPH_COMMA is the mantissa's decimal mark. DisplayToEvalText
  // keeps it, and CleanDecimalMarks turns it into the engine's '.', giving "1.5E-3".
  g_OutputMode = L"European";
  CString text;
  DisplayToEvalText(std::wstring(L"1") + GLYPH_COMMA + L"5exp" + minus + L"3", text);
  CleanDecimalMarks(text);
  EXPECT_EQ(text.str(), L"1.5E-3") << "a European mantissa";
}

// One unsigned number means digits with one decimal mark of either kind and at most a whole
// exponent, whose sign may stand bare or in brackets. A leading minus, the imaginary unit, a bare
// EXP, a fractional exponent or a stray bracket makes the text more than one number.
TEST_F(DisplayTextTest, OneUnsignedNumberIsDigitsWithAWholeExponentAtMost) {
  const wchar_t minus[] = {GLYPH_MINUS, 0};
  struct Case {
    std::wstring text;
    bool number;
  } cases[] = {
      {L"12", true},
      {L"1.5", true},
      {std::wstring(L"1") + GLYPH_COMMA + L"5", true},
      {L"1.5exp3", true},
      {std::wstring(L"1.5exp") + minus + L"005", true},
      {std::wstring(L"1.5exp(") + minus + L"005)", true},
      {L"", false},
      {L".", false},
      {std::wstring(minus) + L"3", false},
      {L"3+2i", false},
      {L"2i", false},
      {L"1E", false},
      {L"1.5exp", false},
      {L"1.5exp3.5", false},
      {L"1.5exp3)", false},
  };
  // The rows carry no names, so a failure reports its index instead.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(IsOneUnsignedNumber(cases[i].text.c_str()), cases[i].number) << "row " << i;
  }
}

// Each unclosed "(" gets a ")" at the end. A ")" with no opener is left alone and does not cancel
// a later "(", so "1)+(2" gains exactly one.
TEST_F(DisplayTextTest, OpenBracketsCloseAtTheEnd) {
  struct Case {
    const wchar_t* line;
    const wchar_t* closed;
  } cases[] = {
      {L"log(100", L"log(100)"}, {L"log((10", L"log((10))"}, {L"(1)+(2", L"(1)+(2)"},
      {L"2)", L"2)"},            {L"1)+(2", L"1)+(2)"},      {L"", L""},
      {L"sin(30)", L"sin(30)"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(WithOpenBracketsClosed(cases[i].line).str(), cases[i].closed) << "row " << i;
  }
}

// The sign key's "(-" that no ")" closes is a sign of its own; one closed by hand is a bracket.
TEST_F(DisplayTextTest, TheSignKeysBracketLeftOpenIsASign) {
  // SIGN_KEY_MARK as a one-character string: the form an open sign-key bracket is rewritten to.
  const std::wstring sign(1, SIGN_KEY_MARK);
  struct Case {
    const char* name;
    std::wstring line;
    std::wstring read;
  } cases[] = {
      {"alone", L"(-5", sign + L"5"},
      {"before a sum", L"2\u00D7(-3+4", L"2\u00D7" + sign + L"3+4"},
      {"closed by hand", L"(-3+4)\u00D72", L"(-3+4)\u00D72"},
      {"inside a function's bracket", L"log((-2+12", L"log(" + sign + L"2+12)"},
      {"a function's bracket inside it", L"(-sin(30", sign + L"sin(30)"},
      {"the last one closed by hand", L"(-2\u00D7(-3)", sign + L"2\u00D7(-3)"},
      {"a bracket typed before it", L"((-2", L"(" + sign + L"2)"},
      {"two of them", L"(-(-2", sign + sign + L"2"},
  };
  // Only an opener that is itself "(-" and still open at the end turns into the mark. A function's
  // "(" or a plain "(" gets its ")" appended instead, so "((-2" reads as "(", the mark, "2)".
  for (const Case& c : cases) EXPECT_EQ(WithOpenBracketsClosed(c.line.c_str()).str(), c.read) << c.name;
}

// Two operands that meet are a product; words stay whole.
TEST_F(DisplayTextTest, OperandsThatMeetAreAProduct) {
  // Operands that meet read as a product, with "*" between them. Known names such as pi, e and i,
  // and function words, are split off first. Letters that form no known word, such as "pizza",
  // stay one name. A hexadecimal digit before a function name also counts as an operand.
  ExpectReadings({
      {"pi twice", L"pipi", L"pi*pi"},
      {"i before pi", L"ipi", L"i*pi"},
      {"pi before e", L"pie", L"pi*e"},
      {"pi before a function", L"pisin(30)", L"pi*sin(30)"},
      {"the answer before a digit", L"[ans]2", L"[VRE]*2"},
      {"a matrix name before a digit", L"[VA]2", L"[VA]*2"},
      {"a factorial before a bracket", L"3!(2)", L"3!*(2)"},
      {"a factorial before a digit", L"3!2", L"3!*2"},
      {"a percent before a bracket", L"50%(2)", L"50%*(2)"},
      {"i before a root key", L"i2\u221A(9)", L"i*RT(2,9)"},
      {"a bracket before a root key", L"(2)2\u221A(9)", L"(2)*RT(2,9)"},
      {"x before a digit", L"x2", L"x*2"},
      {"a digit before x", L"2x", L"2*x"},
      {"e before a power", L"e^2", L"e^2"},
      {"a function's name holds no i", L"tri([VA])", L"tri([VA])"},
      {"nor does a hyperbolic one", L"asinh(i)", L"asinh(i)"},
      {"a statistic of the data", L"2median(X)", L"2*median(X)"},
      {"a digit before an integral", L"2\u222B(x,x,0,1)", L"2*fnInt(x,x,0,1)"},
      {"a word operator between blanks", L"7 mod 2", L"7 mod 2"},
      {"a macro's call", L"2Ma(3)", L"2*Ma(3)"},
      {"a parameter after a digit", L"2\u03B1", L"2*\u03B1"},
      {"letters that are no words stay one name", L"pizza", L"pizza"},
      {"a hexadecimal digit before a function", L"Anot(5)", L"A*not(5)"},
  });
}

// A sign where no operand precedes it takes the operand after it: up to its factorials, percents
// and powers. At the start of a bracket the engine's own minus takes it as it stands.
TEST_F(DisplayTextTest, SignsBelongToTheOperandAfterThem) {
  const std::wstring sign(1, SIGN_KEY_MARK);
  // A minus after an operator is wrapped as "(-operand)", and the operand reaches through its
  // factorials and powers. At the start of the line or of a bracket, the minus is kept bare. A
  // plus in those places is dropped. The sign-key mark becomes "-": it is bracketed after a digit,
  // as in "2*(-3)", and joins the E form after EXP.
  ExpectReadings({
      {"after a product", L"2\u00D7\u22123", L"2*(-3)"},
      {"in an exponent", L"2^\u22121", L"2^(-1)"},
      {"after a plus", L"5+\u22123", L"5+(-3)"},
      {"after a minus", L"5\u2212\u22123", L"5-(-3)"},
      {"two signs", L"2\u00D7\u2212\u22123", L"2*(-(-3))"},
      {"a leading plus is nothing", L"+3", L"3"},
      {"a plus after an operator is nothing", L"2\u00D7+3", L"2*3"},
      {"at the start it takes a power in", L"\u22122^2", L"-2^2"},
      {"at a bracket's start too", L"(\u22122^2)", L"(-2^2)"},
      {"a factorial", L"2\u00D7\u22123!", L"2*(-3!)"},
      {"a function", L"2\u00D7\u2212sin(30)", L"2*(-sin(30))"},
      {"a bracket", L"2\u00D7\u2212(1+2)", L"2*(-(1+2))"},
      {"a power", L"2^\u22122^2", L"2^(-2^2)"},
      {"a power with its own sign", L"2\u00D7\u22122^\u22121", L"2*(-2^(-1))"},
      {"a name", L"2^\u2212x", L"2^(-x)"},
      {"an exponent entry", L"2\u00D7\u22121exp3", L"2*(-1E3)"},
      {"a word operator before it", L"7 mod \u22122", L"7 mod (-2)"},
      {"an argument's start", L"3\u221A(\u22128)", L"RT(3,-8)"},
      {"a subtraction stays", L"3\u22122", L"3-2"},
      {"nothing after it is left to refuse", L"2\u00D7\u2212", L"2*-"},
      {"the sign key alone", sign + L"5", L"-5"},
      {"the sign key before a sum's first term", L"2\u00D7" + sign + L"3+4", L"2*(-3)+4"},
      {"the sign key after a digit", L"2" + sign + L"3", L"2*(-3)"},
      {"the sign key after EXP", L"2exp" + sign + L"3+1", L"2E-3+1"},
      {"the sign key with nothing after it", L"12" + sign + L"\u00D73", L"12*-*3"},
  });
}

// The output is assigned only when there is text to read. An empty input leaves "kept" as it was
// rather than clearing it.
TEST_F(DisplayTextTest, EmptyInputLeavesTheOutputAlone) {
  CString out = L"kept";
  DisplayToEvalText(L"", out);
  EXPECT_EQ(out, L"kept");
}

// Each engine text is turned into display text and read back, under both conventions.
// CleanDecimalMarks undoes the European decimal glyph, so the result must match the start, as with
// "1.5*sin(30)".
TEST_F(DisplayTextTest, EngineTextSurvivesTheTripThroughTheDisplay) {
  const wchar_t* engineTexts[] = {
      L"2*3",          L"6/2",           L"5-1",           L"2*10^3",        L"RT(3,8)",
      L"fnInt(x,x,0,1)", L"fnDeriv(x^2,x,1)", L"fnEval(x,x,2)", L"fnProduct(x,x,1,3)", L"fnSum(x,x,1,3)",
      L"2*[VRE]",      L"1.5*sin(30)",
  };
  for (const char* convention : {"United States", "European"}) {
    // Converts the narrow convention name into the CString the global holds.
    g_OutputMode = CString(convention);
    for (const wchar_t* engine : engineTexts) {
      CString display = EvalToDisplayText(engine);
      CString back;
      DisplayToEvalText(display, back);
      CleanDecimalMarks(back);
      // The failure message names the convention and the length of the engine text.
      EXPECT_EQ(back.str(), engine) << convention << ": " << CString(engine).str().size();
    }
  }
}

// This is the reverse direction: engine operators become display glyphs, "[VRE]" becomes "[ans]"
// and "fnInt(" becomes "∫(". In European mode the decimal point is shown as the decimal glyph,
// whether or not the text has letters.
TEST_F(DisplayTextTest, EngineTextShowsDisplayGlyphsAndTheConventionsDecimalMark) {
  EXPECT_EQ(EvalToDisplayText(L"2*3/4-1").str(), L"2\u00D73\u00F74\u22121");
  EXPECT_EQ(EvalToDisplayText(L"[VRE]+fnInt(").str(), L"[ans]+\u222B(");
  g_OutputMode = L"European";
  // A text with letters keeps its decimal point (as the decimal glyph).
  EXPECT_EQ(EvalToDisplayText(L"sin(1.5)").str(), L"sin(1\u00B85)");
  EXPECT_EQ(EvalToDisplayText(L"1234.5").str(), L"1234\u00B85");
}

// The U+00B8 glyph means different things by convention. In United States mode it is a group
// separator and is dropped. In European mode a '.' is the group separator and is dropped, while
// the glyph becomes the engine's decimal point, even inside a root index.
TEST_F(DisplayTextTest, DecimalMarksCleanUpByConvention) {
  struct Case {
    const char* name;
    const wchar_t* convention;
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {"United States drops group glyphs", L"United States", L"1\u00B8234.5", L"1234.5"},
      {"European drops group points", L"European", L"1.234\u00B85", L"1234.5"},
      {"European root index keeps its decimal", L"European", L"1\u00B85\u221A(8)", L"RT(1.5,8)"},
      {"European product", L"European", L"1\u00B85\u00D72", L"1.5*2"},
  };
  for (const Case& c : cases) {
    // The convention is set per row, and TearDown restores it after the last row.
    g_OutputMode = c.convention;
    CString text;
    DisplayToEvalText(c.in, text);
    CleanDecimalMarks(text);
    EXPECT_EQ(text.str(), c.out) << c.name;
  }
}

}  // namespace
