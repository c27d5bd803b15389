// CMyBioChart: the biorhythm engine of the biorhythm page. From a date of birth and a date to
// view it classifies the day in the four cycles (physical 23, emotional 28, intellectual 33 and
// intuitional 38 days), draws the cycles over a 29-day window with the view day in the middle
// and measures each one's height there, reads the advice texts of "biorythm.dat" and builds the
// HTML report of the day.
#pragma once

#include <vector>

#include "common/my_date.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/mfc/dc.h"

constexpr int BIO_CYCLE_COUNT = 4;
constexpr int BIO_CATEGORY_COUNT = 7;
constexpr int BIO_ADVICE_LIST_COUNT = BIO_CYCLE_COUNT * BIO_CATEGORY_COUNT;
// The most advice texts one category keeps; a count line asking for more is held at this.
constexpr int BIO_MAX_ADVICE_PER_CATEGORY = 1000;
// The longest advice line kept, in bytes; the rest of a longer line is skipped.
constexpr int BIO_MAX_ADVICE_LINE = 1023;

// Advice categories: list number = cycle index x 7 + category.
enum {
  BIO_CATEGORY_CYCLE_START = 0,  // "Critical": phase 0, the rising zero crossing
  BIO_CATEGORY_MID_CYCLE = 1,    // "Critical": the falling zero crossing
  BIO_CATEGORY_MEDIUM = 2,
  BIO_CATEGORY_HIGH = 3,
  BIO_CATEGORY_LOW = 4,
  BIO_CATEGORY_MAXIMUM = 5,
  BIO_CATEGORY_MINIMUM = 6,
};

class CMyBioChart {
 public:
  CMyBioChart();
  virtual ~CMyBioChart() = default;

  void SetRect(int left, int top, int right, int bottom);
  // Draws the chart into the rectangle and measures the four cycles at the middle column (of a
  // chart of one fixed size, so that a day reads the same at every size drawn).
  void Draw(CDC* dc, CMyDate birthDate, CMyDate viewDate);
  // Reads the advice file; when it does not open the user is told and the lists stay as they were.
  void LoadAdvice(const CString& path);
  // The whole report page for the two dates, with the percentages of the last drawing.
  CString GetHtmlReport(CMyDate birthDate, CMyDate viewDate);
  // One cycle's block of the report; empty when the day's category has no advice text.
  CString CycleHtml(int dayCount, int period);

  // The day model. Each reduces the day count modulo the period; for a period that is not one
  // of the four cycles each is FALSE, except IsIncreasing and IsMedium (TRUE).
  static BOOL IsMaximum(int dayCount, int period);
  static BOOL IsMinimum(int dayCount, int period);
  static BOOL IsZeroCrossing(int dayCount, int period);  // the mid-cycle critical day
  static BOOL IsDecreasing(int dayCount, int period);
  static BOOL IsIncreasing(int dayCount, int period);
  static BOOL IsHigh(int dayCount, int period);
  static BOOL IsLow(int dayCount, int period);
  static BOOL IsMedium(int dayCount, int period);
  // The advice category of the day (first rule that holds: maximum, minimum, mid-cycle critical,
  // cycle-start critical, low, medium, high).
  static int GetCategory(int dayCount, int period);
  // 23 -> 0, 28 -> 1, 33 -> 2, 38 -> 3, anything else 0.
  static int GetCycleIndex(int period);
  // At least two cycles on their maximum day (good) or on their minimum day (bad).
  static BOOL IsGoodDay(int dayCount);
  static BOOL IsBadDay(int dayCount);
  // Whole calendar days from birth to view; 0 when the view date lies before the birth date.
  static int DayCount(const CMyDate& birthDate, const CMyDate& viewDate);

  float GetPercentage(int cycleIndex) const;
  const std::vector<CString>& GetAdvice(int listNumber) const;
  const CString& GetReport() const { return m_Report; }

 protected:
  // Both on a chart of W x H pixels at the chart rectangle's corner; without a device context they
  // only measure (the working percentage).
  void DrawCycle(CDC* dc, int W, int H, int dayCount, int period, COLORREF color);
  void DrawHalfWave(CDC* dc, int W, int H, int vertexColumn, int vertexRow, int endColumn, COLORREF color);

 private:
  CMyDate m_BirthDate;
  CMyDate m_ViewDate;
  float m_Percentages[BIO_CYCLE_COUNT] = {0, 0, 0, 0};
  float m_WorkingPercentage = 0;
  int m_nLeft = 0;
  int m_nTop = 0;
  int m_nRight = 0;
  int m_nBottom = 0;
  std::vector<CString> m_Advice[BIO_ADVICE_LIST_COUNT];
  CString m_Report;
};
