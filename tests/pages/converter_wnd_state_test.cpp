// The converter page's state file "Converter.dat": what it holds and in which encoding, a round
// trip, a short or damaged file refused whole, and when the page reads and writes it.
#include "platform/core/utf.h"
#include "tests/pages/converter_wnd_test_support.h"

namespace converter_test {
namespace {

// Gives every stored item a distinct value.
void FillState(CQuorvenCalConverterWnd& p) {
  p.m_editCategory.SetText(L"n0", L"Length");
  p.m_editUnitFrom.SetText(L"1", L"m");
  p.m_editUnitTo.SetText(L"0.001", L"km");
  p.m_strUnitFrom = L"meter";
  p.m_strUnitTo = L"kilometer";
  p.m_nUnitFromRow = 3;
  p.m_nUnitToRow = 4;
  p.m_editCurrencyFrom.SetText(L"10", L"USD");
  p.m_editCurrencyTo.SetText(L"20", L"EUR");
  p.m_strCurrencyFrom = L"US Dollar";
  p.m_strCurrencyTo = L"Euro";
  p.m_nCurrencyFromRow = 5;
  p.m_nCurrencyToRow = 6;
  p.m_editGroup.SetText(L"g", L"Atomic");
  p.m_editConstant.SetText(L"c", L"mass");
  p.m_editSubGroup.SetText(L"s", L"Electron");
  p.m_editSubGroupConstant.SetText(L"sc", L"electron mass");
  p.m_editValue.SetText(L"v", L"9.1e-31 kg");
  p.m_nGroupRow = 7;
  p.m_nSubGroupRow = 8;
  p.m_nConstantRow = 9;
  p.m_nConstantsMode = CONVERTER_MODE_SUBGROUPS;
  p.m_nCategoryRow = 10;
  p.m_editStatus.SetText(L"x", L"2026-01-05");
}

using Texts = std::vector<std::wstring>;

// Every remembered text and byte of a page, in file order.
Texts Snapshot(const CQuorvenCalConverterWnd& p) {
  Texts out;
  auto field = [&](const CQuorvenCalEdit& f, bool number) {
    CString n, l;
    f.GetText(n, l);
    if (number) out.push_back(static_cast<const wchar_t*>(n));
    out.push_back(static_cast<const wchar_t*>(l));
  };
  auto byte = [&](BYTE b) { out.push_back(std::to_wstring(b)); };
  field(p.m_editCategory, false);
  field(p.m_editUnitFrom, true);
  field(p.m_editUnitTo, true);
  out.push_back(static_cast<const wchar_t*>(p.m_strUnitFrom));
  out.push_back(static_cast<const wchar_t*>(p.m_strUnitTo));
  byte(p.m_nUnitFromRow);
  byte(p.m_nUnitToRow);
  field(p.m_editCurrencyFrom, true);
  field(p.m_editCurrencyTo, true);
  out.push_back(static_cast<const wchar_t*>(p.m_strCurrencyFrom));
  out.push_back(static_cast<const wchar_t*>(p.m_strCurrencyTo));
  byte(p.m_nCurrencyFromRow);
  byte(p.m_nCurrencyToRow);
  for (const CQuorvenCalEdit* f : {&p.m_editGroup, &p.m_editConstant, &p.m_editSubGroup, &p.m_editSubGroupConstant,
                                   &p.m_editValue})
    field(*f, true);
  byte(p.m_nGroupRow);
  byte(p.m_nSubGroupRow);
  byte(p.m_nConstantRow);
  byte(p.m_nConstantsMode);
  return out;
}

const Texts kEmpty = {L"", L"", L"", L"", L"", L"", L"", L"0", L"0", L"", L"", L"", L"", L"", L"",
                      L"0", L"0", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"0", L"0", L"0", L"2"};

TEST_F(ConverterPageTest, StateRoundTripKeepsEveryItem) {
  auto written = MakePage();
  FillState(*written);
  written->SaveState(Path("Converter.dat"));
  auto read = MakePage();
  read->LoadState(Path("Converter.dat"));
  EXPECT_EQ(Snapshot(*read), Snapshot(*written));
  EXPECT_EQ(Snapshot(*read).size(), 31u);
  EXPECT_EQ(Label(read->m_editStatus), CString()) << "the status line is not stored";
  EXPECT_EQ(read->m_nCategoryRow, 0) << "nor the category row";
}

TEST_F(ConverterPageTest, StateFileEncoding) {
  auto p = MakePage();
  p->m_editCategory.SetText(CString(), L"Area");
  p->m_nConstantsMode = CONVERTER_MODE_SUBGROUPS;
  p->SaveState(Path("Converter.dat"));
  const std::string bytes = Read("Converter.dat");
  // The first item: 0xFF, the marker 0xFFFE, length 4, "Area" in UTF-16LE; then the number of
  // the unit "from" field, an empty string.
  const std::string head("\xFF\xFE\xFF\x04" "A\0r\0e\0a\0" "\xFF\xFE\xFF\x00", 16);
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  // 22 empty strings of 4 bytes, "Area", and 8 single bytes, the last the constants mode.
  EXPECT_EQ(bytes.size(), 22u * 4 + 12 + 8);
  EXPECT_EQ(bytes.back(), '\x03');
}

TEST_F(ConverterPageTest, ShortOrDamagedStateIsRefusedWhole) {
  auto good = MakePage();
  FillState(*good);
  good->SaveState(Path("full.dat"));
  const std::string full = Read("full.dat");
  // The end of item 10 (the number of the currency "from" field): after item 1 ("Length"),
  // items 2..5, 6..7, two bytes and "10".
  const size_t item10End = (4 + 12) + (4 + 2) + (4 + 2) + (4 + 10) + (4 + 4) + (4 + 10) + (4 + 18) + 2 + (4 + 4);
  ASSERT_EQ(full.substr(item10End - 4, 4), std::string("1\0" "0\0", 4));
  std::string badMode = full;
  badMode.back() = '\x09';
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"ends after item 10", full.substr(0, item10End)},
      {"ends one byte short", full.substr(0, full.size() - 1)},
      {"empty file", std::string()},
      {"a constants mode the page does not know", badMode},
      {"a string length past the end", std::string("\xFF\xFE\xFF\x40" "A\0", 6)},
  };
  for (const Case& c : cases) {
    auto p = MakePage();
    FillState(*p);
    p->LoadState(Write("Converter.dat", c.bytes));
    EXPECT_EQ(Snapshot(*p), kEmpty) << c.what;
    EXPECT_EQ(Label(p->m_editStatus), CString(L"2026-01-05")) << c.what << ": the status line is kept";
  }
}

// The four amount fields as "number|label".
Texts Amounts(const CQuorvenCalConverterWnd& p) {
  Texts out;
  for (const CQuorvenCalEdit* f : {&p.m_editUnitFrom, &p.m_editUnitTo, &p.m_editCurrencyFrom, &p.m_editCurrencyTo})
    out.push_back(Bottom(*f) + L"|" + Top(*f));
  return out;
}

// A text as the file holds it (UTF-16LE).
std::string FileBytes(const std::wstring& text) {
  const std::vector<std::uint8_t> bytes = WideToUtf16Le(text);
  return std::string(bytes.begin(), bytes.end());
}

// An amount field that shows an error text holds no amount: it is remembered empty, its label
// kept; an amount in any form is remembered as shown.
TEST_F(ConverterPageTest, AnErrorTextIsNotRememberedAsAnAmount) {
  struct Case {
    const char* what;
    std::wstring shown;
    std::wstring remembered;
  };
  const Case cases[] = {
      {"a failed expression", L"Division error", L""},
      {"a value out of range", L"Out of range error", L""},
      {"a failed conversion", L"Unknown Unit.", L""},
      {"an amount in powers of ten", L"1.2345678901E+011", L"1.2345678901E+011"},
      {"a grouped amount", std::wstring(Marks(L"123,456,789.01").str()), std::wstring(Marks(L"123,456,789.01").str())},
  };
  for (const Case& c : cases) {
    auto written = MakePage();
    FillState(*written);
    for (CQuorvenCalEdit* f :
         {&written->m_editUnitFrom, &written->m_editUnitTo, &written->m_editCurrencyFrom, &written->m_editCurrencyTo})
      f->SetText(c.shown.c_str(), Label(*f));
    written->SaveState(Path("Converter.dat"));
    auto read = MakePage();
    read->LoadState(Path("Converter.dat"));
    const Texts expected = {c.remembered + L"|m", c.remembered + L"|km", c.remembered + L"|USD",
                            c.remembered + L"|EUR"};
    EXPECT_EQ(Amounts(*read), expected) << c.what;
    EXPECT_EQ(Label(read->m_editCategory), CString(L"Length")) << c.what << ": the rest is kept";
  }

  // A file written before holds the error text as the amount: it is read as no amount.
  auto written = MakePage();
  FillState(*written);
  written->m_editUnitFrom.SetText(L"12345678901234", L"m");
  written->SaveState(Path("Converter.dat"));
  std::string bytes = Read("Converter.dat");
  const std::string amount = FileBytes(L"12345678901234");
  const size_t at = bytes.find(amount);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, amount.size(), FileBytes(L"Division error"));
  auto read = MakePage();
  read->LoadState(Write("Converter.dat", bytes));
  EXPECT_EQ(Amounts(*read), (Texts{L"|m", L"0.001|km", L"10|USD", L"20|EUR"}));
}

TEST_F(ConverterPageTest, MissingStateFileChangesNothing) {
  auto p = MakePage();
  FillState(*p);
  const Texts before = Snapshot(*p);
  p->LoadState(Path("Converter.dat"));
  EXPECT_EQ(Snapshot(*p), before);
}

TEST_F(ConverterPageTest, TheWindowReadsTheStateAndItsEndWritesIt) {
  {
    auto p = MakePage();
    FillState(*p);
    p->SaveState(Path("Converter.dat"));
  }
  Open(CONVERTER_MODE_UNITS);
  EXPECT_EQ(Label(page->m_editCategory), CString(L"Length"));
  EXPECT_EQ(Number(page->m_editUnitFrom), CString(L"1")) << "a remembered number is no first use";
  page->m_editUnitFrom.SetText(L"42", L"m");
  page->SendMessage(WM_CLOSE);
  EXPECT_EQ(page->GetSafeHwnd(), nullptr);
  auto reader = MakePage();
  reader->LoadState(Path("Converter.dat"));
  EXPECT_EQ(Number(reader->m_editUnitFrom), CString(L"42"));
}

TEST_F(ConverterPageTest, APageNeverShownLeavesTheRememberedStateAlone) {
  {
    auto p = MakePage();
    FillState(*p);
    p->SaveState(Path("Converter.dat"));
  }
  const std::string before = Read("Converter.dat");
  { auto unused = MakePage(); }
  EXPECT_EQ(Read("Converter.dat"), before);
}

}  // namespace
}  // namespace converter_test
