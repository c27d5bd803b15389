// The HTML viewer control: its library and window class, the clear-append-end loading of a text,
// image requests and their refusal, scrolling by keys, scroll bar and drag, the menu of a held
// stylus, what the style sheets draw, and texts that try to break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/htmlview/htmlview.h"
#include "platform/modules/modules.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"
#include "tests/platform/support/idle_actions.h"
#include "tests/platform/support/test_windows.h"

namespace {

using testwin::Behaviours;

TEST(ViewerLibrary, LoadsByFileNameAndGivesItsEntryByNumberAndName) {
  const int before = LibraryLoadCount(L"htmlview.dll");
  HMODULE library = LoadLibraryW(L"htmlview.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(LoadLibraryW(L"\\Windows\\HTMLVIEW.DLL"), library);  // the folder and case do not matter
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), before + 2);
  EXPECT_EQ(LoadLibraryW(L"nothere.dll"), nullptr);

  const FARPROC byNumber = GetProcAddress(library, MAKEINTRESOURCE(1));
  ASSERT_NE(byNumber, nullptr);
  EXPECT_EQ(GetProcAddress(library, L"InitHTMLControl"), byNumber);
  EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(2)), nullptr);
  EXPECT_EQ(GetProcAddress(library, L"Other"), nullptr);

  EXPECT_TRUE(FreeLibrary(library));
  EXPECT_TRUE(FreeLibrary(library));
  EXPECT_EQ(LibraryLoadCount(L"htmlview.dll"), before);
  if (before == 0) {
    // Freed: the handle gives nothing until the library is loaded again.
    EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_FALSE(FreeLibrary(library));
  }
}

struct ImageRequest {
  std::wstring source;
  DWORD cookie;
};

// A host window on a headless screen of one scale with a 200 x 120 viewer (x the scale) in it,
// made as a host does: the library loaded, its export number 1 called, a "DISPLAYCLASS" window
// created. The host records the image requests and refuses them at once unless told otherwise.
class Viewer : public ::testing::TestWithParam<int> {
 public:
  int s = 1;
  HMODULE library = nullptr;
  HWND host = nullptr;
  HWND viewer = nullptr;
  std::vector<ImageRequest> requests;
  bool refuseImages = true;
  std::function<void()> onImageRequest;
  testwin::IdleActions actions;  // played while the menu or the held stylus waits

  void SetUp() override {
    s = GetParam();
    headless::Options options;
    options.width = 240 * s;
    options.height = 320 * s;
    headless::Start(options);
    ShowStatusStrip(false);
    testwin::RegisterRecorder();
    actions.Install();
    library = LoadLibraryW(L"htmlview.dll");
    ASSERT_NE(library, nullptr);
    auto init = reinterpret_cast<BOOL (*)(HINSTANCE)>(GetProcAddress(library, MAKEINTRESOURCE(1)));
    ASSERT_NE(init, nullptr);
    ASSERT_TRUE(init(library));
    host = testwin::Make(L"host", RECT{0, 0, 240 * s, 320 * s}, nullptr, RGB(255, 0, 255));
    Behaviours()[host].handler = [this](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT* result) {
      if (message != WM_NOTIFY) return false;
      const auto* nm = reinterpret_cast<const NMINLINEIMAGE*>(lParam);
      if (nm->hdr.code != NM_INLINE_IMAGE) return false;
      EXPECT_EQ(nm->hdr.hwndFrom, viewer);
      requests.push_back({nm->szSource, nm->dwCookie});
      if (refuseImages) SendMessage(viewer, DTM_IMAGEFAIL, 0, static_cast<LPARAM>(nm->dwCookie));
      if (onImageRequest) onImageRequest();
      *result = 0;
      return true;
    };
    viewer = CreateWindow(WC_HTMLVIEW, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 200 * s, 120 * s, host, nullptr, library,
                          nullptr);
    ASSERT_NE(viewer, nullptr);
    headless::Pump();
  }
  void TearDown() override {
    headless::Stop();
    Behaviours().clear();
    FreeLibrary(library);
  }

  LRESULT SetText(const wchar_t* text) { return SendMessage(viewer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
  void Add(const std::wstring& text, BOOL plain = FALSE) {
    SendMessage(viewer, DTM_ADDTEXTW, plain, reinterpret_cast<LPARAM>(text.c_str()));
  }
  void Finish() { SendMessage(viewer, DTM_ENDOFSOURCE, 0, 0); }
  void Load(const std::wstring& html) {
    SetText(L"");
    Add(html);
    Finish();
    headless::Pump();
  }
  HWND Page() const { return GetWindow(viewer, GW_CHILD); }
  std::wstring Shown() const { return htmlview::ShownText(viewer); }
  int Top() const { return htmlview::ScrollTop(viewer); }
  int End() const { return htmlview::PageHeight(viewer) - 120 * s; }
  COLORREF Pixel(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(viewer, &p);
    return headless::ScreenPixel(p.x, p.y);
  }
  // Pixels of the colour in a rectangle; with a tolerance, those whose every part is that near.
  int Count(COLORREF colour, RECT r, int tolerance = 0) const {
    auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF p = Pixel(x, y);
        n += near(GetRValue(p), GetRValue(colour)) && near(GetGValue(p), GetGValue(colour)) &&
             near(GetBValue(p), GetBValue(colour));
      }
    return n;
  }
  RECT Whole() const { return RECT{0, 0, 200 * s, 120 * s}; }
  POINT OnScreen(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(viewer, &p);
    return p;
  }
  static std::wstring Lines(int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) text += L"<p>line " + std::to_wstring(i) + L"</p>";
    return text;
  }
};

TEST_P(Viewer, ShowsItsPageInItsFirstChildAcrossItsWholeArea) {
  HWND page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetParent(page), viewer);
  RECT r{};
  GetClientRect(page, &r);
  EXPECT_EQ(r.right, 200 * s);
  EXPECT_EQ(r.bottom, 120 * s);
  MoveWindow(viewer, 0, 0, 150 * s, 90 * s, TRUE);
  GetClientRect(page, &r);
  EXPECT_EQ(r.right, 150 * s);
  EXPECT_EQ(r.bottom, 90 * s);
  // The viewer hands its focus to the page.
  SetFocus(viewer);
  EXPECT_EQ(GetFocus(), page);
}

TEST_P(Viewer, LoadsByClearAppendAndEnd) {
  struct Case {
    const char* name;
    std::function<void(Viewer&)> steps;
    std::wstring shown;
  };
  const Case cases[] = {
      {"a set text replaces the page", [](Viewer& t) { t.SetText(L"<b>first</b>"), t.SetText(L"<i>second</i>"); },
       L"second"},
      {"pieces make one text",
       [](Viewer& t) { t.SetText(L""), t.Add(L"<p>one"), t.Add(L" two</p><p>three</p>"), t.Finish(); },
       L"one two\nthree"},
      {"the clear forgets the text before",
       [](Viewer& t) { t.Load(L"old"), t.SetText(L""), t.Add(L"new"), t.Finish(); }, L"new"},
      {"plain text is not markup", [](Viewer& t) { t.SetText(L""), t.Add(L"a<b>c & d\nnext", TRUE), t.Finish(); },
       L"a<b>c & d\nnext"},
      {"pieces without an end are shown a moment later",
       [](Viewer& t) { t.SetText(L""), t.Add(L"late"), headless::AdvanceClock(150); }, L"late"},
      {"an empty text clears", [](Viewer& t) { t.Load(L"<p>something</p>"), t.SetText(L""); }, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.steps(*this);
    headless::Pump();
    EXPECT_EQ(Shown(), c.shown);
  }
  // Nothing but white is left of a cleared page.
  EXPECT_EQ(Count(RGB(255, 255, 255), Whole()), 200 * s * 120 * s);
}

TEST_P(Viewer, AsksForEachImageOnceAndDrawsTheRefusedOnesAsMissing) {
  refuseImages = false;
  Load(L"a<img src=\"one.png\">b<img src=\"one.png\"><img src=\"two.png\" width=\"40\" height=\"30\">");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].source, L"one.png");
  EXPECT_EQ(requests[1].source, L"two.png");
  EXPECT_NE(requests[0].cookie, 0u);
  EXPECT_NE(requests[0].cookie, requests[1].cookie);
  // Not answered yet: the boxes stay empty; nothing waits.
  EXPECT_EQ(Count(RGB(255, 0, 0), Whole()), 0);

  EXPECT_TRUE(SendMessage(viewer, DTM_IMAGEFAIL, 0, static_cast<LPARAM>(requests[1].cookie)));
  headless::Pump();
  // The 40 x 30 box shows the placeholder: a grey frame and a red cross.
  EXPECT_GT(Count(RGB(255, 0, 0), Whole()), 0);
  EXPECT_GE(Count(RGB(128, 128, 128), Whole()), 2 * (40 + 30 - 2) * s);

  // Laying out again asks for nothing; a new text asks again with new cookies; an old cookie
  // is refused.
  MoveWindow(viewer, 0, 0, 180 * s, 120 * s, TRUE);
  headless::Pump();
  EXPECT_EQ(requests.size(), 2u);
  const DWORD old = requests[0].cookie;
  Load(L"<img src=\"one.png\">");
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NE(requests[2].cookie, old);
  EXPECT_FALSE(SendMessage(viewer, DTM_IMAGEFAIL, 0, static_cast<LPARAM>(old)));
  // Images of style sheets are not asked for.
  Load(L"<div style=\"background-image: url(back.png)\">x</div><ul style=\"list-style-image: url(dot.png)\"><li>y</ul>");
  EXPECT_EQ(requests.size(), 3u);
}

TEST_P(Viewer, AHostMayReplaceTheTextOrDestroyTheViewerWhileItIsAsked) {
  onImageRequest = [this] { SetText(L"<p>other</p>"); };
  Load(L"<img src=\"a.png\"><img src=\"b.png\">");
  EXPECT_EQ(requests.size(), 1u);  // the second request belonged to the replaced text
  EXPECT_EQ(Shown(), L"other");
  onImageRequest = [this] { DestroyWindow(viewer); };
  Load(L"<img src=\"c.png\"><img src=\"d.png\">");
  EXPECT_FALSE(IsWindow(viewer));
  EXPECT_EQ(requests.size(), 2u);
}

TEST_P(Viewer, DrawsWhatTheStyleSheetsSay) {
  Load(L"<style>p.box { border: 2px solid #00FF00; background: #FFFF00; color: #0000FF; }</style>"
       L"<p class=\"box\">styled</p><p style=\"color: #FF00FF\">inline</p><p>plain</p>");
  EXPECT_GT(Count(RGB(255, 255, 0), Whole()), 0);
  // Text is smoothed: its strokes come near their colour.
  EXPECT_GT(Count(RGB(0, 0, 255), Whole(), 60), 0);
  EXPECT_GT(Count(RGB(255, 0, 255), Whole(), 60), 0);
  // The border is 2 CSS pixels: 2 x the scale screen pixels down the middle of its box.
  int column = -1;
  for (int x = 0; x < 200 * s && column < 0; ++x)
    if (Pixel(x, 40 * s) == RGB(0, 255, 0) || Pixel(x, 10 * s) == RGB(0, 255, 0)) column = x;
  ASSERT_GE(column, 0);
  EXPECT_EQ(Count(RGB(0, 255, 0), RECT{100 * s, 0, 100 * s + 1, 120 * s}), 2 * 2 * s);
}

TEST_P(Viewer, ScrollsByKeysWithinThePage) {
  Load(Lines(40));
  SetFocus(viewer);
  ASSERT_GT(End(), 0);
  headless::Key(VK_DOWN);
  headless::Pump();
  const int line = Top();
  EXPECT_GT(line, 0);
  headless::Key(VK_NEXT);
  headless::Pump();
  EXPECT_GT(Top() - line, 120 * s / 2);
  for (int i = 0; i < 40; ++i) headless::Key(VK_NEXT);
  headless::Pump();
  EXPECT_EQ(Top(), End());
  EXPECT_NE(Shown().find(L"line 39"), std::wstring::npos);
  headless::Key(VK_PRIOR);
  headless::Key(VK_UP);
  headless::Pump();
  EXPECT_LT(Top(), End());
  for (int i = 0; i < 40; ++i) headless::Key(VK_UP);
  headless::Pump();
  EXPECT_EQ(Top(), 0);
  // A new text starts at its top.
  headless::Key(VK_NEXT);
  headless::Pump();
  Load(Lines(30));
  EXPECT_EQ(Top(), 0);
}

TEST_P(Viewer, TheStylusDragsThePageAndPagesOnTheBar) {
  Load(Lines(40));
  // The bar's thumb sits at the top of the right edge.
  EXPECT_EQ(Pixel(200 * s - 2, 2), RGB(128, 128, 128));
  EXPECT_NE(Pixel(200 * s - 2, 120 * s - 2), RGB(128, 128, 128));
  POINT from = OnScreen(100 * s, 100 * s);
  headless::StylusDown(from.x, from.y);
  headless::StylusMove(from.x, from.y - 30 * s);
  headless::StylusMove(from.x, from.y - 60 * s);
  headless::StylusUp(from.x, from.y - 60 * s);
  headless::Pump();
  EXPECT_EQ(Top(), 60 * s);  // the page follows the stylus
  // Dragging on stops at the end, and a tap above the thumb pages up.
  for (int i = 0; i < 10; ++i) {
    headless::StylusDown(from.x, from.y);
    headless::StylusMove(from.x, from.y - 90 * s);
    headless::StylusUp(from.x, from.y - 90 * s);
  }
  headless::Pump();
  EXPECT_EQ(Top(), End());
  EXPECT_EQ(Pixel(200 * s - 2, 120 * s - 2), RGB(128, 128, 128));
  POINT bar = OnScreen(200 * s - 2, 2);
  headless::Tap(bar.x, bar.y);
  headless::Pump();
  EXPECT_LT(Top(), End());
  EXPECT_GT(Top(), 0);
}

TEST_P(Viewer, AHeldStylusOpensTheViewersMenuWhenItIsEnabled) {
  Load(Lines(40));
  const int smallHeight = htmlview::PageHeight(viewer);
  POINT at = OnScreen(60 * s, 60 * s);
  // Not enabled: holding is nothing but a drag that did not move.
  headless::StylusDown(at.x, at.y);
  headless::AdvanceClock(1000);
  headless::StylusUp(at.x, at.y);
  headless::Pump();
  EXPECT_EQ(Top(), 0);

  SendMessage(viewer, DTM_ENABLECONTEXTMENU, 0, TRUE);
  struct Case {
    const char* name;
    std::vector<UINT> keys;  // in the menu
    std::function<void(Viewer&)> check;
  };
  const Case cases[] = {
      {"end of page", {'4'}, [](Viewer& t) { EXPECT_EQ(t.Top(), t.End()); }},
      {"top of page", {'3'}, [](Viewer& t) { EXPECT_EQ(t.Top(), 0); }},
      {"the largest text makes the page taller", {'1', '1'},
       [smallHeight](Viewer& t) { EXPECT_GT(htmlview::PageHeight(t.viewer), smallHeight * 5 / 4); }},
      {"back is nothing", {VK_ESCAPE}, [smallHeight](Viewer& t) { EXPECT_GT(htmlview::PageHeight(t.viewer), smallHeight); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    actions.Then([] { headless::StepClock(kGestureHoldMs); });
    for (UINT key : c.keys) actions.Then([key] { headless::Key(key); });
    headless::StylusDown(at.x, at.y);
    headless::Pump();
    headless::StylusUp(at.x, at.y);
    headless::Pump();
    EXPECT_TRUE(actions.AllPlayed());
    c.check(*this);
  }
}

// A style sheet is applied unless matching its selectors could take too long; then the text is
// shown without it.
TEST_P(Viewer, LeavesOutStyleSheetsThatWouldTakeTooLongToMatch) {
  const std::wstring nested = [] {
    std::wstring text;
    for (int i = 0; i < 121; ++i) text += L"<div>";
    return text + L"deep deep deep";
  }();
  struct Case {
    const char* name;
    std::wstring sheet;
    bool red;
  };
  const Case cases[] = {
      {"two descendants", L"div div { color: #FF0000 }", true},
      {"six descendants", L"div div div div div div { color: #FF0000 }", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(L"<style>" + c.sheet + L"</style>" + nested);
    EXPECT_EQ(Shown(), L"deep deep deep");
    EXPECT_EQ(Count(RGB(255, 0, 0), Whole(), 60) > 0, c.red);
  }
}

// Style text that the engine's own parser would never finish: the page is shown all the same, with
// what of its style can be used.
TEST_P(Viewer, ShowsTextsWhoseStyleTheParserWouldNeverFinish) {
  struct Case {
    const char* name;
    std::wstring html;
    bool red;
  };
  const Case cases[] = {
      {"an unclosed comment after one letter, beside a sheet that applies",
       L"<style>p{color:#FF0000}</style><style>a/* never closed</style><p>advice</p>", true},
      {"an unclosed comment alone", L"<style>/*</style><p>advice</p>", false},
      {"a custom property naming itself", L"<style>p{--b:var(--b)} p{color:var(--b)}</style><p>advice</p>", false},
      {"a style attribute naming itself",
       L"<div style=\"color:var(color)\"><p style=\"color:var(color)\">advice</p></div>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.html);
    EXPECT_EQ(Shown(), L"advice");
    EXPECT_EQ(Count(RGB(255, 0, 0), Whole(), 60) > 0, c.red);
  }
}

// Lengths near the largest int, as style sheets may ask for, times the screen's scale: the page
// keeps within the screen's numbers, scrolls to its end, and draws only what can be seen.
TEST_P(Viewer, HugeLengthsStayWithinTheScreensNumbers) {
  struct Case {
    const char* name;
    std::wstring html;
  };
  const Case cases[] = {
      {"a tall block", L"<div style=\"height:1500000000px\">top</div>end"},
      {"a tall block with a dotted border", L"<div style=\"height:1500000000px; border:1px dotted red\">top</div>end"},
      {"a wide block with a dashed border",
       L"<div style=\"width:1500000000px; border-top:2px dashed blue\">top</div>end"},
      {"huge margins and padding", L"<p style=\"margin-top:2000000000px; padding-left:2000000000px\">top</p>end"},
      {"a block placed far above", L"<div style=\"position:relative; top:-2000000000px\">top</div>end"},
      {"a list item in a huge font", L"<ul style=\"font-size:1500000000px\"><li>top</li></ul>end"},
      {"a tall table cell", L"<table><tr><td style=\"height:1500000000px\">top</td></tr></table>end"},
      {"a wide table cell far to the right",
       L"<table style=\"margin-left:1500000000px\"><tr><td style=\"width:1500000000px\">top</td></tr></table>end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.html);
    EXPECT_EQ(Shown(), L"top\nend");
    EXPECT_GE(htmlview::PageHeight(viewer), 0);
    for (const htmlview::ShownCell& cell : htmlview::ShownCells(viewer)) {
      EXPECT_LE(cell.place.left, cell.place.right);
      EXPECT_LE(cell.place.top, cell.place.bottom);
    }
    SetFocus(viewer);
    for (int i = 0; i < 3; ++i) headless::Key(VK_NEXT);
    headless::Pump();
    EXPECT_GE(Top(), 0);
    EXPECT_LE(Top(), std::max(0, End()));
    POINT from = OnScreen(100 * s, 100 * s);
    headless::StylusDown(from.x, from.y);
    headless::StylusMove(from.x, from.y - 90 * s);
    headless::StylusUp(from.x, from.y - 90 * s);
    headless::Pump();
    EXPECT_LE(Top(), std::max(0, End()));
  }
}

// What a text does to the viewer does not depend on the screen's scale: one scale is enough.
class ViewerTexts : public Viewer {};

TEST_P(ViewerTexts, SurvivesBrokenDeepAndLongTexts) {
  auto repeat = [](const std::wstring& unit, int times) {
    std::wstring text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
  };
  struct Case {
    const char* name;
    std::wstring html;
    std::wstring first;  // the start of what is shown
  };
  const Case cases[] = {
      {"unclosed tags", L"<table><tr><td><b>bold<i>both<p>para<ul><li>item<td>cell<div", L"bold"},
      {"stray end tags", L"</p></div></table>text</b></html>", L"text"},
      {"an attribute without its end", L"<p title=\"never closed>text", L""},
      {"nested formatting", repeat(L"<b><font color=red>", 3000) + L"deep", L"deep"},
      {"nested blocks", repeat(L"<div>", 3000) + L"deep", L"deep"},
      {"nested tables", repeat(L"<table><tr><td>", 3000) + L"deep", L"deep"},
      {"nested lists", repeat(L"<ul><li>", 3000) + L"deep", L"deep"},
      // The parser reads the tag's name as 'x="<div', then nests every <div> after it.
      {"divs after a quote in a tag's name", L"<x=\"" + repeat(L"<div>", 100000) + L"\">deep", L"\">deep"},
      // Markup the parser stops the program on.
      {"selects around an svg in a table", L"<table><svg><select><foreignObject><select><thead>text", L"text"},
      {"tables made by a style sheet", L"<style>div { display: table; }</style>" + repeat(L"<div>", 3000) + L"deep",
       L"deep"},
      {"a megabyte of text", repeat(L"lorem ipsum dolor sit amet ", 40000), L"lorem ipsum"},
      {"a quarter megabyte of unclosed paragraphs", repeat(L"<p>para ", 32000), L"para"},
      {"a megabyte of cells in one row", L"<table><tr>" + repeat(L"<td>c</td>", 100000), L"c"},
      // Matching these selectors would try every way through the elements: minutes of work. The
      // style sheets are left out.
      {"descendant selectors over deep nesting", L"<style>p div div div div div div {color:red}</style>" +
       repeat(L"<div>", 121) + L"deep", L"deep"},
      {"sibling selectors over flat elements", L"<style>p ~ b ~ b ~ b {color:red}</style><p>first</p>" +
       repeat(L"<b>b</b>", 300), L"first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.html);
    EXPECT_EQ(Shown().substr(0, c.first.size()), c.first);
    headless::Key(VK_NEXT);
    headless::Pump();
  }
  EXPECT_TRUE(IsWindow(viewer));
}

INSTANTIATE_TEST_SUITE_P(Scales, Viewer, ::testing::Values(1, 2),
                         [](const auto& info) { return "Scale" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Scale1, ViewerTexts, ::testing::Values(1));

}  // namespace
