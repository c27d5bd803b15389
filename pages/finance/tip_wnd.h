// CQuorvenCalTipWnd: the page of the tip-calculator mode. Three value boxes take the number of
// people, the tip percentage and the bill; the compute key shows the tip and what each person
// pays in the result box. The main frame creates the window on entering the mode (a visible
// child with id 1001), forwards the phone's keys as WM_TOOL_KEY and destroys it on leaving.
#pragma once

#include "common/quorven_cal_edit.h"
#include "common/screen_buffer.h"
#include "pages/finance/tip_calc.h"
#include "platform/mfc/afxwin.h"

constexpr UINT IDC_TIP_PAGE = 1001;

class CQuorvenCalTipWnd : public CWnd {
 public:
  CQuorvenCalTipWnd();
  ~CQuorvenCalTipWnd() override;

  // Places the boxes for the screen shape; the frame calls it after placing the page window.
  void RecalcLayout();

  // The active value box: 0 people, 1 percent, 2 bill.
  BYTE m_nActiveField = 0;
  CQuorvenCalEdit m_editResult;
  CQuorvenCalEdit m_editPeople;
  CQuorvenCalEdit m_editPercent;
  CQuorvenCalEdit m_editBill;
  BOOL m_bToolsPressed = FALSE;
  CRect m_rcTools{0, 0, 0, 0};

  CQuorvenCalEdit& ValueBox(int field);
  // Rectangles of the three labels, as the last layout placed them.
  CRect m_rcLabels[TIP_FIELD_COUNT];

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

  LRESULT OnEditBoxClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnToolKey(WPARAM wParam, LPARAM lParam);
  LRESULT OnSkinChanged(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  // Makes `field` the box that takes the digits, and the frame's keypad focus.
  void SetActiveField(int field);
  void FocusActiveBox();
  void ShowBareCaptions();
  void Compute();
  void ReleaseToolsButton();
  void DrawToolsButton(CDC* dc);

  // The "SmallButtons" image for a page that runs without the main frame.
  CSTScreenBuffer m_OwnSmallButtons;
};
