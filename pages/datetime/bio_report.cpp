// The advice file reader and the HTML report of the biorhythm engine.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/datetime/bio_chart.h"
#include "pages/datetime/bio_cycles.h"
#include "platform/core/time.h"
#include "platform/files/replace.h"
#include "platform/user/user.h"

namespace {

const wchar_t* const kCategoryWords[BIO_CATEGORY_COUNT] = {L"Critical", L"Critical", L"Medium", L"High",
                                                           L"Low",      L"Maximum",  L"Minimum"};

const wchar_t kSummaryTemplate[] =
    L"<table border=\"0\" width=\"100%s\" cellspacing=\"0\" cellpadding=\"0\">\t\t<tr>\t\t\t<td><font "
    L"color=\"#FF0000\">Physical</font> %.1f%s</td>\t\t\t<td><font color=\"#0000FF\">Intellectual</font> "
    L"%.1f%s</td>\t\t</tr>\t\t<tr>\t\t\t<td><font color=\"#008000\">Emotional</font> %.1f%s</td>\t\t\t<td><font "
    L"color=\"#800000\">Intuitional</font> %.1f%s</td>\t\t\t</tr></table><hr size=\"1\">";

// Reads one line, its line end included, keeping at most BIO_MAX_ADVICE_LINE bytes of it; the
// rest of a longer line is skipped so that the next read starts on the next line. FALSE at the
// end of the file with nothing read.
bool ReadLine(FILE* file, std::string& line) {
  line.clear();
  int ch;
  bool any = false;
  while ((ch = std::fgetc(file)) != EOF) {
    any = true;
    if (static_cast<int>(line.size()) < BIO_MAX_ADVICE_LINE) line += static_cast<char>(ch);
    if (ch == '\n') break;
  }
  return any;
}

// The leading decimal number of a count line, 0 when there is none or it is not positive, held
// at the most a category keeps.
int ReadCount(const std::string& line) {
  long n = std::strtol(line.c_str(), nullptr, 10);
  if (n <= 0) return 0;
  return n > BIO_MAX_ADVICE_PER_CATEGORY ? BIO_MAX_ADVICE_PER_CATEGORY : static_cast<int>(n);
}

}  // namespace

void CMyBioChart::LoadAdvice(const CString& path) {
  FILE* file = _wfopen(path, L"rb");
  if (file == nullptr) {
    MessageBox(nullptr, L"Can not open data file!", L"Error", MB_OK | MB_ICONERROR);
    return;
  }
  for (std::vector<CString>& list : m_Advice) list.clear();
  std::string line;
  // A file that ends early leaves the remaining categories empty.
  bool more = true;
  for (int cycle = 0; cycle < BIO_CYCLE_COUNT && more; ++cycle) {
    more = ReadLine(file, line);  // heading
    for (int category = 0; category < BIO_CATEGORY_COUNT && more; ++category) {
      more = ReadLine(file, line);
      const int n = more ? ReadCount(line) : 0;
      std::vector<CString>& list = m_Advice[cycle * BIO_CATEGORY_COUNT + category];
      for (int i = 0; i < n && more; ++i) {
        more = ReadLine(file, line);
        if (more) list.push_back(CString(line.c_str()));
      }
    }
  }
  std::fclose(file);
}

CString CMyBioChart::CycleHtml(int dayCount, int period) {
  const BIO_CYCLE_STRUCT* cycle = FindBioCycle(period);
  if (cycle == nullptr) return CString();
  const int index = GetCycleIndex(period);
  const int category = GetCategory(dayCount, period);
  const std::vector<CString>& list = m_Advice[index * BIO_CATEGORY_COUNT + category];
  if (list.empty()) return CString();
  // Reseeded for every block, so blocks built within one millisecond draw the same number.
  std::srand(GetTickCount());
  const CString& advice = list[static_cast<size_t>(std::rand()) % list.size()];

  const wchar_t* trend = L"";
  if (IsIncreasing(dayCount, period)) {
    trend = L", Increase";
  } else if (IsDecreasing(dayCount, period)) {
    trend = L", Decrease";
  }
  CString fontTag;
  fontTag.Format(L"<font color=\"%s\">", cycle->fontColor);

  CString cycleRow;
  cycleRow.Format(L"<tr><td width=\"10%s\">%s<b>%s</b></font></td><td align=\"left\">%.1f%s.</td></tr>", L"%",
                  fontTag.GetString(), cycle->name, static_cast<double>(m_Percentages[index]), L"%");
  CString trendRow;
  trendRow.Format(L"<tr><td width=\"10%s\" valign=\"top\">%s<b>Trend</b></font></td><td>%s%s.</td></tr>", L"%",
                  fontTag.GetString(), kCategoryWords[category], trend);
  CString adviceRow;
  adviceRow.Format(L"<tr><td valign=\"top\">%s<b>Advice</b></font></td><td>%s</td></tr>", fontTag.GetString(),
                   advice.GetString());
  return CString(L"<table border=\"0\">") + cycleRow + L"</table>" + L"<table width=\"100%\"  border=\"0\">" +
         trendRow + adviceRow + L"</table>";
}

CString CMyBioChart::GetHtmlReport(CMyDate birthDate, CMyDate viewDate) {
  const int d = DayCount(birthDate, viewDate);
  CString summary;
  summary.Format(kSummaryTemplate, L"%", static_cast<double>(m_Percentages[0]), L"%",
                 static_cast<double>(m_Percentages[2]), L"%", static_cast<double>(m_Percentages[1]), L"%",
                 static_cast<double>(m_Percentages[3]), L"%");
  m_Report = CString(L"<html><body>") + summary;
  for (const BIO_CYCLE_STRUCT& cycle : g_BioCycles) m_Report += CycleHtml(d, cycle.period);
  m_Report += L"</body></html>";
  return m_Report;
}
