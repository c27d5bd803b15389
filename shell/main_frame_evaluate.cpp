// "=": the display's current line, with user macros expanded, goes to the engine in the display's
// base, angle unit and word size; the formatted answer (or the error's text) goes on the
// display's result line. Also the re-formatting after a tap on the format indicator, the base
// cycle after a tap on the base indicator, and text inserted into the display by other windows.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

#include "common/app_environment.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "shell/display_text.h"
#include "shell/macro_expansion.h"
#include "shell/main_frame.h"

namespace {

constexpr int kWorkBufferSize = 1024;  // an expression holds at most 1023 characters
constexpr int kLongestShownResult = 20;
constexpr int kSciDigits = 12;
constexpr int kComplexSciDigits = 4;
constexpr int kNotationFixed = 0;
constexpr int kNotationScientific = 1;

const wchar_t kEmptyString[] = L"Empty string";
const wchar_t kOverlengthString[] = L"Overlength string";
const wchar_t kUnknownError[] = L"Unknown error";

CString Formatted(double value, int digits, int notation) {
  wchar_t buffer[kWorkBufferSize];
  FormatResult(value, digits, notation, buffer, 0);
  return CString(buffer);
}

CString DecimalText(double value) {
  CString text;
  DoubleToString(text, value);
  GroupDigits(text);
  return text;
}

int AngleOfUnit(int unit) {
  switch (unit) {
    case BTN_RAD: return ANGLE_RAD;
    case BTN_GRA: return ANGLE_GRAD;
    default: return ANGLE_DEG;
  }
}

}  // namespace

// The digits of a result in base 2, 8 or 16: the real part as an unsigned 32-bit word (negative
// values wrap in two's complement), masked to the word size, padded with zeros to the word's
// digit count. Lower-case digits; the base-conversion page shows them upper case.
CString FormatBaseResult(double value, int radix, int wordBits) {
  std::uint32_t word = 0;
  if (std::isfinite(value)) {
    // Whole part, taken modulo 2^32 so that negative and oversized values wrap like a register.
    const double whole = std::trunc(value);
    const double wrapped = std::fmod(whole, 4294967296.0);
    word = static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped));
  }
  if (wordBits == 8) word &= 0xFFu;
  if (wordBits == 16) word &= 0xFFFFu;
  int minimum = 1;
  if (radix == 2) minimum = wordBits;
  if (radix == 8) minimum = wordBits / 3;
  if (radix == 16) minimum = wordBits / 4;
  char digits[128];
  int length = 0;
  do {
    const unsigned digit = word % static_cast<unsigned>(radix);
    digits[length++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
    word /= static_cast<unsigned>(radix);
  } while (word != 0 && length < 64);
  while (length < minimum && length < 64) digits[length++] = '0';
  CString text;
  for (int i = length - 1; i >= 0; --i) text += static_cast<wchar_t>(digits[i]);
  return text;
}

void CMainFrame::Evaluate() {
  if (!m_wndLED.m_hWnd) return;
  // The key-driven input answers "=" itself; in "Basic-RPN" it is the key that ends an entry.
  if (g_InputMode == L"Basic-Standard" || g_InputMode == L"Basic-RPN") {
    m_wndLED.OnButton(BTN_EQUALS);
    return;
  }
  CString result;
  // Only a value shown is stored by M: a failure below leaves none.
  m_wndLED.m_lastResult.reset();
  const CString line = m_wndLED.GetLineText();
  if (line.IsEmpty()) {
    result = kEmptyString;
  } else if (line.GetLength() >= kWorkBufferSize) {
    result = kOverlengthString;
  } else {
    ClearCalcError();
    // Brackets the line leaves open are closed first, those of a macro's call too.
    CString expanded = WithOpenBracketsClosed(line);
    const MACRO_EXPANSION_RESULT expansion = ::ExpandMacros(m_MacroData, expanded);
    // An expansion that outgrows an expression is the same case as an overlong line.
    if (expansion == MACRO_OVERLENGTH) ClearCalcError();
    CString evalText;
    if (expansion == MACRO_EXPANDED) m_wndLED.ToEvalText(expanded, evalText);
    if (expansion != MACRO_EXPANDED || evalText.GetLength() >= kWorkBufferSize) {
      result = kOverlengthString;
    } else {
      wchar_t work[kWorkBufferSize];
      std::wcsncpy(work, evalText, kWorkBufferSize - 1);
      work[kWorkBufferSize - 1] = 0;
      const int radix = m_wndLED.Radix();
      SetAngleMode(AngleOfUnit(m_wndLED.GetAngleUnit()));
      g_WordSize = m_wndLED.WordBits();
      CALC_VALUE_STRUCT value{};
      if (m_nMode == MODE_MATRIX) {
        EvaluateExpression(&value, work, 1, 10);
        if (g_ErrorCode == 0 && value.type == VALUE_MATRIX) StoreMatrixResult(result);
      } else {
        if (m_nMode == MODE_BASE_CONVERSION) {
          // The line is normalised in its own radix first, and shown so (its brackets closed).
          CString expression;
          m_wndLED.ToEvalText(WithOpenBracketsClosed(line), expression);
          ClearCalcError();
          if (!expression.IsEmpty()) {
            if (wchar_t* converted = ConvertExpressionRadix(expression, radix, radix)) {
              m_wndLED.SetLineText(CString(converted), TRUE);
              std::wcsncpy(work, converted, kWorkBufferSize - 1);
              work[kWorkBufferSize - 1] = 0;
              std::free(converted);
              m_wndLED.Invalidate(FALSE);
            }
          }
        }
        EvaluateExpression(&value, work, 0, radix);
      }
      g_LastEvalPage = m_nMode;
      if (g_ErrorCode == 0 && (value.type == VALUE_REAL || value.type == VALUE_COMPLEX)) {
        const COMPLEX_STRUCT scalar{value.re, value.type == VALUE_COMPLEX ? value.im : 0.0};
        if (m_nMode != MODE_MATRIX) SetComplexVariable(ANSWER_SLOT, scalar);
        if (radix == 10) {
          FormatDecimalResult(value, result, kWorkBufferSize);
        } else {
          result = FormatBaseResult(value.re, radix, g_WordSize);
        }
        // Kept after the formatting: a switch of the display to SCI resets the display's value.
        m_wndLED.m_dLastValue = value.re;
        m_wndLED.m_lastResult = scalar;
      }
      FreeCalcValue(&value);
    }
    if (m_nMode == MODE_BASE_CONVERSION) result.MakeUpper();
    if (g_ErrorCode >= -55 && g_ErrorCode <= -1) {
      result = g_ErrorMessages[g_ErrorCode + 55];
    } else if (g_ErrorCode != 0) {
      result = kUnknownError;
    }
  }
  m_wndLED.OnButton(BTN_EQUALS);
  m_wndLED.SetResult(result);
}

void CMainFrame::FormatDecimalResult(const CALC_VALUE_STRUCT& value, CString& text, int /*scratchSize*/) {
  g_DisplayFormat = m_wndLED.GetNumberFormat();
  if (ShownInPowersOfTen(value.re)) m_wndLED.OnButton(BTN_SCI);
  int format = m_wndLED.GetNumberFormat();
  // Parts below the smallest normal double show as 0: an imaginary part that does leaves a real
  // number.
  if (value.type == VALUE_COMPLEX && std::fabs(value.im) >= DBL_MIN) {
    m_wndLED.SetComplexResult(TRUE);
    const double re = std::fabs(value.re) < DBL_MIN ? 0.0 : value.re;
    const double im = value.im;
    if (format == BTN_FIX) {
      m_wndLED.OnButton(BTN_NORM);
      format = BTN_NORM;
    }
    bool scientific = format == BTN_SCI;
    if (!scientific) {
      text = L"";
      if (re != 0) {
        text = DecimalText(re);
        if (im > 0) text += L"+";
      }
      if (im != 1) text += DecimalText(im);
      text += L"i";
      if (ShownInPowersOfTen(re) || ShownInPowersOfTen(im) || text.GetLength() > kLongestShownResult) {
        scientific = true;
        m_wndLED.OnButton(BTN_SCI);
      }
    }
    if (scientific) {
      text = L"";
      if (re != 0) text = Formatted(re, kComplexSciDigits, kNotationScientific) + (im > 0 ? L" +" : L" ");
      text += Formatted(im, kComplexSciDigits, kNotationScientific) + L"i";
    }
    m_wndLED.SetComplexResult(TRUE);
    return;
  }
  m_wndLED.SetComplexResult(FALSE);
  if (format == BTN_FIX) {
    text = Formatted(value.re, g_FixDigits, kNotationFixed);
    if (text.GetLength() > kLongestShownResult) {
      text = Formatted(value.re, kSciDigits, kNotationScientific);
      m_wndLED.OnButton(BTN_SCI);
    }
    GroupDigits(text);
  } else if (format == BTN_NORM) {
    text = DecimalText(value.re);
  } else {
    text = Formatted(value.re, kSciDigits, kNotationScientific);
  }
}

void CMainFrame::ExpandMacros(CString& text) { ::ExpandMacros(m_MacroData, text); }

int CMainFrame::FindMacroName(const CString& text, int& start, int& index) const {
  return ::FindMacroName(m_MacroData, text, start, index);
}

BOOL CMainFrame::ExtractArgument(const CString& text, int& position, CString& argument) {
  return ::ExtractArgument(text, position, argument);
}

LRESULT CMainFrame::ReformatResult() {
  if (m_wndLED.GetResult().IsEmpty()) return 0;
  // The display's own value, as a real result; the user's chosen format stays recorded.
  const double last = m_wndLED.m_dLastValue;
  const bool valueShown = m_wndLED.m_lastResult.has_value();
  const int recorded = g_DisplayFormat;
  CALC_VALUE_STRUCT value{};
  value.type = VALUE_REAL;
  value.re = last;
  CString text;
  FormatDecimalResult(value, text, 256);
  g_DisplayFormat = recorded;
  m_wndLED.m_dLastValue = last;
  // What M stores is what the result line shows: the real part now.
  if (valueShown) m_wndLED.m_lastResult = COMPLEX_STRUCT{last, 0};
  m_wndLED.SetResult(text);
  m_wndLED.Invalidate(FALSE);
  return 0;
}

LRESULT CMainFrame::CycleBase() {
  // The key-driven input shows its value again in the next base itself.
  CString expression;
  if (g_InputMode == L"String-Standard") m_wndLED.GetExpression(expression);
  if (!expression.IsEmpty()) {
    ClearCalcError();
    int from = 10, to = 16;
    switch (m_wndLED.GetBase()) {
      case BTN_HEX: from = 16; to = 2; break;
      case BTN_BIN: from = 2; to = 8; break;
      case BTN_OCT: from = 8; to = 10; break;
      default: break;
    }
    if (wchar_t* converted = ConvertExpressionRadix(expression, from, to)) {
      m_wndLED.SetLineText(CString(converted), TRUE);
      std::free(converted);
    }
  }
  m_wndLED.OnButton(BTN_BASE_CYCLE);
  return 0;
}

void CMainFrame::InsertDisplayText(CString text) {
  if (!m_wndLED.m_hWnd || text.IsEmpty()) return;
  m_wndLED.InsertText(text);
}
