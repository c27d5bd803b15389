// The converter page's default host: the application's main frame. Every call allows for a
// missing frame (tests, or the page object outliving the frame's window).
#include "pages/finance/converter_host.h"

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"

namespace {

// Forwards each call to whatever GetMainFrame returns at that moment; no frame pointer is kept
// between calls.
class CFrameConverterHost : public IConverterHost {
 public:
  CWnd* GetFrameWnd() override {
    CMainFrame* frame = GetMainFrame();
    // A frame object without a created window counts as no frame here, while the other calls still
    // use its members.
    return frame != nullptr && frame->GetSafeHwnd() != nullptr ? frame : nullptr;
  }
  CQuorvenListBox* GetPopupList() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->m_pPopupList : nullptr;
  }
  void SetPopupList(CQuorvenListBox* list) override { GiveFramePopupList(list); }
  DWORD GetKeypadFocus() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->m_dwFocus : CONVERTER_NO_FOCUS;
  }
  CSTScreenBuffer* GetSmallButtons() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_SmallButtons : nullptr;
  }
  void ToggleToolsPanel() override {
    if (CMainFrame* frame = GetMainFrame()) frame->ToggleToolsPanel();
  }
  void OpenCurrencyEditor(CUnitConvert* table) override {
    if (CMainFrame* frame = GetMainFrame()) frame->OpenCurrencyEditor(table);
  }
  void SetMemoryAmount(std::optional<double> amount) override {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr) return;
    // The amount is stored as a complex value with a zero imaginary part; no amount stores an
    // empty MEMORY_VALUE.
    frame->m_wndLED.SetMemoryValue(amount ? MEMORY_VALUE(COMPLEX_STRUCT{*amount, 0}) : MEMORY_VALUE());
    // The value is stored even without a display window; only the redraw needs one.
    if (frame->m_wndLED.GetSafeHwnd() != nullptr) frame->m_wndLED.Invalidate(FALSE);
  }
  std::optional<double> GetMemoryAmount() override {
    CMainFrame* frame = GetMainFrame();
    const MEMORY_VALUE memory = frame != nullptr ? frame->m_wndLED.GetMemoryValue() : MEMORY_VALUE();
    // A memory holding a nonzero imaginary part answers none, like an empty memory, so 3+2i is
    // never offered as an amount.
    if (!memory || memory->im != 0) return std::nullopt;
    return memory->re;
  }
  void InsertLineText(const CString& text) override {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr) return;
    frame->m_wndLED.InsertOperand(text);
    if (frame->m_wndLED.GetSafeHwnd() != nullptr) frame->m_wndLED.Invalidate(FALSE);
  }
};

}  // namespace

IConverterHost* GetDefaultConverterHost() {
  // A function-local static: one host, built on first use and shared by every caller.
  static CFrameConverterHost host;
  return &host;
}
