// The scalar operator table: every operator and function the scalar evaluator and the key-driven
// evaluators apply, by the token that selects it.
#include <cwchar>

#include "engine/scalar.h"

const OPERATOR_STRUCT g_ScalarOperatorTable[SCALAR_OPERATOR_COUNT] = {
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

const OPERATOR_STRUCT* FindScalarOperator(const wchar_t* name) {
  if (name == nullptr) return nullptr;
  for (const OPERATOR_STRUCT& entry : g_ScalarOperatorTable) {
    if (std::wcscmp(entry.name, name) != 0) continue;
    std::wmemset(g_LastOperatorName, L'\0', OPERATOR_NAME_SIZE);
    std::wcsncpy(g_LastOperatorName, entry.name, OPERATOR_NAME_SIZE - 1);
    return &entry;
  }
  return nullptr;
}
