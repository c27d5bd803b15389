// The keys of an open drop-down list are the list's, press and release: a dialog that acts on the
// keys released in it (Back closes it, Left and Right move its focus, as the remarkable days
// dialog does) hears none of them while the list is open, nor does the dialog manager take the
// repeats of a held Back for the dialog's Cancel once Back has closed the list. Held arrows still
// move in the open list, and a key pressed after the list closed is the dialog's again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kReleaseKeys[] = R"(DIALOG 160 100
STYLE POPUP VISIBLE
COMBOBOX 1001 "" 4 4 60 80 ITEMS "0" "1" "2" "3" "4" "5"
PUSHBUTTON 1002 "Go" 80 4 40 14
)";

// Acts on the release of a key anywhere in it, before the dialog manager sees it.
class ReleaseKeysDialog : public CDialog {
 public:
  ReleaseKeysDialog() : CDialog(960) {}
  CComboBox combo;
  std::vector<UINT> releasesHeard;
  int ok = 0;
  int cancel = 0;

  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1001, combo); }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYUP) {
      const UINT key = static_cast<UINT>(msg->wParam);
      releasesHeard.push_back(key);
      if (key == VK_ESCAPE) ++cancel;
      if (key == VK_LEFT || key == VK_RIGHT) GetDlgItem(1002)->SetFocus();
    }
    return CDialog::PreTranslateMessage(msg);
  }
  void OnOK() override { ++ok; }
  void OnCancel() override { ++cancel; }
};

class DropListKeys : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{960, kReleaseKeys}});
    ASSERT_TRUE(dialog.Create(960));
    headless::Pump();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    DialogTest::TearDown();
  }
  ReleaseKeysDialog dialog;
};

// A step of the keyboard: a whole press, or a key held (`repeats` repeats after its press) and
// then let go.
struct Press {
  UINT key;
  int repeats = 0;
};

TEST_F(DropListKeys, AnOpenListTakesItsKeysWholeAndTheDialogHearsNoneOfThem) {
  struct Case {
    const char* shows;
    std::vector<Press> presses;  // played with the list open on row 1
    bool stillOpen;
    int row;
    std::vector<UINT> releasesHeard;  // by the dialog
    int ok, cancel;
  };
  const Case cases[] = {
      {"Back closes the list, the old row back; the dialog stays", {{VK_DOWN}, {VK_ESCAPE}}, false, 1, {}, 0, 0},
      {"Return chooses the row, and presses no OK", {{VK_DOWN}, {VK_RETURN}}, false, 2, {}, 0, 0},
      {"Left moves in the list; the focus stays", {{VK_LEFT}}, true, 0, {}, 0, 0},
      {"Right moves in the list; the focus stays", {{VK_RIGHT}}, true, 2, {}, 0, 0},
      {"Down held moves on with its repeats", {{VK_DOWN, 2}}, true, 4, {}, 0, 0},
      {"Back held closes the list only", {{VK_ESCAPE, 3}}, false, 1, {}, 0, 0},
      {"Return held chooses the row only", {{VK_UP}, {VK_RETURN, 3}}, false, 0, {}, 0, 0},
      {"Back again, the list closed: the dialog's", {{VK_ESCAPE}, {VK_ESCAPE}}, false, 1, {VK_ESCAPE}, 0, 2},
  };
  for (const Case& c : cases) {
    dialog.combo.SetCurSel(1);
    dialog.combo.SetFocus();
    dialog.combo.ShowDropDown(TRUE);
    headless::Pump();
    ASSERT_TRUE(dialog.combo.GetDroppedState()) << c.shows;
    dialog.releasesHeard.clear();
    dialog.ok = dialog.cancel = 0;
    for (const Press& p : c.presses) {
      for (int i = 0; i <= p.repeats; ++i) headless::KeyDown(p.key);
      headless::KeyUp(p.key);
      headless::Pump();
    }
    EXPECT_EQ(dialog.combo.GetDroppedState() != FALSE, c.stillOpen) << c.shows;
    EXPECT_EQ(dialog.combo.GetCurSel(), c.row) << c.shows;
    EXPECT_EQ(dialog.releasesHeard, c.releasesHeard) << c.shows;
    EXPECT_EQ(dialog.ok, c.ok) << c.shows;
    EXPECT_EQ(dialog.cancel, c.cancel) << c.shows;
    if (c.stillOpen) {
      EXPECT_EQ(GetFocus(), dialog.combo.m_hWnd) << c.shows;
    }
    dialog.combo.ShowDropDown(FALSE);
    headless::Pump();
  }
}

}  // namespace
