// The HTML viewer control: a child window that lays out and draws an HTML text with its style
// sheets, the way the phone's viewer library offers it.
//
// The library "htmlview.dll" (platform/modules) exports InitHTMLControl as number 1; it registers
// the window class "DISPLAYCLASS". A viewer window has one child window, its first, across its
// whole client area: the page, which draws the document, takes the keys and the stylus and shows
// the vertical scroll bar. Key releases are not used by either window; their default handling
// ignores them, so a host that subclasses the two windows can pass them on.
//
// Loading a text: WM_SETTEXT replaces everything with its text (an empty text clears the view);
// DTM_ADDTEXTW appends a piece; DTM_ENDOFSOURCE says that the text is complete and lays it out at
// once. Pieces appended without an end are laid out a moment later all the same. A new text
// starts at its top.
//
// Images: every distinct source of an <img> tag is asked of the parent once per text, by WM_NOTIFY
// NM_INLINE_IMAGE with a cookie (NMINLINEIMAGE). The viewer never waits for an answer: the image
// keeps its box and shows nothing until the parent answers DTM_IMAGEFAIL with that cookie, which
// draws the missing-image placeholder there. Images of style sheets (backgrounds, list markers)
// are not asked for.
//
// Moving around: Up and Down scroll by a line, PageUp and PageDown (VK_PRIOR, VK_NEXT) by a
// view's height less a line; the stylus drags the page, and on the scroll bar it pages (a tap
// beside the thumb) or moves the thumb. With the context menu enabled (DTM_ENABLECONTEXTMENU)
// holding the stylus still on the page opens the viewer's own menu: text sizes, and going to the
// top or the end of the page.
//
// What is drawn: the text's HTML and CSS (its <style> elements and style attributes) over the
// layer's own default style sheet, in the layer's fonts ("Tahoma" for sans-serif text), at the
// screen's scale (one CSS pixel is two screen pixels on the 480- and 640-pixel screens). No
// script runs and nothing is fetched: links, linked style sheets and @import are ignored. Svg and
// math elements are not drawn: their start tags are left out, their content shows as HTML.
// Limits keep layout time and stack use bounded whatever the text: elements nested deeper than
// kHtmlViewMaxDepth are flattened into their ancestor at that depth (their text stays); tables
// within more than kHtmlViewMaxTables tables (fewer in long texts: each level lays its content
// out about three times over) are laid out as plain blocks; a text whose style sheets still build
// deeper tables is shown as plain text; <style> sheets whose selectors could take too long to
// match against the text's elements (or to parse) are left out; lengths are held within the
// screen's numbers.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/core/types.h"
#include "platform/user/user.h"

inline constexpr LPCWSTR WC_HTMLVIEW = L"DISPLAYCLASS";

// Messages to the viewer window.
constexpr UINT DTM_ADDTEXTW = WM_USER + 102;           // wParam TRUE: plain text; lParam LPCWSTR
constexpr UINT DTM_ENDOFSOURCE = WM_USER + 104;        // 0, 0
constexpr UINT DTM_IMAGEFAIL = WM_USER + 109;          // 0, lParam the request's cookie
constexpr UINT DTM_ENABLECONTEXTMENU = WM_USER + 114;  // 0, lParam TRUE or FALSE

// Notification code of WM_NOTIFY to the viewer's parent: an <img> source is wanted.
constexpr UINT NM_INLINE_IMAGE = WM_USER + 102;

struct NMINLINEIMAGE {
  NMHDR hdr;           // hwndFrom the viewer, idFrom its control id
  LPCWSTR szSource;    // the tag's src, valid during the notification only
  DWORD dwCookie;      // names this request in DTM_IMAGEFAIL; never 0, never reused by a viewer
};

// The export number 1 of "htmlview.dll": registers the viewer's window class (again after a reset
// of the window manager). TRUE when the class is registered.
BOOL InitHTMLControl(HINSTANCE instance);

constexpr int kHtmlViewMaxDepth = 128;
constexpr int kHtmlViewMaxTables = 6;

namespace htmlview {

// What a viewer window shows, for tests and tools: the page's scroll position and height in
// screen pixels, and its text in reading order (blocks on lines of their own). Zero and empty
// for a window that is not a viewer.
int ScrollTop(HWND viewer);
int PageHeight(HWND viewer);
std::wstring ShownText(HWND viewer);

// The table cells of the document in reading order, each with its text (as ShownText gives it)
// and its place in the page's client area at the current scroll position; none for a window that
// is not a viewer.
struct ShownCell {
  std::wstring text;
  RECT place;
};
std::vector<ShownCell> ShownCells(HWND viewer);

}  // namespace htmlview
