// Message-map entries for control notifications: ON_NOTIFY (WM_NOTIFY from a child by code and
// id), the reflected forms ON_NOTIFY_REFLECT / ON_CONTROL_REFLECT (a control's own class handles
// what it told its parent), and the usual ON_BN_/ON_EN_/ON_LBN_/ON_CBN_ shorthands.
//
// A parent that receives WM_NOTIFY or a control's WM_COMMAND first offers it back to the
// control's object (reflection); when that has no entry for it, the parent's own entries run.
// CDialog does this for its controls; another window class routes with AfxRouteNotify and
// AfxReflectCommand from its WindowProc.
#pragma once

#include <bit>

#include "platform/controls/controls.h"
#include "platform/mfc/message_map.h"

class CWnd;

using NotifyHandler = void (CCmdTarget::*)(NMHDR*, LRESULT*);

// A notify handler kept in an entry's message-handler slot (read back with AfxNotifyHandlerOf).
inline MessageHandler AfxNotifyEntryHandler(NotifyHandler h) {
  return std::bit_cast<MessageHandler>(h);
}
inline NotifyHandler AfxNotifyHandlerOf(MessageHandler h) {
  return std::bit_cast<NotifyHandler>(h);
}

// Entry kinds in a message map that no window message number can equal.
constexpr UINT kNotifyMapEntry = 0xFFFF004Eu;
constexpr UINT kNotifyReflectMapEntry = 0xFFFFBC4Eu;
constexpr UINT kCommandReflectMapEntry = 0xFFFFBD11u;

#define ON_NOTIFY(code, id, handler)                                                                 \
  {kNotifyMapEntry, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id),            \
   AfxNotifyEntryHandler(static_cast<NotifyHandler>(&ThisClass::handler)), nullptr},
#define ON_NOTIFY_REFLECT(code, handler)                                                          \
  {kNotifyReflectMapEntry, static_cast<UINT>(code), 0, 0xFFFFFFFFu,                                \
   AfxNotifyEntryHandler(static_cast<NotifyHandler>(&ThisClass::handler)), nullptr},
#define ON_CONTROL_REFLECT(code, handler) \
  {kCommandReflectMapEntry, static_cast<UINT>(code), 0, 0xFFFFFFFFu, nullptr, static_cast<CommandHandler>(&ThisClass::handler)},

#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_EN_CHANGE(id, handler) ON_CONTROL(EN_CHANGE, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_EN_SETFOCUS(id, handler) ON_CONTROL(EN_SETFOCUS, id, handler)
#define ON_LBN_SELCHANGE(id, handler) ON_CONTROL(LBN_SELCHANGE, id, handler)
#define ON_LBN_DBLCLK(id, handler) ON_CONTROL(LBN_DBLCLK, id, handler)
#define ON_CBN_SELCHANGE(id, handler) ON_CONTROL(CBN_SELCHANGE, id, handler)
#define ON_CBN_SELENDOK(id, handler) ON_CONTROL(CBN_SELENDOK, id, handler)
#define ON_CBN_SELENDCANCEL(id, handler) ON_CONTROL(CBN_SELENDCANCEL, id, handler)
#define ON_CBN_DROPDOWN(id, handler) ON_CONTROL(CBN_DROPDOWN, id, handler)
#define ON_CBN_CLOSEUP(id, handler) ON_CONTROL(CBN_CLOSEUP, id, handler)
#define ON_STN_CLICKED(id, handler) ON_CONTROL(STN_CLICKED, id, handler)
#define ON_WM_HSCROLL()
#define ON_WM_VSCROLL()
#define ON_WM_GETDLGCODE()
#define ON_WM_CTLCOLOR()

// WM_NOTIFY at `parent`: reflected to the sender's object first, then the parent's ON_NOTIFY
// entries. TRUE when something handled it (*result holds the answer).
BOOL AfxRouteNotify(CWnd* parent, WPARAM wParam, LPARAM lParam, LRESULT* result);
// A control's WM_COMMAND at its parent, offered to the control's ON_CONTROL_REFLECT entries.
BOOL AfxReflectCommand(WPARAM wParam, LPARAM lParam);
// The handler of an ON_NOTIFY_REFLECT entry of `target` for `code`, run; TRUE when there was one.
BOOL AfxRunNotifyReflect(CCmdTarget* target, NMHDR* hdr, LRESULT* result);
