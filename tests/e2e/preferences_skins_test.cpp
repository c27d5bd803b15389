// Preferences, Skins page, with three skins installed in the program folder: in every screen
// shape, and after a turn, the list shows each of its rows whole (the default skin and the three),
// and the preview of the chosen skin stands clear of it. The whole program started headless, the
// dialog opened and its pages walked by keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/headless/headless.h"
#include "shell/main_frame.h"
#include "shell/preferences_dlg.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

void InstallThreeSkins(const std::filesystem::path& folder) {
  const std::filesystem::path skins = folder / "Interfaces";
  for (const char* name : {"Autumn.inf", "Graphite.inf", "Ocean.inf"})
    std::filesystem::copy_file(skins / "default.inf", skins / name);
}

CPreferencesDlg* ShownPreferences() {
  for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
    if (auto* dialog = dynamic_cast<CPreferencesDlg*>(CWnd::FromHandle(w.hwnd))) return dialog;
  return nullptr;
}

// Checks the Skins page up now; `where` names the shape and the moment.
void ExpectEveryRowShown(const std::string& where, bool* looked) {
  CPreferencesDlg* dialog = ShownPreferences();
  ASSERT_NE(dialog, nullptr) << where;
  CPreferencesSkinsDlg& page = dialog->m_pageSkins;
  ASSERT_TRUE(page.IsWindowVisible()) << where << ": the Skins page is shown";
  *looked = true;
  CListBox& list = page.m_listSkins;
  ASSERT_EQ(list.GetCount(), 4) << where;
  CRect inside;
  list.GetClientRect(&inside);
  for (int row = 0; row < list.GetCount(); ++row) {
    RECT r{};
    ASSERT_NE(list.SendMessage(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r)), LB_ERR) << where;
    EXPECT_GE(r.top, inside.top) << where << ": row " << row;
    EXPECT_LE(r.bottom, inside.bottom) << where << ": row " << row << " is cut or out of sight";
  }
  CRect shown, onPage;
  list.GetWindowRect(&shown);
  page.GetWindowRect(&onPage);
  EXPECT_TRUE(onPage.PtInRect(shown.TopLeft()) && shown.right <= onPage.right && shown.bottom <= onPage.bottom)
      << where << ": the list lies on the page";
  page.ScreenToClient(&shown);
  CRect overlap;
  EXPECT_FALSE(overlap.IntersectRect(&shown, page.PreviewPlace(120 * g_ScreenScale, 80 * g_ScreenScale)))
      << where << ": the preview covers the list";
}

TEST(PreferencesSkins, ThreeInstalledSkinsAllShowInTheListInEveryShape) {
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    Program tallix({.width = shape.width, .height = shape.height, .prepare = InstallThreeSkins});
    bool opened = false, turned = false;
    tallix.Play(e2e::Steps("key TOOLS; key STAR; wait 100; key F1; wait 50; key F1; wait 50; key F1; wait 100") +
                e2e::Check([&] { ExpectEveryRowShown(std::string(shape.name) + ", opened", &opened); }) +
                e2e::Steps("rotate; wait 300") +
                e2e::Check([&] { ExpectEveryRowShown(std::string(shape.name) + ", turned", &turned); }) +
                e2e::Steps("key F2; wait 50; key DOWN; key RETURN; wait 100"));
    EXPECT_TRUE(opened && turned) << shape.name;
    EXPECT_EQ(ShownPreferences(), nullptr) << shape.name << ": the dialog closed";
  }
}

// Thirteen skins are more than the list has room for on the landscape and square screens: there
// it shows a scroll bar at its right edge, its thumb at the top; where every row shows, no bar.
TEST(PreferencesSkins, AListTooShortForEverySkinShowsItsScrollBar) {
  const auto installThirteen = [](const std::filesystem::path& folder) {
    const std::filesystem::path skins = folder / "Interfaces";
    for (const char* name : {"Amber", "Autumn", "Blossom", "Cobalt", "Dusk", "Forest", "Graphite", "Ivory", "Lagoon",
                             "Meadow", "Ocean", "Slate"})
      std::filesystem::copy_file(skins / "default.inf", skins / (std::string(name) + ".inf"));
  };
  constexpr COLORREF kThumb = RGB(128, 128, 128);
  for (const test_shapes::ScreenShape& shape : test_shapes::kScreenShapes) {
    Program tallix({.width = shape.width, .height = shape.height, .prepare = installThirteen});
    bool looked = false, overflows = false, barShown = false;
    tallix.Play(e2e::Steps("key TOOLS; key STAR; wait 100; key F1; wait 50; key F1; wait 50; key F1; wait 100") +
                e2e::Check([&] {
                  CPreferencesDlg* dialog = ShownPreferences();
                  ASSERT_NE(dialog, nullptr);
                  CListBox& list = dialog->m_pageSkins.m_listSkins;
                  ASSERT_EQ(list.GetCount(), 13);
                  CRect inside;
                  list.GetClientRect(&inside);
                  const int rowHeight = static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 0, 0));
                  overflows = inside.Height() / rowHeight < list.GetCount();
                  CPoint corner(inside.right - 1, inside.top + 1);
                  list.ClientToScreen(&corner);
                  barShown = headless::ScreenPixel(corner.x, corner.y) == kThumb;
                  looked = true;
                }) +
                e2e::Steps("key ESC; wait 100"));
    ASSERT_TRUE(looked) << shape.name;
    EXPECT_EQ(barShown, overflows) << shape.name;
    if (shape.width >= shape.height) {
      EXPECT_TRUE(overflows) << shape.name << ": the list shows every row";
    }
  }
}

}  // namespace
