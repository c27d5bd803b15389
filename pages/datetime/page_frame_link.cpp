/*
 * Gives the datetime pages guarded access to the main frame. Every helper looks the frame up anew
 * through MainFrame, and returns null, 0 or FALSE, or does nothing, when the application's main
 * window is not a CMainFrame. Nothing is cached, so a frame that appears or goes away later is
 * seen by the next call.
 */
#include "pages/datetime/page_frame_link.h"

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "platform/mfc/app.h"
#include "shell/main_frame.h"

namespace page_frame {

namespace {

// dynamic_cast gives null both when there is no main window and when the main window is of another
// class.
CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(AfxGetMainWnd()); }

}  // namespace

CWnd* Frame() {
  CMainFrame* frame = MainFrame();
  return frame && frame->GetSafeHwnd() ? frame : nullptr;
}

CSTScreenBuffer* SmallButtons() {
  CMainFrame* frame = MainFrame();
  if (!frame || !frame->m_SmallButtons.GetBitmap()) return nullptr;
  return &frame->m_SmallButtons;
}

CSTScreenBuffer* SmallButtonsOr(CSTScreenBuffer& own) {
  if (CSTScreenBuffer* frameButtons = SmallButtons()) return frameButtons;
  // While a frame exists, its image is the only source; the page's own copy is loaded only when
  // there is no frame at all.
  if (MainFrame()) return nullptr;  // the frame has no image loaded: nothing is drawn
  if (!own.GetBitmap()) {
    CString path;
    GetSkinImagePath(&path, L"SmallButtons");
    if (!path.IsEmpty()) own.LoadPng(path);
  }
  return own.GetBitmap() ? &own : nullptr;
}

DWORD KeypadFocus(bool* known) {
  CMainFrame* frame = MainFrame();
  if (known) *known = frame != nullptr;
  return frame ? frame->m_dwFocus : 0;
}

void SetKeypadFocus(DWORD focus) {
  CMainFrame* frame = MainFrame();
  // Setting the focus the frame already has returns at once, without a repaint.
  if (!frame || frame->m_dwFocus == focus) return;
  frame->m_dwFocus = focus;
  if (frame->GetSafeHwnd()) frame->Invalidate(TRUE);
}

void ToggleToolsPanel() {
  if (CMainFrame* frame = MainFrame()) frame->ToggleToolsPanel();
}

CQuorvenListBox* PopupList() {
  CMainFrame* frame = MainFrame();
  if (!frame || !frame->m_pPopupList || !frame->m_pPopupList->GetSafeHwnd()) return nullptr;
  return frame->m_pPopupList;
}

BOOL AdoptPopupList(CQuorvenListBox* list) {
  CMainFrame* frame = MainFrame();
  if (!frame) return FALSE;
  // A different list the frame already holds is closed first; passing the held list again keeps it
  // open.
  if (frame->m_pPopupList && frame->m_pPopupList != list) frame->ClosePopupList();
  frame->m_pPopupList = list;
  return TRUE;
}

CWnd* ToolsPanel() {
  CMainFrame* frame = MainFrame();
  return frame && frame->m_wndToolsPanel.GetSafeHwnd() ? &frame->m_wndToolsPanel : nullptr;
}

CWnd* Keyboard() {
  CMainFrame* frame = MainFrame();
  return frame && frame->m_wndKeyboard.GetSafeHwnd() ? &frame->m_wndKeyboard : nullptr;
}

BOOL ScrollCategory(UINT key) {
  CMainFrame* frame = MainFrame();
  return frame && frame->ScrollCategory(key) ? TRUE : FALSE;
}

}  // namespace page_frame
