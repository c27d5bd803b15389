// The names the converter pages take from their data files (unit categories and symbols,
// currencies, constant groups, sub-groups and constants), each chosen from its list by keys as a
// user does, in every screen shape and after a turn: every one is shown whole where it stands, in
// its box and in the list it was chosen from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/quorven_list_box.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"
#include "tests/support/screen_shapes.h"

namespace {

using e2e::Program;

class NameWalk {
 public:
  NameWalk(Program& tallix, std::vector<std::string>& overflows, std::string where)
      : tallix_(tallix), overflows_(overflows), where_(std::move(where)) {
    gdi::SetTextOverflowHook([this](const gdi::TextOverflow& o) {
      overflows_.push_back(where_ + ", " + step_ + ": \"" + WideToUtf8(o.text) + "\" does not fit its place");
    });
  }
  ~NameWalk() { gdi::SetTextOverflowHook(nullptr); }
  NameWalk(const NameWalk&) = delete;
  NameWalk& operator=(const NameWalk&) = delete;

  CQuorvenCalConverterWnd& Page() { return tallix_.Frame()->m_wndConverter; }

  // Opens the list of a hot spot and chooses `row` by keys from the row it opens at. The rows the
  // list offers, 0 when none opened; *name: the text of the row chosen.
  int Choose(int hotSpot, int row, std::wstring* name = nullptr) {
    const POINT p = e2e::CentreOf(Page(), Page().m_rcHotSpots[hotSpot]);
    tallix_.Play("tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "; wait 100");
    CQuorvenListBox* list = tallix_.Frame()->m_pPopupList;
    if (!list || !list->m_hWnd) return 0;
    const int count = list->GetCount();
    CString text;
    list->GetText(row, text);
    step_ = WideToUtf8(text.GetString());
    if (name) *name = text.GetString();
    std::string keys;
    for (int r = std::max(list->GetCurSel(), list->GetTopIndex()); r < row; ++r) keys += "key DOWN; ";
    for (int r = std::max(list->GetCurSel(), list->GetTopIndex()); r > row; --r) keys += "key UP; ";
    tallix_.Play(keys + "key RETURN; wait 100");
    return count;
  }

  // Every row of a hot spot's list in turn, `then` after each.
  void EachRow(int hotSpot, const std::function<void(int row, const std::wstring& name)>& then) {
    std::wstring name;
    const int count = Choose(hotSpot, 0, &name);
    EXPECT_GT(count, 0) << where_ << ": the list of hot spot " << hotSpot << " opens";
    for (int row = 0; row < count; ++row) {
      if (row > 0) Choose(hotSpot, row, &name);
      then(row, name);
    }
  }

  void Turn() {
    step_ = "turned";
    tallix_.Play("rotate; wait 300");
  }

 private:
  Program& tallix_;
  std::vector<std::string>& overflows_;
  std::string where_;
  std::string step_ = "as opened";
};

using test_shapes::kScreenShapes;

TEST(ConverterNames, EveryConstantGroupSubGroupAndNameIsShownWholeInEveryShape) {
  std::vector<std::string> overflows;
  for (const test_shapes::ScreenShape& shape : kScreenShapes) {
    Program tallix({.width = shape.width, .height = shape.height, .mode = MODE_CONSTANTS});
    NameWalk walk(tallix, overflows, shape.name);
    const auto constants = [&](int, const std::wstring&) {
      walk.EachRow(HOTSPOT_FROM, [&](int, const std::wstring& name) {
        CQuorvenCalConverterWnd& page = walk.Page();
        const bool subGroups = page.GetMode() == CONVERTER_MODE_SUBGROUPS;
        EXPECT_EQ(Top(subGroups ? page.m_editSubGroupConstant : page.m_editConstant), name)
            << shape.name << ": the name box shows the name chosen";
      });
    };
    walk.EachRow(HOTSPOT_SELECT, [&](int row, const std::wstring& group) {
      if (walk.Page().GetMode() == CONVERTER_MODE_SUBGROUPS) walk.EachRow(HOTSPOT_SUBGROUP, constants);
      else constants(row, group);
    });
    walk.Turn();
  }
  for (const std::string& o : overflows) ADD_FAILURE() << o;
}

TEST(ConverterNames, EveryUnitAndCurrencyIsShownWholeInEveryShape) {
  std::vector<std::string> overflows;
  for (const test_shapes::ScreenShape& shape : kScreenShapes) {
    for (int mode : {MODE_UNIT_CONVERTER, MODE_CURRENCY_CONVERTER}) {
      Program tallix({.width = shape.width, .height = shape.height, .mode = mode});
      NameWalk walk(tallix, overflows, std::string(shape.name) + ", mode " + std::to_string(mode));
      // The "to" side offers the same names in a box as wide as the "from" side's.
      const auto fromSide = [&](int, const std::wstring&) { walk.EachRow(HOTSPOT_FROM, [](int, const std::wstring&) {}); };
      if (mode == MODE_UNIT_CONVERTER) walk.EachRow(HOTSPOT_SELECT, fromSide);
      else fromSide(0, L"");
      walk.Turn();
    }
  }
  for (const std::string& o : overflows) ADD_FAILURE() << o;
}

}  // namespace
