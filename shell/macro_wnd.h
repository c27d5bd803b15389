// CQuorvenCalMacroWnd: the macro page of the user-macro mode. Three buttons at the top left
// (tools, edit, macro list) and three value boxes: the macro's name ("Ma".."Mz"), its "Name" (a
// free title typed with the alphabet keyboard) and its call form ("Mb(α,β)"). The formula itself
// is typed on the calculator display with the calculator keys while the macro is being edited.
//
// The edit button starts editing, and ends it: the display's line is then stored as the macro
// (or, when the line is empty, the macro is deleted); the syntax tip's macro entries follow the
// store. The list button offers Ma..Mz, marking the stored ones.
//
// The frame owns one page object for its lifetime; the window exists while the mode is shown
// (while a macro is being edited it is only hidden when the mode is left). What the page needs of
// the frame goes through IMacroPageHost; without a host set it asks the main frame itself, and
// without a main frame (tests) it does what it can alone.
#pragma once

#include <vector>

#include "common/quorven_cal_edit.h"
#include "platform/core/cstring.h"
#include "platform/mfc/afxwin.h"
#include "shell/macro_name_edit.h"

class CLEDModel;
class CQuorvenCalMacroData;
class CQuorvenListBox;
class CQuorvenCalKeyboardWnd;
class CSTScreenBuffer;

constexpr UINT MACRO_EDIT_MACRO_ID = 2001;
constexpr UINT MACRO_EDIT_NAME_ID = 2003;
constexpr UINT MACRO_EDIT_FORMULA_ID = 2004;
constexpr UINT MACRO_LIST_ID = 1009;
constexpr UINT MACRO_KEYBOARD_ID = 1000;

// What the macro page needs of the main frame.
class IMacroPageHost {
 public:
  virtual ~IMacroPageHost() = default;
  // The frame window (parent of the popup list and the alphabet keyboard); null when none.
  virtual CWnd* GetFrameWnd() = 0;
  // The calculator display, or null.
  virtual CLEDModel* GetDisplay() = 0;
  virtual void RepaintDisplay() = 0;
  // The stored macros, or null.
  virtual CQuorvenCalMacroData* GetMacroStore() = 0;
  // The syntax tip's signature table (its last entries are the macros'), or null.
  virtual std::vector<CString>* GetSignatures() = 0;
  virtual void HideSyntaxTip() = 0;
  // The frame's popup list (null, or without a window, when none is open), and taking a new one.
  virtual CQuorvenListBox* GetPopupList() = 0;
  virtual void SetPopupList(CQuorvenListBox* list) = 0;
  virtual void ClosePopupList() = 0;
  // The frame's alphabet keyboard, or null.
  virtual CQuorvenCalKeyboardWnd* GetKeyboard() = 0;
  // The skin's "SmallButtons" image the page draws its buttons from, or null.
  virtual CSTScreenBuffer* GetSmallButtons() = 0;
  virtual void ToggleToolsPanel() = 0;
  // Gives the number pad its macro-editing keys (check, parameters, mode) or its usual ones.
  virtual void SetMacroEditingKeys(BOOL editing) = 0;
  virtual void RepaintFrame() = 0;
};

// The host that reaches the main frame (GetMainFrame); every call tolerates its absence.
IMacroPageHost* GetFrameMacroPageHost();

class CQuorvenCalMacroWnd : public CWnd {
 public:
  CQuorvenCalMacroWnd();
  ~CQuorvenCalMacroWnd() override;

  // Null: the main frame's host.
  void SetHost(IMacroPageHost* host) { m_pHost = host; }

  // Places the three boxes for the screen shape (also after a rotation).
  void RecalcLayout();
  // Shows the named macro (a new, empty one when none is stored under that name, case not
  // counting) on the page and puts its formula on the display.
  void ShowMacro(const CString& name);
  // Starts editing, or ends it and stores the display's line as the macro (deletes the macro
  // when the line is empty). Nothing without a name.
  void ToggleEditing();
  // Whether the display's line is a valid formula in the page's parameters.
  BOOL CheckFormula();
  // While editing: types the parameter into the display and adds it to the list.
  void AddParameter(const CString& name);
  // Keeps only the parameters that still occur in the display's line.
  void BuildHeader();
  // Opens the Ma..Mz list as the frame's popup list below the list button.
  void OpenMacroList();

  LRESULT OnEditBoxClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  CString m_strParameters;
  BYTE m_nParameters = 0;
  CMacroNameEdit m_editName;
  CQuorvenCalEdit m_editMacro;
  CQuorvenCalEdit m_editFormula;
  BOOL m_bButtonDown = FALSE;
  BOOL m_bButtonUp = FALSE;
  CRect m_rcToolsButton;
  CRect m_rcEditButton;
  CRect m_rcListButton;
  const CRect* m_pPressedButton = nullptr;
  CString m_strCurrentName;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  // A quick second tap is a press like the first (window classes with double clicks).
  void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

 private:
  IMacroPageHost* Host() const;
  void SetButtonRects();
  BOOL CreateEdits();
  void ReleaseAt(CPoint point);
  void ShowAlphabetKeyboard();
  CString MacroName() const;
  void SetCallForm();

  IMacroPageHost* m_pHost = nullptr;
};
