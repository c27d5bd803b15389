// The unit and currency converters and the currency table, end to end: the whole program started
// headless, driven by keys and taps only, and started again in the same program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pages/finance/converter_wnd.h"
#include "common/app_environment.h"
#include "pages/finance/currency_data_dlg.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

std::wstring Number(const CQuorvenCalEdit& box) {
  CString number, label;
  box.GetText(number, label);
  return number.GetString();
}
std::wstring Label(const CQuorvenCalEdit& box) {
  CString number, label;
  box.GetText(number, label);
  return label.GetString();
}

// "tap X Y" at the centre of a rectangle of a window's client area.
std::string TapAt(CWnd& wnd, CRect rect) {
  wnd.ClientToScreen(&rect);
  return "tap " + std::to_string((rect.left + rect.right) / 2) + " " + std::to_string((rect.top + rect.bottom) / 2);
}

std::string TapHotSpot(Program& tallix, int hotSpot) {
  CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  return TapAt(page, page.m_rcHotSpots[hotSpot]);
}

CQuorvenCalCurrencyDataDlg* Table(Program& tallix) {
  CQuorvenCalCurrencyDataDlg* table = tallix.Frame() ? tallix.Frame()->m_pCurrencyDataDlg : nullptr;
  return table && table->m_hWnd && table->IsWindowVisible() ? table : nullptr;
}

// The rate cell of a row of the open table.
std::string TapRate(Program& tallix, int row) {
  gxListCtrl& list = Table(tallix)->m_listRates;
  CRect cell;
  list.GetSubItemRect(row, 2, LVIR_BOUNDS, cell);
  return TapAt(list, cell);
}

std::wstring RateShown(Program& tallix, int row) {
  return Table(tallix) ? Table(tallix)->m_listRates.GetItemText(row, 2).GetString() : L"(no table)";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The currency lines of a rate file, from "#Begin" to "#End".
std::string Records(const std::string& text) {
  const size_t begin = text.find("#Begin");
  const size_t end = text.find("#End");
  return begin == std::string::npos || end == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// ---- The cell editor of the currency table ----

TEST(CurrencyTable, KeysThatLeaveACellCommitItAndKeepTheTable) {
  struct Case {
    const char* shows;
    int row;            // the row whose rate is edited to 0.5
    std::string leave;  // what ends the edit ("": a tap on another rate)
    std::wstring rate;  // what the row shows then
    std::string before = "";  // played before the table is opened
  };
  const Case cases[] = {
      {"Return", 1, "down RETURN; up RETURN", L"0.500000000000"},
      {"Return, after Return closed the settings dialog", 1, "key RETURN", L"0.500000000000",
       "key TOOLS; key *; wait 100; key RETURN; wait 100"},
      {"Return on the last row", 9, "down RETURN; up RETURN", L"0.500000000000"},
      {"Tab", 1, "down TAB; up TAB", L"0.500000000000"},
      {"Down", 1, "down DOWN; up DOWN", L"0.500000000000"},
      {"Up", 2, "down UP; up UP", L"0.500000000000"},
      {"a tap on another rate", 1, "", L"0.500000000000"},
      {"Escape: the edit is dropped", 1, "down ESC; up ESC", L"0.952380952381"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_CURRENCY_CONVERTER});
    tallix.Play(c.before);
    tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
    ASSERT_NE(Table(tallix), nullptr) << c.shows;
    tallix.Play(TapRate(tallix, c.row) + "; wait 100; key 0; key .; key 5; wait 100");
    tallix.Play((c.leave.empty() ? TapRate(tallix, 3) : c.leave) + "; wait 100");
    ASSERT_NE(Table(tallix), nullptr) << c.shows << ": the table is still open";
    EXPECT_EQ(RateShown(tallix, c.row), c.rate) << c.shows;
  }
}

TEST(CurrencyTable, AnEditedRateIsSavedAndConverts) {
  Program tallix({.mode = MODE_CURRENCY_CONVERTER});
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
  ASSERT_NE(Table(tallix), nullptr);
  tallix.Play(TapRate(tallix, 1) + "; wait 100; key 0; key .; key 5; down RETURN; up RETURN; wait 100");
  headless::QueueMessageBoxAnswer(IDOK);  // the message that says the rates were saved
  tallix.Play("key F2; wait 100");        // Save
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text, L"The rates were saved.");
  EXPECT_NE(ReadFile(tallix.Folder() / "currency.dat").find("\tEuro\tEUR\t2.00000000000\t0\tUSD\n"),
            std::string::npos);
  tallix.Play("key F1; wait 100");  // Back
  ASSERT_EQ(Table(tallix), nullptr);
  // A tap on the amount starts a new number: 3 dollars are 1.5 euros at once.
  CQuorvenCalEdit& amount = tallix.Frame()->m_wndConverter.m_editCurrencyFrom;
  CRect box;
  amount.GetClientRect(&box);
  tallix.Play(TapAt(amount, box) + "; wait 100; key 3; wait 100");
  EXPECT_EQ(Number(tallix.Frame()->m_wndConverter.m_editCurrencyTo), L"1.5");
}

// The factor word of a currency's line in a rate file, read as a number; 0 without the line.
double FactorInFile(const std::string& text, const std::string& symbol) {
  const size_t at = text.find("\t" + symbol + "\t");
  return at == std::string::npos ? 0 : std::strtod(text.c_str() + at + symbol.size() + 2, nullptr);
}

// A rate typed with more decimals than the column shows is saved, converted with and kept after a
// restart as typed; the column shows it rounded. The upper bound shows whole.
TEST(CurrencyTable, ATypedRateIsKeptAsTypedAfterARestart) {
  Program tallix({.mode = MODE_CURRENCY_CONVERTER});
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
  ASSERT_NE(Table(tallix), nullptr);
  ASSERT_EQ(RateShown(tallix, 3), L"153.8461538461") << "the yen";
  const std::string commit = "; down RETURN; up RETURN; wait 100";
  tallix.Play(TapRate(tallix, 3) + "; wait 100; " + e2e::Typed("0.0000000000015") + commit);
  tallix.Play(TapRate(tallix, 1) + "; wait 100; " + e2e::Typed("1000000000000") + commit);
  EXPECT_EQ(RateShown(tallix, 3), L"0.000000000002");
  EXPECT_EQ(RateShown(tallix, 1), L"1000000000000");
  headless::QueueMessageBoxAnswer(IDOK);  // "saved"
  tallix.Play("key F2; wait 100; key F1; wait 100");
  const std::string saved = ReadFile(tallix.Folder() / "currency.dat");
  EXPECT_EQ(FactorInFile(saved, "JPY"), 1 / 1.5e-12) << saved;
  EXPECT_EQ(FactorInFile(saved, "EUR"), 1e-12) << saved;
  EXPECT_NE(saved.find("\tSwiss_Franc\tCHF\t1.12000000000\t0\tUSD\n"), std::string::npos)
      << "the row below the yen, which Return gave the editor, is left as it was";
  // 1 yen is 666,666,666,666.67 dollars.
  CUnitConvert& rates = tallix.Frame()->m_wndConverter.m_UnitConvert;
  double k = 0, c = 0;
  ASSERT_TRUE(rates.GetConversion(L"JPY", L"USD", &k, &c));
  EXPECT_EQ(k, 1 / 1.5e-12);

  tallix.Restart(MODE_CURRENCY_CONVERTER);
  ASSERT_TRUE(tallix.Frame()->m_wndConverter.m_UnitConvert.GetConversion(L"JPY", L"USD", &k, &c));
  EXPECT_EQ(k, 1 / 1.5e-12) << "after a restart";
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
  ASSERT_NE(Table(tallix), nullptr);
  EXPECT_EQ(RateShown(tallix, 3), L"0.000000000002");
  EXPECT_EQ(RateShown(tallix, 1), L"1000000000000");
  // Another rate edited and saved: the yen's line stays as the first Save wrote it.
  tallix.Play(TapRate(tallix, 2) + "; wait 100; key 0; key .; key 5; down RETURN; up RETURN; wait 100");
  headless::QueueMessageBoxAnswer(IDOK);
  tallix.Play("key F2; wait 100; key F1; wait 100");
  const std::string again = ReadFile(tallix.Folder() / "currency.dat");
  EXPECT_EQ(FactorInFile(again, "JPY"), 1 / 1.5e-12);
  EXPECT_EQ(FactorInFile(again, "EUR"), 1e-12);
  EXPECT_EQ(FactorInFile(again, "GBP"), 2);
  EXPECT_NE(again.find("\tSwiss_Franc\tCHF\t1.12000000000\t0\tUSD\n"), std::string::npos);
}

// The first line where two texts differ, as "line N: got | expected"; empty when they are the same.
std::string FirstDifferentLine(const std::string& got, const std::string& expected) {
  std::istringstream a(got), b(expected);
  std::string x, y;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, x)), moreExpected = static_cast<bool>(std::getline(b, y));
    if (!more && !moreExpected) return got == expected ? "" : "the last line end";
    if (more != moreExpected || x != y) return "line " + std::to_string(line) + ": " + x + " | " + y;
  }
}

// A rate file with 900 lines the table cannot read: an edit is saved, and every one of those lines
// stays where it stood.
TEST(CurrencyTable, ASaveKeepsNineHundredUnreadableLines) {
  std::string lonely;
  for (int i = 1; i <= 900; ++i) lonely += "lonely_" + std::to_string(i) + "\n";
  std::string file;
  Program tallix({.mode = MODE_CURRENCY_CONVERTER, .prepare = [&](const std::filesystem::path& folder) {
                    file = ReadFile(folder / "currency.dat");
                    file.insert(file.find("#End"), lonely);
                    WriteFile(folder / "currency.dat", file);
                  }});
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
  ASSERT_NE(Table(tallix), nullptr);
  tallix.Play(TapRate(tallix, 1) + "; wait 100; key 0; key .; key 5; down RETURN; up RETURN; wait 100");
  headless::QueueMessageBoxAnswer(IDOK);
  tallix.Play("key F2; wait 100");
  ASSERT_FALSE(headless::MessageBoxes().empty());
  EXPECT_EQ(headless::MessageBoxes().back().text,
            L"The rates were saved. Lines 13, 14, 15, 16, 17 and 895 more of currency.dat could not be read; they "
            L"were kept as they stood.");
  const std::string euro = "\tEuro\tEUR\t1.05000000000\t0\tUSD\n";
  ASSERT_NE(file.find(euro), std::string::npos);
  file.replace(file.find(euro), euro.size(), "\tEuro\tEUR\t2.00000000000\t0\tUSD\n");
  const std::string saved = ReadFile(tallix.Folder() / "currency.dat");
  EXPECT_EQ(FirstDifferentLine(saved, file), "") << "of " << saved.size() << " bytes, expected " << file.size();
}

TEST(CurrencyTable, TheConverterShowsItsAmountsAtTheRatesInForceOnReturning) {
  struct Case {
    const char* shows;
    std::string leave;      // played once the EUR rate is edited to 0.5 and the cell committed
    std::wstring euros;     // what 100 dollars show the moment the converter is back
  };
  const Case cases[] = {
      {"Save, then Back", "key F2; wait 100; key F1", L"50"},
      {"Save, then Escape", "key F2; wait 100; down ESC; up ESC", L"50"},
      {"Back without Save: the old rate stays", "key F1", L"95.23809524"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_CURRENCY_CONVERTER});
    tallix.Play("key 1; key 0; key 0; wait 100");
    const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
    ASSERT_EQ(Number(page.m_editCurrencyTo), L"95.23809524") << c.shows;
    tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
    ASSERT_NE(Table(tallix), nullptr) << c.shows;
    tallix.Play(TapRate(tallix, 1) + "; wait 100; key 0; key .; key 5; down RETURN; up RETURN; wait 100");
    if (c.leave.find("F2") != std::string::npos) headless::QueueMessageBoxAnswer(IDOK);  // "saved"
    tallix.Play(c.leave + "; wait 100");
    ASSERT_EQ(Table(tallix), nullptr) << c.shows;
    EXPECT_EQ(Number(page.m_editCurrencyFrom), L"100") << c.shows;
    EXPECT_EQ(Number(page.m_editCurrencyTo), c.euros) << c.shows;
  }
}

// ---- The table on every screen shape, before and after turns ----

std::string Text(const CRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

// What the user sees of the open table: it covers the converter page and the number keys (nothing
// of the calculator shows around it), its head texts stand above the list inside it, and the list shows
// most of the rates at once.
void ExpectTableLaidOut(Program& tallix, const std::string& where) {
  CQuorvenCalCurrencyDataDlg* table = Table(tallix);
  ASSERT_NE(table, nullptr) << where;
  CMainFrame& frame = *tallix.Frame();
  CRect client, dialog, list;
  frame.GetClientRect(&client);
  table->GetWindowRect(&dialog);
  frame.ScreenToClient(&dialog);
  const bool landscape = g_LandscapeScreen != FALSE;
  // The converter page's place, where the function keys are in the calculator, and the number keys.
  for (CRect keys : {frame.PageArea(), landscape ? frame.m_rcNumberKeysLandscape : frame.m_rcNumberKeys}) {
    keys.IntersectRect(&keys, &client);
    CRect covered;
    covered.IntersectRect(&keys, &dialog);
    EXPECT_EQ(covered, keys) << where << ": the table " << Text(dialog) << " covers the keypad " << Text(keys);
  }
  table->m_listRates.GetWindowRect(&list);
  table->ScreenToClient(&list);
  CRect inside;
  table->GetClientRect(&inside);
  EXPECT_TRUE(inside.PtInRect(list.TopLeft()) && list.bottom <= inside.bottom) << where;
  for (UINT head = IDC_CURRENCY_HEAD_FIRST; head < IDC_CURRENCY_HEAD_FIRST + 3; ++head) {
    CRect text;
    table->GetDlgItem(static_cast<int>(head))->GetWindowRect(&text);
    table->ScreenToClient(&text);
    EXPECT_TRUE(text.top >= 0 && text.bottom <= list.top) << where << ": head text " << head;
  }
  EXPECT_GE(table->m_listRates.GetCountPerPage(), 6) << where;
}

TEST(CurrencyTable, IsLaidOutInEveryShapeAndAfterTurns) {
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    const std::string where = shape.name;
    Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_CURRENCY_CONVERTER});
    tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
    ExpectTableLaidOut(tallix, where);
    tallix.Play("rotate; wait 100");
    ExpectTableLaidOut(tallix, where + ", turned");
    tallix.Play("rotate; wait 100");
    ExpectTableLaidOut(tallix, where + ", turned back");
  }
}

// The open cell editor lies over the cell it edits (it starts a little in from the cell's left and
// may stand out by a line or two, as it is laid), inside the list's view.
void ExpectEditorOverCell(Program& tallix, int row, const std::string& where) {
  ASSERT_NE(Table(tallix), nullptr) << where;
  gxListCtrl& list = Table(tallix)->m_listRates;
  ASSERT_TRUE(g_ActiveEditCell && g_ActiveEditCell->m_hWnd && g_ActiveEditCell->GetList() == &list)
      << where << ": the editor is still open";
  CRect cell, editor, view;
  list.GetSubItemRect(row, 2, LVIR_BOUNDS, cell);
  g_ActiveEditCell->GetWindowRect(&editor);
  list.ScreenToClient(&editor);
  list.GetClientRect(&view);
  CRect inside, around = cell;
  around.InflateRect(2 * g_ScreenScale, 2 * g_ScreenScale);
  EXPECT_TRUE(inside.IntersectRect(&editor, &around) && inside == editor && editor.left >= cell.left)
      << where << ": the editor " << Text(editor) << " lies over its cell " << Text(cell);
  EXPECT_TRUE(inside.IntersectRect(&editor, &view) && inside == editor) << where << ": in view " << Text(view);
}

TEST(CurrencyTable, ACellEditorFollowsItsCellWhenTheScreenTurnsAndKeepsTheTyping) {
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    const std::string where = shape.name;
    Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_CURRENCY_CONVERTER});
    tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100");
    ASSERT_NE(Table(tallix), nullptr) << where;
    const int row = 5;
    tallix.Play(TapRate(tallix, row) + "; wait 100; key 2; wait 100");
    ExpectEditorOverCell(tallix, row, where);
    tallix.Play("rotate; wait 100");
    ExpectEditorOverCell(tallix, row, where + ", turned");
    tallix.Play("key 5; rotate; wait 100");
    ExpectEditorOverCell(tallix, row, where + ", turned back");
    tallix.Play("down RETURN; up RETURN; wait 100");
    EXPECT_EQ(RateShown(tallix, row), L"25.00000000000") << where << ": what was typed is committed";
  }
}

// ---- What the currency table writes reads back to the same converter ----

TEST(CurrencyFile, ASavedTableRestoresTheConverterAtTheNextStart) {
  Program tallix({.mode = MODE_CURRENCY_CONVERTER});
  const std::string shipped = ReadFile(tallix.Folder() / "currency.dat");
  headless::QueueMessageBoxAnswer(IDOK);  // "saved"
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100; key F2; wait 100; key F1; wait 100");
  const std::string saved = ReadFile(tallix.Folder() / "currency.dat");
  EXPECT_NE(saved.find("\tUS_Dollar\tUSD\t!\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.substr(0, saved.find('\n')), shipped.substr(0, shipped.find('\n'))) << "the date line stays";
  EXPECT_EQ(Records(saved), Records(shipped)) << "no rate drifts by being saved unchanged";

  tallix.Restart();
  ASSERT_EQ(tallix.Mode(), MODE_CURRENCY_CONVERTER);
  tallix.Play("key 5; wait 100");
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  EXPECT_EQ(page.m_strCurrencyFrom, CString(L"US Dollar"));
  EXPECT_EQ(Label(page.m_editCurrencyFrom), L"USD");
  EXPECT_EQ(Number(page.m_editCurrencyFrom), L"5");
  EXPECT_EQ(Label(page.m_editCurrencyTo), L"EUR");
  EXPECT_EQ(Number(page.m_editCurrencyTo), L"4.76190476");

  // Saved again after the restart, the file is what the first Save wrote.
  headless::QueueMessageBoxAnswer(IDOK);
  tallix.Play(TapHotSpot(tallix, HOTSPOT_RATES) + "; wait 100; key F2; wait 100; key F1; wait 100");
  EXPECT_EQ(ReadFile(tallix.Folder() / "currency.dat"), saved);
}

TEST(ConverterState, ARestoredUnitTheDataNoLongerHoldsFallsBackToAListedOne) {
  struct Case {
    const char* shows;
    int mode;
    const char* file;
    std::string from, to;  // a text of the shipped file and what replaces it
    std::wstring fromLabel, toLabel;
    std::wstring converted;  // 5 typed into the "from" field gives this in the "to" field
  };
  const Case cases[] = {
      {"the base currency as an older Save wrote it, the euro gone", MODE_CURRENCY_CONVERTER, "currency.dat",
       "\tUS_Dollar\tUSD\t!\n\tEuro\tEUR\t1.05000000000\t0\tUSD\n", "\tUSD\tUSD\t!\n", L"USD", L"GBP",
       L"3.93700787"},
      {"a unit renamed", MODE_UNIT_CONVERTER, "units.dat", "\tkilometer\tkm", "\tkilometre\tkm", L"m", L"km",
       L"0.005"},
      {"a unit gone", MODE_UNIT_CONVERTER, "units.dat", "\tkilometer\tkm\t1000\t0\tm\n", "", L"m", L"cm",
       L"500"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    ASSERT_NE(Label(c.mode == MODE_UNIT_CONVERTER ? tallix.Frame()->m_wndConverter.m_editUnitTo
                                                  : tallix.Frame()->m_wndConverter.m_editCurrencyTo),
              L"")
        << c.shows << ": the first start chose two units";
    tallix.Restart(-1, [&](const std::filesystem::path& folder) {
      std::string text = ReadFile(folder / c.file);
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.shows;
      WriteFile(folder / c.file, text.replace(at, c.from.size(), c.to));
    });
    ASSERT_EQ(tallix.Mode(), c.mode) << c.shows;
    tallix.Play("key 5; wait 100");
    const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
    const bool units = c.mode == MODE_UNIT_CONVERTER;
    const CQuorvenCalEdit& from = units ? page.m_editUnitFrom : page.m_editCurrencyFrom;
    const CQuorvenCalEdit& to = units ? page.m_editUnitTo : page.m_editCurrencyTo;
    EXPECT_EQ(Label(from), c.fromLabel) << c.shows;
    EXPECT_EQ(Label(to), c.toLabel) << c.shows;
    EXPECT_EQ(Number(from), L"5") << c.shows;
    EXPECT_EQ(Number(to), c.converted) << c.shows;
  }
}

// ---- Choosing units ----

TEST(UnitConverter, ACategoryOpensWithTwoUnitsAndTheTypedNumberStays) {
  Program tallix({.mode = MODE_UNIT_CONVERTER});
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  const wchar_t comma = 0x00B8;
  struct Step {
    const char* shows;
    std::string script;
    std::wstring from, fromLabel, to, toLabel;
  };
  const Step steps[] = {
      {"Temperature from the category list", TapHotSpot(tallix, HOTSPOT_SELECT) +
                                                 "; wait 100; key DOWN; key DOWN; key DOWN; key DOWN; key DOWN; key "
                                                 "DOWN; key RETURN",
       L"", L"K", L"", L"°C"},
      {"100 typed", "key 1; key 0; key 0", L"100", L"K", L"-173.15", L"°C"},
      {"°C for the typed number", TapHotSpot(tallix, HOTSPOT_FROM) + "; wait 100; key DOWN; key RETURN", L"100", L"°C",
       L"100", L"°C"},
      {"°F for the result", TapHotSpot(tallix, HOTSPOT_TO) + "; wait 100; key DOWN; key RETURN", L"100", L"°C", L"212",
       L"°F"},
      {"the next digit goes on from what is shown", "key 5", std::wstring(L"1") + comma + L"005", L"°C",
       std::wstring(L"1") + comma + L"841", L"°F"},
  };
  for (const Step& step : steps) {
    tallix.Play(step.script + "; wait 100");
    EXPECT_EQ(Number(page.m_editUnitFrom), step.from) << step.shows;
    EXPECT_EQ(Label(page.m_editUnitFrom), step.fromLabel) << step.shows;
    EXPECT_EQ(Number(page.m_editUnitTo), step.to) << step.shows;
    EXPECT_EQ(Label(page.m_editUnitTo), step.toLabel) << step.shows;
  }
}

}  // namespace
