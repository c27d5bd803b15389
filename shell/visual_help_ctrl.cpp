#include "shell/visual_help_ctrl.h"

#include <algorithm>
#include <cwchar>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "platform/mfc/afxwin.h"
#include "shell/display_text.h"

namespace {

// Built-in signatures, in the order the call matching tries them (a longer name that shares its
// start with a shorter one, "asinh" before "sinh", never needs the order: the call's whole name
// is compared).
const wchar_t* const kBuiltInSignatures[] = {
    L"ran(lower, upper)",
    L"gcd(number1, number2)",
    L"lcm(number1, number2)",
    L"mod(dividend, divisor)",
    L"fib(number)",
    L"log(x)",
    L"sinh(x)",
    L"asinh(x)",
    L"cosh(x)",
    L"acosh(x)",
    L"tanh(x)",
    L"atanh(x)",
    L"sin(x)",
    L"asin(x)",
    L"cos(x)",
    L"acos(x)",
    L"tan(x)",
    L"atan(x)",
    L"csc(x)",
    L"acsc(x)",
    L"sec(x)",
    L"asec(x)",
    L"ncr(n, k)",
    L"npr(n, k)",
    L"\u2211(expression, variable, start, end, [step])",
    L"\u220F(expression, variable, start, end, [step])",
    L"\u0192(expression, variable, value)",
    L"\u03B4(expression, variable, value)",
    L"\u222B(expression, variable, lower, upper)",
    L"fnRoot(expression, variable, lower, upper)",
    L"db(cost, salvalge, life, period, month=12)",
    L"syd(cost, salvalge, life, period)",
    L"sln(cost, salvalge, life)",
    L"rate(nper, pmt, pv, fv, p/y, type=0)",
    L"nper(rate, pmt, pv, fv, p/y, type=0)",
    L"pmt(rate, nper, pv, fv, p/y, type=0)",
    L"pv(rate, nper, pmt, fv, p/y, type=0)",
    L"fv(rate, nper, pmt, pv, p/y, type=0)",
    L"\u221A(x)",
    L"det(square matrix)",
    L"inv(square matrix)",
    L"eigv(matrix)",
    L"eigl(matrix)",
    L"orth(symetric matrix)",
    L"rank(matrix)",
    L"trans(matrix)",
    L"diag(matrix)",
    L"tri(matrix)",
    L"solve(Ax matrix, B matrix)",
    L"ln(x)",
};

// Letters "A".."z" (the few signs between "Z" and "a" included) and the display's one-glyph
// function names. Digits end a name, so "2sin(" calls sin.
bool IsNameChar(wchar_t c) {
  if (c >= L'A' && c <= L'z') return true;
  switch (c) {
    case GLYPH_PRODUCT:
    case GLYPH_SUM:
    case 0x0384:
    case GLYPH_EVALUATE:
    case GLYPH_DERIVATIVE:
    case GLYPH_INTEGRAL:
    case GLYPH_ROOT:
      return true;
    default:
      return false;
  }
}

// A call text (name, "(", arguments typed so far) is closed once a ")" balances every "(".
bool IsCallClosed(const CString& call) {
  int opened = 0;
  int closed = 0;
  for (int i = 0; i < call.GetLength(); ++i) {
    if (call[i] == L'(') {
      ++opened;
    } else if (call[i] == L')') {
      ++closed;
      if (opened == closed) return true;
    }
  }
  return false;
}

// The argument index at position p of a call whose "(" stands at k: the commas between them that
// do not lie inside a parenthesised group closed before p.
int ArgumentIndex(const CString& line, int k, int p) {
  int opened = 1;
  int closed = 0;
  int commas = 0;
  for (int i = p - 1; i >= k; --i) {
    wchar_t c = line[i];
    if (c == L')') {
      ++closed;
    } else if (c == L'(') {
      ++opened;
    } else if (c == L',' && opened - closed >= 1) {
      ++commas;
    }
  }
  return commas;
}

// The signature's call prefix: up to and including its first "(" (empty without one).
CString CallPrefix(const CString& signature) {
  int open = signature.Find(L'(');
  return open < 0 ? CString() : signature.Left(open + 1);
}

// s[from, to) with both ends held inside the string.
CString Slice(const CString& s, int from, int to) {
  from = std::clamp(from, 0, s.GetLength());
  to = std::clamp(to, from, s.GetLength());
  return s.Mid(from, to - from);
}

void MakeTahoma(CFont& font, int height, int weight) {
  LOGFONT logfont{};
  logfont.lfHeight = height;
  logfont.lfWeight = weight;
  logfont.lfQuality = CLEARTYPE_QUALITY;
  std::wcsncpy(logfont.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  font.CreateFontIndirect(&logfont);
}

constexpr COLORREF kFrameColor = RGB(0, 0, 0);
constexpr COLORREF kStripColor = RGB(255, 255, 225);
constexpr COLORREF kTextColor = RGB(0, 0, 128);
constexpr COLORREF kArgumentColor = RGB(128, 0, 0);

}  // namespace

bool FindSignatureAtCursor(const std::vector<CString>& signatures, const CString& lineText, const CString& tokenMap,
                           int cursorToken, SIGNATURE_MATCH_STRUCT* match) {
  const int length = lineText.GetLength();
  // A map that claims more characters than the line holds ends at the line's end.
  const int p = std::min(TokenStart(tokenMap, std::max(cursorToken, 0)), length);
  if (p == 0) return false;
  for (int k = std::min(p, length - 1); k >= 1; --k) {
    if (lineText[k] != L'(' || !IsNameChar(lineText[k - 1])) continue;
    int start = k - 1;
    while (start > 0 && IsNameChar(lineText[start - 1])) --start;
    CString call = Slice(lineText, start, p);
    if (IsCallClosed(call)) continue;  // an enclosing call may still be open
    for (std::size_t i = 0; i < signatures.size(); ++i) {
      CString prefix = CallPrefix(signatures[i]);
      if (prefix.IsEmpty() || call.Left(prefix.GetLength()).Compare(prefix) != 0) continue;
      if (match != nullptr) {
        match->signature = static_cast<int>(i);
        match->argument = ArgumentIndex(lineText, k, p);
      }
      return true;
    }
  }
  return false;
}

SIGNATURE_PARTS_STRUCT SplitSignature(const CString& signature, int argument) {
  SIGNATURE_PARTS_STRUCT parts;
  parts.before = signature;
  int commas = 0;
  for (int i = 0; i < signature.GetLength(); ++i) commas += signature[i] == L',' ? 1 : 0;
  int open = signature.Find(L'(');
  if (open < 0 || argument < 0 || argument > commas) return parts;
  const int o = open + 1;
  const int e = signature.Find(L')', o);
  if (e < 0 || e == o) return parts;  // nothing between the parentheses to make bold

  int from = o;  // where the current argument begins
  if (argument > 0) {
    int q = -1;
    for (int n = 0; n < argument; ++n) q = signature.Find(L',', q + 1);
    from = q + 2;  // past the comma and the blank after it
  }
  int r = signature.Find(L',', std::max(from - 1, o));
  int to = r >= 0 ? r : e;
  parts.before = Slice(signature, 0, from);
  parts.current = Slice(signature, from, to);
  parts.after = Slice(signature, to, signature.GetLength());
  return parts;
}

CVisualHelpCtrl::CVisualHelpCtrl() {
  m_arrSignatures.assign(std::begin(kBuiltInSignatures), std::end(kBuiltInSignatures));
}

CVisualHelpCtrl::~CVisualHelpCtrl() {
  if (m_hWnd != nullptr) DestroyWindow();
  m_arrSignatures.clear();
}

void CVisualHelpCtrl::Show(CWnd* parent, const CString& lineText, const CString& tokenMap, int cursorToken, int caretX,
                           int caretY) {
  m_pParent = parent;
  m_strText = lineText;
  m_strTokens = tokenMap;
  m_nCursor = cursorToken;
  m_nCaretX = caretX;
  m_nCaretY = caretY;
  if (m_hWnd == nullptr) {
    if (parent == nullptr || parent->m_hWnd == nullptr) return;
    const int s = g_ScreenScale;
    CRect start = g_SquareScreen ? CRect(0, 36 * s, 10 * s, 46 * s) : CRect(0, 10 * s, 10 * s, 20 * s);
    if (!Create(nullptr, L"VisualHelp", WS_CHILD | WS_VISIBLE, start, parent, VISUAL_HELP_CONTROL_ID)) return;
  }
  ShowWindow(SW_HIDE);

  SIGNATURE_MATCH_STRUCT match;
  if (!FindSignatureAtCursor(m_arrSignatures, m_strText, m_strTokens, m_nCursor, &match)) return;
  m_strSignature = m_arrSignatures[match.signature];
  m_strPrefix = CallPrefix(m_strSignature);
  m_nArgument = match.argument;
  CalcWindowRect();
  Invalidate(FALSE);
}

void CVisualHelpCtrl::Hide() {
  if (m_hWnd != nullptr) ShowWindow(SW_HIDE);
}

void CVisualHelpCtrl::CalcWindowRect() {
  if (m_hWnd == nullptr) return;
  const int s = g_ScreenScale;
  const int screenRight = 240 * s;  // the display's width, on landscape screens too
  const double width = 5.5 * s * m_strSignature.GetLength();
  int left = m_nCaretX;
  if (width > screenRight - m_nCaretX) left = static_cast<int>(screenRight - width);
  // A signature wider than the screen starts at its left edge, so the name stays readable.
  left = std::max(left, 0);
  int top = m_nCaretY - 4 * s + (g_SquareScreen ? 26 * s : 0);

  // The caret is in screen pixels; the strip is placed in its parent's client area.
  CPoint topLeft(left, top);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&topLeft);
  ShowWindow(SW_SHOWNOACTIVATE);
  MoveWindow(topLeft.x, topLeft.y, static_cast<int>(width), 16 * s, TRUE);
  SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL CVisualHelpCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }  // painting covers every pixel

void CVisualHelpCtrl::OnPaint() {
  PaintBuffered(this, [this](CDC* memory) {
    DrawFrame(memory);
    DrawContent(memory);
  });
}

void CVisualHelpCtrl::DrawFrame(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, kFrameColor);
  client.DeflateRect(g_ScreenScale, g_ScreenScale);
  dc->FillSolidRect(&client, kStripColor);
}

void CVisualHelpCtrl::DrawContent(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  SIGNATURE_PARTS_STRUCT parts = SplitSignature(m_strSignature, m_nArgument);
  CFont normal;
  CFont bold;
  MakeTahoma(normal, 12 * g_ScreenScale, FW_NORMAL);
  MakeTahoma(bold, 12 * g_ScreenScale, FW_BOLD);

  CFont* previous = dc->SelectObject(&normal);
  const int beforeWidth = dc->GetTextExtent(parts.before).cx;
  const int afterWidth = dc->GetTextExtent(parts.after).cx;
  dc->SelectObject(&bold);
  const int currentWidth = dc->GetTextExtent(parts.current).cx;

  int x = (client.Width() - (beforeWidth + currentWidth + afterWidth)) / 2;
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  struct PIECE_STRUCT {
    const CString* text;
    int width;
    CFont* font;
    COLORREF color;
  };
  const PIECE_STRUCT pieces[] = {{&parts.before, beforeWidth, &normal, kTextColor},
                                 {&parts.current, currentWidth, &bold, kArgumentColor},
                                 {&parts.after, afterWidth, &normal, kTextColor}};
  for (const PIECE_STRUCT& piece : pieces) {
    CRect cell(x, client.top, x + piece.width, client.bottom);
    if (!piece.text->IsEmpty()) {
      dc->SelectObject(piece.font);
      dc->SetTextColor(piece.color);
      dc->DrawText(*piece.text, &cell, format);
    }
    x += piece.width;
  }
  dc->SelectObject(previous);
}
