// The converter page on a headless screen, with a stand-in for the main frame: a window that
// parents the popup lists and records the page's messages, and a host that keeps the popup list,
// the keypad focus and what the page asked of the frame and its display. The program folder is a
// fresh temporary folder holding small data files, so nothing the page writes escapes the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/screen_buffer.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/finance/converter_wnd.h"
#include "platform/backend/headless/headless.h"
#include "shell/tools_panel.h"
#include "tests/common/control_test_support.h"
#include "tests/pages/units_test_support.h"
#include "tests/pages/value_box_test_support.h"

namespace converter_test {

// A category whose first unit is a thousand times its second.
constexpr const char* kUnits =
    "#Begin:Scale:0\n"
    "\tkilounit\tKU\t1000\t0\tU\n"
    "\tunit\tU\t!\n"
    "#End\n"
    "#Begin:Heat:1\n"
    "\tkelvin\tK\t!\n"
    "\tcelsius\tC\t1\t273.15\tK\n"
    "#End\n";
constexpr const char* kCurrency =
    "#Date: 2026-01-05\n"
    "#Begin:Currency:0\n"
    "\tUS_Dollar\tUSD\t!\n"
    "\tEuro\tEUR\t0.5\t0\tUSD\n"
    "#End\n";
constexpr const char* kConst =
    "#Begin:Universal:0\n"
    "\tspeed_of_light\t299792458_m_s^-1\n"
    "\tgravitation\t6.67430e-11_m^3_kg^-1_s^-2\n"
    "#End\n"
    "#Begin:Atomic:1\n"
    "#Begin:Electron:0\n"
    "\telectron_mass\t9.1093837015e-31_kg\n"
    "#End\n"
    "#Begin:Proton:0\n"
    "\tproton_mass\t1.67262192369e-27_kg\n"
    "#End\n"
    "#End\n";

class FakeHost : public IConverterHost {
 public:
  CWnd* frame = nullptr;
  CQuorvenListBox* popup = nullptr;
  DWORD focus = CONVERTER_NO_FOCUS;
  CSTScreenBuffer* smallButtons = nullptr;
  int toolsToggles = 0;
  std::vector<CUnitConvert*> editorTables;
  std::optional<double> memory;
  std::vector<CString> lines;

  CWnd* GetFrameWnd() override { return frame; }
  CQuorvenListBox* GetPopupList() override { return popup; }
  void SetPopupList(CQuorvenListBox* list) override {
    ClosePopup();
    popup = list;
  }
  DWORD GetKeypadFocus() override { return focus; }
  CSTScreenBuffer* GetSmallButtons() override { return smallButtons; }
  void ToggleToolsPanel() override { ++toolsToggles; }
  void OpenCurrencyEditor(CUnitConvert* table) override { editorTables.push_back(table); }
  void SetMemoryAmount(std::optional<double> amount) override { memory = amount; }
  std::optional<double> GetMemoryAmount() override { return memory; }
  void InsertLineText(const CString& text) override { lines.push_back(text); }

  void ClosePopup() {
    if (!popup) return;
    popup->DestroyWindow();
    delete popup;
    popup = nullptr;
  }
  // The rows of the open list as "text|value".
  std::vector<std::wstring> Rows() const {
    std::vector<std::wstring> rows;
    if (!popup) return rows;
    for (int i = 0; i < popup->GetCount(); ++i) {
      CString text, value;
      popup->GetItem(i, text, value);
      rows.push_back(std::wstring(static_cast<const wchar_t*>(text)) + L"|" + static_cast<const wchar_t*>(value));
    }
    return rows;
  }
};

// The number and the unit label a value field shows.
inline CString Number(const CQuorvenCalEdit& field) { return CString(Bottom(field).c_str()); }
inline CString Label(const CQuorvenCalEdit& field) { return CString(Top(field).c_str()); }

// A stylus tap at the centre of one of the page's hot spots, and the painting that follows.
inline void TapHotSpot(CQuorvenCalConverterWnd& page, int index) {
  const CRect& r = page.m_rcHotSpots[index];
  CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  page.ClientToScreen(&p);
  headless::Tap(p.x, p.y);
  headless::Pump();
}

// Focus word of block 0 at a column.
inline DWORD FocusColumn(int column) { return static_cast<DWORD>(column) << 24; }

// Shapes the page is tested in.
struct Shape {
  const char* name;
  int width, height, scale;
  BOOL landscape, square;
};
constexpr Shape kPortrait{"Portrait", 240, 320, 1, FALSE, FALSE};
constexpr Shape kPortraitVga{"PortraitVga", 480, 640, 2, FALSE, FALSE};
constexpr Shape kLandscape{"Landscape", 320, 240, 1, TRUE, FALSE};
constexpr Shape kSquare{"Square", 240, 240, 1, FALSE, TRUE};

class ConverterPageTest : public DataFolderTest {
 protected:
  void SetUp() override { Start(kPortrait); }
  void TearDown() override { Stop(); }

  void Start(const Shape& shape) {
    DataFolderTest::SetUp();
    shape_ = shape;
    headless::Options options;
    options.width = shape.width;
    options.height = shape.height;
    headless::Start(options);
    g_ScreenScale = shape.scale;
    g_VgaScreen = shape.scale == 2;
    g_LandscapeScreen = shape.landscape;
    g_SquareScreen = shape.square;
    savedOutputMode_ = g_OutputMode;
    g_OutputMode = L"United States";
    g_EnableSound = 0;
    g_ToolsPanelOpen = FALSE;
    Write("units.dat", kUnits);
    Write("currency.dat", kCurrency);
    Write("const.dat", kConst);
    // The popup lists draw with the shipped skin.
    std::filesystem::create_directory_symlink(std::string(TALLIX_SOURCE_DIR) + "/data/Interfaces", Host("Interfaces"));
    SetProgramFolder(FromHostPath(root_));
    ClearCalcError();
    ASSERT_TRUE(frame.CreateEx(0, nullptr, L"Frame", WS_POPUP | WS_VISIBLE, 0, 0, shape.width, shape.height,
                               nullptr, nullptr));
    frame.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == WM_CLOSE_POPUP_LIST) host.ClosePopup();
      if (message == WM_CLOSE_POPUP_LIST || message == WM_CHILD_DIALOG_OPENED)
        frameMessages.push_back({message, wParam, lParam});
    };
    host.frame = &frame;
  }
  void Stop() {
    host.ClosePopup();
    page.reset();  // writes its state into the test's folder while that is still the program folder
    frame.DestroyWindow();
    headless::Stop();
    SetProgramFolder(nullptr);
    g_OutputMode = savedOutputMode_;
    g_ScreenScale = 1;
    g_VgaScreen = g_LandscapeScreen = g_SquareScreen = FALSE;
    g_ToolsPanelOpen = FALSE;
    DataFolderTest::TearDown();
  }

  // A page object that uses the stand-in frame and never downloads.
  std::unique_ptr<CQuorvenCalConverterWnd> MakePage() {
    auto p = std::make_unique<CQuorvenCalConverterWnd>();
    p->SetHost(&host);
    p->m_fnDownloadRates = [this] { ++downloads; };
    return p;
  }
  // Creates the page window over the frame's page area and enters a page mode, as the frame does.
  void Open(BYTE mode) {
    if (!page) page = MakePage();
    const int s = shape_.scale;
    const int top = shape_.landscape ? 27 * s : 0;
    LPCTSTR cls =
        AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(page->CreateEx(0, cls, L"QuorvenCalWndTip", WS_CHILD | WS_VISIBLE,
                               CRect(0, top, shape_.width, shape_.height - 26 * s), &frame, 1003));
    page->SetMode(mode);
    headless::Pump();
  }

  // Sends the page keys as the frame forwards them.
  void Keys(const wchar_t* keys) {
    for (const wchar_t* k = keys; *k; ++k) page->SendMessage(WM_TOOL_KEY, static_cast<WPARAM>(*k), 0);
  }
  void TapHotSpot(int index) { converter_test::TapHotSpot(*page, index); }

  Shape shape_ = kPortrait;
  controls_test::COwnerWnd frame;
  FakeHost host;
  std::vector<controls_test::Received> frameMessages;
  std::unique_ptr<CQuorvenCalConverterWnd> page;
  int downloads = 0;
  CString savedOutputMode_;
};

// The comma glyph of the value fields.
constexpr wchar_t kComma = 0x00B8;
// Writes ',' for the comma glyph so that expected texts stay readable.
inline CString Marks(std::wstring text) {
  for (wchar_t& ch : text)
    if (ch == L',') ch = kComma;
  return CString(text);
}

}  // namespace converter_test
