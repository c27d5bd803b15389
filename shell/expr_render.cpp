// The formula view window (see expr_render.h).
#include "shell/expr_render.h"

#include <new>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "shell/tex_convert.h"

namespace {

// Black; BuildImage splits it with GetBValue, GetGValue and GetRValue and writes the bytes of an
// ink pixel in blue, green, red order.
constexpr COLORREF FORMULA_INK = 0x000000;

}  // namespace

CExprRender::CExprRender() = default;

CExprRender::~CExprRender() = default;

// Fails without a live parent window. WS_VISIBLE is not given, so the view stays hidden until
// Recenter shows it; the recorded view size is what Recenter and ClampOffsets centre and clamp
// against.
BOOL CExprRender::Create(int top, int left, int width, int height, CWnd* parent) {
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return FALSE;
  const RECT rect = {left, top, left + width, top + height};
  if (!CWnd::Create(nullptr, L"ExprRender", WS_CHILD, rect, parent, FORMULA_VIEW_CONTROL_ID)) return FALSE;
  m_nViewWidth = width;
  m_nViewHeight = height;
  return TRUE;
}

// The image size is cleared first. On a failed render it is set back from the image still held, so
// the size fields keep matching what Paint draws. After bad_alloc the raster is dropped and the
// sizes stay 0.
BOOL CExprRender::Render(const std::string& tex, int sizeIndex) {
  m_nImageWidth = 0;
  m_nImageHeight = 0;
  try {
    std::string input;
    auto raster = std::make_unique<FORMULA_RASTER_STRUCT>();
    // The parentheses grow to "\left( ... \right)"; a text that would then outgrow the renderer's
    // buffer is not rendered at all rather than cut.
    if (!BuildRendererInput(tex, sizeIndex, input) || m_renderer.Render(input, *raster) != FORMULA_RENDERED) {
      // No new image: what the view showed stays.
      if (m_pImage) {
        m_nImageWidth = m_pImage->GetWidth();
        m_nImageHeight = m_pImage->GetHeight();
      }
      return FALSE;
    }
    m_nImageWidth = raster->width;
    m_nImageHeight = raster->height;
    // The raster is handed to the member only after a good render, because BuildImage reads it
    // from there and then frees it.
    m_pRaster = std::move(raster);
    BuildImage();
    return TRUE;
  } catch (const std::bad_alloc&) {
    m_pRaster.reset();
    MessageBox(L"A memory error or overlength string");
    return FALSE;
  }
}

// The buffer starts filled with the background, so only ink pixels are written. If the buffer has
// no pixels, no image is kept and the size reads 0.
void CExprRender::BuildImage() {
  m_pImage.reset();
  if (!m_pRaster) {
    m_nImageWidth = m_nImageHeight = 0;
    return;
  }
  const FORMULA_RASTER_STRUCT& raster = *m_pRaster;
  auto image = std::make_unique<CSTScreenBuffer>();
  image->CreateFilled(raster.width, raster.height, FORMULA_VIEW_BACKGROUND);
  if (image->GetPixels() != nullptr) {
    // Every column is drawn, the partial last byte of a row included.
    for (int y = 0; y < raster.height; ++y) {
      for (int x = 0; x < raster.width; ++x) {
        if (!raster.IsInk(x, y)) continue;
        BYTE* pixel = image->PixelAt(x, y);
        pixel[0] = GetBValue(FORMULA_INK);
        pixel[1] = GetGValue(FORMULA_INK);
        pixel[2] = GetRValue(FORMULA_INK);
      }
    }
    m_pImage = std::move(image);
  } else {
    m_nImageWidth = m_nImageHeight = 0;
  }
  m_pRaster.reset();
}

// Integer halves of the difference: a 100-pixel image in a 200-pixel view gets offset 50, and a
// 300-pixel image gets -50. SetWindowPos with SWP_NOMOVE and SWP_NOSIZE only raises and shows the
// view. The offsets are set even before the window exists.
void CExprRender::Recenter() {
  m_nOffsetX = (m_nViewWidth - m_nImageWidth) / 2;
  m_nOffsetY = (m_nViewHeight - m_nImageHeight) / 2;
  if (GetSafeHwnd() == nullptr) return;
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  Invalidate(FALSE);
}

void CExprRender::ClampOffsets() {
  // The image always covers the view's centre: neither edge may pass it.
  const int halfWidth = m_nViewWidth / 2;
  // With a 200-pixel view (half 100) and a 60-pixel image, the X offset is kept between 40 and
  // 100, so the image spans the centre column.
  if (m_nOffsetX + m_nImageWidth < halfWidth) m_nOffsetX = halfWidth - m_nImageWidth;
  if (m_nOffsetX > halfWidth) m_nOffsetX = halfWidth;
  const int halfHeight = m_nViewHeight / 2;
  if (m_nOffsetY + m_nImageHeight < halfHeight) m_nOffsetY = halfHeight - m_nImageHeight;
  if (m_nOffsetY > halfHeight) m_nOffsetY = halfHeight;
}

// Moves by any amount, then clamps, so one large drag still stops with the image on the centre.
void CExprRender::MoveImage(int dx, int dy) {
  m_nOffsetX += dx;
  m_nOffsetY += dy;
  ClampOffsets();
  Invalidate(FALSE);
}

void CExprRender::Paint() {
  PaintBuffered(this, [&](CDC* dc) {
    dc->FillSolidRect(0, 0, m_nViewWidth, m_nViewHeight, FORMULA_VIEW_BACKGROUND);
    if (m_pImage) m_pImage->Draw(dc->GetSafeHdc(), m_nOffsetX, m_nOffsetY);
  });
}

// A key moves the image 5 pixels times the screen scale. WM_ERASEBKGND answers 1 without erasing,
// because Paint fills the whole view itself. A drag moves by the distance from the last point
// seen, and only while wParam is exactly MK_LBUTTON.
LRESULT CExprRender::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const int step = 5 * g_ScreenScale;
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT: MoveImage(-step, 0); break;
        case VK_UP: MoveImage(0, -step); break;
        case VK_RIGHT: MoveImage(step, 0); break;
        case VK_DOWN: MoveImage(0, step); break;
        default: break;
      }
      return 1;
    case WM_LBUTTONDOWN:
      if (wParam == MK_LBUTTON) {
        const CPoint point(lParam);
        m_nLastX = point.x;
        m_nLastY = point.y;
      }
      return 1;
    case WM_MOUSEMOVE:
      if (wParam == MK_LBUTTON) {
        const CPoint point(lParam);
        MoveImage(point.x - m_nLastX, point.y - m_nLastY);
        m_nLastX = point.x;
        m_nLastY = point.y;
      }
      return 1;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
