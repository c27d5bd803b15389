// The value slots, the error state and the evaluation parameters.
#include <cstdlib>
#include <cstring>
#include <cwctype>

#include "engine/engine.h"

// One value per slot, at the same index as its name in g_VariableNames; a slot is only replaced
// through ClearVariable, so matrix storage it held is freed first.
CALC_VALUE_STRUCT g_Variables[VARIABLE_COUNT];

// Stored upper case because FindVariable upper-cases the name it is given before comparing, which
// makes a lookup case-insensitive; the tokenizer accepts a run as a name when this table holds it.
const wchar_t* const g_VariableNames[VARIABLE_COUNT] = {
    L"VVV", L"VRE", L"VA", L"VB", L"VC", L"VD", L"VE", L"VF", L"VG", L"VH",
    L"VI",  L"VJ",  L"VK", L"VL", L"VM", L"VN", L"VO", L"VP", L"VQ", L"VR",
    L"VS",  L"VT",  L"VU", L"VV", L"VX", L"VY", L"VZ", L"VW", L"VLRE", L"LIST"};

// Starts non-zero, and TokenizeExpression returns false while it is non-zero, so it has to be set
// to 0 before any line can be tokenized.
int g_ErrorCode = -1;

// Indexed by code + 55: the first entry is code -55, the last code -1.
const wchar_t* const g_ErrorMessages[ERROR_MESSAGE_COUNT] = {
    L"Infinite result",                // -55
    L"Complex's not been supported",   // -54
    L"Invalid type error",             // -53
    L"Invalid macro",                  // -52
    L"Invalid parameters",             // -51
    L"Invalid parameters",             // -50
    L"No list available",              // -49
    L"Linear independent error",       // -48
    L"Eigenvector error",              // -47
    L"Matrix subtraction error",       // -46
    L"Matrix transformation error",    // -45
    L"Det evaluation error",           // -44
    L"Rank calculation error",         // -43
    L"Non-symetric Matrix",            // -42
    L"Sumation(Product) step error",   // -41
    L"Radix conversion error",         // -40
    L"Matrix inversion error",         // -39
    L"Matrix multiplication error",    // -38
    L"Fibonacci index error",          // -37
    L"MOD error",                      // -36
    L"LCM error",                      // -35
    L"ArcCsch error",                  // -34
    L"ArcSech error",                  // -33
    L"ArcCsc error",                   // -32
    L"ArcSec error",                   // -31
    L"Csch error",                     // -30
    L"Sech error",                     // -29
    L"Csc error",                      // -28
    L"Sec error",                      // -27
    L"Cotanh error",                   // -26
    L"Tanh error",                     // -25
    L"Cosh error",                     // -24
    L"Sinh error",                     // -23
    L"Cotan error",                    // -22
    L"Tan error",                      // -21
    L"Cos error",                      // -20
    L"Sin error",                      // -19
    L"Arccot error",                   // -18
    L"Arctan error",                   // -17
    L"Arccoth error",                  // -16
    L"Arctanh error",                  // -15
    L"Arccosh error",                  // -14
    L"Arcsinh error",                  // -13
    L"Root not found",                 // -12
    L"Invalid type error",             // -11
    L"Matrix addition error",          // -10
    L"Integration error",              // -9
    L"Syntax error",                   // -8
    L"Out of range error",             // -7
    L"Logarit error",                  // -6
    L"Division error",                 // -5
    L"(Square) root error",            // -4
    L"Arcsin error",                   // -3
    L"Arccos error",                   // -2
    L"Syntax error",                   // -1
};

int g_AngleMode = ANGLE_DEG;
int g_WordSize = 8;
int g_LastEvalPage = 0;

// Returns the slot index, or -1 for a null name, an unknown name or one of EXPRESSION_BUFFER_SIZE
// - 1 characters or more; for example "va" becomes "VA" and gives slot 2.
int FindVariable(const wchar_t* name) {
  if (!name) return -1;
  wchar_t upper[EXPRESSION_BUFFER_SIZE];
  size_t n = 0;
  for (; name[n]; ++n) {
    if (n + 1 >= EXPRESSION_BUFFER_SIZE) return -1;  // longer than any engine text: no slot has it
    upper[n] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(name[n])));
  }
  // The length check above keeps n below EXPRESSION_BUFFER_SIZE, so the terminator always fits.
  upper[n] = 0;
  for (int slot = 0; slot < VARIABLE_COUNT; ++slot)
    if (std::wcscmp(upper, g_VariableNames[slot]) == 0) return slot;
  return -1;
}

// A null pointer is ignored; only a matrix owns heap data. Zeroing afterwards leaves no pointer
// behind to free again.
void FreeCalcValue(CALC_VALUE_STRUCT* value) {
  if (!value) return;
  if (value->type == VALUE_MATRIX) std::free(value->data);
  std::memset(value, 0, sizeof *value);
}

void ClearVariable(int slot) { FreeCalcValue(&g_Variables[slot]); }

// Zeroes every slot directly, without FreeCalcValue, so this call releases no matrix storage a
// slot holds.
void ZeroAllVariables() { std::memset(g_Variables, 0, sizeof g_Variables); }

// The slot index is not checked and must lie in 0..VARIABLE_COUNT-1; the same holds for every
// setter below.
void SetRealVariable(int slot, double value) {
  ClearVariable(slot);
  g_Variables[slot].type = VALUE_REAL;
  g_Variables[slot].re = value;
}

void SetComplexVariable(int slot, COMPLEX_STRUCT value) {
  ClearVariable(slot);
  g_Variables[slot].type = VALUE_COMPLEX;
  g_Variables[slot].re = value.re;
  g_Variables[slot].im = value.im;
}

// The element count is multiplied in size_t, so rows times cols cannot overflow int; for 2 x 3,
// six doubles are copied.
void SetMatrixVariable(int slot, int rows, int cols, const double* elements) {
  ClearVariable(slot);
  CALC_VALUE_STRUCT& v = g_Variables[slot];
  size_t count = static_cast<size_t>(rows) * static_cast<size_t>(cols);
  v.type = VALUE_MATRIX;
  v.rows = static_cast<std::uint16_t>(rows);
  v.cols = static_cast<std::uint16_t>(cols);
  // At least one double is allocated, so a matrix with zero rows or columns still gets a buffer,
  // with nothing copied into it.
  v.data = static_cast<double*>(std::malloc((count ? count : 1) * sizeof(double)));
  if (count && elements) std::memcpy(v.data, elements, count * sizeof(double));
}

void SetAngleMode(int mode) { g_AngleMode = mode; }
