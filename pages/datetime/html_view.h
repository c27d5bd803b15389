// CMyHtmlCore: the child window that shows one HTML text at a time, the biorhythm page's report.
//
// The view renders the small HTML vocabulary the biorhythm report is written in (html_view_render.h:
// text, <b>, <font color>, tables with rows and cells, <hr>, <br>, <p>) with the drawing layer,
// and nothing else: no script, no style sheets, no network. An image tag is never fetched; it is
// shown as an empty framed box, the missing-image placeholder.
//
// Up and Down scroll the page while the view has the keyboard focus; every key release that
// reaches the view goes on, unchanged, to its parent (the page), which owns the keypad.
#pragma once

#include "pages/datetime/html_view_render.h"
#include "platform/mfc/afxwin.h"

constexpr UINT IDC_HTML_VIEW = 3001;

class CMyHtmlCore : public CWnd {
 public:
  CMyHtmlCore();
  ~CMyHtmlCore() override;

  // Replaces the shown page (an empty text clears the view) and scrolls back to its top.
  void SetHtml(const CString& text);
  const CString& GetHtml() const { return m_strHtml; }

  // What the page shows, laid out for the view's current width.
  const HtmlLayout& GetLayout() const { return m_Layout; }
  // The shown text, one line of the layout a line (tests, copying).
  CString GetShownText() const { return HtmlLayoutText(m_Layout); }

  int GetScrollTop() const { return m_nScrollTop; }
  // Scrolls by pixels (negative: up), kept within the page.
  void ScrollBy(int pixels);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  void Relayout();
  int MaxScrollTop() const;
  int LineStep() const;

  CString m_strHtml;
  HtmlDocument m_Document;
  HtmlLayout m_Layout;
  int m_nScrollTop = 0;
};
