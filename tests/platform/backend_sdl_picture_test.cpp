// The screen copied into the window's own surface: every pixel format a desktop may give the
// window, whole zooms and half the size, a picture off the surface's edges, and the changed rows
// found between two showings.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/sdl/window_picture.h"
#include "platform/gdi/surface.h"

namespace {

// The 0xA5 byte with which UntouchedTarget fills every byte, read as a four-byte value. Masked to
// a format's colour bits, it is what an unwritten pixel reads as in any of the formats.
constexpr Uint32 kUntouched = 0xA5A5A5A5;

// Each pixel a colour of its own, with every channel different.
COLORREF PatternColor(int x, int y) {
  // Red changes with x, green with y and blue with both, so neighbours differ in every channel.
  // The casts to BYTE wrap the values: at x = 29, red is 1167, which wraps to 143.
  return RGB(static_cast<BYTE>(40 * x + 7), static_cast<BYTE>(30 * y + 11), static_cast<BYTE>(50 + 13 * x + 17 * y));
}

void Paint(gdi::Surface* screen) {
  for (int y = 0; y < screen->Height(); ++y)
    for (int x = 0; x < screen->Width(); ++x) screen->Pixels().Put(x, y, PatternColor(x, y));
}

// The pixel's colour bits (a padding byte may hold anything).
Uint32 RawPixel(const SDL_Surface* s, int x, int y) {
  // Only BytesPerPixel bytes are copied. A three-byte pixel at the end of a row therefore never
  // reads beyond it, and masking drops padding and alpha bits that the copy need not set.
  Uint32 value = 0;
  std::memcpy(&value, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  return value & (s->format->Rmask | s->format->Gmask | s->format->Bmask);
}

Uint32 Mapped(const SDL_Surface* s, COLORREF c) {
  // Masked the same way as RawPixel, so alpha bits that SDL_MapRGB fills in do not spoil the
  // comparison. In RGB565 the colour is already reduced to that format's bits.
  return SDL_MapRGB(s->format, GetRValue(c), GetGValue(c), GetBValue(c)) &
         (s->format->Rmask | s->format->Gmask | s->format->Bmask);
}

SDL_Surface* UntouchedTarget(int width, int height, Uint32 format) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format);
  // Every byte of each row, padding included, is set to 0xA5 so that any pixel the copy misses can
  // be recognised.
  if (s)
    for (int y = 0; y < height; ++y) std::memset(static_cast<Uint8*>(s->pixels) + y * s->pitch, 0xA5, static_cast<size_t>(s->pitch));
  return s;
}

Uint32 UntouchedValue(const SDL_Surface* s) {
  return kUntouched & (s->format->Rmask | s->format->Gmask | s->format->Bmask);
}

// Every target pixel is the screen pixel under it at `origin` and `zoom`, or untouched off the
// picture.
void ExpectPicture(const SDL_Surface* target, POINT origin, int zoom, RECT part, const char* shows) {
  // Only the first three wrong pixels are reported, so a wholly wrong surface does not flood the
  // log.
  int wrong = 0;
  for (int y = 0; y < target->h; ++y)
    for (int x = 0; x < target->w; ++x) {
      const int dx = x - origin.x, dy = y - origin.y;
      // A negative offset becomes -1 instead of being divided. With zoom 2, dx = -1 would
      // otherwise truncate to 0 and be taken as screen column 0.
      const int sx = dx >= 0 ? dx / zoom : -1, sy = dy >= 0 ? dy / zoom : -1;
      const bool covered = sx >= part.left && sx < part.right && sy >= part.top && sy < part.bottom;
      const Uint32 expected = covered ? Mapped(target, PatternColor(sx, sy)) : UntouchedValue(target);
      if (RawPixel(target, x, y) != expected && ++wrong <= 3)
        ADD_FAILURE() << shows << ": pixel " << x << "," << y << (covered ? " of the picture" : " off the picture");
    }
}

// The seven formats include three-byte and 16-bit ones, in both channel orders. With origin (1,2)
// and a target 3 wider and 2 taller than the picture, there is one untouched column on the left,
// two on the right and two rows above, all checked as untouched.
TEST(SdlWindowPicture, ScreenIsCopiedAtEachZoomIntoEveryPixelFormat) {
  const Uint32 formats[] = {SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGR888,
                            SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_RGB24,    SDL_PIXELFORMAT_BGR24,
                            SDL_PIXELFORMAT_RGB565};
  gdi::Surface screen(5, 4);
  Paint(&screen);
  const RECT whole{0, 0, 5, 4};
  for (Uint32 format : formats)
    for (int zoom = 1; zoom <= 3; ++zoom) {
      SDL_Surface* target = UntouchedTarget(5 * zoom + 3, 4 * zoom + 2, format);
      ASSERT_NE(target, nullptr);
      const POINT origin{1, 2};
      EXPECT_TRUE(sdl::CopyZoomed(screen, whole, target, origin, zoom));
      const std::string shows = std::string(SDL_GetPixelFormatName(format)) + " zoom " + std::to_string(zoom);
      ExpectPicture(target, origin, zoom, whole, shows.c_str());
      SDL_FreeSurface(target);
    }
}

TEST(SdlWindowPicture, OnlyThePartIsCopiedAndWhatFallsOffTheTargetIsLeftOut) {
  struct Case {
    const char* shows;
    RECT part;
    POINT origin;
    int targetWidth, targetHeight;
    RECT covered;  // the screen pixels expected on the target
  };
  // At zoom 2, the covered rectangle is the part clipped to the 5x4 screen: {3,2,9,9} becomes
  // {3,2,5,4}. With origin (-3,-1), screen column 1 lands on target columns -1 and 0, so only its
  // right half shows. With origin 20 on a 10-wide target nothing lands, and every pixel must stay
  // untouched.
  const Case cases[] = {
      {"a part of the screen", {1, 1, 3, 2}, {0, 0}, 10, 8, {1, 1, 3, 2}},
      {"a part reaching past the screen is cut to it", {3, 2, 9, 9}, {0, 0}, 10, 8, {3, 2, 5, 4}},
      {"a window smaller than the picture (a resize on its way)", {0, 0, 5, 4}, {0, 0}, 7, 5, {0, 0, 5, 4}},
      {"a picture starting left of and above the target", {0, 0, 5, 4}, {-3, -1}, 10, 8, {0, 0, 5, 4}},
      {"a picture wholly off the target", {0, 0, 5, 4}, {20, 0}, 10, 8, {0, 0, 0, 0}},
  };
  gdi::Surface screen(5, 4);
  Paint(&screen);
  for (const Case& c : cases) {
    SDL_Surface* target = UntouchedTarget(c.targetWidth, c.targetHeight, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(target, nullptr);
    // The copy is expected to succeed even when nothing lands on the target.
    EXPECT_TRUE(sdl::CopyZoomed(screen, c.part, target, c.origin, 2)) << c.shows;
    ExpectPicture(target, c.origin, 2, c.covered, c.shows);
    SDL_FreeSurface(target);
  }
}

// At half the size each target pixel is the average of the 2 x 2 screen pixels it stands for; a
// part that starts or ends inside a block is widened to whole blocks, and ShownRect names the
// target pixels written.
TEST(SdlWindowPicture, HalfTheSizeAveragesEachBlockOfFour) {
  struct Case {
    const char* shows;
    RECT part;
    RECT blocks;  // target pixels expected written
  };
  // The blocks are 2x2 screen pixels. Rows 1 to 2 lie in block row 0, so the band gives blocks
  // {0,0,3,1}. Column 3 lies in block column 1 (columns 2 and 3), so {3,2,4,4} gives {1,1,2,2}.
  const Case cases[] = {
      {"the whole screen", {0, 0, 6, 4}, {0, 0, 3, 2}},
      {"a row band starting on an odd row", {0, 1, 6, 2}, {0, 0, 3, 1}},
      {"a part inside the second block column", {3, 2, 4, 4}, {1, 1, 2, 2}},
  };
  // A 6x4 screen makes 3x2 whole blocks. The 5x4 target with origin (1,1) leaves untouched pixels
  // all around them.
  gdi::Surface screen(6, 4);
  Paint(&screen);
  const POINT origin{1, 1};
  // Both a four-byte format and a three-byte format with the opposite channel order.
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR24}) {
    for (const Case& c : cases) {
      const std::string shows = std::string(SDL_GetPixelFormatName(format)) + ": " + c.shows;
      SDL_Surface* target = UntouchedTarget(5, 4, format);
      ASSERT_NE(target, nullptr);
      EXPECT_TRUE(sdl::CopyHalved(screen, c.part, target, origin)) << shows;
      // With these arguments ShownRect must give exactly the written block rectangle, moved by the
      // origin.
      const SDL_Rect shown = sdl::ShownRect(c.part, origin, 1, true);
      EXPECT_EQ(shown.x, origin.x + c.blocks.left) << shows;
      EXPECT_EQ(shown.y, origin.y + c.blocks.top) << shows;
      EXPECT_EQ(shown.w, c.blocks.right - c.blocks.left) << shows;
      EXPECT_EQ(shown.h, c.blocks.bottom - c.blocks.top) << shows;
      for (int y = 0; y < target->h; ++y)
        for (int x = 0; x < target->w; ++x) {
          const int bx = x - origin.x, by = y - origin.y;
          const bool written = bx >= c.blocks.left && bx < c.blocks.right && by >= c.blocks.top && by < c.blocks.bottom;
          Uint32 expected = UntouchedValue(target);
          if (written) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
              for (int dx = 0; dx < 2; ++dx) {
                const COLORREF p = PatternColor(bx * 2 + dx, by * 2 + dy);
                sum[0] += GetRValue(p);
                sum[1] += GetGValue(p);
                sum[2] += GetBValue(p);
              }
            // Adding 2 before dividing by 4 rounds to the nearest value, with halves rounded up: a
            // sum of 10 gives 3 and a sum of 9 gives 2.
            expected = Mapped(target, RGB((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4));
          }
          EXPECT_EQ(RawPixel(target, x, y), expected) << shows << ": pixel " << x << "," << y;
        }
      SDL_FreeSurface(target);
    }
  }
}

// Each band spans the full 30-pixel width and covers whole rows. Changes in rows 1 and 5 join into
// one band, rows 1 to 5, while rows 0 and 20 stay as two separate bands.
TEST(SdlWindowPicture, ChangesAreFoundAsBandsOfRows) {
  struct Change {
    int x, y;
  };
  struct Case {
    const char* shows;
    std::vector<Change> changes;
    std::vector<RECT> expected;
  };
  const Case cases[] = {
      {"nothing changed", {}, {}},
      {"one pixel", {{3, 2}}, {{0, 2, 30, 3}}},
      {"the first pixel", {{0, 0}}, {{0, 0, 30, 1}}},
      {"the last pixel, in the bytes after the last whole word", {{29, 29}}, {{0, 29, 30, 30}}},
      {"nearby rows make one band", {{2, 1}, {12, 5}}, {{0, 1, 30, 6}}},
      {"distant rows make two bands", {{2, 0}, {5, 20}}, {{0, 0, 30, 1}, {0, 20, 30, 21}}},
  };
  for (const Case& c : cases) {
    gdi::Surface screen(30, 30);
    Paint(&screen);
    sdl::ShownScreen shown;
    // The first take returns the whole screen and records it, so later takes report only what
    // differs from it.
    ASSERT_EQ(shown.TakeChanges(screen).size(), 1u) << "the first showing is all of it";
    for (const Change& change : c.changes) {
      // Only the green channel: a change of one byte in the middle of a pixel.
      BYTE* pixel = screen.Row(change.y) + change.x * 3;
      pixel[1] = static_cast<BYTE>(pixel[1] ^ 0x80);
    }
    const std::vector<RECT> found = shown.TakeChanges(screen);
    ASSERT_EQ(found.size(), c.expected.size()) << c.shows;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].left, c.expected[i].left) << c.shows;
      EXPECT_EQ(found[i].top, c.expected[i].top) << c.shows;
      EXPECT_EQ(found[i].right, c.expected[i].right) << c.shows;
      EXPECT_EQ(found[i].bottom, c.expected[i].bottom) << c.shows;
    }
    // What was taken counts as shown, so a third take with no edits finds nothing.
    EXPECT_TRUE(shown.TakeChanges(screen).empty()) << c.shows << ": taken as shown";
  }
}

TEST(SdlWindowPicture, WholeScreenAfterANewSizeOrAForgottenSurface) {
  gdi::Surface screen(8, 6);
  sdl::ShownScreen shown;
  shown.TakeChanges(screen);
  // A new shape is reported whole, as 6x8, without comparing against the old 8x6 contents.
  screen.Resize(6, 8);
  std::vector<RECT> found = shown.TakeChanges(screen);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].right, 6);
  EXPECT_EQ(found[0].bottom, 8);
  // After Forget, the next take is whole again even though nothing changed.
  shown.Forget();
  found = shown.TakeChanges(screen);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].right, 6);
}

}  // namespace
