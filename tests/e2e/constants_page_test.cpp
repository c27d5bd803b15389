// The constants page end to end: the whole program started headless in the constants mode, the
// groups and sub-groups chosen from their lists by keys; the constant and value the page shows.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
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

// Chooses row `row` of the list a hot spot opens by keys: up to the top from the row the list
// opens on (as many Up presses as the list has rows), then down.
void ChooseRow(Program& tallix, int hotSpot, int row) {
  tallix.Play(TapHotSpot(tallix, hotSpot));
  const CQuorvenListBox* list = tallix.Frame()->m_pPopupList;
  ASSERT_TRUE(list && list->m_hWnd) << "the list opened";
  ASSERT_LT(row, list->GetCount());
  std::string keys = "wait 0";
  for (int i = 0; i < list->GetCount(); ++i) keys += "; key UP";
  tallix.Play(keys);
  ASSERT_EQ(list->GetCurSel(), 0) << "the climb reached the top";
  keys = "wait 0";
  for (int i = 0; i < row; ++i) keys += "; key DOWN";
  tallix.Play(keys + "; key RETURN; wait 100");
}

// What the page shows: group | sub-group | constant | value.
std::wstring Shown(Program& tallix) {
  const CQuorvenCalConverterWnd& page = tallix.Frame()->m_wndConverter;
  const bool subGroups = page.GetMode() == CONVERTER_MODE_SUBGROUPS;
  return Top(page.m_editGroup) + L" | " + (subGroups ? Top(page.m_editSubGroup) : L"-") + L" | " +
         Top(subGroups ? page.m_editSubGroupConstant : page.m_editConstant) + L" | " + Top(page.m_editValue);
}

// The shipped const.dat: each group with its sub-groups, and the first constant each opens with, as
// "group | sub-group | constant | value" ("-" where the group has no sub-groups). The values carry
// no marks under "United States".
struct Group {
  std::wstring name;
  std::vector<std::wstring> shown;  // one line a sub-group, or one line for a group without any
};
const Group kGroups[] = {
    {L"Universal", {L"Universal | - | speed of light in vacuum | 299792458 m s^-1"}},
    {L"Electromagnetic", {L"Electromagnetic | - | elementary charge | 1.602176634e-19 C"}},
    {L"Atomic and Nuclear",
     {L"Atomic and Nuclear | General | fine-structure constant | 7.2973525693e-3",
      L"Atomic and Nuclear | Electron | electron mass | 9.1093837015e-31 kg",
      L"Atomic and Nuclear | Muon | muon mass | 1.883531627e-28 kg",
      L"Atomic and Nuclear | Tau | tau mass | 3.16754e-27 kg",
      L"Atomic and Nuclear | Proton | proton mass | 1.67262192369e-27 kg",
      L"Atomic and Nuclear | Neutron | neutron mass | 1.67492749804e-27 kg",
      L"Atomic and Nuclear | Deuteron | deuteron mass | 3.3435837724e-27 kg",
      L"Atomic and Nuclear | Helion | helion mass | 5.0064127796e-27 kg",
      L"Atomic and Nuclear | Alpha Particle | alpha particle mass | 6.6446573357e-27 kg"}},
    {L"Physico-Chemical", {L"Physico-Chemical | - | Avogadro constant | 6.02214076e23 mol^-1"}},
    {L"Adopted Values", {L"Adopted Values | - | standard acceleration of gravity | 9.80665 m s^-2"}},
};

TEST(ConstantsPage, EveryGroupAndSubGroupOpensWithItsFirstConstantShown) {
  Program tallix({.mode = MODE_CONSTANTS});
  // Down the groups and back up, so that every list also opens on a row far from the one chosen.
  std::vector<size_t> order;
  for (size_t g = 0; g < std::size(kGroups); ++g) order.push_back(g);
  for (size_t g = std::size(kGroups); g-- > 0;) order.push_back(g);
  for (size_t g : order) {
    const Group& group = kGroups[g];
    ChooseRow(tallix, HOTSPOT_SELECT, static_cast<int>(g));
    EXPECT_EQ(Shown(tallix), group.shown[0]) << WideToUtf8(group.name);
    if (group.shown[0].find(L" | - | ") != std::wstring::npos) continue;  // no sub-groups
    for (size_t s : {group.shown.size() - 1, size_t{0}, group.shown.size() / 2}) {
      ChooseRow(tallix, HOTSPOT_SUBGROUP, static_cast<int>(s));
      EXPECT_EQ(Shown(tallix), group.shown[s]) << WideToUtf8(group.name) << ", sub-group " << s;
    }
  }
}

TEST(ConstantsPage, AGroupChosenAfterAConstantShowsItsOwnFirstConstantAndIsRemembered) {
  Program tallix({.mode = MODE_CONSTANTS});
  const std::wstring universal = Shown(tallix);
  EXPECT_EQ(universal, L"Universal | - | speed of light in vacuum | 299792458 m s^-1") << "the first start";
  // A constant further down, then the group with sub-groups (Down Down Return from the top).
  ChooseRow(tallix, HOTSPOT_FROM, 3);
  tallix.Play(TapHotSpot(tallix, HOTSPOT_SELECT) + "; key DOWN; key DOWN; key RETURN; wait 100");
  const std::wstring atomic = Shown(tallix);
  EXPECT_EQ(atomic, L"Atomic and Nuclear | General | fine-structure constant | 7.2973525693e-3");
  // The constant list offers that sub-group's constants at once.
  ChooseRow(tallix, HOTSPOT_FROM, 1);
  EXPECT_EQ(Shown(tallix), L"Atomic and Nuclear | General | inverse fine-structure constant | 137.035999084");

  tallix.Restart(MODE_CONSTANTS);
  EXPECT_EQ(Shown(tallix), L"Atomic and Nuclear | General | inverse fine-structure constant | 137.035999084");
  // Back to a group without sub-groups: its first constant, not the one chosen before.
  ChooseRow(tallix, HOTSPOT_SELECT, 0);
  EXPECT_EQ(Shown(tallix), universal);
}

// A constant sent to the calculator's line is one number there: dividing by it or raising it to
// a power works on the whole value, exponent included. The first group (Universal) is shown at the
// first start; its constants by row in the list.
TEST(ConstantsPage, AConstantSentToTheLineIsOneNumber) {
  const wchar_t minus = 0x2212, divide = 0x00F7;
  struct Case {
    const char* shows;
    std::string before;  // typed before the constant is sent
    int row;             // the constant's row in the group's list
    std::string after;   // typed after it
    std::wstring line;
    std::wstring result;
  };
  const Case cases[] = {
      {"one over Planck's constant", "1/", 5, "", std::wstring(L"1") + divide + L"6.62607015exp" + minus + L"34",
       L"1.5091901796e+033"},
      {"the magnetic constant squared", "", 1, "^2", std::wstring(L"1.25663706212exp") + minus + L"6^2",
       L"1.5791367059e-012"},
      {"after a digit, a factor", "2", 5, "", std::wstring(L"2(6.62607015exp") + minus + L"34)", L"1.3252140300e-033"},
      {"a constant without an exponent", "2*", 0, "", L"2\u00D7299792458", L"599\u00B8584\u00B8916"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = MODE_CONSTANTS});
    if (!c.before.empty()) tallix.Play(e2e::Typed(c.before));
    ChooseRow(tallix, HOTSPOT_FROM, c.row);
    tallix.Play(TapHotSpot(tallix, HOTSPOT_TO));
    if (!c.after.empty()) tallix.Play(e2e::Typed(c.after));
    tallix.Play("key RETURN");
    EXPECT_EQ(tallix.Line(), c.line) << c.shows;
    EXPECT_EQ(tallix.Result(), c.result) << c.shows;
  }
}

}  // namespace
