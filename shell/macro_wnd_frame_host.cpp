// The macro page's way to the main frame: the host used when the page was given none. Every call
// allows for the frame's absence (tests, or the frame already gone).
#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "shell/macro_wnd.h"

namespace {

// The number-pad keys that change while a macro is edited: the mode cycle (glyph 20), the
// parameter list (22) and the formula check (21) take the macro face 3; two operator glyphs move.
struct MACRO_PAD_KEY_STRUCT {
  int row;
  int column;
  BYTE editingLabel;
  BYTE normalLabel;
  bool changesFace;
};

constexpr BYTE FACE_MACRO_KEY = 3;
constexpr BYTE FACE_OPERATOR_KEY = 1;

const MACRO_PAD_KEY_STRUCT g_MacroPadKeysPortrait[] = {
    {0, 3, 20, 14, true}, {1, 3, 22, 13, true}, {1, 4, 21, 17, true}, {2, 4, 13, 18, false}, {3, 4, 14, 15, false},
};
const MACRO_PAD_KEY_STRUCT g_MacroPadKeysLandscape[] = {
    {0, 6, 20, 17, true},
    {1, 6, 22, 18, true},
    {2, 6, 21, 15, true},
};

class CFrameMacroPageHost : public IMacroPageHost {
 public:
  CWnd* GetFrameWnd() override { return GetMainFrame(); }
  CLEDModel* GetDisplay() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_wndLED : nullptr;
  }
  void RepaintDisplay() override {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr && frame->m_wndLED.GetSafeHwnd() != nullptr) frame->m_wndLED.Invalidate(FALSE);
  }
  CQuorvenCalMacroData* GetMacroStore() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_MacroData : nullptr;
  }
  std::vector<CString>* GetSignatures() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_wndLED.m_wndVisualHelp.m_arrSignatures : nullptr;
  }
  void HideSyntaxTip() override {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) frame->m_wndLED.HideVisualHelp();
  }
  CQuorvenListBox* GetPopupList() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? frame->m_pPopupList : nullptr;
  }
  void SetPopupList(CQuorvenListBox* list) override { GiveFramePopupList(list); }
  void ClosePopupList() override {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) frame->ClosePopupList();
  }
  CQuorvenCalKeyboardWnd* GetKeyboard() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_wndKeyboard : nullptr;
  }
  CSTScreenBuffer* GetSmallButtons() override {
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? &frame->m_bufSmallButtons : nullptr;
  }
  void ToggleToolsPanel() override {
    CMainFrame* frame = GetMainFrame();
    if (frame != nullptr) frame->ToggleToolsPanel();
  }
  void SetMacroEditingKeys(BOOL editing) override {
    for (const MACRO_PAD_KEY_STRUCT& key : g_MacroPadKeysPortrait) {
      g_NumberKeyLabelsPortrait[key.row][key.column] = editing ? key.editingLabel : key.normalLabel;
      if (key.changesFace) {
        g_NumberKeyFacesPortrait[key.row][key.column] = editing ? FACE_MACRO_KEY : FACE_OPERATOR_KEY;
      }
    }
    for (const MACRO_PAD_KEY_STRUCT& key : g_MacroPadKeysLandscape) {
      g_NumberKeyLabelsLandscape[key.row][key.column] = editing ? key.editingLabel : key.normalLabel;
      if (key.changesFace) {
        g_NumberKeyFacesLandscape[key.row][key.column] = editing ? FACE_MACRO_KEY : FACE_OPERATOR_KEY;
      }
    }
  }
  void RepaintFrame() override {
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return;
    frame->m_bFullRepaint = TRUE;
    frame->Invalidate(FALSE);
  }
};

}  // namespace

IMacroPageHost* GetFrameMacroPageHost() {
  static CFrameMacroPageHost host;
  return &host;
}
