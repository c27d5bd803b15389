// The converter page's default host: the application's main window. Until the page is linked to
// the frame's own members, only what goes through messages reaches it.
#include "pages/finance/converter_host.h"

#include "platform/mfc/afxwin.h"

namespace {

class CMainWindowConverterHost : public IConverterHost {
 public:
  CWnd* GetFrameWnd() override { return AfxGetMainWnd(); }
  CQuorvenListBox* GetPopupList() override { return nullptr; }
  void SetPopupList(CQuorvenListBox*) override {}
  DWORD GetKeypadFocus() override { return CONVERTER_NO_FOCUS; }
  CSTScreenBuffer* GetSmallButtons() override { return nullptr; }
  void ToggleToolsPanel() override {}
  void OpenCurrencyEditor(CUnitConvert*) override {}
  void SetMemoryText(const CString&) override {}
  void GetMemoryText(CString& text) override { text.Empty(); }
  void InsertLineText(const CString&) override {}
};

}  // namespace

IConverterHost* GetDefaultConverterHost() {
  static CMainWindowConverterHost host;
  return &host;
}
