/*
 * Routes control notifications through message-map entries of the special kinds. A WM_NOTIFY is
 * first offered to the sending control's own reflect entries and then to the parent's ON_NOTIFY
 * entries by code and id. A control's WM_COMMAND can be reflected to its own entries. The first
 * matching entry's handler runs.
 */
#include "platform/mfc/notify_map.h"

#include "platform/mfc/wnd.h"

namespace {

// Reflect entries cover ids 0 to 0xFFFFFFFF, so callers pass id 0 to match them on code alone.
const MessageMapEntry* FindEntry(const CCmdTarget* target, UINT kind, UINT code, UINT id) {
  for (const MessageMap* map = target->GetMessageMap(); map; map = map->base ? map->base() : nullptr)
    for (const MessageMapEntry* e = map->entries; e->message != 0; ++e)
      if (e->message == kind && e->code == code && id >= e->firstId && id <= e->lastId) return e;
  return nullptr;
}

}  // namespace

BOOL AfxRunNotifyReflect(CCmdTarget* target, NMHDR* hdr, LRESULT* result) {
  if (!target || !hdr) return FALSE;
  const MessageMapEntry* e = FindEntry(target, kNotifyReflectMapEntry, hdr->code, 0);
  if (!e) return FALSE;
  *result = 0;
  (target->*AfxNotifyHandlerOf(e->onMessage))(hdr, result);
  return TRUE;
}

BOOL AfxRouteNotify(CWnd* parent, WPARAM, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return FALSE;
  LRESULT unused = 0;
  if (!result) result = &unused;
  // A sender that is the parent itself skips reflection and goes straight to its own ON_NOTIFY
  // entries.
  if (CWnd* child = CWnd::FromHandlePermanent(hdr->hwndFrom); child && child != parent)
    if (AfxRunNotifyReflect(child, hdr, result)) return TRUE;
  if (!parent) return FALSE;
  const MessageMapEntry* e = FindEntry(parent, kNotifyMapEntry, hdr->code, static_cast<UINT>(hdr->idFrom));
  if (!e) return FALSE;
  *result = 0;
  (parent->*AfxNotifyHandlerOf(e->onMessage))(hdr, result);
  return TRUE;
}

BOOL AfxReflectCommand(WPARAM wParam, LPARAM lParam) {
  HWND control = reinterpret_cast<HWND>(lParam);
  CWnd* child = control ? CWnd::FromHandlePermanent(control) : nullptr;
  if (!child) return FALSE;
  const MessageMapEntry* e = FindEntry(child, kCommandReflectMapEntry, HIWORD(wParam), 0);
  if (!e) return FALSE;
  (child->*(e->onCommand))();
  return TRUE;
}
