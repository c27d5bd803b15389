// The six pages of the preferences dialog, each a child dialog of the container. A page fills its
// controls from the settings globals when it is made; the container reads the controls back into
// the globals when the user confirms (preferences_dlg.h).
#pragma once

#include "common/gx_list_ctrl.h"
#include "common/settings.h"
#include "platform/mfc/afxcmn.h"

// The name cut before its last full stop; kept whole when there is none or it is the first
// character ("Sound 01.wav" -> "Sound 01", ".wav" -> ".wav").
CString CutBeforeLastDot(const CString& name);
// The category name of a mode that can be a category ("Arithmetic" for 0 ...); empty for any other.
const wchar_t* CategoryNameOfMode(int mode);

// Base of every page: swallows the input-panel setting change and the stylus-down handling of the
// class library (the control under the stylus does the work).
class CPreferencesPage : public CDialog {
 public:
  using CDialog::CDialog;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;

 protected:
  BOOL m_bPaintWhite = TRUE;
};

class CPreferencesGeneralDlg : public CPreferencesPage {
 public:
  CPreferencesGeneralDlg() : CPreferencesPage(170) {}
  CComboBox m_comboFixDigits;       // 1089
  CButton m_checkHoldShift;         // 1073
  CSliderCtrl m_sliderHoldDelay;    // 1074
  CSliderCtrl m_sliderTransparency; // 1017
  CButton m_checkTransparency;      // 1007
  CButton m_checkTooltip;           // 1006

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnTransparencyClicked();
  void OnHoldShiftClicked();
  DECLARE_MESSAGE_MAP()
};

class CPreferencesCategoriesDlg : public CPreferencesPage {
 public:
  CPreferencesCategoriesDlg() : CPreferencesPage(171) {}
  CCheckListCtrl m_listCategories;  // 1008
  CButton m_checkScroll;            // 1006
  CButton m_btnDefault, m_btnTop, m_btnUp, m_btnDown, m_btnBottom;  // 1007, 1002..1005

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnScrollClicked();
  void OnTop();
  void OnUp();
  void OnDown();
  void OnBottom();
  void OnDefault();
  // Exchanges the selected row with row `target` (texts, check marks and g_CategoryOrder).
  void SwapSelectedWith(int target);
  int SelectedRow() const;
  DECLARE_MESSAGE_MAP()

 private:
  void EnableArrangement(BOOL enable);
  void SelectRow(int row);
};

class CPreferencesSoundsDlg : public CPreferencesPage {
 public:
  CPreferencesSoundsDlg() : CPreferencesPage(172) {}
  CListBox m_listSounds;  // 1015
  CButton m_checkSound;   // 1009
  CButton m_btnPlay;      // 1003

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnSoundClicked();
  void OnPlay();
  DECLARE_MESSAGE_MAP()
};

class CPreferencesSkinsDlg : public CPreferencesPage {
 public:
  CPreferencesSkinsDlg() : CPreferencesPage(173) {}
  CListBox m_listSkins;     // 1015
  CString m_strPreviewPath;
  int m_nListWidth = 0;     // the template's width of the list

  BOOL OnInitDialog() override;
  // Puts the list 26 in from the left and `top` down: the page's own top in the container; its
  // template width, less on landscape screens what the preview beside it takes; as high as its
  // rows, whole, as far as the page has room.
  void PlaceList(int top);
  // Where a preview picture of that size is drawn: beside the list on landscape screens, below it
  // on the others, smaller where the page has not the room.
  CRect PreviewPlace(int width, int height);
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnSelChange();
  DECLARE_MESSAGE_MAP()
};

class CPreferencesModesDlg : public CPreferencesPage {
 public:
  CPreferencesModesDlg() : CPreferencesPage(195) {}
  CComboBox m_comboOutput;  // 1057
  CComboBox m_comboInput;   // 1089
  int m_nRadio = -1;        // 0 "Standard", 1 "RPN" (1091, 1092)

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnInputChanged();
  // The input list closed by Back: the choice from before it came back without a change notice.
  void OnInputChoiceCancelled();
  void OnOutputChanged() {}
  void ShowRadios(BOOL show);
  DECLARE_MESSAGE_MAP()

 private:
  // The text of the chosen input item ("String", "Basic"); empty when none is chosen.
  CString ChosenInputItem();
};

class CPreferencesButtonsMap : public CPreferencesPage {
 public:
  CPreferencesButtonsMap();
  CString m_strKeyNames[KEY_ACTION_COUNT];
  CString m_strActionNames[KEY_ACTION_KIND_COUNT];
  BYTE m_bEnabled = 1;
  int m_nActions[KEY_ACTION_COUNT] = {};
  CComboBox m_comboKeys;     // 1089
  CComboBox m_comboActions;  // 1090

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnEnableClicked();
  void OnKeyChosen();
  void OnActionChosen();
  void OnNone();
  void OnDefault();
  DECLARE_MESSAGE_MAP()

 private:
  void EnableEditing(BOOL enable);
};
