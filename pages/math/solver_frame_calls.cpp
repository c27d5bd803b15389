// The pages' calls into the main frame, each a no-op without a frame.
#include "pages/math/solver_frame_calls.h"

#include "common/quorven_list_box.h"
#include "shell/main_frame.h"
#include "shell/tools_panel.h"

namespace {

CMainFrame* Frame() {
  CMainFrame* frame = GetMainFrame();
  return frame && frame->GetSafeHwnd() ? frame : nullptr;
}

}  // namespace

BOOL PageToolsPanelOpen() { return g_ToolsPanelOpen; }

void PageToggleToolsPanel() {
  if (CMainFrame* frame = Frame()) frame->ToggleToolsPanel();
}

CQuorvenListBox* PagePopupList() {
  CMainFrame* frame = Frame();
  if (frame && frame->m_pPopupList && frame->m_pPopupList->GetSafeHwnd()) return frame->m_pPopupList;
  return nullptr;
}

void PageClosePopupList() {
  // What the frame does on WM_CLOSE_POPUP_LIST.
  if (CMainFrame* frame = Frame()) frame->ClosePopupList();
}

CQuorvenListBox* PageOpenPopupList(CWnd* page, UINT listId, const CRect& pageRect, const CString* rows,
                                   int rowCount, int selected) {
  CMainFrame* frame = Frame();
  if (!frame || !page || !page->GetSafeHwnd()) return nullptr;
  // The frame holds one popup list at a time: one still held goes first.
  if (frame->m_pPopupList) PageClosePopupList();
  CRect rect = pageRect;
  page->MapWindowPoints(frame, &rect);
  auto* list = static_cast<CQuorvenButtonListBox*>(frame->OpenPopupList(listId, rect));
  if (!list) return nullptr;
  for (int i = 0; i < rowCount; ++i) list->InsertItem(i, rows[i], CString(), -1, -1, FALSE);
  list->FitHeight();
  list->SetCurSel(selected);
  list->Redraw();
  return list;
}
