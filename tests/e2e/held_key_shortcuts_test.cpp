// A phone key held into its shortcut (the stored key actions: 1 the main menu, 5 multiply) that
// opens a window taking the keys - the tools panel, the Greek letters' list of a macro being edited:
// that window takes the key's release, and once it is closed every key typed is taken, the first
// one too. The whole program started headless and driven by keys (and a tap on the macro page's
// edit key).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "tests/e2e/page_fields.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Steps;

using Opened = std::function<bool(CMainFrame&)>;
using Typed = std::function<std::wstring(Program&)>;

bool PanelOpen(CMainFrame& f) { return f.m_wndToolsPanel.m_hWnd != nullptr; }
bool ListOpen(CMainFrame& f) { return f.m_pPopupList && f.m_pPopupList->m_hWnd; }
std::wstring DisplayLine(Program& tallix) { return tallix.Line(); }
std::wstring PeopleBox(Program& tallix) { return Top(tallix.Frame()->m_wndTip.m_editPeople); }

std::vector<headless::ScriptStep> TapEditKey() {
  return Steps("") +
         e2e::TapAt([](CMainFrame& f) { return e2e::CentreOf(f.m_wndMacro, f.m_wndMacro.m_rcEditButton); });
}

TEST(HeldKeyShortcuts, AfterTheWindowAHeldKeyOpenedEveryKeyTypedIsTaken) {
  struct Case {
    const char* shows;
    int mode;
    const wchar_t* inputMode;
    std::vector<headless::ScriptStep> before;  // typed before the hold: "2"
    std::string held;                          // the key held into its shortcut
    Opened opened;
    std::string close;  // closes the window the shortcut opened
    Typed typed;
    std::wstring expected;
  };
  const std::vector<headless::ScriptStep> two = Steps("key 2");
  const Case cases[] = {
      {"String input, the panel closed with Back", MODE_ARITHMETIC, L"String-Standard", two, "1", PanelOpen,
       "key ESC", DisplayLine, L"298"},
      {"String input, the panel closed with the tools key", MODE_ARITHMETIC, L"String-Standard", two, "1",
       PanelOpen, "key TOOLS", DisplayLine, L"298"},
      {"immediate input", MODE_ARITHMETIC, L"Basic-Standard", two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"reverse Polish input", MODE_ARITHMETIC, L"Basic-RPN", two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"trigonometry", MODE_TRIGONOMETRY, nullptr, two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"base conversion", MODE_BASE_CONVERSION, nullptr, two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"finance", MODE_FINANCE, nullptr, two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"constants", MODE_CONSTANTS, nullptr, two, "1", PanelOpen, "key ESC", DisplayLine, L"298"},
      {"the tip page's people", MODE_TIP, nullptr, two, "1", PanelOpen, "key ESC", PeopleBox, L"298P"},
      {"a macro being edited, the panel", MODE_MACROS, nullptr, TapEditKey() + Steps("wait 100; key 2"), "1",
       PanelOpen, "key ESC", DisplayLine, L"298"},
      {"a macro being edited, the Greek letters' list", MODE_MACROS, nullptr, TapEditKey() + Steps("wait 100; key 2"),
       "5", ListOpen, "key ESC", DisplayLine, L"298"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    Program tallix({.mode = c.mode, .inputMode = c.inputMode});
    bool opened = false;
    tallix.Play(c.before + Steps("down " + c.held + "; wait 500; up " + c.held + "; wait 100") +
                e2e::Check([&] { opened = c.opened(*tallix.Frame()); }) + Steps(c.close + "; key 9; key 8"));
    EXPECT_TRUE(opened) << "the held key opened nothing";
    EXPECT_FALSE(PanelOpen(*tallix.Frame()) || ListOpen(*tallix.Frame())) << "still open";
    EXPECT_EQ(tallix.Mode(), c.mode) << "the release chose nothing";
    EXPECT_EQ(c.typed(tallix), c.expected);
  }
}

}  // namespace
