// The program's environment: its folder, skin files and border colours, the screen's shape, the
// click sound, the program folder's fonts, digit grouping of number texts, and the phone-key
// maps of the date, time and biorhythm pages.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Set once at start-up, before the main frame exists.
extern int g_ScreenScale;       // 2 on VGA screens, else 1: every layout constant is multiplied by it
extern BOOL g_VgaScreen;        // selects the "_VGA" skin images
extern BOOL g_LandscapeScreen;  // 320x240 or 640x480
extern BOOL g_SquareScreen;     // 240x240 or 480x480 (only when not landscape)

constexpr int BORDER_COLOR_COUNT = 7;
// "BoderColor0".."BoderColor4", "EditBoxBoderColor" (value boxes), "ListBoxBoderColor" (list boxes).
extern COLORREF g_BorderColors[BORDER_COLOR_COUNT];

// The program folder with its trailing backslash; FALSE (out unchanged) when it cannot be found.
BOOL GetAppPath(CString& out);
// Full path of the skin image or file named by key in the given skin file (g_SkinFile when null):
// program folder + "Interfaces\" + the value of the first line with that key (keys compared
// without regard to case; "_VGA" inserted before the value's last "." on VGA screens). Empty
// when the folder or the skin file cannot be found or no line has the key.
CString* GetSkinImagePath(CString* out, const wchar_t* key, const wchar_t* skinFile = nullptr);
// Why the skin file cannot be used on this screen, in words ("Interfaces/Keys.png is missing");
// empty when it can: it opens, it names every image the program draws with on this screen's
// shape, each of those files is there and decodes as a PNG image, and a colour file it names is
// there. Every line naming one of those keys counts.
CString FindSkinProblem(const wchar_t* skinFile);
// At start-up: a g_SkinFile that cannot be used gives way to the default skin, with a line on
// standard error that says which and why (and another when the default skin is not whole either).
void UseUsableSkin();
// Reads key=R,G,B lines into g_BorderColors (each part masked to 8 bits; a line missing a part
// changes nothing). FALSE, colours unchanged, when the file cannot be opened.
BOOL ReadBorderColors(const wchar_t* path);
// The current skin's border colours: ReadBorderColors of the colour file the skin names (its
// "BoderColores" line); nothing changes when the skin names none or the file cannot be read.
void ReadSkinBorderColors();

BOOL IsVGAScreen();
BOOL IsLandscapeScreen();
BOOL IsSquareScreen();
// 0 portrait, 1 landscape, 2 square, from the screen's current size.
int GetScreenOrientation();

// Plays "Sounds\" + g_SoundFile asynchronously; callers test g_EnableSound first.
void PlayClickSound();
// Adds every "*.ttf" of the program folder to the fonts the drawing layer can match.
void LoadSkinFonts();

// Groups the digits of a number text in place: decimal mark `decimalMark`, groups of three
// separated by `groupSeparator` (callers pick them by g_OutputMode). Texts with letters other
// than an exponent's "e" are left alone; an already grouped text comes back unchanged.
void ApplyDigitGrouping(CString& text, wchar_t decimalMark, wchar_t groupSeparator);

// Page buttons pressed by phone keys: biorhythm 5 star, 6 pound, 3 none; date and time pages 0
// for none and 256 + d for the digit d.
int MapBiorythmKey(UINT key);
void MapBiorythmKeyIndex(UINT key, int* index);
int MapDateWndKey(UINT key);
int MapTimeWndKey(UINT key);
