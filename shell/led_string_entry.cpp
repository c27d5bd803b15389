// "String-Standard" editing steps of the display that keep the line meaning what it shows: a
// recalled value or constant stays one operand on both sides, the digits before a root key stay a
// factor, and Backspace takes the token before the cursor.
#include <cwctype>

#include "shell/display_exponent.h"
#include "shell/display_text.h"
#include "shell/led_model.h"

namespace {

// A character that an inserted number would run into: digits and decimal marks make one longer
// number with it, letters one longer name.
bool JoinsANumber(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'.' || c == GLYPH_COMMA || std::iswalpha(c); }

}  // namespace

void CLEDModel::InsertOperand(const CString& engineText) {
  if (engineText.IsEmpty()) return;
  CString display = EvalToDisplayText(engineText);
  const LED_LINE_STRUCT& line = Line();
  const int at = TokenStart(line.tokens, line.cursor);
  const bool before = at > 0 && JoinsANumber(line.text[at - 1]);
  const bool after = at < line.text.GetLength() && JoinsANumber(line.text[at]);
  const bool bare = !before && !after && IsOneUnsignedNumber(display);
  if (!bare) display = L"(" + display + L")";
  const int first = line.cursor;
  InsertCharacters(display);
  if (bare) {
    Line().insertedFirst = first;
    Line().insertedEnd = Line().cursor;
  }
}

void CLEDModel::InsertKeyTokens(const wchar_t* const* texts) {
  if (!texts[0]) return;
  const LED_LINE_STRUCT& line = Line();
  const wchar_t typed = texts[0][0];
  const bool extendsANumber = (typed >= L'0' && typed <= L'9') || typed == L'.' || typed == GLYPH_COMMA;
  const bool afterValue = extendsANumber && line.cursor == line.insertedEnd;
  const bool beforeValue = extendsANumber && line.cursor == line.insertedFirst;
  if (afterValue) InsertToken(line.cursor, L'1', CString(GLYPH_MULTIPLY));
  for (int i = 0; texts[i]; ++i) InsertToken(Line().cursor, L'0', texts[i]);
  if (beforeValue) {
    // The cursor stays after what was typed, so that further digits join it, not the value.
    InsertToken(Line().cursor, L'1', CString(GLYPH_MULTIPLY));
    --Line().cursor;
  }
}

void CLEDModel::DeleteTokenBeforeCursor() {
  LED_LINE_STRUCT& line = Line();
  if (line.cursor <= 0) return;
  // At the end DeleteToken takes the last token and moves the cursor back itself.
  if (line.cursor < TokenCount()) --line.cursor;
  DeleteToken(line.cursor);
}

void CLEDModel::KeepFactorBeforeRootIndex(const BUTTON_STRUCT& button) {
  const wchar_t* index = button.text[0];
  const wchar_t* root = button.text[1];
  if (!index || !root || root[0] != GLYPH_ROOT || !(index[0] >= L'0' && index[0] <= L'9')) return;
  const LED_LINE_STRUCT& line = Line();
  const int at = TokenStart(line.tokens, line.cursor);
  if (at == 0) return;
  const wchar_t before = line.text[at - 1];
  if ((before >= L'0' && before <= L'9') || before == L'.' || before == GLYPH_COMMA)
    InsertToken(line.cursor, L'1', CString(GLYPH_MULTIPLY));
}
