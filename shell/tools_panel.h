// The tools panel: the program's main menu, a small translucent popup over the main frame with
// nine mode icons in a 3 x 3 grid and a bottom row (preferences, an idle stop, About, end).
// Its picture is the skin's "ToolsPanel" image; the selected icon gets the "ToolsPanelMask" ring.
//
// The frame owns one panel object for its lifetime (the selection survives between openings),
// creates the window with Toggle while the panel is closed and closes it with Toggle again. While
// the window is open the frame sends it every WM_KEYDOWN/WM_KEYUP. What the panel asks of the
// frame goes through IToolsPanelHost.
#pragma once

#include "common/screen_buffer.h"
#include "platform/mfc/afxwin.h"

// TRUE while the panel's window exists; pages draw their tools key pressed while it is set.
extern BOOL g_ToolsPanelOpen;

// What the panel needs of the main frame.
class IToolsPanelHost {
 public:
  virtual ~IToolsPanelHost() = default;
  // The frame's current mode (MODE_ number).
  virtual int GetCurrentMode() const = 0;
  // A hold shortcut pressed a button for the key still held (its key-up belongs to the shortcut).
  virtual BOOL IsShortcutFired() const = 0;
  virtual void SetMode(int mode) = 0;
  // Shows the pages' tools key released again (key-state entries 2) and repaints the frame.
  virtual void ReleaseToolsKey() = 0;
  // Runs the preferences dialog modally.
  virtual void RunPreferences() = 0;
};

constexpr int TOOLS_ITEM_COUNT = 12;
constexpr int TOOLS_ITEM_PREFERENCES = 9;
constexpr int TOOLS_ITEM_ABOUT = 10;  // the bottom row's second stop; its first stop does nothing
constexpr int TOOLS_ITEM_END = 11;
constexpr BYTE TOOLS_NO_ITEM = 0xFF;
constexpr UINT TOOLS_PANEL_ID = 12345;

class CQuorvenCalToolsWnd : public CWnd {
 public:
  // Icon positions are laid out for the screen scale in force now.
  CQuorvenCalToolsWnd();
  ~CQuorvenCalToolsWnd() override;

  void SetHost(IToolsPanelHost* host) { m_pHost = host; }
  // 1..99 makes the panel see-through over its parent; read when the window is created.
  void SetTransparency(int percent) { m_nTransparency = percent; }
  int GetTransparency() const { return m_nTransparency; }

  // Opens the panel over `frame` (translucent when the settings ask for it) or, when it is open,
  // closes it. FALSE when opening failed (no "ToolsPanel" image in the skin).
  BOOL Toggle(CWnd* frame);
  // The panel's rectangle in the frame for the current screen shape.
  static CRect PanelRect();
  // After a turn, once the frame has laid its windows out for the new shape: the open panel moves
  // to its place in that shape and shows the frame's new pixels through it, as if opened there.
  void OnScreenTurned();

  // Runs an item: the mode icons switch mode, the bottom row opens the preferences or About or
  // ends the program. Item 10 at its first stop does nothing and leaves the panel open.
  void Execute();

  int GetSelectedItem() const { return m_nSelected; }
  BOOL IsSecondStop() const { return m_bSecondStop; }
  CRect GetHighlightRect() const { return m_rcHighlight; }
  // The icon rectangle of an item (item 10 at its first stop; `secondStop` for the About stop).
  CRect ItemRect(int item, bool secondStop = false) const;
  // The mode an icon 0..8 switches to.
  static int ModeOfItem(int item);

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  void PaintParentNow();
  void CatchTurnedFrame();
  void BlendWithParent();
  void SetChamferedRegion(int corner);
  void Select(int item, bool secondStop);
  void MoveSelection(UINT key);
  void DrawHighlight(HDC hdc);
  void Close();

  BYTE m_bFirstKey = 1;
  BYTE m_bArmed = 0;
  BOOL m_bPressed = FALSE;
  CRect m_rcHighlight;
  int m_nIconWidth;
  int m_nIconHeight;
  int m_nBottomRowHeight;
  BYTE m_nSelected = TOOLS_NO_ITEM;
  CSTScreenBuffer m_image;
  int m_nTransparency = 0;
  BYTE m_bSecondStop = 0;
  CPoint m_ptItems[TOOLS_ITEM_COUNT];
  CPoint m_ptSecondStop;
  IToolsPanelHost* m_pHost = nullptr;
  // The window that had the keyboard focus before the panel took it, given it back on closing.
  HWND m_hwndFocusBefore = nullptr;
};
