/*
 * For each of six portrait, landscape and square window sizes, starts the program in
 * currency-converter mode with one rate in its data file rewritten as a number too large for a
 * double. It then taps the rates hot spot and saves a picture, presses F2 and rotates with an OK
 * answer queued, saves a second picture, and prints the text of the last message box.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "pages/finance/converter_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "shell/main_frame.h"
#include "tests/support/program.h"
namespace {
TEST(ZzPictures, CurrencyTable) {
  const SIZE shapes[] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}, {480, 480}};
  for (const SIZE& s : shapes) {
    e2e::Program tallix({.width = s.cx, .height = s.cy, .mode = MODE_CURRENCY_CONVERTER,
                         .prepare = [](const std::filesystem::path& folder) {
                           std::ifstream in(folder / "currency.dat");
                           std::stringstream t; t << in.rdbuf();
                           std::string r = t.str();
                           const std::string from = "0.01180000000";
                           // The data file must contain this exact text, since replace throws
                           // std::out_of_range when find returns npos.
                           r.replace(r.find(from), from.size(), "1e999");
                           std::ofstream(folder / "currency.dat") << r;
                         }});
    CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
    CRect spot = page.m_rcHotSpots[HOTSPOT_RATES];
    // The rectangle starts in client coordinates; its centre goes into the tap only after
    // conversion to the screen.
    page.ClientToScreen(&spot);
    tallix.Play("tap " + std::to_string(spot.CenterPoint().x) + " " + std::to_string(spot.CenterPoint().y) + "; wait 100");
    // For 240x320 this gives /tmp/files-exp/table_240x320.png and table_240x320_turned.png.
    const std::string name = "/tmp/files-exp/table_" + std::to_string(s.cx) + "x" + std::to_string(s.cy);
    tallix.Snapshot(name + ".png");
    // Queued before F2 and the rotation so a box they raise is answered; back() needs at least one
    // recorded box.
    headless::QueueMessageBoxAnswer(IDOK);
    tallix.Play("key F2; wait 100; rotate; wait 100");
    tallix.Snapshot(name + "_turned.png");
    std::printf("%s\n", std::string(headless::MessageBoxes().back().text.begin(), headless::MessageBoxes().back().text.end()).c_str());
  }
}
}
