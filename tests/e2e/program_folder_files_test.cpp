// Files of the program folder that the program cannot read as it wrote them: a settings file it
// cannot use, a skin that is gone or not whole, a rate file with rows the reader refuses. The
// whole program started headless on them, driven by keys and taps, closed and started again in
// the same folder: it starts, loses nothing and keeps what it could not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/settings.h"
#include "pages/finance/converter_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The stored settings of a user who chose the skin `skin`, written as the program writes them.
void StoreSkinChoice(const wchar_t* skin) {
  g_SkinFile = skin;
  CPreferencesEngine().Save();
  CPreferencesEngine::SetInitialValues();
}

constexpr SIZE kTwoScales[] = {{240, 320}, {480, 640}};

// ---- Settings and skins ----

// A skin file named Night.inf, chosen in the stored settings: the shipped skin with its keypad
// image replaced by NightButtons.png, which `make` makes from the shipped keypad image's bytes for
// each screen scale (no file when it leaves no bytes).
void StoreNightSkin(const fs::path& folder, const std::function<void(std::string& bytes)>& make) {
  std::string skin = ReadFile(folder / "Interfaces" / "default.inf");
  const std::string from = "LargeButtons=LargeButtons.png", to = "LargeButtons=NightButtons.png";
  skin.replace(skin.find(from), from.size(), to);
  WriteFile(folder / "Interfaces" / "Night.inf", skin);
  for (const char* scale : {"", "_VGA"}) {
    std::string image = ReadFile(folder / "Interfaces" / (std::string("LargeButtons") + scale + ".png"));
    make(image);
    if (!image.empty()) WriteFile(folder / "Interfaces" / (std::string("NightButtons") + scale + ".png"), image);
  }
  StoreSkinChoice(L"Night.inf");
}

TEST(ProgramFolderFiles, AnUnusableSettingsFileOrSkinGivesWayToTheDefaults) {
  struct Case {
    const char* shows;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> said;  // what the line on standard error says, in pieces
    std::string keptAside;          // the settings file set aside as preferences.dat.bad; empty: none
  };
  const std::string hostile = [] {
    std::string bytes;
    for (int i = 0; i < 2048; ++i) bytes += static_cast<char>(i & 0xFF);
    return bytes;
  }();
  const std::string cut = hostile.substr(0, 200);  // ends inside the skin's name
  const Case cases[] = {
      {"a settings file of the bytes 0 to 255 repeated",
       [&](const fs::path& folder) { WriteFile(folder / "preferences.dat", hostile); },
       {"in preferences.dat the transparency level is not 0 to 50; that setting takes its default",
        "in preferences.dat the sound is not the name of a file"},
       ""},
      {"a settings file cut short", [&](const fs::path& folder) { WriteFile(folder / "preferences.dat", cut); },
       {"preferences.dat cannot be used (it is cut short or damaged); it was kept as preferences.dat.bad"}, cut},
      {"settings holding one value out of its range",
       [](const fs::path&) {
         g_TransparencyLevel = 99;
         StoreSkinChoice(L"default.inf");
       },
       {"in preferences.dat the transparency level is not 0 to 50; that setting takes its default"}, ""},
      {"settings naming a skin that is not there", [](const fs::path&) { StoreSkinChoice(L"Gone.inf"); },
       {"the skin Gone.inf cannot be used (it cannot be opened); starting on the default skin"}, ""},
      {"a skin with one image removed",
       [](const fs::path& folder) { StoreNightSkin(folder, [](std::string& bytes) { bytes.clear(); }); },
       {"the skin Night.inf cannot be used (Interfaces/NightButtons", " is missing); starting on the default skin"},
       ""},
      {"a skin with one image cut short after 90 bytes",
       [](const fs::path& folder) { StoreNightSkin(folder, [](std::string& bytes) { bytes.resize(90); }); },
       {"the skin Night.inf cannot be used (Interfaces/NightButtons", " cannot be decoded); starting on the default skin"},
       ""},
  };
  for (const SIZE& shape : kTwoScales) {
    for (const Case& c : cases) {
      const std::string where = std::string(c.shows) + ", " + std::to_string(shape.cx) + "x" + std::to_string(shape.cy);
      ::testing::internal::CaptureStderr();
      Program tallix({.width = shape.cx, .height = shape.cy, .prepare = c.prepare});
      const std::string said = ::testing::internal::GetCapturedStderr();
      ASSERT_TRUE(tallix.Running()) << where;
      for (const std::string& piece : c.said) EXPECT_NE(said.find(piece), std::string::npos) << where << ": " << said;
      EXPECT_EQ(g_SkinFile, CString(L"default.inf")) << where;
      EXPECT_EQ(g_TransparencyLevel, 8) << where;
      CMainFrame& frame = *tallix.Frame();
      EXPECT_NE(frame.m_bufLargeButtons.GetBitmap(), nullptr) << where << ": the keypad is drawn";
      EXPECT_NE(frame.m_strLargeButtonsPath.Find(L"LargeButtons"), -1) << where;
      // The calculator works, and starts again in the same folder without a word.
      tallix.Play("key 2; key +; key 3; key RETURN");
      EXPECT_EQ(tallix.Result(), L"5") << where;
      ::testing::internal::CaptureStderr();
      tallix.Restart();
      EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << where;
      ASSERT_TRUE(tallix.Running()) << where;
      EXPECT_EQ(fs::exists(tallix.Folder() / "preferences.dat.bad"), !c.keptAside.empty()) << where;
      if (!c.keptAside.empty()) {
        EXPECT_EQ(ReadFile(tallix.Folder() / "preferences.dat.bad"), c.keptAside) << where << ": the bad file is kept";
      }
    }
  }
}

// ---- The currency table ----

CQuorvenCalCurrencyDataDlg* Table(Program& tallix) {
  CQuorvenCalCurrencyDataDlg* table = tallix.Frame() ? tallix.Frame()->m_pCurrencyDataDlg : nullptr;
  return table && table->m_hWnd && table->IsWindowVisible() ? table : nullptr;
}

std::string OpenTable(Program& tallix) {
  CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  CRect spot = page.m_rcHotSpots[HOTSPOT_RATES];
  page.ClientToScreen(&spot);
  return "tap " + std::to_string(spot.CenterPoint().x) + " " + std::to_string(spot.CenterPoint().y) + "; wait 100";
}

std::vector<std::wstring> SymbolsShown(Program& tallix) {
  std::vector<std::wstring> symbols;
  CQuorvenCalCurrencyDataDlg* table = Table(tallix);
  for (int i = 0; table && i < table->m_listRates.GetItemCount(); ++i)
    symbols.push_back(table->m_listRates.GetItemText(i, 1).GetString());
  return symbols;
}

TEST(ProgramFolderFiles, SavingATableReadFromAFileWithRefusedRowsLosesNoRow) {
  struct Case {
    const char* shows;
    std::string from, to;  // a row of the shipped rates and what replaces it
    const wchar_t* said;   // the message of Save
  };
  const Case cases[] = {
      {"India's rate 1e999", "\tIndian_Rupee\tINR\t0.01180000000\t0\tUSD", "\tIndian_Rupee\tINR\t1e999\t0\tUSD",
       L"The rates were saved. Line 12 of currency.dat could not be read; it was kept as it stood."},
      {"a row missing its fifth field", "\tIndian_Rupee\tINR\t0.01180000000\t0\tUSD", "\tIndian_Rupee\tINR\t0.0118\t0",
       L"The rates were saved. Line 12 of currency.dat could not be read; it was kept as it stood."},
      {"a lone name, twice", "\tEuro\tEUR\t1.05000000000\t0\tUSD\n",
       "Florin\n\tEuro\tEUR\t1.05000000000\t0\tUSD\nFlorin\n",
       L"The rates were saved. Lines 5 and 7 of currency.dat could not be read; they were kept as they stood."},
  };
  for (const Case& c : cases) {
    std::string rates;
    Program tallix({.mode = MODE_CURRENCY_CONVERTER, .prepare = [&](const fs::path& folder) {
                      rates = ReadFile(folder / "currency.dat");
                      rates.replace(rates.find(c.from), c.from.size(), c.to);
                      // The file as a Save writes it: the date line, an empty line, the rows.
                      rates.insert(rates.find('\n') + 1, "\n");
                      rates.resize(rates.rfind("#End") + 4);
                      WriteFile(folder / "currency.dat", rates);
                    }});
    tallix.Play(OpenTable(tallix));
    ASSERT_NE(Table(tallix), nullptr) << c.shows;
    const std::vector<std::wstring> shown = SymbolsShown(tallix);
    EXPECT_EQ(shown.back(), L"SEK") << c.shows << ": the rows after a refused one are in the table";
    headless::QueueMessageBoxAnswer(IDOK);
    const size_t boxes = headless::MessageBoxes().size();
    tallix.Play("key F2; wait 100; key F1; wait 100");
    ASSERT_EQ(headless::MessageBoxes().size(), boxes + 1) << c.shows;
    EXPECT_EQ(headless::MessageBoxes().back().text, c.said) << c.shows;
    EXPECT_EQ(headless::MessageBoxes().back().caption, L"Tallix") << c.shows;
    EXPECT_EQ(ReadFile(tallix.Folder() / "currency.dat"), rates) << c.shows << ": every row is written back";

    tallix.Restart();
    ASSERT_EQ(tallix.Mode(), MODE_CURRENCY_CONVERTER) << c.shows;
    tallix.Play(OpenTable(tallix));
    EXPECT_EQ(SymbolsShown(tallix), shown) << c.shows << ": every row reads back";
    tallix.Play("key F1; wait 100");
  }
}

}  // namespace
