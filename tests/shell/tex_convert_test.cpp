// The formula view's converter: engine-syntax lines to the TeX text the renderer gets. Every
// expected text below is worked out by hand from the rewriting rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "shell/tex_convert.h"

namespace {

// Every variable slot is cleared before and after each test, so slot references such as [VA] in a
// line read only the values that test sets and leave nothing behind for the next one.
class TexConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  }
  void TearDown() override {
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  }
  // Runs the converter on one line and expects it to succeed; on failure the message gives the
  // line's length. The returned text is whatever the converter wrote, so a failed case still shows
  // up in the comparison.
  static std::string Tex(const wchar_t* line) {
    std::string tex;
    EXPECT_TRUE(EngineTextToTex(CString(line), tex)) << CString(line).str().size();
    return tex;
  }
};

// Each case pairs an engine line with the TeX it must become; the description is printed with any
// mismatch so the failing case can be named in the table.
TEST_F(TexConvertTest, LinesBecomeTheirTex) {
  struct Case {
    const char* what;
    const wchar_t* line;
    const char* tex;
  };
  const Case cases[] = {
      {"power", L"2^3", "{2}^{3}"},
      {"power ends at a sum", L"2^x+1", "{2}^{x}+1"},
      {"grouped base and fraction exponent", L"(a+b)^(c/d)", "{(a+b)}^{(\\frac{c}{d})}"},
      {"fraction binds to the product's last factor", L"a*b/c", "a*\\frac{b}{c}"},
      {"sign stays outside the fraction", L"-a/b", "-\\frac{a}{b}"},
      {"chained fractions nest to the left", L"a/b/c", "\\frac{\\frac{a}{b}}{c}"},
      {"grouped denominator", L"1/(x+1)", "\\frac{1}{(x+1)}"},
      {"square root drops its index", L"RT(2,9)", "\\sqrt{9}"},
      {"other roots keep it", L"RT(3,8)", "\\sqrt[3]{8}"},
      {"nested roots", L"RT(2,RT(2,16))", "\\sqrt{\\sqrt{16}}"},
      {"call still typed becomes its placeholder", L"1+RT(3,", "1+\\sqrt[\\left(?\\right)]{\\left(?\\right)}"},
      {"sum over a power", L"fnSum(x^2,x,1,10)", "\\displaystyle\\sum_{x=1}^{10}{\\left({x}^{2}\\right)}"},
      {"sum with a step", L"fnSum(x,x,1,10,2)", "\\displaystyle\\sum_{x=1,\\Delta=2}^{10}{\\left(x\\right)}"},
      {"product", L"fnProduct(k,k,1,4)", "\\displaystyle\\prod_{k=1}^{4}{\\left(k\\right)}"},
      {"integral", L"fnInt(x,x,0,1)", "\\int_{0}^{1}{\\left(x\\right)}\\hspace1dx"},
      {"derivative", L"fnDeriv(x^2,x,3)", "\\left({x}^{2}\\right)^{'}_{x=3}"},
      {"evaluation", L"fnEval(x,x,3)", "\\left(x\\right)_{x=3}"},
      {"root finder", L"fnRoot(x-1,x,0,2)", "\\left(x-1=0\\right)_{0<=x<=2}"},
      {"combinations", L"ncr(5,2)", "C^{5}_2"},
      {"permutations", L"npr(5,2)", "P^{5}_2"},
      {"data-list sum is not found again", L"sum()", "\\displaystyle\\sum_{n=1}^{N}{X[n]}"},
      {"mean", L"avg()", "\\displaystyle\\frac{\\sum_{n=1}^{N}{X[n]}}{N}"},
      {"function without TeX form stays", L"gcd(12,18)", "gcd(12,18)"},
      {"a later call is still converted after one without TeX form", L"ncr(5,2)+gcd(1,2)", "C^{5}_2+gcd(1,2)"},
      {"order statistics are left alone", L"min(1,2)+N()", "min(1,2)+N()"},
      {"Greek parameter", L"\u03B1^2", "{\\alpha }^{2}"},
      {"a typed backslash is no command", L"\\input", "?input"},
      // A number with an exponent is one operand, shown as a power of ten.
      {"number with an exponent", L"2E3", "2\\times10^{3}"},
      {"its negative exponent", L"6.62607015E-34", "6.62607015\\times10^{-34}"},
      {"its plus sign goes", L"1.5E+012", "1.5\\times10^{012}"},
      {"the whole number as a denominator", L"1/2E-3", "\\frac{1}{2\\times10^{-3}}"},
      {"the whole number as a power's base", L"2E3^2", "{(2\\times10^{3})}^{2}"},
      {"as a power's exponent", L"2^1E3", "{2}^{1\\times10^{3}}"},
      {"a difference after it", L"2E3-1", "2\\times10^{3}-1"},
      {"a bracketed power of ten", L"(2*10^(1+2))", "(2*{10}^{(1+2)})"},
      {"a slot name is no number", L"[VE]-3", "0-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tex(c.line), c.tex) << c.what;
  }
}

// Slot references are replaced by the values stored in those slots: matrices become a matrix
// environment with rows ended by a double backslash, and reals are written plainly.
TEST_F(TexConvertTest, SlotReferencesBecomeTheirValues) {
  const double elements[] = {1, 2, 3, 4};
  SetMatrixVariable(FindVariable(L"VA"), 2, 2, elements);
  SetRealVariable(FindVariable(L"VB"), 2.5);
  SetRealVariable(FindVariable(L"VC"), 3);
  // 0.00001 is below the fourth decimal place, so it is written as "0" (see the "real below four
  // decimals" case).
  SetRealVariable(FindVariable(L"VD"), 0.00001);
  SetRealVariable(FindVariable(L"VL"), 1);
  SetRealVariable(FindVariable(L"VLRE"), 7);
  // The answer slot is set by hand as the complex value 3 - 2i, which the table expects written as
  // "(3-2i)".
  const int answer = FindVariable(L"VRE");
  g_Variables[answer].type = VALUE_COMPLEX;
  g_Variables[answer].re = 3;
  g_Variables[answer].im = -2;

  struct Case {
    const char* what;
    const wchar_t* line;
    const char* tex;
  };
  const Case cases[] = {
      {"matrix", L"[VA]*2", "\\left[\\begin{matrix} 1 & 2 \\\\ 3 & 4 \\\\ \\end{matrix}\\right]*2"},
      {"real with a fraction", L"[VB]+1", "2.5+1"},
      {"whole real", L"[VC]", "3"},
      {"real below four decimals", L"[VD]", "0"},
      {"longer name is not a shorter one", L"[VLRE]+[VL]", "7+1"},
      {"complex answer", L"[VRE]", "(3-2i)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tex(c.line), c.tex) << c.what;
  }
}

// When the TeX would outgrow its buffer, the converter returns false and leaves the output empty
// instead of returning a cut-off text.
TEST_F(TexConvertTest, TooLongTexIsRefusedNotCut) {
  // Ten references to a 10 x 10 matrix of 9-character numbers: far over the TeX buffer.
  double elements[100];
  for (double& e : elements) e = 1234.5678;
  SetMatrixVariable(FindVariable(L"VA"), 10, 10, elements);
  // The output is seeded with text so the test can show that a refused conversion empties it.
  std::string tex = "kept";
  EXPECT_FALSE(EngineTextToTex(CString(L"[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]+[VA]"), tex));
  EXPECT_TRUE(tex.empty());
  // An empty line is refused as well.
  EXPECT_FALSE(EngineTextToTex(CString(L""), tex));

  std::string input;
  // The renderer's input grows past the TeX text, since each bare "(" becomes "\left( " (as the
  // next test shows), so a text already close to TEX_BUFFER_SIZE is refused.
  EXPECT_FALSE(BuildRendererInput(std::string(TEX_BUFFER_SIZE - 20, '('), 4, input));
}

// The renderer's input starts with a size word picked by the size number: 0 gives \tiny, 4 gives
// \Large, and values out of range clamp, so 9 gives \Huge and -1 gives \tiny. Bare parentheses are
// wrapped as "\left( ... \right)", while an existing \left( is left as it is.
TEST_F(TexConvertTest, RendererInputHasTheSizeWordAndWrappedParentheses) {
  struct Case {
    const char* what;
    const char* tex;
    int size;
    const char* input;
  };
  const Case cases[] = {
      {"grouped denominator", "\\frac{1}{(x+1)}", 4, "\\Large \\frac{1}{\\left( x+1 \\right)}"},
      {"already wrapped stays", "\\left(x\\right)", 0, "\\tiny \\left(x\\right)"},
      {"size clamped high", "x", 9, "\\Huge x"},
      {"size clamped low", "x", -1, "\\tiny x"},
  };
  for (const Case& c : cases) {
    std::string input;
    EXPECT_TRUE(BuildRendererInput(c.tex, c.size, input)) << c.what;
    EXPECT_EQ(input, c.input) << c.what;
  }
}

// ExtractParenthesizedA searches from position for the next "(" and returns its contents, keeping
// nested pairs. In "ab(c(d)e)f" the group opens at index 2 and closes at index 8, so position ends
// at 9, just past it. With no "(" it returns true with empty text and position at the end of the
// string. An unclosed group returns false.
TEST_F(TexConvertTest, ScannersFollowTheirParentheses) {
  std::string out;
  size_t position = 1;
  EXPECT_TRUE(ExtractParenthesizedA("ab(c(d)e)f", out, position));
  EXPECT_EQ(out, "c(d)e");
  EXPECT_EQ(position, 9u);

  position = 0;
  EXPECT_TRUE(ExtractParenthesizedA("abc", out, position));
  EXPECT_EQ(out, "");
  EXPECT_EQ(position, 3u);

  position = 0;
  EXPECT_FALSE(ExtractParenthesizedA("f(1,(2", out, position));

  position = 0;
  std::string a;
  // NextArgumentA splits only at top-level commas, so the comma inside f(1,2) does not end the
  // first argument. After the last argument a further call returns false.
  EXPECT_TRUE(NextArgumentA("f(1,2),3", a, position));
  EXPECT_EQ(a, "f(1,2)");
  EXPECT_TRUE(NextArgumentA("f(1,2),3", a, position));
  EXPECT_EQ(a, "3");
  EXPECT_FALSE(NextArgumentA("f(1,2),3", a, position));

  position = 0;
  // The "sum" in "\sum" is skipped because a backslash comes before it. The search stops at the
  // bare "sum" that begins at index 9.
  EXPECT_EQ(FindSpecialFunctionA("\\sum_{n}+sum()", position), 12);  // "sum" is entry 12
  EXPECT_EQ(position, 9u);
}

}  // namespace
