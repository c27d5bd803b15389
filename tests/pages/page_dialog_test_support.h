// The pages' dialogs run modally on a portrait phone screen at scale 1, with the program's own
// dialog templates and the "United States" output convention (the convention in force before is
// put back afterwards).
#pragma once

#include <gtest/gtest.h>

#include "common/app_environment.h"
#include "common/settings.h"
#include "platform/files/paths.h"
#include "resources/embedded_resources.h"
#include "tests/platform/support/dialog_fixture.h"

namespace page_dialog_test {

class PageDialogTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterEmbeddedResources();
    g_ScreenScale = 1;
    g_VgaScreen = FALSE;
    g_LandscapeScreen = FALSE;
    g_SquareScreen = FALSE;
    savedMode_ = g_OutputMode;
    g_OutputMode = L"United States";
  }
  void TearDown() override {
    g_OutputMode = savedMode_;
    DialogTest::TearDown();
  }
  static CString Text(CDialog& dlg, int id) {
    CString text;
    dlg.GetDlgItemText(id, text);
    return text;
  }

  CString savedMode_;
};

// The finance dialogs also draw from the shipped skin, so the program folder is the data folder.
class FinanceDialogTest : public PageDialogTest {
 protected:
  void SetUp() override {
    PageDialogTest::SetUp();
    SetProgramFolder(CString(TALLIX_SOURCE_DIR "/data"));
  }
  void TearDown() override {
    SetProgramFolder(nullptr);
    PageDialogTest::TearDown();
  }
};

}  // namespace page_dialog_test
