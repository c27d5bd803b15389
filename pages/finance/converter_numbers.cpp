#include "pages/finance/converter_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "common/app_environment.h"
#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "pages/finance/data_file_text.h"
#include "platform/core/format.h"
#include "platform/core/utf.h"

namespace {

// Zeros padded after typed fraction digits; the field's own length limit keeps this far lower.
constexpr int kMaxPaddedZeros = 32;
// Below this every whole number is a double, so the active field shows a worked-out amount of the
// size a field takes with all its digits rather than in powers of ten.
constexpr double kWholeAmountBound = 1e15;
// A converted value in fixed notation shows at most eight decimals, and never more significant
// digits than every double holds, so that the rounding of the conversion itself never shows as
// trailing digits (123456789012 m is 123,456,789.012 km, not 123,456,789.01200001).
constexpr int kConvertedDecimals = 8;
constexpr int kConvertedDigits = 15;

CString EngineErrorText(int code) {
  if (code >= -ERROR_MESSAGE_COUNT && code <= -1) return g_ErrorMessages[code + ERROR_MESSAGE_COUNT];
  return L"Unknown error";
}

// What an amount just worked out by the key evaluator shows instead of a number: the engine's
// text for its error, or for a value out of range; empty for a good value.
CString KeyEvaluatorErrorText(const COMPLEX_STRUCT& value) {
  if (const int code = GetCalcError(); code != 0) return EngineErrorText(code);
  if (!std::isfinite(value.re)) return EngineErrorText(OUT_OF_RANGE_ERROR);
  return CString();
}

// A value label gets the convention's marks only when it holds no letter other than an
// exponent's "e" (the rule of ApplyDigitGrouping); a label with a unit text keeps plain points.
bool LabelCarriesMarks(const CString& label) {
  for (int i = 0; i < label.GetLength(); ++i) {
    wchar_t ch = label[i];
    if (ch >= L'B' && ch <= L'y' && ch != L'e' && ch != L'E') return false;
  }
  return true;
}

// Enters a plain number as the amount being typed, so that the keys typed next go on from it as
// from digits typed, whatever its sign, after its point too. A number in powers of ten is entered
// finished (digits typed next would go into its exponent's place): the next digit starts a new
// number.
COMPLEX_STRUCT TypeShownNumber(CKeyEvaluator& calculator, const CString& plain) {
  COMPLEX_STRUCT shown = calculator.Standard(plain, KEY_RADIX_DEC);
  if (plain.FindOneOf(L"eE") >= 0) shown = calculator.Standard(L"Pop", KEY_RADIX_DEC);
  return shown;
}

// Backspace: the last character the active field shows goes, and an operation waiting for the
// amount stays. The amount being typed loses its last character (a sign left alone goes with it:
// nothing left is 0 typed); an amount only shown (a result, a number tapped or kept) is typed anew
// without it, and a number in powers of ten, never typed digit by digit, goes whole. False when
// there is nothing to take back: an empty field, or the amount shown is the left operand of an
// operator just typed.
bool TakeBackLastCharacter(CKeyEvaluator& calculator, const CString& shownNumber, const CString& outputMode) {
  if (shownNumber.IsEmpty() || calculator.EntryState() == KEY_ENTRY_OPERATOR) return false;
  if (calculator.IsTyping()) {
    calculator.Standard(L"DeleteDigit", KEY_RADIX_DEC);
    if (calculator.TypedText() == L"-") calculator.Standard(L"DeleteDigit", KEY_RADIX_DEC);
    if (calculator.TypedText().empty()) calculator.Standard(L"0", KEY_RADIX_DEC);
    return true;
  }
  CString plain = PlainShownNumber(shownNumber, outputMode);
  if (plain.FindOneOf(L"eE") >= 0) plain.Empty();
  if (!plain.IsEmpty()) plain.Delete(plain.GetLength() - 1);
  if (plain.IsEmpty() || plain == L"-") plain = L"0";
  // With nothing typed the clear key clears the whole calculation.
  calculator.Standard(L".", KEY_RADIX_DEC);
  TypeShownNumber(calculator, plain);
  return true;
}

// A digit or the decimal point: the keys that type an amount.
bool IsTypingToken(const std::wstring& token) {
  return token == L".." || (token.size() == 1 && token[0] >= L'0' && token[0] <= L'9');
}

// What the active field shows after a key: the amount being typed as it was typed (its value, read
// whole, shows rounded), else the evaluator's value.
CString ActiveAmountText(const CKeyEvaluator& calculator, double value) {
  if (calculator.IsTyping()) return CString(calculator.TypedText().c_str());
  CString shown;
  FormatActiveNumber(shown, value, calculator.EntryState(), calculator.FractionDigits());
  return shown;
}

// Whether the active field shows an amount in powers of ten.
bool FieldShowsPowersOfTen(double x) {
  const double magnitude = std::fabs(x);
  return (magnitude < 0.0001 && x != 0) || magnitude >= kWholeAmountBound;
}

// An amount as plain text the evaluator takes: the fewest digits that read back as it, in powers
// of ten where the field shows it so.
CString AmountText(double amount) {
  if (amount == 0) return CString(L"0");
  char buffer[64];
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, amount,
                    FieldShowsPowersOfTen(amount) ? std::chars_format::scientific : std::chars_format::fixed);
  return CString(std::string(buffer, written.ptr).c_str());
}

// The active field shows `shown` (plain text) with the convention's marks, and the other field
// that amount converted: the conversion works on the value as shown, not on the evaluator's
// internal value; a failed conversion shows the engine's error text there.
void ShowAndConvert(CONVERTER_PAIR& pair, CString shown, CUnitConvert& engine, const CString& outputMode) {
  PutConventionMarks(shown, outputMode);
  pair.activeNumber = shown;
  const double x = ReadShownNumber(shown, outputMode);
  double result = 0;
  CString error;
  if (ConvertUnit(engine, pair.activeName, x, pair.otherName, &result, &error)) {
    FormatConversionResult(pair.otherNumber, result, outputMode);
  } else {
    pair.otherNumber = error;
  }
}

// The amount shown as the first operand of what follows (after "=", or before an operator with
// nothing begun): the evaluator holds it alone, as a finished entry, so that an operator goes on
// from it and a digit starts a new amount.
void ContinueFromResult(CKeyEvaluator& calculator, const CString& shownNumber, const CString& outputMode) {
  calculator.Reset();
  if (!IsShownAmount(shownNumber)) return;
  ClearCalcError();
  calculator.Standard(PlainShownNumber(shownNumber, outputMode), KEY_RADIX_DEC);
  calculator.Standard(L"Pop", KEY_RADIX_DEC);
}

void TrimTrailingZerosAndPoint(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// r in fixed notation to kConvertedDecimals decimals at most and kConvertedDigits significant
// digits at most, trailing zeros dropped.
std::string FixedConvertedText(double r) {
  char buffer[64];
  // The exponent of r as rounded to those digits (9.9999999999999999 rounds up to 10).
  std::snprintf(buffer, sizeof buffer, "%.*e", kConvertedDigits - 1, r);
  const char* e = std::strchr(buffer, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  const int decimals = std::clamp(kConvertedDigits - 1 - exponent, 0, kConvertedDecimals);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, r);
  std::string fixed(buffer);
  TrimTrailingZerosAndPoint(fixed);
  return fixed;
}

// Whether the fixed text of a value in the range where shown results turn to powers of ten (below
// 1e-4) would drop its significant digits: 1 J is 0.00000028 kWh to eight decimals, and
// 2.7777777778e-7 in truth.
bool FixedTextCutsSmallValue(double r) {
  if (std::fabs(r) >= 1e-4) return false;
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.*e", kConvertedDigits - 1, r);
  return std::strtod(FixedConvertedText(r).c_str(), nullptr) != std::strtod(shown, nullptr);
}

}  // namespace

UINT MapQwertyDigitKey(UINT key) {
  constexpr wchar_t kQwertyDigits[] = L"?WERSDFZXC";
  for (int digit = 0; digit < 10; ++digit) {
    const wchar_t letter = kQwertyDigits[digit];
    if (key == static_cast<UINT>(letter) || key == static_cast<UINT>(std::towlower(letter)))
      return static_cast<UINT>(L'0' + digit);
  }
  return key;
}

CONVERTER_MARKS GetConverterMarks(const CString& outputMode) {
  if (outputMode.Compare(L"United States") == 0) return {L'.', GLYPH_COMMA};
  if (outputMode.Compare(L"European") == 0) return {GLYPH_COMMA, L'.'};
  return {L'.', 0};
}

void PutConventionMarks(CString& text, const CString& outputMode) {
  CONVERTER_MARKS marks = GetConverterMarks(outputMode);
  if (marks.groupSeparator != 0) ApplyDigitGrouping(text, marks.decimalMark, marks.groupSeparator);
}

CString PlainShownNumber(const CString& text, const CString& outputMode) {
  CString plain(text);
  CONVERTER_MARKS marks = GetConverterMarks(outputMode);
  if (marks.groupSeparator != 0) plain.Remove(marks.groupSeparator);
  plain.Replace(GLYPH_COMMA, L'.');
  return plain;
}

double ReadShownNumber(const CString& text, const CString& outputMode) {
  std::string bytes = WideToUtf8(PlainShownNumber(text, outputMode).str());
  if (bytes.size() > CONVERTER_NUMBER_BYTES) bytes.resize(CONVERTER_NUMBER_BYTES);
  return std::atof(bytes.c_str());
}

void FormatActiveNumber(CString& text, double x, int entryState, int fractionDigits) {
  if (FieldShowsPowersOfTen(x)) {
    wchar_t buffer[1024];
    FormatResult(x, 12, 1, buffer, 0);
    text = buffer;
    text.MakeUpper();
    return;
  }
  DoubleToString(text, x);
  if (entryState == KEY_ENTRY_FRACTION) {
    int point = text.Find(L'.');
    int count = 0;
    if (point < 0) {
      text += L'.';
    } else {
      count = text.GetLength() - point - 1;
    }
    for (int padded = 0; fractionDigits > 0 && count < fractionDigits && padded < kMaxPaddedZeros; ++padded) {
      text += L'0';
      ++count;
    }
  }
  text.MakeUpper();
}

bool IsShownAmount(const CString& text) {
  if (text.IsEmpty()) return false;
  for (int i = 0; i < text.GetLength(); ++i)
    if (std::wstring(L"0123456789.+-eE").find(text[i]) == std::wstring::npos && text[i] != GLYPH_COMMA)
      return false;
  return true;
}

void FormatConversionResult(CString& text, double r, const CString& outputMode) {
  if (!std::isfinite(r)) {
    text = EngineErrorText(OUT_OF_RANGE_ERROR);
    return;
  }
  if (r == 0) r = 0.0;  // no "-0"
  const double magnitude = std::fabs(r);
  const bool fixed = magnitude <= 1e12 && (magnitude >= 1e-8 || r == 0);
  if (fixed && !FixedTextCutsSmallValue(r)) {
    text = CString(FixedConvertedText(r).c_str());
  } else {
    text = FormatWide(fixed ? L"%.10e" : L"%.8e", r).c_str();
  }
  // Powers of ten too carry the convention's decimal mark: a European reader takes "." for a
  // group separator.
  PutConventionMarks(text, outputMode);
}

BOOL ConvertUnit(CUnitConvert& engine, const CString& fromName, double x, const CString& toName, double* result,
                 CString* error) {
  try {
    double k = 0, c = 0;
    if (engine.GetConversion(fromName, toName, &k, &c)) {
      if (result) *result = ApplyConversion(x, k, c);
      return TRUE;
    }
    if (error) engine.GetErrorText(*error);
  } catch (const std::bad_alloc&) {
    if (error) *error = L"Out of memory";
  }
  return FALSE;
}

void ProcessConverterKey(CKeyEvaluator& calculator, CONVERTER_PAIR& pair, const wchar_t* token, CUnitConvert& engine,
                         const CString& outputMode) {
  if (!token) return;
  const std::wstring key(token);
  const bool backspace = key == L"\b";
  const bool equals = key == L"=";
  if (!pair.activeNumber.IsEmpty() && !IsShownAmount(pair.activeNumber)) {
    // An error text is no amount: "=" has nothing to work out, and another key starts a new
    // amount (the evaluator was cleared when the error showed); Backspace takes the error away.
    if (equals) return;
    pair.activeNumber.Empty();
    if (backspace) {
      pair.otherNumber.Empty();
      return;
    }
  }
  const bool typing = IsTypingToken(key);
  // With nothing being typed and no operator waiting - a result shown, or nothing begun - a digit
  // or the point starts a new amount, and the operation a repeated "=" would do goes with the old.
  if (typing && calculator.EntryState() == KEY_ENTRY_IDLE) RestartConverterEvaluator(calculator, CString(), outputMode);
  // An operator with nothing begun goes on from the amount the field shows, wherever that came
  // from: a result, the other field left by Tab, an amount kept from the last run.
  if (!typing && !backspace && !equals && calculator.EntryState() == KEY_ENTRY_IDLE)
    ContinueFromResult(calculator, pair.activeNumber, outputMode);
  ClearCalcError();
  // "=" with nothing pending repeats the last operation on the value shown, or keeps that value:
  // here it is the active field's amount.
  calculator.SetIdleValue(pair.activeNumber.IsEmpty() ? 0 : ReadShownNumber(pair.activeNumber, outputMode));
  COMPLEX_STRUCT value{};
  if (backspace) {
    if (!TakeBackLastCharacter(calculator, pair.activeNumber, outputMode)) return;
    value = calculator.Shown();
  } else {
    value = calculator.Standard(token, KEY_RADIX_DEC);
    // Only the amount being typed has a length limit, counted as typed (the group marks the field
    // adds do not count): a result however long, an operator or "=" always goes on.
    if (typing && calculator.TypedText().size() > static_cast<size_t>(CONVERTER_MAX_NUMBER_LENGTH)) {
      calculator.Standard(L"DeleteDigit", KEY_RADIX_DEC);
      return;
    }
  }
  if (const CString error = KeyEvaluatorErrorText(value); !error.IsEmpty()) {
    // An amount whose expression failed shows the failure, never a number, and converts to
    // nothing; the evaluator starts afresh, so the next key begins a new amount.
    pair.activeNumber = error;
    pair.otherNumber.Empty();
    RestartConverterEvaluator(calculator, CString(), outputMode);
    return;
  }
  ShowAndConvert(pair, ActiveAmountText(calculator, value.re), engine, outputMode);
  if (equals) ContinueFromResult(calculator, pair.activeNumber, outputMode);
}

void RecallConverterAmount(CKeyEvaluator& calculator, CONVERTER_PAIR& pair, std::optional<double> memory,
                           CUnitConvert& engine, const CString& outputMode) {
  if (!memory || !std::isfinite(*memory)) return;
  const CString amount = AmountText(*memory);
  if (calculator.IsTyping()) {
    // The clear key drops the entry being typed; an operation waiting for it stays.
    calculator.Standard(L".", KEY_RADIX_DEC);
  } else if (calculator.EntryState() != KEY_ENTRY_OPERATOR) {
    // A result shown, an error, or nothing begun: the amount is a new one.
    RestartConverterEvaluator(calculator, CString(), outputMode);
  }
  ClearCalcError();
  const COMPLEX_STRUCT value = TypeShownNumber(calculator, amount);
  ShowAndConvert(pair, ActiveAmountText(calculator, value.re), engine, outputMode);
}

void RestartConverterEvaluator(CKeyEvaluator& calculator, const CString& shownNumber, const CString& outputMode) {
  ClearCalcError();
  calculator.Standard(L".", KEY_RADIX_DEC);
  calculator.Standard(L".", KEY_RADIX_DEC);
  if (IsShownAmount(shownNumber)) TypeShownNumber(calculator, PlainShownNumber(shownNumber, outputMode));
}

CString CurrencyStatusText(const char* firstLine) {
  CString text(firstLine ? firstLine : "");
  int start = 0;
  while (start < text.GetLength() && std::wstring(L"#Date: ").find(text[start]) != std::wstring::npos) ++start;
  text = text.Mid(start);
  TrimRightSpace(text);
  return text;
}

CString CurrencyDefaultNumber(double factor) {
  if (factor == 0) return CString();
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.8f", 1 / factor);
  std::string fixed(buffer);
  TrimTrailingZerosAndPoint(fixed);
  return CString(fixed.c_str());
}

CString ConstantValueForDisplay(const CString& valueLabel, const CString& outputMode) {
  CString text(valueLabel);
  TrimSpace(text);
  if (text.IsEmpty()) return text;
  // Under "European" the group separator is ".": removing it from a label that was never
  // grouped (one with a unit text) would turn 9.80665 into 980665.
  const bool marked = LabelCarriesMarks(text);
  int blank = text.Find(L' ');
  if (blank > 0) text = text.Left(blank);
  // The exponent as the EXP key enters it: "exp", then its sign (a "+" goes) and digits.
  int lastE = text.ReverseFind(L'e');
  if (lastE > 0) {
    text.Replace(L"e", L"exp");
    text.Remove(L'+');
  }
  CONVERTER_MARKS marks = GetConverterMarks(outputMode);
  if (marked && marks.groupSeparator != 0) text.Remove(marks.groupSeparator);
  text.Replace(GLYPH_COMMA, L'.');
  return text;
}
