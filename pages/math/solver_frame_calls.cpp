// The pages' calls into the main frame, each a no-op without a frame.
#include "pages/math/solver_frame_calls.h"

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "shell/tools_panel.h"

#if __has_include("shell/main_frame.h")
#include "shell/main_frame.h"
#define TALLIX_PAGES_SEE_MAIN_FRAME 1
#else
#include "common/private_messages.h"
#endif

namespace {

constexpr COLORREF kListFill1 = 0xC29276;
constexpr COLORREF kListFill2 = 0xC5957A;
constexpr COLORREF kListText = 0xFFFFFF;

#ifdef TALLIX_PAGES_SEE_MAIN_FRAME
CMainFrame* Frame() {
  CMainFrame* frame = GetMainFrame();
  return frame && frame->GetSafeHwnd() ? frame : nullptr;
}
#endif

}  // namespace

BOOL PageToolsPanelOpen() { return g_ToolsPanelOpen; }

void PageToggleToolsPanel() {
#ifdef TALLIX_PAGES_SEE_MAIN_FRAME
  if (CMainFrame* frame = Frame()) frame->ToggleToolsPanel();
#else
  if (CWnd* frame = AfxGetMainWnd(); frame && frame->GetSafeHwnd()) frame->SendMessage(WM_TOGGLE_TOOLS_PANEL);
#endif
}

CQuorvenListBox* PagePopupList() {
#ifdef TALLIX_PAGES_SEE_MAIN_FRAME
  if (CMainFrame* frame = Frame()) {
    if (frame->m_pPopupList && frame->m_pPopupList->GetSafeHwnd()) return frame->m_pPopupList;
  }
#endif
  return nullptr;
}

void PageClosePopupList() {
#ifdef TALLIX_PAGES_SEE_MAIN_FRAME
  // What the frame does on WM_CLOSE_POPUP_LIST.
  if (CMainFrame* frame = Frame()) frame->ClosePopupList();
#else
  if (CWnd* frame = AfxGetMainWnd(); frame && frame->GetSafeHwnd()) frame->SendMessage(WM_CLOSE_POPUP_LIST);
#endif
}

CQuorvenListBox* PageOpenPopupList(CWnd* page, UINT listId, const CRect& pageRect, const CString* rows,
                                   int rowCount, int selected) {
#ifdef TALLIX_PAGES_SEE_MAIN_FRAME
  CMainFrame* frame = Frame();
  if (!frame || !page || !page->GetSafeHwnd()) return nullptr;
  // A list still held by the frame goes first: the frame holds one popup list at a time.
  if (frame->m_pPopupList) PageClosePopupList();
  auto* list = new CQuorvenButtonListBox;
  if (g_EnableTransparency) list->SetTransparency(g_TransparencyLevel);
  list->SetColors(g_BorderColors[6], kListFill1, kListFill2, kListText, kListText);
  CRect rect = pageRect;
  page->MapWindowPoints(frame, &rect);
  if (!list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, rect, frame, listId)) {
    delete list;
    return nullptr;
  }
  frame->m_pPopupList = list;
  list->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  for (int i = 0; i < rowCount; ++i) list->InsertItem(i, rows[i], CString(), -1, -1, FALSE);
  list->FitHeight();
  list->SetCurSel(selected);
  list->Redraw();
  return list;
#else
  (void)page, (void)listId, (void)pageRect, (void)rows, (void)rowCount, (void)selected;
  return nullptr;
#endif
}
