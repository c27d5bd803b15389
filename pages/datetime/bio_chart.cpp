#include "pages/datetime/bio_chart.h"

#include "common/app_environment.h"
#include "pages/datetime/bio_cycles.h"

namespace {

// The phase 0..P-1 of a day count in a cycle (a negative count counts back from the birth).
int Phase(int dayCount, int period) {
  int r = dayCount % period;
  return r < 0 ? r + period : r;
}

bool Between(int r, int low, int high) { return r >= low && r <= high; }

constexpr int kWindowDays = 29;  // days shown; the view day occupies positions 14 to 15
constexpr int kViewPosition = 14;

// The percentages are measured on a chart of this size (the portrait chart at scale 1), whatever
// size the chart is drawn at. Read off the drawn pixels they would move by a few tenths with the
// chart's width, so that the same person and day would read differently after a turn of the
// screen or on a larger one.
constexpr int kMeasuredWidth = 228;
constexpr int kMeasuredHeight = 44;

}  // namespace

const BIO_CYCLE_STRUCT* FindBioCycle(int period) {
  for (const BIO_CYCLE_STRUCT& c : g_BioCycles) {
    if (c.period == period) return &c;
  }
  return nullptr;
}

CMyBioChart::CMyBioChart() = default;

void CMyBioChart::SetRect(int left, int top, int right, int bottom) {
  m_nLeft = left;
  m_nTop = top;
  m_nRight = right;
  m_nBottom = bottom;
}

// ---- Day model ----

BOOL CMyBioChart::IsMaximum(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  return c && Phase(dayCount, period) == c->maximumDay;
}

BOOL CMyBioChart::IsMinimum(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  return c && Phase(dayCount, period) == c->minimumDay;
}

BOOL CMyBioChart::IsZeroCrossing(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  return c && Phase(dayCount, period) == c->midCycleDay;
}

BOOL CMyBioChart::IsDecreasing(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  if (!c) return FALSE;
  const int r = Phase(dayCount, period);
  return r > c->maximumDay && r < c->minimumDay;
}

BOOL CMyBioChart::IsIncreasing(int dayCount, int period) {
  return !IsDecreasing(dayCount, period) && !IsMaximum(dayCount, period) && !IsMinimum(dayCount, period);
}

BOOL CMyBioChart::IsHigh(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  if (!c) return FALSE;
  const int r = Phase(dayCount, period);
  return Between(r, c->highFirst, c->highLast) && r != c->maximumDay;
}

BOOL CMyBioChart::IsLow(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* c = FindBioCycle(period);
  if (!c) return FALSE;
  const int r = Phase(dayCount, period);
  return Between(r, c->lowFirst, c->lowLast) && r != c->minimumDay;
}

BOOL CMyBioChart::IsMedium(int dayCount, int period) {
  return !IsMaximum(dayCount, period) && !IsMinimum(dayCount, period) && !IsHigh(dayCount, period) &&
         !IsLow(dayCount, period);
}

int CMyBioChart::GetCategory(int dayCount, int period) {
  if (IsMaximum(dayCount, period)) return BIO_CATEGORY_MAXIMUM;
  if (IsMinimum(dayCount, period)) return BIO_CATEGORY_MINIMUM;
  if (IsZeroCrossing(dayCount, period)) return BIO_CATEGORY_MID_CYCLE;
  if (FindBioCycle(period) && Phase(dayCount, period) == 0) return BIO_CATEGORY_CYCLE_START;
  if (IsLow(dayCount, period)) return BIO_CATEGORY_LOW;
  if (IsMedium(dayCount, period)) return BIO_CATEGORY_MEDIUM;
  return BIO_CATEGORY_HIGH;
}

int CMyBioChart::GetCycleIndex(int period) {
  for (int i = 0; i < BIO_CYCLE_COUNT; ++i) {
    if (g_BioCycles[i].period == period) return i;
  }
  return 0;
}

BOOL CMyBioChart::IsGoodDay(int dayCount) {
  int count = 0;
  for (const BIO_CYCLE_STRUCT& c : g_BioCycles) count += IsMaximum(dayCount, c.period) ? 1 : 0;
  return count >= 2;
}

BOOL CMyBioChart::IsBadDay(int dayCount) {
  int count = 0;
  for (const BIO_CYCLE_STRUCT& c : g_BioCycles) count += IsMinimum(dayCount, c.period) ? 1 : 0;
  return count >= 2;
}

int CMyBioChart::DayCount(const CMyDate& birthDate, const CMyDate& viewDate) {
  return static_cast<int>((viewDate - birthDate).GetDays());
}

float CMyBioChart::GetPercentage(int cycleIndex) const {
  return cycleIndex >= 0 && cycleIndex < BIO_CYCLE_COUNT ? m_Percentages[cycleIndex] : 0.0f;
}

const std::vector<CString>& CMyBioChart::GetAdvice(int listNumber) const {
  static const std::vector<CString> kNone;
  return listNumber >= 0 && listNumber < BIO_ADVICE_LIST_COUNT ? m_Advice[listNumber] : kNone;
}

// ---- Drawing ----

void CMyBioChart::Draw(CDC* dc, CMyDate birthDate, CMyDate viewDate) {
  m_BirthDate = birthDate;
  m_ViewDate = viewDate;
  const int W = m_nRight - m_nLeft;
  const int H = m_nBottom - m_nTop;

  CPen framePen(PS_SOLID, 1, g_BorderColors[4]);
  CBrush white(RGB(255, 255, 255));
  CPen* oldPen = dc->SelectObject(&framePen);
  CBrush* oldBrush = dc->SelectObject(&white);
  dc->Rectangle(m_nLeft - 1, m_nTop - 2, m_nRight + 1, m_nBottom + 2);

  CPen axisPen(PS_SOLID, 1, RGB(192, 192, 192));
  dc->SelectObject(&axisPen);
  dc->MoveTo(m_nLeft, m_nTop + H / 2);
  dc->LineTo(m_nRight, m_nTop + H / 2);
  dc->MoveTo(m_nLeft + W / 2, m_nTop - 1);  // the middle of the view day
  dc->LineTo(m_nLeft + W / 2, m_nBottom + 1);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);

  const int d = DayCount(birthDate, viewDate);
  for (int i = 0; i < BIO_CYCLE_COUNT; ++i) {
    DrawCycle(dc, W, H, d, g_BioCycles[i].period, g_BioCycles[i].penColor);
    DrawCycle(nullptr, kMeasuredWidth, kMeasuredHeight, d, g_BioCycles[i].period, g_BioCycles[i].penColor);
    m_Percentages[i] = m_WorkingPercentage;
  }
}

void CMyBioChart::DrawCycle(CDC* dc, int W, int H, int dayCount, int period, COLORREF color) {
  if (period <= 0) return;
  const double k = W / static_cast<double>(kWindowDays);  // pixels per day
  const double q = period / 4.0;
  const double h = period / 2.0;
  // The last maximum at or left of the window's left edge.
  double s = kViewPosition - Phase(dayCount, period) + q;
  while (s > 0) s -= period;
  for (double a = s;; a += period) {
    if (a + q >= 0) DrawHalfWave(dc, W, H, static_cast<int>(a * k), 0, static_cast<int>((a + q) * k), color);
    const double b = a + h;
    if (b + q >= 0) DrawHalfWave(dc, W, H, static_cast<int>(b * k), H, static_cast<int>((b + q) * k), color);
    if (b >= kWindowDays) break;
  }
}

void CMyBioChart::DrawHalfWave(CDC* dc, int W, int H, int vertexColumn, int vertexRow, int endColumn,
                               COLORREF color) {
  const int V = vertexColumn;
  const int E = endColumn;
  // A chart narrower than a few pixels per day leaves no width for the wave: nothing to draw
  // (and no division by a zero width).
  if (E <= V || H <= 0) return;
  CPen pen(PS_SOLID, g_ScreenScale, color);
  CPen* oldPen = dc ? dc->SelectObject(&pen) : nullptr;
  const int mid = H / 2;
  const double c = (mid - vertexRow) / (static_cast<double>(E - V) * (E - V));
  bool first = true;
  for (int x = 2 * V - E; x <= E; ++x) {
    if (x < 0) continue;
    if (x > W) break;
    const double y = c * (static_cast<double>(x - V) * (x - V)) + vertexRow;
    int row = static_cast<int>(y);
    if (row > H - 1) row = H - 1;
    if (x == W / 2) m_WorkingPercentage = (static_cast<float>(H) - static_cast<float>(y)) / static_cast<float>(H) * 100.0f;
    if (!dc) continue;
    if (first) {
      dc->MoveTo(m_nLeft + x, m_nTop + row);
      first = false;
    } else {
      dc->LineTo(m_nLeft + x, m_nTop + row);
    }
  }
  if (dc) dc->SelectObject(oldPen);
}
