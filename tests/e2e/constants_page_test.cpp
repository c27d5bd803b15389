// The constants page end to end: the whole program started headless in the constants mode, the
// groups and sub-groups chosen from their lists by keys; the constant and value the page shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/finance/section_readers.h"
#include "platform/core/utf.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

std::string TapHotSpot(Program& tallix, int hotSpot) {
  CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  const POINT p = e2e::CentreOf(page, page.m_rcHotSpots[hotSpot]);
  return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "; wait 100";
}

// Row `row` of the list a hot spot opens, chosen by keys from the top.
std::string ChooseRow(Program& tallix, int hotSpot, int row) {
  std::string keys = TapHotSpot(tallix, hotSpot);
  for (int i = 0; i < 8; ++i) keys += "; key UP";
  for (int i = 0; i < row; ++i) keys += "; key DOWN";
  return keys + "; key RETURN; wait 100";
}

// What the page shows: group | sub-group | constant | value.
std::wstring Shown(Program& tallix) {
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  const bool subGroups = page.GetMode() == CONVERTER_MODE_SUBGROUPS;
  return Top(page.m_editGroup) + L" | " + (subGroups ? Top(page.m_editSubGroup) : L"-") + L" | " +
         Top(subGroups ? page.m_editSubGroupConstant : page.m_editConstant) + L" | " + Top(page.m_editValue);
}

// The same from the constants file: the section's first constant, its value with the marks of
// the output convention in force ("United States": none in these values).
std::wstring FirstOf(const CString& constFile, const CString& group, const CString& subGroup) {
  CConstant reader;
  reader.SetFileName(constFile);
  std::vector<SECTION_ITEM_STRUCT> items;
  reader.GetSectionItems(subGroup.IsEmpty() ? group : subGroup, items);
  if (items.empty()) return L"(no constant in the file)";
  return std::wstring(group.GetString()) + L" | " + (subGroup.IsEmpty() ? L"-" : subGroup.GetString()) + L" | " +
         items[0].name.GetString() + L" | " + items[0].value.GetString();
}

TEST(ConstantsPage, EveryGroupAndSubGroupOpensWithItsFirstConstantShown) {
  Program tallix({.mode = MODE_CONSTANTS});
  const CString constFile((tallix.Folder() / "const.dat").c_str());
  CConstant reader;
  reader.SetFileName(constFile);
  std::vector<SECTION_STRUCT> groups;
  reader.GetTopSections(groups);
  ASSERT_GE(groups.size(), 3u);
  for (size_t g = 0; g < groups.size(); ++g) {
    tallix.Play(ChooseRow(tallix, HOTSPOT_SELECT, static_cast<int>(g)));
    std::vector<SECTION_STRUCT> subGroups;
    if (groups[g].flag) reader.GetSubSections(groups[g].name, subGroups);
    const CString firstSubGroup = subGroups.empty() ? CString() : subGroups[0].name;
    EXPECT_EQ(Shown(tallix), FirstOf(constFile, groups[g].name, firstSubGroup)) << WideToUtf8(groups[g].name.str());
    for (size_t s = 0; s < subGroups.size(); ++s) {
      tallix.Play(ChooseRow(tallix, HOTSPOT_SUBGROUP, static_cast<int>(s)));
      EXPECT_EQ(Shown(tallix), FirstOf(constFile, groups[g].name, subGroups[s].name))
          << WideToUtf8(subGroups[s].name.str());
    }
  }
}

TEST(ConstantsPage, AGroupChosenAfterAConstantShowsItsOwnFirstConstantAndIsRemembered) {
  Program tallix({.mode = MODE_CONSTANTS});
  const std::wstring universal = Shown(tallix);
  EXPECT_EQ(universal, L"Universal | - | speed of light in vacuum | 299792458 m s^-1") << "the first start";
  // A constant further down, then the group with sub-groups (Down Down Return from the top).
  tallix.Play(ChooseRow(tallix, HOTSPOT_FROM, 3));
  tallix.Play(TapHotSpot(tallix, HOTSPOT_SELECT) + "; key DOWN; key DOWN; key RETURN; wait 100");
  const std::wstring atomic = Shown(tallix);
  EXPECT_EQ(atomic, L"Atomic and Nuclear | General | fine-structure constant | 7.2973525693e-3");
  // The constant list offers that sub-group's constants at once.
  tallix.Play(ChooseRow(tallix, HOTSPOT_FROM, 1));
  EXPECT_EQ(Shown(tallix), L"Atomic and Nuclear | General | inverse fine-structure constant | 137.035999084");

  tallix.Restart(MODE_CONSTANTS);
  EXPECT_EQ(Shown(tallix), L"Atomic and Nuclear | General | inverse fine-structure constant | 137.035999084");
  // Back to a group without sub-groups: its first constant, not the one chosen before.
  tallix.Play(ChooseRow(tallix, HOTSPOT_SELECT, 0));
  EXPECT_EQ(Shown(tallix), universal);
}

}  // namespace
