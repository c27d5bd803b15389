// Dialog tests: a headless screen, test templates registered as "DIALOG" resources, and a list of
// actions that the idle hook plays one by one while a modal loop waits (an empty list is a stall,
// which fails the test).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/controls/controls.h"
#include "platform/controls/dialog_manager.h"
#include "platform/res/resources.h"
#include "platform/user/user.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/platform/support/idle_actions.h"

namespace dialogtest {

struct TemplateText {
  int id;
  const char* text;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Start(Screen());
    RegisterControlClasses();
    actions_.Install();
  }
  void TearDown() override {
    headless::Stop();
    ClearRegisteredResources();
  }
  // The headless screen the test runs on (a portrait 240x320 unless a test asks for another).
  virtual headless::Options Screen() const { return {}; }
  // Registers templates (the texts must outlive the test: string literals).
  void UseTemplates(std::initializer_list<TemplateText> templates) {
    table_.clear();
    for (const TemplateText& t : templates)
      table_.push_back(EmbeddedResource{L"DIALOG", t.id, reinterpret_cast<const unsigned char*>(t.text),
                                        std::char_traits<char>::length(t.text)});
    RegisterResources(table_.data(), table_.size());
  }
  // Played inside a waiting loop, one per idle moment.
  void Then(std::function<void()> action) { actions_.Then(std::move(action)); }
  void ThenKey(UINT vk) { Then([vk] { headless::Key(vk); }); }
  void ThenTap(int x, int y) { Then([x, y] { headless::Tap(x, y); }); }

  // The screen point of a control's centre.
  static POINT CentreOf(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }

  testwin::IdleActions actions_;
  std::vector<EmbeddedResource> table_;
};

}  // namespace dialogtest
