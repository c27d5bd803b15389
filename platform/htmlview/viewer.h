// Internal: the state of one HTML viewer window and the steps its two window procedures share.
#pragma once

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <string>

#include "platform/htmlview/gdi_container.h"
#include "platform/htmlview/htmlview.h"

namespace htmlview {

struct Image {
  DWORD cookie = 0;
  bool missing = false;
};

// What the stylus is doing on the page since it went down.
enum class Drag { None, Page, Thumb };

struct Viewer {
  HWND window = nullptr;  // the "DISPLAYCLASS" window
  HWND page = nullptr;    // its first child, which shows the document

  // The text as loaded so far, and whether it is complete.
  std::wstring source;
  bool ended = true;
  // Bumped by every new text; a step that sends notifications stops when it changes meanwhile.
  unsigned generation = 0;

  GdiContainer container;
  std::shared_ptr<litehtml::document> document;
  bool built = false;      // document made from the current source
  int layoutWidth = -1;    // CSS pixels the document was laid out for
  bool bar = false;        // the scroll bar is shown (and its width kept free)
  int scrollTop = 0;       // screen pixels

  bool contextMenu = false;
  int textSize = 2;  // index into the text sizes, 0 the largest

  // The <img> sources of this text by their UTF-8 text.
  std::map<std::string, Image> images;
  DWORD nextCookie = 1;

  Drag drag = Drag::None;
  int dragStartY = 0;       // page client coordinates
  int dragStartScroll = 0;
};

// The viewer of a "DISPLAYCLASS" window, and of a page window; null for other windows.
Viewer* ViewerOfWindow(HWND window);
Viewer* ViewerOfPage(HWND page);

// ---- The document (viewer_document.cpp) ----

// Forgets the text: an empty view at its top, a new generation, no images.
void ClearText(Viewer& v);
// Makes the document from the source (when it changed) and lays it out for the page's width;
// then asks the parent for the text's new images. Safe to call at any time.
void BuildAndLayout(Viewer& v);
// Lays the built document out again for the page's current size (after a resize).
void Relayout(Viewer& v);
// Draws the part of the document the page shows, and the scroll bar.
void PaintPage(Viewer& v, HDC dc, const RECT& client);
// Plain text as HTML: the characters that mean markup escaped, line ends kept as breaks.
std::wstring PlainToHtml(const wchar_t* text);
// The document's text, blocks on their own lines.
std::wstring DocumentText(const Viewer& v);
// The document's table cells with their texts and places (page client pixels).
std::vector<ShownCell> DocumentCells(const Viewer& v);
// CSS pixels of the default text at a text size index (0..kTextSizeCount - 1).
constexpr int kTextSizeCount = 5;
int TextSizePixels(int index);

// ---- Scrolling (viewer_scroll.cpp) ----

int PageHeightPixels(const Viewer& v);
int ViewHeightPixels(const Viewer& v);
int MaxScrollTop(const Viewer& v);
// Scrolls to a position, kept within the page; repaints when it moved.
void ScrollTo(Viewer& v, int top);
// One line of the default text, screen pixels.
int LineStep(const Viewer& v);
// Up, Down, PageUp, PageDown: TRUE when the key is one of them.
bool ScrollByKey(Viewer& v, UINT vk);

// The scroll bar's width (screen pixels) and its parts in page client coordinates.
int BarWidth();
RECT BarRect(const Viewer& v);
RECT ThumbRect(const Viewer& v);

// The stylus on the page (drag, bar, tap-and-hold menu).
void StylusDown(Viewer& v, POINT p);
void StylusMove(Viewer& v, POINT p);
void StylusUp(Viewer& v);

}  // namespace htmlview
