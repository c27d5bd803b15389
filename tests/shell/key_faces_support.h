// Whether the main frame's keys are on the screen: every key of the function grid and of the
// number pad shows a face of the skin's key images. A key is taken as shown when a strip of pixels
// down its left side, clear of the label, matches the same strip of one face of the image (any
// face, in its normal, pressed or focused look) - so a blank cell, a stale picture or a cell of
// another layout is caught without restating which face each key uses.
#pragma once

#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "platform/backend/headless/headless.h"
#include "shell/main_frame.h"

namespace frame_test {

// One grid of keys as the frame lays it out for the screen shape in force, and where its faces
// lie in their image.
struct KeyGridPlace {
  const char* name;
  const CString* image;
  CPoint origin;         // the first cell, in the frame's client area
  int rows, columns;
  int firstRow;          // rows above it have no keys (the landscape function grid's top row)
  int cellWidth, cellHeight;
  int faceWidth, faceHeight;  // one face of the image (a column and a row of its table)
  int insetX, insetY;         // the part shown starts this far into the face
  int shownHeight;            // rows of the face a key shows
  bool wideClearKey;          // landscape pad: cells (0,4) and (0,5) are one key
};

inline KeyGridPlace FunctionGridPlace(const CMainFrame& frame) {
  const int s = g_ScreenScale;
  if (g_LandscapeScreen) {
    const CRect& r = frame.m_rcFunctionKeysLandscape;
    return {"function grid", &frame.m_strSmallButtonsPath, r.TopLeft(), FUNCTION_ROWS, FUNCTION_COLUMNS_LANDSCAPE, 1,
            39 * s, 27 * s, 39 * s, 28 * s, 0, s, 27 * s, false};
  }
  const CRect& r = frame.m_rcFunctionKeys;
  return {"function grid", &frame.m_strSmallButtonsPath, r.TopLeft(), FUNCTION_ROWS, FUNCTION_COLUMNS_PORTRAIT, 0,
          r.Width() / FUNCTION_COLUMNS_PORTRAIT, r.Height() / FUNCTION_ROWS, 39 * s, 28 * s, 0, 0, 28 * s, false};
}

inline KeyGridPlace NumberPadPlace(const CMainFrame& frame) {
  const int s = g_ScreenScale;
  if (g_LandscapeScreen) {
    const CRect& r = frame.m_rcNumberKeysLandscape;
    return {"number pad", &frame.m_strLargeButtonsPath, r.TopLeft(), NUMBER_ROWS_LANDSCAPE, NUMBER_COLUMNS_LANDSCAPE, 0,
            45 * s, 36 * s, 47 * s, 38 * s, s, s, 36 * s, true};
  }
  const CRect& r = frame.m_rcNumberKeys;
  const int faceHeight = (g_SquareScreen ? 26 : 38) * s;
  return {"number pad", &frame.m_strLargeButtonsPath, r.TopLeft(), NUMBER_ROWS_PORTRAIT, NUMBER_COLUMNS_PORTRAIT, 0,
          r.Width() / NUMBER_COLUMNS_PORTRAIT, r.Height() / NUMBER_ROWS_PORTRAIT, 47 * s, faceHeight, 0, 0, faceHeight,
          false};
}

// The screen pixel of the frame's client point (x, y) and the image pixel (x, y) are the same.
inline bool SamePixel(const CMainFrame& frame, int x, int y, CSTScreenBuffer& image, int imageX, int imageY) {
  POINT p{x, y};
  ::ClientToScreen(frame.m_hWnd, &p);
  const BYTE* bgr = image.PixelAt(imageX, imageY);
  return headless::ScreenPixel(p.x, p.y) == RGB(bgr[2], bgr[1], bgr[0]);
}

// The face (row of the image) and look (column) the key at (row, column) of `place` shows, or
// face -1.
struct ShownFace {
  int face = -1, look = 0;
};
inline ShownFace FaceOfKey(const CMainFrame& frame, const KeyGridPlace& place, CSTScreenBuffer& image, int row,
                           int column) {
  const int strip = 2 * g_ScreenScale;  // left of every label, right of the face's outer edge
  const int x = place.origin.x + column * place.cellWidth + strip;
  const int y = place.origin.y + row * place.cellHeight;
  auto matches = [&](int face, int look) {
    for (int dy = 0; dy < place.shownHeight; ++dy)
      if (!SamePixel(frame, x, y + dy, image, look * place.faceWidth + place.insetX + strip,
                     face * place.faceHeight + place.insetY + dy))
        return false;
    return true;
  };
  const int faceRows = image.GetHeight() / place.faceHeight;
  for (int face = 0; face < faceRows; ++face)
    for (int look = 0; look < 3; ++look)
      if (matches(face, look)) return {face, look};
  return {};
}

inline std::string KeyName(const KeyGridPlace& place, int row, int column) {
  return std::string(place.name) + " row " + std::to_string(row) + " column " + std::to_string(column);
}

// The keys of `place` that do not show a face, as "function grid row 1 column 4"; empty when all
// do (or, with a message, when the image cannot be read).
inline std::vector<std::string> KeysWithoutFace(const CMainFrame& frame, const KeyGridPlace& place) {
  std::vector<std::string> missing;
  CSTScreenBuffer image;
  if (!image.LoadPng(*place.image) || !image.GetBitmap()) return {std::string(place.name) + ": image not readable"};
  for (int row = place.firstRow; row < place.rows; ++row) {
    for (int column = 0; column < place.columns; ++column) {
      if (place.wideClearKey && row == 0 && column == 5) continue;  // the clear key's second half
      if (FaceOfKey(frame, place, image, row, column).face < 0) missing.push_back(KeyName(place, row, column));
    }
  }
  return missing;
}

// The function keys whose label covers part of the marker of their face: the list face's triangle
// in its lower right corner, the action face's in its upper right corner. Empty when every marker
// shows whole.
inline std::vector<std::string> KeysWithCoveredMarker(const CMainFrame& frame, const KeyGridPlace& place) {
  constexpr int kActionFace = 1, kListFace = 2;
  std::vector<std::string> covered;
  CSTScreenBuffer image;
  if (!image.LoadPng(*place.image) || !image.GetBitmap()) return {std::string(place.name) + ": image not readable"};
  const int s = g_ScreenScale;
  for (int row = place.firstRow; row < place.rows; ++row)
    for (int column = 0; column < place.columns; ++column) {
      const ShownFace shown = FaceOfKey(frame, place, image, row, column);
      if (shown.face != kActionFace && shown.face != kListFace) continue;
      // The marker's box within the face as the key shows it.
      const int w = place.faceWidth, h = place.insetY + place.shownHeight;
      const CRect marker = shown.face == kListFace ? CRect(w - 9 * s, h - 7 * s, w - 3 * s, h - 3 * s)
                                                   : CRect(w - 8 * s, 3 * s, w - 3 * s, 9 * s);
      const int x = place.origin.x + column * place.cellWidth - place.insetX;
      const int y = place.origin.y + row * place.cellHeight - place.insetY;
      bool whole = true;
      for (int my = marker.top; my < marker.bottom && whole; ++my)
        for (int mx = marker.left; mx < marker.right && whole; ++mx)
          whole = SamePixel(frame, x + mx, y + my, image, shown.look * w + mx, shown.face * place.faceHeight + my);
      if (!whole) covered.push_back(KeyName(place, row, column));
    }
  return covered;
}

}  // namespace frame_test
