// Message maps: how a window class of the program adds handlers for messages that have no
// virtual handler in CWnd (the program's private WM_* messages, WM_COMMAND ids).
//
// Standard messages (WM_PAINT, WM_TIMER, WM_KEYDOWN, ...) reach virtual functions of CWnd
// (OnPaint, OnTimer, OnKeyDown, ...): a class overrides them, and the ON_WM_* entries below are
// accepted in a map but add nothing. Private messages and commands go through a small table:
//
//   class CPageWnd : public CWnd {
//     DECLARE_MESSAGE_MAP()
//     LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);
//     void OnMenuBack();
//   };
//   BEGIN_MESSAGE_MAP(CPageWnd, CWnd)
//     ON_MESSAGE(WM_SKIN_CHANGED, OnSkinChanged)
//     ON_COMMAND(IDM_BACK, OnMenuBack)
//     ON_WM_PAINT()
//   END_MESSAGE_MAP()
//
// Handlers are named without class or '&'. A class's table is searched before its base's, and a
// table entry is found before the virtual handler of the same message. A class may also override
// WindowProc and handle anything there before calling the base version.
#pragma once

#include "platform/core/types.h"
#include "platform/core/messages.h"

class CCmdTarget;

using MessageHandler = LRESULT (CCmdTarget::*)(WPARAM, LPARAM);
using CommandHandler = void (CCmdTarget::*)();

struct MessageMapEntry {
  UINT message;   // 0 ends the table
  UINT code;      // WM_COMMAND: the notification code (0 for menus and soft keys)
  UINT firstId;   // WM_COMMAND: the id range
  UINT lastId;
  MessageHandler onMessage;  // set for ON_MESSAGE
  CommandHandler onCommand;  // set for ON_COMMAND / ON_CONTROL
};

struct MessageMap {
  const MessageMap* (*base)();  // null at the root
  const MessageMapEntry* entries;
};

// The root of every message map: anything that can own a table of handlers.
class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

  // The entry of this object's maps (most derived first) for a message, or for a command with
  // its notification code and id; null when none.
  const MessageMapEntry* FindMessageEntry(UINT message) const;
  const MessageMapEntry* FindCommandEntry(UINT code, UINT id) const;

 protected:
  static const MessageMap* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                               \
 protected:                                                 \
  static const MessageMap* GetThisMessageMap();             \
  const MessageMap* GetMessageMap() const override;         \
                                                            \
 public:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                     \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* theClass::GetThisMessageMap() {                                \
    using ThisClass = theClass;                                                    \
    using TheBaseClass = baseClass;                                                \
    static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                   \
  {0, 0, 0, 0, nullptr, nullptr}                                            \
  };                                                                        \
  static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                              \
  }

#define ON_MESSAGE(message, handler) \
  {static_cast<UINT>(message), 0, 0, 0, static_cast<MessageHandler>(&ThisClass::handler), nullptr},
#define ON_COMMAND(id, handler) \
  {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), nullptr, static_cast<CommandHandler>(&ThisClass::handler)},
#define ON_CONTROL(code, id, handler)                                                          \
  {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), nullptr, \
   static_cast<CommandHandler>(&ThisClass::handler)},

// Standard messages go to CWnd's virtual handlers; these entries only keep maps readable.
#define ON_WM_CREATE()
#define ON_WM_DESTROY()
#define ON_WM_CLOSE()
#define ON_WM_PAINT()
#define ON_WM_ERASEBKGND()
#define ON_WM_KEYDOWN()
#define ON_WM_KEYUP()
#define ON_WM_CHAR()
#define ON_WM_SYSKEYDOWN()
#define ON_WM_SYSKEYUP()
#define ON_WM_LBUTTONDOWN()
#define ON_WM_LBUTTONUP()
#define ON_WM_LBUTTONDBLCLK()
#define ON_WM_MOUSEMOVE()
#define ON_WM_TIMER()
#define ON_WM_SIZE()
#define ON_WM_MOVE()
#define ON_WM_SETFOCUS()
#define ON_WM_KILLFOCUS()
#define ON_WM_ACTIVATE()
#define ON_WM_SETTINGCHANGE()
#define ON_WM_SHOWWINDOW()
#define ON_WM_HOTKEY()
#define ON_WM_CANCELMODE()
#define ON_WM_NCDESTROY()

// Markers of the class library that mean nothing here.
#define afx_msg
#define DECLARE_DYNAMIC(theClass)
#define DECLARE_DYNCREATE(theClass)
#define IMPLEMENT_DYNAMIC(theClass, baseClass)
#define IMPLEMENT_DYNCREATE(theClass, baseClass)
