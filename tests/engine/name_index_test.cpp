// The hash index over table names must find exactly what a scan of the table in order finds:
// every name (the first entry of a name listed twice), and nothing for near misses.
#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "engine/name_index.h"
#include "engine/scalar.h"
#include "engine/tokens.h"

namespace {

// What the index replaces: the first entry whose name equals the token, by a scan.
int ScanFor(const std::vector<const wchar_t*>& names, const std::wstring& token) {
  for (size_t i = 0; i < names.size(); ++i)
    if (token == names[i]) return static_cast<int>(i);
  return -1;
}

// Tokens that differ from a name by one step: cut, extended, a letter changed, another case.
std::vector<std::wstring> NearMisses(const std::wstring& name) {
  std::vector<std::wstring> misses = {name + L"x", name + L" ", L" " + name, name + name, name.substr(1)};
  if (name.size() > 1) misses.push_back(name.substr(0, name.size() - 1));
  std::wstring changed = name;
  changed.back() = static_cast<wchar_t>(changed.back() + 1);
  misses.push_back(changed);
  std::wstring otherCase = name;
  for (wchar_t& c : otherCase) c = std::iswlower(c) ? std::towupper(c) : std::towlower(c);
  misses.push_back(otherCase);
  return misses;
}

void ExpectAgreesWithScan(const std::vector<const wchar_t*>& names) {
  const NameIndex index(static_cast<int>(names.size()), [&](int i) { return names[i]; });
  for (const wchar_t* name : names) {
    EXPECT_EQ(index.Find(name), ScanFor(names, name)) << name;
    for (const std::wstring& miss : NearMisses(name))
      EXPECT_EQ(index.Find(miss.c_str()), ScanFor(names, miss)) << '"' << miss << '"';
  }
  EXPECT_EQ(index.Find(nullptr), -1);
  EXPECT_EQ(index.Find(L""), -1);
  EXPECT_EQ(index.Find(std::wstring(40, L'a').c_str()), -1);
}

TEST(NameIndexTest, AgreesWithAScanOfEachTable) {
  std::vector<const wchar_t*> operators;
  for (const OPERATOR_STRUCT& entry : g_ScalarOperatorTable) operators.push_back(entry.name);
  ExpectAgreesWithScan(operators);
  // "INV" is listed twice: the first entry is the one found.
  ExpectAgreesWithScan({g_KeywordTable, g_KeywordTable + KEYWORD_COUNT});
  ExpectAgreesWithScan({g_VariableNames, g_VariableNames + VARIABLE_COUNT});
}

TEST(NameIndexTest, LengthLimitsTheComparedName) {
  const std::vector<const wchar_t*> names = {L"sin", L"sinh", L"s"};
  const NameIndex index(3, [&](int i) { return names[i]; });
  const wchar_t text[] = L"sinh 30";
  EXPECT_EQ(index.Find(text, 1), 2);
  EXPECT_EQ(index.Find(text, 3), 0);
  EXPECT_EQ(index.Find(text, 4), 1);
  EXPECT_EQ(index.Find(text, 5), -1);
}

TEST(NameIndexTest, ScalarOperatorLookupFindsTheTableEntry) {
  for (const OPERATOR_STRUCT& entry : g_ScalarOperatorTable) {
    g_LastOperatorName[0] = 0;
    EXPECT_EQ(FindScalarOperator(entry.name), &entry);
    EXPECT_STREQ(g_LastOperatorName, entry.name);
    EXPECT_EQ(LookupScalarOperator(entry.name, std::wcslen(entry.name)), &entry);
  }
  // A miss leaves the recorded name alone.
  for (const wchar_t* miss : {L"si", L"sinx", L"SIN", L"(", L"x", L""}) {
    EXPECT_EQ(FindScalarOperator(miss), nullptr) << miss;
    EXPECT_STREQ(g_LastOperatorName, L"iexp");
  }
}

TEST(NameIndexTest, PriorityOfNearMissesIsTheOperandPriority) {
  for (const wchar_t* miss : {L"si", L"sinx", L"SIN", L"((", L"+-", L"acs", L"asinhh", L"<", L"x"})
    EXPECT_EQ(GetOperatorPriority(miss), 7) << miss;
  EXPECT_EQ(GetOperatorPriority(nullptr), 7);
}

}  // namespace
