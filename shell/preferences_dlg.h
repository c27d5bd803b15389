// The preferences dialog: a page list on the left and the chosen page on the right. Opening it
// reloads the settings file; confirming writes every page back into the settings, saves them and
// tells the windows that follow the skin and the date order; cancelling drops the page contents
// (except category moves, which the Categories page applies at once).
#pragma once

#include "common/settings.h"
#include "platform/mfc/afxcmn.h"
#include "shell/preferences_host.h"
#include "shell/preferences_pages.h"

constexpr int PREFERENCES_PAGE_COUNT = 6;
constexpr UINT IDM_PREFERENCES_TAB = 32791;
constexpr UINT IDM_PREFERENCES_EXIT_SAVE = 32781;
constexpr UINT IDM_PREFERENCES_EXIT_NO_SAVE = 32782;

class CPreferencesDlg : public CDialog {
 public:
  // host: the main frame's side of the confirmation; null when there is no frame.
  explicit CPreferencesDlg(CWnd* parent = nullptr, IPreferencesHost* host = nullptr);

  CListBox m_listPages;  // 1000
  CString m_strPageName;
  CPreferencesModesDlg m_pageModes;
  CPreferencesEngine m_engine;
  CPreferencesSoundsDlg m_pageSounds;
  CPreferencesSkinsDlg m_pageSkins;
  CPreferencesGeneralDlg m_pageGeneral;
  CPreferencesCategoriesDlg m_pageCategories;
  CString m_strCategoryNames[CATEGORY_COUNT];
  BOOL m_bInitialising = FALSE;
  CCommandBar m_wndMenuBar;
  int m_nCurrentPage = 0;
  CPreferencesButtonsMap m_pageButtons;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;

  void OnSelChangePage();
  void OnNextPage();
  void OnExitAndSave() { OnOK(); }
  void OnExitWithoutSave() { OnCancel(); }
  void ShowPage(int index);
  CDialog* Page(int index);

  void ApplyGeneralPage();
  void ApplyCategoriesPage();
  void ApplySoundsPage();
  void ApplySkinsPage();
  void ApplyModesPage();
  void ApplyButtonsPage();
  void SyncInputMode();

  DECLARE_MESSAGE_MAP()

 private:
  // Places the dialog over the whole screen and its list, buttons and pages for the screen shape.
  void LayOut();
  void ShowTray(BOOL show);
  void DestroyPages();
  IPreferencesHost* m_pHost;
};
