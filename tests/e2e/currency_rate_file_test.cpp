// The rate file through the currency table, end to end: the whole program started headless on a
// "currency.dat" whose date line and rows are longer than any the shipped file has, a rate edited
// and saved by keys and taps, the program started again in the same folder and the table saved
// again. Every row reads back, and the file comes back from each Save byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pages/finance/converter_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
namespace fs = std::filesystem;

// The rate file as the program folder holds it now.
std::string RateFile(const Program& tallix) { return e2e::FolderFiles(tallix.Folder())["currency.dat"]; }

CQuorvenCalCurrencyDataDlg* Table(Program& tallix) {
  CQuorvenCalCurrencyDataDlg* table = tallix.Frame() ? tallix.Frame()->m_pCurrencyDataDlg : nullptr;
  return table && table->m_hWnd && table->IsWindowVisible() ? table : nullptr;
}

std::vector<headless::ScriptStep> OpenTable() {
  const auto spot = [](CMainFrame& f) {
    CQuorvenCalConverterWnd& page = f.m_wndConverter;
    return e2e::CentreOf(page, page.m_rcHotSpots[HOTSPOT_RATES]);
  };
  return e2e::Steps("") + e2e::TapAt(spot) + e2e::Steps("wait 100");
}

// A tap on the rate of a row of the open table.
headless::ScriptStep TapRate(int row) {
  return e2e::TapAt([row](CMainFrame& f) {
    CQuorvenCalCurrencyDataDlg* table = f.m_pCurrencyDataDlg;
    CRect cell;
    if (!table || !table->m_hWnd || !table->m_listRates.GetSubItemRect(row, 2, LVIR_BOUNDS, cell))
      return POINT{-1, -1};
    return e2e::CentreOf(table->m_listRates, cell);
  });
}

// Symbol, rate and name of every row the table shows.
std::vector<std::wstring> RowsShown(Program& tallix) {
  std::vector<std::wstring> rows;
  CQuorvenCalCurrencyDataDlg* table = Table(tallix);
  for (int i = 0; table && i < table->m_listRates.GetItemCount(); ++i) {
    std::wstring row;
    for (int column = 1; column <= 3; ++column) row += std::wstring(table->m_listRates.GetItemText(i, column)) + L"|";
    rows.push_back(row);
  }
  return rows;
}

// Save (F2), its message answered, then Back (F1).
std::vector<headless::ScriptStep> SaveAndBack() {
  return e2e::Steps("key F2") + e2e::Check([] { headless::QueueMessageBoxAnswer(IDOK); }) +
         e2e::Steps("wait 100; key F1; wait 100");
}

std::wstring LastMessage() {
  return headless::MessageBoxes().empty() ? L"(none)" : headless::MessageBoxes().back().text;
}

TEST(CurrencyRateFile, LongLinesReadBackWholeAndEverySaveWritesTheFileAsItStood) {
  const std::string date = "#Date: 2026-12-14 (sample rates)";
  const std::string dateLine = date + std::string(300 - date.size(), '.');
  const std::string refused = "\tIndian_Rupee\tINR\t1e999\t0\tUSD\t" + std::string(300, 'r');
  const std::string longName = std::string(310, 'N');
  const std::string rows =
      "\tUS_Dollar\tUSD\t!\n"
      "\tEuro\tEUR\t1.05000000000\t0\tUSD\n"
      "\tBritish_Pound\tGBP\t1.27000000000\t0\tUSD\n" +
      refused + "\n\t" + longName +
      "\tLNG\t0.50000000000\t0\tUSD\n"
      "\tJapanese_Yen\tJPY\t0.00650000000\t0\tUSD\n";
  // The file as a Save writes it: the date line, an empty line, the section.
  const std::string file = dateLine + "\n\n#Begin:Currency:0\n" + rows + "#End";
  std::string euroAtTwo = file;
  const std::string euro = "\tEuro\tEUR\t1.05000000000";
  euroAtTwo.replace(euroAtTwo.find(euro), euro.size(), "\tEuro\tEUR\t0.50000000000");
  const std::wstring kept = L"The rates were saved. Line 7 of currency.dat could not be read; it was kept as it stood.";

  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{480, 640}}) {
    const std::string where = std::to_string(width) + "x" + std::to_string(height);
    const auto writeRates = [&](const fs::path& folder) {
      std::ofstream(folder / "currency.dat", std::ios::binary) << file;
    };
    Program tallix({.width = width, .height = height, .mode = MODE_CURRENCY_CONVERTER, .prepare = writeRates});
    tallix.Play(OpenTable());
    ASSERT_NE(Table(tallix), nullptr) << where;
    const std::vector<std::wstring> shown = RowsShown(tallix);
    ASSERT_EQ(shown.size(), 5u) << where << ": every currency the file names but the refused one";
    EXPECT_EQ(shown[3], L"LNG|2.000000000000|" + std::wstring(longName.begin(), longName.end()) + L"|") << where;

    // The euro at 2 a dollar, saved.
    tallix.Play(e2e::Steps("") + TapRate(1) + e2e::Steps("wait 100; key 2; key RETURN; key ESC; wait 100") +
                SaveAndBack());
    EXPECT_EQ(LastMessage(), kept) << where;
    EXPECT_EQ(RateFile(tallix), euroAtTwo) << where;

    // Started again: every row reads back, and each further Save writes the same bytes.
    std::vector<std::wstring> saved = shown;
    saved[1] = L"EUR|2.000000000000|Euro|";
    for (int start = 1; start <= 2; ++start) {
      tallix.Restart();
      ASSERT_EQ(tallix.Mode(), MODE_CURRENCY_CONVERTER) << where;
      tallix.Play(OpenTable());
      EXPECT_EQ(RowsShown(tallix), saved) << where << ", start " << start;
      tallix.Play(SaveAndBack());
      EXPECT_EQ(LastMessage(), kept) << where << ", start " << start;
      EXPECT_EQ(RateFile(tallix), euroAtTwo) << where << ", start " << start;
    }
  }
}

}  // namespace
