// The scalar operator table: every operator and function the scalar evaluator and the key-driven
// evaluators apply, by the token that selects it.
#include <cwchar>

#include "engine/name_index.h"
#include "engine/scalar.h"

// Each entry pairs a token with its handler. Lookups return an entry's position in this array, so
// a name and its handler must stay in the same entry.
constexpr OPERATOR_STRUCT g_ScalarOperatorTable[SCALAR_OPERATOR_COUNT] = {
    {L"%", HandlePercent},     {L"+", HandleAdd},         {L"*", HandleMultiply},   {L"-", HandleMinus},
    {L"/", HandleDivide},      {L"sin", HandleSin},       {L"asin", HandleAsin},    {L"acos", HandleAcos},
    {L"cos", HandleCos},       {L"tan", HandleTan},       {L"atan", HandleAtan},    {L"ctan", HandleCtan},
    {L"acot", HandleAcot},     {L"sqrt", HandleSqrt},     {L"ln", HandleLn},        {L"log", HandleLog},
    {L"!", HandleFactorial},   {L"^", HandlePower},       {L"exp", HandleExp},      {L"and", HandleAnd},
    {L"or", HandleOr},         {L"nand", HandleNand},     {L"nor", HandleNor},      {L"xor", HandleXor},
    {L"sinh", HandleSinh},     {L"asinh", HandleAsinh},   {L"acosh", HandleAcosh},  {L"atanh", HandleAtanh},
    {L"acoth", HandleAcoth},   {L"cosh", HandleCosh},     {L"tanh", HandleTanh},    {L"ctanh", HandleCtanh},
    {L"sec", HandleSec},       {L"csc", HandleCsc},       {L"sech", HandleSech},    {L"csch", HandleCsch},
    {L"asec", HandleAsec},     {L"acsc", HandleAcsc},     {L"asech", HandleAsech},  {L"acsch", HandleAcsch},
    {L"root", HandleRoot},     {L"mod", HandleMod},       {L"shl", HandleShl},      {L"shr", HandleShr},
    {L"rtl", HandleRtl},       {L"rtr", HandleRtr},       {L"not", HandleNot},      {L"cpl", HandleCpl},
    {L"iroot", HandleIroot},   {L"iexp", HandleIexp},
};

namespace {

// The index is built at compile time from the names, which the lambda reads by position, so the
// number Find returns is directly an index into g_ScalarOperatorTable.
constinit const NameIndex kOperatorIndex(SCALAR_OPERATOR_COUNT, [](int i) { return g_ScalarOperatorTable[i].name; });

}  // namespace

// Looks up a name given by pointer and length, without needing a terminator. Unlike
// FindScalarOperator, it leaves g_LastOperatorName untouched and returns null when no entry
// matches.
const OPERATOR_STRUCT* LookupScalarOperator(const wchar_t* name, std::size_t length) {
  const int entry = kOperatorIndex.Find(name, length);
  return entry >= 0 ? &g_ScalarOperatorTable[entry] : nullptr;
}

void RecordLastOperator(const OPERATOR_STRUCT* entry) {
  // The whole buffer is cleared first and at most OPERATOR_NAME_SIZE - 1 characters are copied.
  // This keeps the last character a terminator even for a name that fills the buffer.
  std::wmemset(g_LastOperatorName, L'\0', OPERATOR_NAME_SIZE);
  std::wcsncpy(g_LastOperatorName, entry->name, OPERATOR_NAME_SIZE - 1);
}

const OPERATOR_STRUCT* FindScalarOperator(const wchar_t* name) {
  const int entry = kOperatorIndex.Find(name);
  // An unknown name returns null and keeps the operator name recorded earlier.
  if (entry < 0) return nullptr;
  RecordLastOperator(&g_ScalarOperatorTable[entry]);
  return &g_ScalarOperatorTable[entry];
}
