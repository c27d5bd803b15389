/*
 * Finds the program folder and reads skin and colour files, which are key=value lines, to resolve
 * image paths, to check that a skin names and holds every image drawn on this screen's shape, and
 * to load g_BorderColors. GetSkinImagePath, FindSkinProblem and ReadBorderColors all read through
 * ForEachKeyValueLine, and every path is rooted at GetAppPath. FindSkinProblem and
 * GetSkinImagePath read g_VgaScreen and g_SquareScreen, so those must be set before the skin is
 * checked or resolved. The screen-shape tests read the screen size again on each call. Digit
 * grouping rewrites number text in place through a temporary decimal mark, and the phone-key maps
 * turn key codes into page button numbers.
 */
#include "common/app_environment.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/png_decoder.h"
#include "common/settings.h"
#include "platform/core/comma_glyph.h"
#include "platform/core/utf.h"
#include "platform/core/messages.h"
#include "platform/files/find.h"
#include "platform/files/paths.h"
#include "platform/files/replace.h"
#include "platform/gdi/gdi.h"
#include "platform/media/sound.h"
#include "platform/user/user.h"

int g_ScreenScale = 1;
BOOL g_VgaScreen = FALSE;
BOOL g_LandscapeScreen = FALSE;
BOOL g_SquareScreen = FALSE;

// Defaults that stay in place when a colour file leaves a key out or gives a bad value; index i
// pairs with kBorderColorKeys[i].
COLORREF g_BorderColors[BORDER_COLOR_COUNT] = {0x866651, 0xAA8570, 0xB08B76, 0xA87E65, 0xA18877, 0x866651, 0x976341};

namespace {

const wchar_t* const kBorderColorKeys[BORDER_COLOR_COUNT] = {
    L"BoderColor0", L"BoderColor1", L"BoderColor2", L"BoderColor3", L"BoderColor4", L"EditBoxBoderColor",
    L"ListBoxBoderColor"};

// Stands for the decimal point while digits are grouped; 'z' lies above 'y', outside the letter
// range that makes ApplyDigitGrouping leave a text alone.
constexpr wchar_t kPlaceholderMark = L'z';

// Reads the key=value lines of a skin or colour file: lines of at most 255 bytes (the rest of a
// longer line is the next line), split at the first "=", key and value trimmed. The visitor
// returns false to stop.
template <typename Visitor>
bool ForEachKeyValueLine(const wchar_t* path, Visitor visit) {
  // Opened in binary, so lines keep their "\r", which the trims remove; failing to open is the
  // only false result, so an empty file still counts as read.
  FILE* file = _wfopen(path, L"rb");
  if (!file) return false;
  char line[256];
  while (std::fgets(line, sizeof line, file)) {
    CString text(line);
    int equals = text.Find(L'=');
    // A line with no "=" (-1) or an empty key (0) is skipped.
    if (equals <= 0) continue;
    CString key = text.Left(equals), value = text.Mid(equals + 1);
    key.Trim(L" \t\r\n");
    value.Trim(L" \t\r\n");
    if (!visit(key, value)) break;
  }
  std::fclose(file);
  return true;
}

// "Keys.png" -> "Keys_VGA.png"; a value without a usable "." gets "_VGA" at its end.
CString VgaName(const CString& value) {
  int dot = value.ReverseFind(L'.');
  // This also covers a leading dot: ".png" becomes ".png_VGA".
  if (dot <= 0) return value + L"_VGA";
  CString named = value;
  named.Insert(dot, L"_VGA");
  return named;
}

// The leading decimal digits of a colour part, masked to 8 bits.
int ColorPart(const CString& text) {
  int i = 0;
  while (i < text.GetLength() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  unsigned value = 0;
  for (; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) value = value * 10 + (text[i] - L'0');
  // Example: " 300" skips the space, reads 300 and keeps 300 & 0xFF = 44; a part with no digits
  // reads as 0.
  return static_cast<int>(value & 0xFF);
}

// Splits at the first two commas: "12,34,56" gives RGB(12,34,56); an empty red or green part or an
// empty blue part fails, leaving color unwritten.
bool ParseColor(const CString& value, COLORREF* color) {
  int first = value.Find(L',');
  if (first <= 0) return false;
  CString rest = value.Mid(first + 1);
  int second = rest.Find(L',');
  if (second <= 0) return false;
  CString blue = rest.Mid(second + 1);
  if (blue.IsEmpty()) return false;
  *color = RGB(ColorPart(value.Left(first)), ColorPart(rest.Left(second)), ColorPart(blue));
  return true;
}

// The images the program draws with on this screen's shape: the frame's own, those of the pages,
// lists, keyboards and panels. (A skin's preview picture is for the preferences only.)
std::vector<const wchar_t*> NeededSkinImages() {
  std::vector<const wchar_t*> keys = {
      L"SmallButtons", L"LargeFonts", L"SmallFonts", L"SmallFontsArithmetic", L"SmallFontsGeonometry",
      L"SmallFontsBaseConversion", L"SmallFontsStatistics", L"SmallFontsMatrix", L"SmallFontsFinance",
      L"SmallFontsGeneral", L"NumberKeyboard", L"NumberKeyboardFunctions", L"Keyboard", L"DateTime",
      L"GraphOperators", L"Logo", L"FormulaButtons", L"ListBox", L"ListBoxButtons", L"ToolsPanel",
      L"ToolsPanelMask"};
  // Square screens use the square large buttons and also need the square large font image.
  keys.push_back(g_SquareScreen ? L"LargeButtonsSquare" : L"LargeButtons");
  if (g_SquareScreen) keys.push_back(L"LargeFontsSquare");
  return keys;
}

// What is wrong with the file a skin names: "" when it is there and, for an image, decodes as
// the program will decode it to draw with it.
std::string SkinFileProblem(const CString& folder, const CString& name, bool image) {
  // Problems name the file with forward slashes and in UTF-8, whatever the folder's own form.
  const std::string shown = "Interfaces/" + WideToUtf8(name.str());
  if (!image) {
    // A non-image file only has to open.
    FILE* file = _wfopen(folder + name, L"rb");
    if (!file) return shown + " is missing";
    std::fclose(file);
    return std::string();
  }
  DecodedImage decoded;
  switch (DecodePngFile(folder + name, &decoded)) {
    case PngFileResult::kDecoded: return std::string();
    case PngFileResult::kMissing: return shown + " is missing";
    case PngFileResult::kNotPng: return shown + " is not a PNG image";
    case PngFileResult::kNotDecodable: return shown + " cannot be decoded";
  }
  return std::string();
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

void ScreenSize(int* width, int* height) {
  *width = GetSystemMetrics(SM_CXSCREEN);
  *height = GetSystemMetrics(SM_CYSCREEN);
}

}  // namespace

BOOL GetAppPath(CString& out) {
  wchar_t name[1024];
  DWORD length = GetModuleFileName(nullptr, name, 1024);
  // A name that fills the buffer may have been cut: no folder is better than a wrong one.
  if (length == 0 || length >= 1023) return FALSE;
  CString path(name, static_cast<int>(length));
  int slash = path.ReverseFind(L'\\');
  if (slash < 0) return FALSE;
  // Keeps the trailing backslash, so callers append names directly.
  out = path.Left(slash + 1);
  return TRUE;
}

CString* GetSkinImagePath(CString* out, const wchar_t* key, const wchar_t* skinFile) {
  // Emptied first, so every early return gives an empty path.
  out->Empty();
  CString folder;
  if (!key || !GetAppPath(folder)) return out;
  CString interfaces = folder + L"Interfaces\\";
  CString found;
  bool have = false;
  // The visitor stops at the first matching key, so an earlier line wins over later duplicates.
  ForEachKeyValueLine(interfaces + (skinFile ? CString(skinFile) : g_SkinFile), [&](const CString& k, const CString& v) {
    if (k.CompareNoCase(key) != 0) return true;
    found = v;
    have = true;
    return false;
  });
  // The VGA renaming applies only to a found value; a missing key leaves out empty.
  if (have) *out = interfaces + (g_VgaScreen ? VgaName(found) : found);
  return out;
}

CString FindSkinProblem(const wchar_t* skinFile) {
  CString folder;
  if (!GetAppPath(folder)) return L"the program folder cannot be found";
  const CString interfaces = folder + L"Interfaces\\";
  const std::vector<const wchar_t*> needed = NeededSkinImages();
  std::vector<bool> named(needed.size(), false);
  std::string problem;
  std::set<std::wstring> imagesDecoded;  // a file several keys name is decoded once
  // Each line is checked as it is read, and reading stops at the first problem, so the message is
  // about the first faulty line.
  const bool opened = ForEachKeyValueLine(interfaces + skinFile, [&](const CString& key, const CString& value) {
    const CString name = g_VgaScreen ? VgaName(value) : value;
    // The colour file only has to exist; a problem found here also skips the image checks for this
    // line.
    if (key.CompareNoCase(L"BoderColores") == 0) problem = SkinFileProblem(interfaces, name, false);
    for (size_t i = 0; i < needed.size() && problem.empty(); ++i) {
      if (key.CompareNoCase(needed[i]) != 0) continue;
      named[i] = true;
      // Keys that share one file decode it once, but each of them is still marked as named.
      if (imagesDecoded.count(name.str())) continue;
      problem = SkinFileProblem(interfaces, name, true);
      imagesDecoded.insert(name.str());
    }
    return problem.empty();
  });
  if (!opened) return L"it cannot be opened";
  // Unnamed keys are reported in NeededSkinImages order, and only when every named file was sound.
  for (size_t i = 0; i < needed.size() && problem.empty(); ++i)
    if (!named[i]) problem = "it names no " + WideToUtf8(needed[i]) + " image";
  return CString(Utf8OrLatin1ToWide(problem).c_str());
}

void UseUsableSkin() {
  const CString problem = FindSkinProblem(g_SkinFile);
  if (problem.IsEmpty()) return;
  // A broken default skin is reported but kept, since there is nothing to fall back to.
  const bool isDefault = g_SkinFile.CompareNoCase(DEFAULT_SKIN_FILE) == 0;
  std::fprintf(stderr, "tallix: the skin %s cannot be used (%s)%s\n", WideToUtf8(g_SkinFile.str()).c_str(),
               WideToUtf8(problem.str()).c_str(), isDefault ? "" : "; starting on the default skin instead");
  if (isDefault) return;
  g_SkinFile = DEFAULT_SKIN_FILE;
  // Checked only to report it; the switch to the default skin stands either way.
  const CString defaultProblem = FindSkinProblem(g_SkinFile);
  if (!defaultProblem.IsEmpty())
    std::fprintf(stderr, "tallix: the default skin %s is not whole either (%s)\n", WideToUtf8(g_SkinFile.str()).c_str(),
                 WideToUtf8(defaultProblem.str()).c_str());
}

BOOL ReadBorderColors(const wchar_t* path) {
  if (!path) return FALSE;
  // TRUE whenever the file opens, even if no line matched; each line sets at most the first slot
  // whose key it matches.
  return ForEachKeyValueLine(path, [](const CString& key, const CString& value) {
           for (int i = 0; i < BORDER_COLOR_COUNT; ++i) {
             if (key.CompareNoCase(kBorderColorKeys[i]) != 0) continue;
             COLORREF color;
             // A malformed value leaves that slot as it was.
             if (ParseColor(value, &color)) g_BorderColors[i] = color;
             break;
           }
           return true;
         })
             ? TRUE
             : FALSE;
}

void ReadSkinBorderColors() {
  CString path;
  // Resolved from g_SkinFile, with the same "_VGA" renaming as the images.
  GetSkinImagePath(&path, L"BoderColores");
  if (!path.IsEmpty()) ReadBorderColors(path);
}

BOOL IsVGAScreen() {
  int width, height;
  ScreenSize(&width, &height);
  // Covers 640x480, 480x640 and 480x480 alike.
  return height == 480 || height == 640;
}

BOOL IsLandscapeScreen() {
  int width, height;
  ScreenSize(&width, &height);
  return (width == 320 && height == 240) || (width == 640 && height == 480);
}

BOOL IsSquareScreen() {
  int width, height;
  ScreenSize(&width, &height);
  return (width == 240 && height == 240) || (width == 480 && height == 480);
}

int GetScreenOrientation() {
  int width, height;
  ScreenSize(&width, &height);
  // Equal sides give 2.
  return height > width ? 0 : (width > height ? 1 : 2);
}

void PlayClickSound() {
  CString folder;
  if (!GetAppPath(folder)) return;
  // Nothing plays when the program folder cannot be found.
  PlaySoundW(folder + L"Sounds\\" + g_SoundFile, nullptr, SND_FILENAME | SND_ASYNC);
}

void LoadSkinFonts() {
  CString folder;
  if (!GetAppPath(folder)) return;
  // Drops the trailing backslash; one is added back before each file name.
  CString base = folder.Left(folder.GetLength() - 1);
  WIN32_FIND_DATA data;
  HANDLE search = FindFirstFile(folder + L"*.ttf", &data);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    // Directories whose names match "*.ttf" are skipped.
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) AddFontResourceW(base + L"\\" + data.cFileName);
  } while (FindNextFile(search, &data));
  FindClose(search);
}

// Example, "United States" mode with ',' as separator and '.' as mark: "1234567.89" becomes
// "1234567z89", the integer part ends at 7, separators go in at 4 and then at 1, giving
// "1,234,567z89", and finally "1,234,567.89".
void ApplyDigitGrouping(CString& text, wchar_t decimalMark, wchar_t groupSeparator) {
  if (text.IsEmpty()) return;
  // Any letter from 'B' to 'y' other than e or E means the text is no plain number.
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] >= L'B' && text[i] <= L'y' && text[i] != L'e' && text[i] != L'E') return;

  // Mark the decimal point. A European text that already carries its decimal mark (or holds
  // several full stops) is grouped already: its full stops are group separators, not points.
  if (g_OutputMode == L"European") {
    bool grouped = text.Find(GLYPH_COMMA) >= 0 || text.Find(L'.') != text.ReverseFind(L'.');
    if (!grouped) text.Replace(L'.', GLYPH_COMMA);
    text.Replace(GLYPH_COMMA, kPlaceholderMark);
  } else if (g_OutputMode == L"United States") {
    // In any other mode no mark is set, and grouping runs back from the text's last digit.
    text.Replace(L'.', kPlaceholderMark);
  }

  // Remove the separators of an earlier grouping, which stand every three characters.
  for (int i = 0; i < text.GetLength();) {
    if (text[i] == groupSeparator) {
      text.Delete(i);
      // After the deletion, i points at the first character of the next group; adding three steps
      // over that group.
      i += 3;
    } else {
      ++i;
    }
  }

  int end = text.ReverseFind(kPlaceholderMark);
  if (end < 0) end = text.GetLength();
  // Steps back past non-digits before the mark, so grouping starts at the last digit of the
  // integer part; index 0 is never taken as that digit.
  for (int q = end - 1; q >= 1; --q)
    if (IsDigit(text[q])) {
      end = q + 1;
      break;
    }
  while (end > 3) {
    end -= 3;
    wchar_t before = text[end - 1];
    // No separator goes after a sign, an exponent letter or a separator: for "-123", end drops
    // from 4 to 1, the character before is '-', and the text stays "-123" instead of becoming
    // "-,123".
    if (before != groupSeparator && before != L'-' && before != L'e' && before != L'E') text.Insert(end, groupSeparator);
  }
  // The mark becomes the caller's decimal mark.
  text.Replace(kPlaceholderMark, decimalMark);
}

// Any other key gives 3.
int MapBiorythmKey(UINT key) { return key == 0x77 ? 5 : (key == 0x78 ? 6 : 3); }

void MapBiorythmKeyIndex(UINT key, int* index) {
  // The same button counted from zero; a null index is ignored.
  if (index) *index = MapBiorythmKey(key) - 1;
}

namespace {

int MapPageKey(UINT key, int backButton) {
  // Only the low 16 bits count; the character codes of '0' to '9' give 256 to 265, so '7' (0x37)
  // gives 263.
  UINT code = key & 0xFFFF;
  if (code == 0x1B) return backButton;
  if (code >= 0x30 && code <= 0x39) return 256 + static_cast<int>(code - 0x30);
  if (code == 0x77) return 1;
  if (code == 0x78) return 3;
  return 0;
}

}  // namespace

// The back button is 28 on the date page and 26 on the time page.
int MapDateWndKey(UINT key) { return MapPageKey(key, 28); }
int MapTimeWndKey(UINT key) { return MapPageKey(key, 26); }
