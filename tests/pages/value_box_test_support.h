// The two lines a value box shows, as the page tests compare them: the typed value below and the
// label above.
#pragma once

#include <string>

#include "common/quorven_cal_edit.h"

inline std::wstring Top(const CQuorvenCalEdit& box) {
  CString bottom, top;
  box.GetText(bottom, top);
  return top.GetString();
}

inline std::wstring Bottom(const CQuorvenCalEdit& box) {
  CString bottom, top;
  box.GetText(bottom, top);
  return bottom.GetString();
}
