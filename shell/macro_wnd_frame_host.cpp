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

// Gives one pad's changing keys their editing or their usual labels and faces.
template <size_t KeyCount, size_t Rows, size_t Columns>
void SetPadKeys(const MACRO_PAD_KEY_STRUCT (&keys)[KeyCount], BYTE (&labels)[Rows][Columns],
                BYTE (&faces)[Rows][Columns], BOOL editing) {
  for (const MACRO_PAD_KEY_STRUCT& key : keys) {
    labels[key.row][key.column] = editing ? key.editingLabel : key.normalLabel;
    if (key.changesFace) faces[key.row][key.column] = editing ? FACE_MACRO_KEY : FACE_OPERATOR_KEY;
  }
}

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
    SetPadKeys(g_MacroPadKeysPortrait, g_NumberKeyLabelsPortrait, g_NumberKeyFacesPortrait, editing);
    SetPadKeys(g_MacroPadKeysLandscape, g_NumberKeyLabelsLandscape, g_NumberKeyFacesLandscape, editing);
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
