// The full-screen frame shared by the loan, mortgage and TVM input dialogs: placement below the
// top bar, the skinned background, and the number pad whose function keys close the dialog
// (key 0) or start its calculation (key 1).
#pragma once

#include <map>
#include <memory>

#include "common/quorven_keyboard.h"
#include "pages/finance/finance_dialog_title.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog.h"

class CFinanceInputDialog : public CDialog {
 public:
  CFinanceInputDialog(UINT templateId, UINT padId, CWnd* parent);

  // The pad's rectangle in a client rectangle, by the current screen shape.
  static CRect PadRect(const CRect& client);
  // Moves the dialog to the full-screen rectangle of the current screen shape.
  void PlaceFullScreen();
  UINT GetPadId() const { return m_nPadId; }

  CQuorvenCalNumberKeyboardWnd m_NumberPad;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnPaint() override;
  // Pad key 1.
  virtual void Calculate() = 0;
  // The dialog's own initial values, shown at the end of the initialisation.
  virtual void SetInitialValues() {}
  // Moves the controls to the template of the current screen shape (dialogs with one template
  // for every shape keep theirs).
  virtual void RelayoutControls() {}
  // The title drawn over the fields, or null for none.
  virtual const wchar_t* TitleText() const { return nullptr; }
  virtual FINANCE_TITLE_BOXES TitleBoxes() const { return {}; }

  // Cuts the count field's text back to at most maximum as it is typed.
  void ClampCountField(int editId, int maximum);

  BOOL m_bInitializing = FALSE;

 private:
  // A field shows its whole number, typed or computed: in smaller letters where the dialog's font
  // makes it wider than the field (down to half the size), rather than scrolled so that a part of
  // it reads as another number. Run whenever a field's text changes and after a turn.
  void FitFieldText(int editId);
  void FitEveryFieldText();

  UINT m_nPadId;
  std::map<int, std::unique_ptr<CFont>> m_FittedFonts;  // by field, while a field uses one
};
