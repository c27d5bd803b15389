// The formula line's input processor: which tokens each button code inserts, and the editing,
// cursor, sign and line codes. Codes that mean something only to the calculator display (memory,
// SHIFT, angle unit, base, format, word size) change nothing here.
#include <algorithm>

#include "pages/math/formula_line_ctrl.h"
#include "shell/button_codes.h"
#include "shell/display_text.h"

namespace {

// The tokens a code inserts at the cursor, one after the other (second may be null).
struct FORMULA_KEY_STRUCT {
  int code;
  const wchar_t* first;
  const wchar_t* second;
};

constexpr wchar_t kDivide[] = {GLYPH_DIVIDE, 0};
constexpr wchar_t kMultiply[] = {GLYPH_MULTIPLY, 0};
constexpr wchar_t kMinus[] = {GLYPH_MINUS, 0};
constexpr wchar_t kRoot[] = {GLYPH_ROOT, L'(', 0};
constexpr wchar_t kIntegral[] = {GLYPH_INTEGRAL, L'(', 0};
constexpr wchar_t kDerivative[] = {GLYPH_DERIVATIVE, L'(', 0};
constexpr wchar_t kEvaluate[] = {GLYPH_EVALUATE, L'(', 0};
constexpr wchar_t kProduct[] = {GLYPH_PRODUCT, L'(', 0};
constexpr wchar_t kSum[] = {GLYPH_SUM, L'(', 0};

constexpr FORMULA_KEY_STRUCT kTokenKeys[] = {
    // Digits: the positions of the keys in "789/C456*M123-R0.~+=".
    {15, L"0", nullptr}, {10, L"1", nullptr}, {11, L"2", nullptr}, {12, L"3", nullptr},
    {5, L"4", nullptr}, {6, L"5", nullptr}, {7, L"6", nullptr}, {0, L"7", nullptr},
    {1, L"8", nullptr}, {2, L"9", nullptr},
    {BTN_DIVIDE, kDivide, nullptr}, {BTN_MULTIPLY, kMultiply, nullptr}, {BTN_MINUS, kMinus, nullptr},
    {BTN_PLUS, L"+", nullptr}, {BTN_NEGATIVE, L"(-", nullptr}, {BTN_ANS, L"[ans]", nullptr},
    {25, L"i", nullptr}, {34, L"x", nullptr}, {33, L"!", nullptr}, {43, L"%", nullptr}, {30, L"^", nullptr},
    {BTN_OPEN_BRACKET, L"(", nullptr}, {BTN_CLOSE_BRACKET, L")", nullptr}, {BTN_COMMA, L",", nullptr},
    {27, L"exp", nullptr}, {28, L"log(", nullptr}, {29, L"ln(", nullptr},
    {31, L"^", L"2"}, {32, L"^", L"3"}, {BTN_POWER_OF_TEN, L"10", L"^"}, {39, L"e", L"^"},
    {BTN_RECIPROCAL, L"1", kDivide},
    {BTN_ROOT, kRoot, nullptr}, {BTN_SQUARE_ROOT, L"2", kRoot}, {42, L"3", kRoot},
    {26, L"gcd(", nullptr}, {35, L"ran(", nullptr}, {36, L"lcm(", nullptr}, {37, L" mod ", nullptr},
    {54, L"sin(", nullptr}, {55, L"cos(", nullptr}, {56, L"tan(", nullptr}, {57, L"csc(", nullptr},
    {58, L"sec(", nullptr},
    {63, L"asin(", nullptr}, {64, L"acos(", nullptr}, {65, L"atan(", nullptr}, {66, L"acsc(", nullptr},
    {67, L"asec(", nullptr},
    {51, L"sinh(", nullptr}, {52, L"cosh(", nullptr}, {53, L"tanh(", nullptr},
    {60, L"asinh(", nullptr}, {61, L"acosh(", nullptr}, {62, L"atanh(", nullptr},
    {59, L"pi", nullptr},
    {69, L" and ", nullptr}, {70, L" or ", nullptr}, {71, L" xor ", nullptr}, {78, L" nand ", nullptr},
    {79, L" nor ", nullptr},
    {80, L" shl ", nullptr}, {81, L" shr ", nullptr}, {82, L" rtl ", nullptr}, {83, L" rtr ", nullptr},
    {84, L"not(", nullptr}, {85, L"cpl(", nullptr},
    {72, L"A", nullptr}, {73, L"B", nullptr}, {74, L"C", nullptr}, {75, L"D", nullptr}, {76, L"E", nullptr},
    {77, L"F", nullptr},
    {86, L"N(X)", nullptr}, {87, L"ncr(", nullptr}, {94, L"npr(", nullptr},
    {88, L"sum(X)", nullptr}, {95, L"ssq(X)", nullptr}, {89, L"sdv(X)", nullptr}, {96, L"ssd(X)", nullptr},
    {90, L"avg(X)", nullptr},
    {97, L"median(X)", nullptr}, {91, L"avd(X)", nullptr}, {98, L"md(X)", nullptr}, {92, L"dsq(X)", nullptr},
    {99, L"gm(X)", nullptr}, {93, L"min(X)", nullptr}, {100, L"max(X)", nullptr},
    {101, L"det(", nullptr}, {102, L"inv(", nullptr}, {103, L"eigv(", nullptr}, {104, L"eigl(", nullptr},
    {105, L"orth(", nullptr}, {106, L"rank(", nullptr}, {107, L"trans(", nullptr}, {108, L"diag(", nullptr},
    {109, L"tri(", nullptr}, {110, L"solve(", nullptr},
    {111, L"syd(", nullptr}, {112, L"sln(", nullptr}, {113, L"fv(", nullptr}, {114, L"pv(", nullptr},
    {115, L"nper(", nullptr}, {116, L"pmt(", nullptr}, {117, L"rate(", nullptr}, {118, L"db(", nullptr},
    {119, kIntegral, nullptr}, {120, kDerivative, nullptr}, {121, kEvaluate, nullptr}, {123, kProduct, nullptr},
    {124, kSum, nullptr},
    {122, L"fnRoot(", nullptr}, {125, L"fib(", nullptr},
};

const FORMULA_KEY_STRUCT* FindTokenKey(int code) {
  for (const FORMULA_KEY_STRUCT& key : kTokenKeys) {
    if (key.code == code) return &key;
  }
  return nullptr;
}

// The codes a read-only field still takes.
bool AllowedWhenReadOnly(int code) { return code == BTN_CLEAR || code == BTN_CURSOR_LEFT || code == BTN_CURSOR_RIGHT; }

constexpr int kCursorJump = 10;

}  // namespace

// Codes found in kTokenKeys are handled before the switch, so the switch sees only codes missing
// from the table. Every path that passes the read-only check ends in InvalidateText, even a code
// that changes nothing.
void CLEDGraphCtrl::OnButton(int code) {
  // A read-only field takes only clear and the one-step cursor moves; the ten-step moves are
  // refused with the rest. The early return also skips InvalidateText.
  if (m_bReadOnly && !AllowedWhenReadOnly(code)) return;
  FORMULA_LINE_STRUCT& line = Line();
  if (const FORMULA_KEY_STRUCT* key = FindTokenKey(code)) {
    InsertToken(line.cursor, key->first);
    // The first InsertToken has already advanced line.cursor, so the second token lands just after
    // the first. For example, BTN_SQUARE_ROOT gives "2" then the root-and-bracket token, and
    // DELETE removes them one at a time.
    if (key->second) InsertToken(line.cursor, key->second);
  } else {
    switch (code) {
      case BTN_DECIMAL_POINT:
        // When m_bNumericOnly is 1, a point is refused if the text already holds '.' anywhere, not
        // just in the number at the cursor. Any other value of m_bNumericOnly always inserts it.
        if (m_bNumericOnly != 1 || line.text.Find(L'.') < 0) InsertToken(line.cursor, L".");
        break;
      case BTN_CLEAR:
        ClearLine();
        break;
      case BTN_DELETE:
        DeleteToken(line.cursor);
        break;
      case BTN_CURSOR_LEFT:
      case BTN_CURSOR_RIGHT:
      case BTN_CURSOR_BACK_10:
      case BTN_CURSOR_FORWARD_10:
        MoveCursor(code);
        break;
      case BTN_CHANGE_SIGN:
        ToggleSign();
        break;
      case BTN_EQUALS:
        // Equals only copies the current line downwards; nothing is evaluated here.
        CopyLineDown();
        break;
      case BTN_LINE_UP:
        m_nLine = (m_nLine + 1) % FORMULA_LINE_COUNT;
        break;
      case BTN_LINE_DOWN:
        m_nLine = (m_nLine + FORMULA_LINE_COUNT - 1) % FORMULA_LINE_COUNT;
        break;
      default:
        if (code >= BTN_LINE_1 && code <= BTN_LINE_5) m_nLine = code - BTN_LINE_1;
        break;
    }
  }
  InvalidateText();
}

// line.tokens holds one character per token, L'0' plus that token's length, while line.text holds
// the characters themselves. For example, inserting "log(" at token 2 puts '4' at tokens[2] and
// the text at TokenStart(tokens, 2). The cursor advances whatever the index, so an insert left of
// the cursor keeps it on the same token.
void CLEDGraphCtrl::InsertToken(int index, const wchar_t* text) {
  FORMULA_LINE_STRUCT& line = Line();
  const CString token(text);
  const int length = token.GetLength();
  // A length outside 1 to 9 cannot be stored as the single digit L'0' + length.
  if (length < 1 || length > 9) return;  // every token of the table is 1..9 characters
  // An index past the end is clamped to TokenCount(), so the token is appended.
  index = std::clamp(index, 0, TokenCount());
  line.text.Insert(TokenStart(line.tokens, index), token);
  line.tokens.Insert(index, static_cast<wchar_t>(L'0' + length));
  ++line.cursor;
  if (index >= line.lastVisible) {
    ++line.lastVisible;
    m_nFitMode = FIT_FIRST_THEN_LAST;
  } else {
    m_nFitMode = FIT_LAST;
  }
}

void CLEDGraphCtrl::DeleteToken(int index) {
  FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  if (count == 0) return;
  index = std::clamp(index, 0, count);
  // At the end of the line this works like backspace: it removes the token before the cursor and
  // moves the cursor back. For example, "12+" with the cursor at 3 removes "+" and leaves the
  // cursor at 2.
  if (index == count) {
    index = count - 1;
    line.cursor = std::max(0, line.cursor - 1);
  }
  line.text.Delete(TokenStart(line.tokens, index), TokenLength(line.tokens, index));
  line.tokens.Delete(index, 1);
  line.cursor = std::min(line.cursor, TokenCount());
  // If the cursor has moved left of the visible window, the window start is moved back by one.
  if (line.cursor < line.firstVisible) {
    --line.firstVisible;
    m_nFitMode = FIT_LAST;
  } else if (line.lastVisible == TokenCount()) {
    --line.lastVisible;
    m_nFitMode = FIT_FIRST_THEN_LAST;
  } else {
    m_nFitMode = FIT_LAST;
  }
}

// A lastVisible of -1 means no token is visible. The first insert at index 0 satisfies 0 >= -1 and
// raises it to 0.
void CLEDGraphCtrl::ClearLine() {
  FORMULA_LINE_STRUCT& line = Line();
  line.text.Empty();
  line.tokens.Empty();
  line.widths.clear();
  line.cursor = 0;
  line.firstVisible = 0;
  line.lastVisible = -1;
}

void CLEDGraphCtrl::MoveCursor(int code) {
  FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  if (code == BTN_CURSOR_LEFT || code == BTN_CURSOR_BACK_10) {
    if (line.cursor <= 0) return;
    // A ten-step move stops at the start of the line. For example, a cursor at 4 moves to 0.
    line.cursor = code == BTN_CURSOR_LEFT ? line.cursor - 1 : std::max(0, line.cursor - kCursorJump);
    if (line.cursor < line.firstVisible) {
      line.firstVisible = line.cursor;
      m_nFitMode = FIT_LAST;
    }
    return;
  }
  if (line.cursor >= count) return;
  const bool oneStep = code == BTN_CURSOR_RIGHT;
  line.cursor = oneStep ? line.cursor + 1 : std::min(count, line.cursor + kCursorJump);
  // The visible end is widened only while the cursor stays short of the line's end. A cursor that
  // reaches the end uses FIT_LAST.
  if (line.cursor > line.lastVisible && line.cursor > 0 && line.cursor < count) {
    line.lastVisible = oneStep ? line.lastVisible + 1 : line.cursor;
    m_nFitMode = FIT_FIRST_THEN_LAST;
  } else {
    m_nFitMode = FIT_LAST;
  }
}

void CLEDGraphCtrl::ToggleSign() {
  FORMULA_LINE_STRUCT& line = Line();
  // Only the first character of the text is tested. A line starting with "(-" does not match, so
  // it gets a new "-" token.
  if (!line.text.IsEmpty() && line.text[0] == L'-') {
    // The cursor is moved to the line start before the leading "-" token is deleted.
    line.cursor = 0;
    DeleteToken(0);
  } else {
    InsertToken(0, L"-");
  }
}

void CLEDGraphCtrl::CopyLineDown() {
  if (m_nLine >= FORMULA_LINE_COUNT - 1 || Line().text.IsEmpty()) return;
  FORMULA_LINE_STRUCT* lines = m_arrLines[m_nPage];
  // Copying from the bottom upwards moves each line before it is overwritten.
  for (int j = FORMULA_LINE_COUNT - 1; j > m_nLine; --j) lines[j] = lines[j - 1];
}
