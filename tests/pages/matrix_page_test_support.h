// The matrix page opened on the headless phone, with the questions the tests ask of it: its matrix
// names, its tab texts and its grid cells.
#pragma once

#include <string>
#include <vector>

#include "pages/math/list_matrix_dlg.h"
#include "tests/pages/data_page_test_support.h"

namespace datapage_test {

class MatrixPageTest : public DataPageFixture<CListMatrixDlg> {
 protected:
  // Opens the page, on `file` as "matrix.dat" when given.
  void Open(const char* file = nullptr) { OpenPage("matrix.dat", file); }

  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int i = 0; i < page->GetCount(); ++i) names.push_back(page->GetMatrixName(i).GetString());
    return names;
  }
  std::wstring Tab(int index) {
    wchar_t text[32] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    page->m_Tabs.GetItem(index, &item);
    return text;
  }
  std::vector<std::wstring> Tabs() {
    std::vector<std::wstring> tabs;
    for (int i = 0; i < page->m_Tabs.GetItemCount(); ++i) tabs.push_back(Tab(i));
    return tabs;
  }
  std::wstring Cell(int row, int column) { return page->m_Grid.GetItemText(row, column).GetString(); }
};

}  // namespace datapage_test
