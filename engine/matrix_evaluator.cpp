// The matrix-mode stack machine: "solve" rewriting, the walk over the postfix text, and the value
// stack whose every record owns its own element storage.
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "engine/matrix.h"

const MATRIX_OPERATOR_STRUCT g_MatrixOperatorTable[MATRIX_OPERATOR_COUNT] = {
    {L"+", MatrixAddHandler},
    {L"-", MatrixSubtractHandler},
    {L"*", MatrixMultiplyHandler},
    {L"/", MatrixDivideHandler},
    {L"inv", MatrixInverseHandler},
    {L"trans", MatrixTransposeHandler},
    {L"det", MatrixDetHandler},
    {L"eigl", MatrixEigenvaluesHandler},
    {L"eigv", MatrixEigenvectorsHandler},
    {L"rank", MatrixRankHandler},
    {L"diag", MatrixDiagonalizeHandler},
    {L"orth", MatrixOrthHandler},
    {L"tri", MatrixTriHandler},
};

const MATRIX_OPERATOR_STRUCT* FindMatrixOperator(const wchar_t* name) {
  if (!name) return nullptr;
  for (const MATRIX_OPERATOR_STRUCT& entry : g_MatrixOperatorTable)
    if (std::wcscmp(entry.name, name) == 0) return &entry;
  return nullptr;
}

void PushValue(CALC_VALUE_STRUCT* stack, int* count, const CALC_VALUE_STRUCT* record) {
  if (*count >= MATRIX_STACK_SIZE) {
    g_ErrorCode = -1;
    return;
  }
  CALC_VALUE_STRUCT& top = stack[*count];
  std::memset(&top, 0, sizeof top);
  if (record->type == VALUE_MATRIX) {
    if (!CopyCalcValue(&top, record)) {
      g_ErrorCode = -1;
      return;
    }
  } else {
    // A complex slot takes part in matrix arithmetic with its real part only.
    top.type = record->type;
    top.re = record->re;
  }
  ++*count;
}

void FreeValueStack(CALC_VALUE_STRUCT* stack, int* count) {
  while (*count > 0) FreeCalcValue(&stack[--*count]);
  *count = 0;
}

void RewriteSolve(wchar_t* text) {
  if (g_ErrorCode != 0 || !text) return;
  std::wstring s(text, wcsnlen(text, EXPRESSION_BUFFER_SIZE - 1));
  size_t at = s.find(L"solve(");
  // Each rewrite removes one "solve", so the loop ends; the bound only guards that argument.
  for (int rewrites = 0; at != std::wstring::npos && rewrites < EXPRESSION_BUFFER_SIZE; ++rewrites) {
    // The display writes a blank after "solve(", so the first argument starts one further on.
    const size_t start = at + 7;
    size_t comma = std::wstring::npos;
    int depth = 0;
    for (size_t i = start; i < s.size(); ++i) {
      if (s[i] == L'(') {
        ++depth;
      } else if (s[i] == L')') {
        if (depth == 0) break;  // the call closed without a second argument
        --depth;
      } else if (s[i] == L',' && depth == 0) {
        comma = i;
        break;
      }
    }
    if (comma == std::wstring::npos) {
      g_ErrorCode = -1;
      return;
    }
    size_t close = std::wstring::npos;
    depth = 0;
    for (size_t i = comma + 1; i < s.size(); ++i) {
      if (s[i] == L'(') {
        ++depth;
      } else if (s[i] == L')') {
        if (depth == 0) {
          close = i;
          break;
        }
        --depth;
      }
    }
    if (close == std::wstring::npos) {
      g_ErrorCode = -1;
      return;
    }
    s = s.substr(0, at) + L"inv(" + s.substr(start, comma - start) + L")*(" +
        s.substr(comma + 1, close - comma - 1) + L")" + s.substr(close + 1);
    at = s.find(L"solve");
  }
  // The rewrite is one character shorter than the call it replaces, so it always fits.
  size_t length = s.size() < EXPRESSION_BUFFER_SIZE ? s.size() : EXPRESSION_BUFFER_SIZE - 1;
  std::wmemcpy(text, s.data(), length);
  text[length] = 0;
}

namespace {

// A token that is a number as a whole; "2pi" is not one.
bool ReadNumber(const wchar_t* token, double* value) {
  wchar_t* end = nullptr;
  *value = std::wcstod(token, &end);
  return end != token && *end == 0;
}

// The evaluation proper; leaves the result in slot 0 or an error code.
void RunMatrixEvaluation(const wchar_t* text, int* done) {
  if (!text || wcsnlen(text, EXPRESSION_BUFFER_SIZE) >= EXPRESSION_BUFFER_SIZE) {
    g_ErrorCode = -1;
    return;
  }
  std::vector<wchar_t> work(EXPRESSION_BUFFER_SIZE, 0);
  std::wcscpy(work.data(), text);
  RewriteSolve(work.data());
  if (g_ErrorCode != 0) return;
  if (!TokenizeExpression(work.data(), 10, nullptr) || !InfixToPostfix(work.data())) {
    if (g_ErrorCode == 0) g_ErrorCode = -1;
    return;
  }

  std::vector<CALC_VALUE_STRUCT> stack(MATRIX_STACK_SIZE, CALC_VALUE_STRUCT{});
  std::vector<int> frames;  // value counts saved by the open parentheses
  int count = 0;
  const wchar_t* p = work.data();
  wchar_t token[EXPRESSION_BUFFER_SIZE];
  while (*p) {
    while (*p == L' ') ++p;
    if (!*p) break;
    size_t length = 0;
    while (p[length] && p[length] != L' ') ++length;
    std::wmemcpy(token, p, length);
    token[length] = 0;
    p += length;

    double number = 0;
    if (const MATRIX_OPERATOR_STRUCT* op = FindMatrixOperator(token)) {
      op->handler(stack.data(), &count, frames.empty() ? 0 : frames.back());
    } else if (std::wcscmp(token, L"(") == 0) {
      if (frames.size() >= MATRIX_STACK_SIZE)
        g_ErrorCode = -1;
      else
        frames.push_back(count);
    } else if (std::wcscmp(token, L")") == 0) {
      if (!frames.empty()) frames.pop_back();
    } else if (ReadNumber(token, &number)) {
      CALC_VALUE_STRUCT scalar{};
      scalar.type = VALUE_REAL;
      scalar.re = number;
      PushValue(stack.data(), &count, &scalar);
    } else if (int slot = FindVariable(token); slot >= 0) {
      PushValue(stack.data(), &count, &g_Variables[slot]);
    } else {
      g_ErrorCode = -1;  // constants, "^" and the scalar functions mean nothing here
    }
    if (g_ErrorCode != 0) {
      FreeValueStack(stack.data(), &count);
      return;
    }
  }
  // Exactly one value must remain: operands left over ("VA(VB)") are a syntax error.
  if (count != 1) {
    FreeValueStack(stack.data(), &count);
    g_ErrorCode = -1;
    return;
  }
  const CALC_VALUE_STRUCT& bottom = stack[0];
  if (bottom.type == VALUE_MATRIX)
    SetMatrixVariable(0, bottom.rows, bottom.cols, bottom.data);
  else
    SetRealVariable(0, bottom.re);
  if (done) *done = 1;
  FreeValueStack(stack.data(), &count);
}

}  // namespace

CALC_VALUE_STRUCT EvaluateMatrix(CALC_VALUE_STRUCT* result, const wchar_t* text, int* done) {
  if (g_ErrorCode == 0) RunMatrixEvaluation(text, done);
  // The caller gets storage of its own, so that releasing it never touches slot 0.
  if (result) {
    CALC_VALUE_STRUCT copy{};
    if (!CopyCalcValue(&copy, &g_Variables[0])) std::memset(&copy, 0, sizeof copy);
    *result = copy;
  }
  return g_Variables[0];
}
