/*
 * Turns template text into a DialogTemplate: each line is split into tokens, the first token picks
 * a header directive or a control kind, and a control line starts from its kind's classes and
 * styles, then flag tables add or clear style bits. LoadDialogTemplate finds the text resource by
 * id, parses it and stamps the id. The dialog-unit functions convert template coordinates to
 * pixels at the control scale. The parser writes its output only after the whole text succeeds, so
 * a failed parse leaves the caller's template as it was.
 */
#include "platform/controls/dialog_template.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/controls/controls.h"
#include "platform/core/cstring.h"
#include "platform/res/resources.h"

namespace {

// `quoted` tells "5" from 5: ParseInt rejects quoted tokens, and control texts, captions, faces
// and ITEMS entries must be quoted.
struct Token {
  std::string text;
  bool quoted = false;
};

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Splits on white space. A quoted token runs to the next unescaped quote, and a backslash takes
// the next character as it is, except that n gives a line break. A bare word runs to the next
// space, quotes included, so abc"def is one token. A lone backslash at the line's end is kept.
bool Tokenize(const std::string& line, std::vector<Token>* out, std::string* error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (IsSpace(c)) {
      ++i;
      continue;
    }
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          const char e = line[i++];
          d = e == 'n' ? '\n' : e;
        }
        t.text += d;
      }
      if (!closed) {
        *error = "unclosed quote";
        return false;
      }
    } else {
      while (i < line.size() && !IsSpace(line[i])) t.text += line[i++];
    }
    out->push_back(t);
  }
  return true;
}

// The base style of a control kind; ParseControl adds WS_CHILD and WS_VISIBLE to it.
struct Kind {
  const char* name;
  LPCWSTR className;
  DWORD style;
};
const Kind kKinds[] = {
    {"LTEXT", WC_STATIC, SS_LEFT},
    {"CTEXT", WC_STATIC, SS_CENTER},
    {"RTEXT", WC_STATIC, SS_RIGHT},
    {"ICON", WC_STATIC, SS_ICON},
    {"PUSHBUTTON", WC_BUTTON, BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", WC_BUTTON, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"CHECKBOX", WC_BUTTON, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP},
    {"RADIO", WC_BUTTON, BS_AUTORADIOBUTTON | BS_MULTILINE},
    {"GROUPBOX", WC_BUTTON, BS_GROUPBOX},
    {"EDIT", WC_EDIT, ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"LISTBOX", WC_LISTBOX, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {"COMBOBOX", WC_COMBOBOX, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {"LISTVIEW", WC_LISTVIEW, LVS_REPORT | WS_BORDER | WS_TABSTOP},
    {"TRACKBAR", TRACKBAR_CLASS, TBS_AUTOTICKS | WS_TABSTOP},
    {"UPDOWN", UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS},
    {"TAB", WC_TABCONTROL, WS_TABSTOP},
};

// A flag clears `remove` before setting `add`, so HIDDEN takes away the WS_VISIBLE that every
// control starts with.
struct Flag {
  const char* name;
  DWORD add;
  DWORD remove;
};
// Class-specific bits are applied only to their own class (see `Applies`).
const Flag kFlags[] = {
    {"HIDDEN", 0, WS_VISIBLE},  {"DISABLED", WS_DISABLED, 0}, {"GROUP", WS_GROUP, 0},
    {"TABSTOP", WS_TABSTOP, 0}, {"NOTABSTOP", 0, WS_TABSTOP}, {"BORDER", WS_BORDER, 0},
    {"NOBORDER", 0, WS_BORDER}, {"VSCROLL", WS_VSCROLL, 0},   {"HSCROLL", WS_HSCROLL, 0},
};
struct ClassFlag {
  LPCWSTR className;
  const char* name;
  DWORD add;
  DWORD clearMask;  // bits cleared before adding (for alignment choices)
};
// ES_LEFT, ES_CENTER and ES_RIGHT share the low two style bits, hence the mask 3: the last
// alignment word on a line wins.
const ClassFlag kClassFlags[] = {
    {WC_LISTBOX, "SORT", LBS_SORT, 0},
    {WC_LISTBOX, "NOTIFY", LBS_NOTIFY, 0},
    {WC_COMBOBOX, "SORT", CBS_SORT, 0},
    {WC_EDIT, "MULTILINE", ES_MULTILINE, 0},
    {WC_EDIT, "READONLY", ES_READONLY, 0},
    {WC_EDIT, "LEFT", ES_LEFT, 3},
    {WC_EDIT, "CENTER", ES_CENTER, 3},
    {WC_EDIT, "RIGHT", ES_RIGHT, 3},
    {WC_EDIT, "AUTOHSCROLL", ES_AUTOHSCROLL, 0},
    {WC_EDIT, "AUTOVSCROLL", ES_AUTOVSCROLL, 0},
    {WC_EDIT, "WANTRETURN", ES_WANTRETURN, 0},
    {WC_EDIT, "NUMBER", ES_NUMBER, 0},
    {WC_STATIC, "NOTIFY", SS_NOTIFY, 0},
    {WC_STATIC, "CENTERIMAGE", SS_CENTERIMAGE, 0},
    {WC_BUTTON, "NOTIFY", BS_NOTIFY, 0},
    {WC_LISTVIEW, "NOHEADER", LVS_NOCOLUMNHEADER, 0},
    {WC_LISTVIEW, "SINGLESEL", LVS_SINGLESEL, 0},
    {WC_LISTVIEW, "SHOWSELALWAYS", LVS_SHOWSELALWAYS, 0},
    {WC_LISTVIEW, "EDITLABELS", LVS_EDITLABELS, 0},
    {WC_LISTVIEW, "NOSORTHEADER", LVS_NOSORTHEADER, 0},
    {TRACKBAR_CLASS, "NOTICKS", TBS_NOTICKS, TBS_AUTOTICKS},
    {TRACKBAR_CLASS, "VERT", TBS_VERT, 0},
    {UPDOWN_CLASS, "WRAP", UDS_WRAP, 0},
    {UPDOWN_CLASS, "ALIGNRIGHT", UDS_ALIGNRIGHT, UDS_ALIGNLEFT},
    {UPDOWN_CLASS, "ALIGNLEFT", UDS_ALIGNLEFT, UDS_ALIGNRIGHT},
    {UPDOWN_CLASS, "NOBUDDY", 0, UDS_AUTOBUDDY | UDS_SETBUDDYINT},
};

// Takes the whole bare token only: "12x", an empty token, a quoted "5" and anything outside
// -32768..32767 (such as 40000) all fail.
bool ParseInt(const Token& t, int* out) {
  if (t.quoted || t.text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(t.text.c_str(), &end, 10);
  if (*end || v < -32768 || v > 32767) return false;
  *out = static_cast<int>(v);
  return true;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Token layout: kind, id, quoted text, x, y, width, height, then flags, then ITEMS and quoted
// entries up to the line's end.
bool ParseControl(const std::vector<Token>& t, const Kind& kind, DialogControl* c, std::string* error) {
  if (t.size() < 7) {
    *error = "a control needs an id, a text and four numbers";
    return false;
  }
  c->className = kind.className;
  c->style = WS_CHILD | WS_VISIBLE | kind.style;
  if (!ParseInt(t[1], &c->id)) {
    *error = "bad control id \"" + t[1].text + "\"";
    return false;
  }
  if (!t[2].quoted) {
    *error = "the control text must be quoted";
    return false;
  }
  c->text = CString(t[2].text.c_str()).str();
  int* numbers[4] = {&c->x, &c->y, &c->cx, &c->cy};
  for (int k = 0; k < 4; ++k)
    if (!ParseInt(t[3 + static_cast<size_t>(k)], numbers[k])) {
      *error = "bad number \"" + t[3 + static_cast<size_t>(k)].text + "\"";
      return false;
    }
  bool inItems = false;
  // After ITEMS every token must be quoted and becomes an entry; before it, each token is a flag
  // matched without regard to case.
  for (size_t k = 7; k < t.size(); ++k) {
    if (inItems) {
      if (!t[k].quoted) {
        *error = "ITEMS takes quoted texts only";
        return false;
      }
      c->items.push_back(CString(t[k].text.c_str()).str());
      continue;
    }
    const std::string word = Upper(t[k].text);
    if (word == "ITEMS") {
      inItems = true;
      continue;
    }
    bool known = false;
    for (const Flag& f : kFlags)
      if (word == f.name) {
        c->style = (c->style & ~f.remove) | f.add;
        known = true;
      }
    // A class flag counts only for its own class, so NOTIFY on an EDIT is unknown and fails, while
    // on a LISTBOX it sets LBS_NOTIFY.
    for (const ClassFlag& f : kClassFlags)
      if (word == f.name && c->className == f.className) {
        c->style = (c->style & ~f.clearMask) | f.add;
        known = true;
      }
    if (!known) {
      *error = "unknown flag " + t[k].text;
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseDialogTemplate(const std::string& text, DialogTemplate* out, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  DialogTemplate d;
  d.style = WS_POPUP;
  bool sized = false;
  size_t start = 0;
  int lineNo = 0;
  // The `<=` lets text without a final newline still yield its last line; text ending in a newline
  // yields one last empty line, which is skipped.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    // Drops the carriage return of a CRLF line ending, so that it does not end up in the last
    // token.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank and comment lines are judged by the tokenizer's own white space (vertical tab, form
    // feed and carriage return too), so every other line has a first token.
    const auto first = std::find_if_not(line.begin(), line.end(), IsSpace);
    if (first == line.end() || *first == '#') continue;
    std::vector<Token> t;
    std::string why;
    if (!Tokenize(line, &t, &why)) {
      *error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    }
    // A line that reaches this point holds a non-space character, so Tokenize has given at least
    // one token.
    const std::string head = Upper(t[0].text);
    auto fail = [&](const std::string& why2) {
      *error = "line " + std::to_string(lineNo) + ": " + why2;
      return false;
    };
    // Any directive or control before DIALOG fails, and the `sized` test below rejects a second
    // DIALOG.
    if (!sized && head != "DIALOG") return fail("the first line must be DIALOG <width> <height>");
    if (head == "DIALOG") {
      if (sized || t.size() != 3 || !ParseInt(t[1], &d.cx) || !ParseInt(t[2], &d.cy)) return fail("DIALOG <width> <height>");
      sized = true;
    } else if (head == "STYLE") {
      for (size_t k = 1; k < t.size(); ++k) {
        const std::string w = Upper(t[k].text);
        // POPUP and CHILD exclude each other: each clears the other's bit, so the last one on the
        // line wins.
        if (w == "POPUP") d.style = (d.style & ~WS_CHILD) | WS_POPUP;
        else if (w == "CHILD") d.style = (d.style & ~WS_POPUP) | WS_CHILD;
        else if (w == "BORDER") d.style |= WS_BORDER;
        else if (w == "VISIBLE") d.style |= WS_VISIBLE;
        else return fail("unknown dialog style " + t[k].text);
      }
    } else if (head == "CAPTION") {
      if (t.size() != 2 || !t[1].quoted) return fail("CAPTION \"<text>\"");
      d.caption = CString(t[1].text.c_str()).str();
    } else if (head == "FONT") {
      // Zero or negative points fail; `d` may already hold the bad number, but it is thrown away
      // with the failure.
      if (t.size() != 3 || !ParseInt(t[1], &d.fontPoints) || !t[2].quoted || d.fontPoints <= 0) return fail("FONT <points> \"<face>\"");
      d.fontFace = CString(t[2].text.c_str()).str();
    } else {
      const Kind* kind = nullptr;
      for (const Kind& k : kKinds)
        if (head == k.name) kind = &k;
      // Kinds are found in kKinds by the upper-cased head, so `ltext` works like LTEXT.
      if (!kind) return fail("unknown control kind " + t[0].text);
      DialogControl c;
      if (!ParseControl(t, *kind, &c, &why)) return fail(why);
      d.controls.push_back(std::move(c));
    }
  }
  // Text holding only blank and comment lines reaches here without a DIALOG line.
  if (!sized) {
    *error = "empty template";
    return false;
  }
  *out = std::move(d);
  return true;
}

bool LoadDialogTemplate(int id, DialogTemplate* out, std::string* error) {
  HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(id), RT_DIALOG);
  if (!found) {
    if (error) *error = "no dialog template " + std::to_string(id);
    return false;
  }
  // The resource bytes carry no terminator, so the string is built from the resource's size.
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  std::string text(bytes, SizeofResource(nullptr, found));
  std::string why;
  if (!ParseDialogTemplate(text, out, &why)) {
    if (error) *error = "dialog template " + std::to_string(id) + ": " + why;
    return false;
  }
  // The id is set only on success; the parser itself leaves `id` at its default.
  out->id = id;
  return true;
}

// Base units: a 4 x 8 dialog-unit cell is 5 x 13 pixels at scale 1.
int DialogUnitsToPixelsX(int units) { return (units * 5 * ControlScale() + 2) / 4; }
// Rounds to the nearest pixel: 10 units at scale 1 give (130 + 4) / 8 = 16; X gives (50 + 2) / 4 =
// 13 for 10 units.
int DialogUnitsToPixelsY(int units) { return (units * 13 * ControlScale() + 4) / 8; }

// Each edge is converted on its own rather than as origin plus size, so two controls whose edges
// meet in dialog units also meet in pixels.
void MapDialogUnits(RECT* rect) {
  if (!rect) return;
  rect->left = DialogUnitsToPixelsX(rect->left);
  rect->right = DialogUnitsToPixelsX(rect->right);
  rect->top = DialogUnitsToPixelsY(rect->top);
  rect->bottom = DialogUnitsToPixelsY(rect->bottom);
}
