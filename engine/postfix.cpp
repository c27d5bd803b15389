// Infix to postfix conversion (shunting-yard), the operator priorities it and the key-driven
// evaluator share, and the token stack both keep their pending operators on.
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/name_index.h"
#include "engine/tokens.h"

wchar_t g_LastOperatorName[OPERATOR_NAME_SIZE];

namespace {

struct PRIORITY_STRUCT {
  const wchar_t* token;
  int priority;
};

// Every token not listed binds as an operand (7): numbers, names, "not", "cpl", "iroot", "iexp".
constexpr PRIORITY_STRUCT kPriorities[] = {
    {L"(", 0},     {L")", 0},
    {L"<<", 1},    {L">>", 1},    {L"and", 1},   {L"or", 1},    {L"nand", 1},  {L"nor", 1},
    {L"xor", 1},
    {L"+", 2},     {L"-", 2},
    {L"mod", 3},   {L"shl", 3},   {L"shr", 3},   {L"rtl", 3},   {L"rtr", 3},
    {L"*", 4},     {L"/", 4},
    {L"^", 5},     {L"!", 5},     {L"%", 5},     {L"root", 5},
    {L"sin", 6},   {L"cos", 6},   {L"tan", 6},   {L"ctan", 6},  {L"asin", 6},  {L"acos", 6},
    {L"atan", 6},  {L"actan", 6}, {L"lg", 6},    {L"ln", 6},    {L"log", 6},   {L"exp", 6},
    {L"sqrt", 6},  {L"sinh", 6},  {L"cosh", 6},  {L"tanh", 6},  {L"sec", 6},   {L"csc", 6},
    {L"sech", 6},  {L"csch", 6},  {L"ctanh", 6}, {L"acot", 6},  {L"asinh", 6}, {L"acosh", 6},
    {L"atanh", 6}, {L"acoth", 6}, {L"asec", 6},  {L"acsc", 6},  {L"asech", 6}, {L"acsch", 6},
    {L"inv", 6},   {L"trans", 6}, {L"det", 6},   {L"rank", 6},  {L"eigl", 6},  {L"eigv", 6},
    {L"diag", 6},  {L"orth", 6},  {L"tri", 6},
};

constexpr int kOperandPriority = 7;
constexpr int kFunctionPriority = 6;

// The infix operators between two operands; "<<" and ">>" rank but are never typed in lines.
constexpr const wchar_t* kBinaryOperators[] = {L"+",   L"-",   L"*",   L"/",    L"^",   L"and",
                                               L"or",  L"nand", L"nor", L"xor", L"root", L"mod",
                                               L"shl", L"shr", L"rtl", L"rtr"};

constexpr int kPriorityCount = static_cast<int>(sizeof kPriorities / sizeof kPriorities[0]);
constexpr int kBinaryOperatorCount = static_cast<int>(sizeof kBinaryOperators / sizeof kBinaryOperators[0]);

constinit const NameIndex kPriorityIndex(kPriorityCount, [](int i) { return kPriorities[i].token; });
constinit const NameIndex kBinaryOperatorIndex(kBinaryOperatorCount, [](int i) { return kBinaryOperators[i]; });

int PriorityOf(std::wstring_view token) {
  const int entry = kPriorityIndex.Find(token.data(), token.size());
  return entry >= 0 ? kPriorities[entry].priority : kOperandPriority;
}

bool IsBinaryOperator(std::wstring_view token) { return kBinaryOperatorIndex.Find(token.data(), token.size()) >= 0; }

// The postfix text under construction: each token followed by one blank, never longer than an
// engine buffer can hold.
class PostfixWriter {
 public:
  PostfixWriter() { text_.reserve(EXPRESSION_BUFFER_SIZE); }
  bool Add(std::wstring_view token) {
    if (text_.size() + token.size() + 1 > EXPRESSION_BUFFER_SIZE - 1) return false;
    text_.append(token);
    text_ += L' ';
    return true;
  }
  const std::wstring& Text() const { return text_; }

 private:
  std::wstring text_;
};

// Whether a token is the one character c; cheaper than comparing with a one-character text.
bool IsSign(std::wstring_view token, wchar_t c) { return token.size() == 1 && token[0] == c; }

// The pending operators: views into the text being converted, the top at the back.
using OperatorStack = std::vector<std::wstring_view>;

// Moves the top operator to the output; false when the output is full.
bool MoveTop(OperatorStack& stack, PostfixWriter& out) {
  bool fits = out.Add(stack.back());
  stack.pop_back();
  return fits;
}

// Converts the tokens; false means refused.
bool Convert(std::wstring_view text, OperatorStack& stack, PostfixWriter& out) {
  bool afterBinary = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != L' ') ++end;
    std::wstring_view token = text.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty()) continue;

    if (IsSign(token, L'(')) {
      stack.push_back(token);
      if (!out.Add(token)) return false;
      afterBinary = false;
    } else if (IsSign(token, L')')) {
      while (!stack.empty() && !IsSign(stack.back(), L'('))
        if (!MoveTop(stack, out)) return false;
      if (stack.empty()) return false;  // no "(" opened this frame
      if (!out.Add(token)) return false;
      stack.pop_back();
    } else if (PriorityOf(token) == kFunctionPriority) {
      stack.push_back(token);
      afterBinary = false;
    } else if (IsSign(token, L'%') || IsSign(token, L'!')) {
      if (afterBinary) return false;
      if (!out.Add(token)) return false;
    } else if (IsBinaryOperator(token)) {
      if (afterBinary) return false;
      int priority = PriorityOf(token);
      while (!stack.empty()) {
        int top = PriorityOf(stack.back());
        // Equal priorities group from the left, except "^", which groups from the right.
        if (priority > top || (priority == top && IsSign(token, L'^'))) break;
        if (!MoveTop(stack, out)) return false;
      }
      stack.push_back(token);
      afterBinary = true;
    } else {
      if (!out.Add(token)) return false;
      afterBinary = false;
    }
  }
  while (!stack.empty())
    if (!MoveTop(stack, out)) return false;
  return true;
}

}  // namespace

TOKEN_NODE_STRUCT* PushTokenNode(TOKEN_NODE_STRUCT* head, const wchar_t* text) {
  auto* node = new TOKEN_NODE_STRUCT{nullptr, head};
  if (text) {
    size_t n = std::wcslen(text);
    node->text = new wchar_t[n + 1];
    std::wmemcpy(node->text, text, n + 1);
  }
  return node;
}

TOKEN_NODE_STRUCT* PopTokenNode(TOKEN_NODE_STRUCT* node) {
  if (!node) return nullptr;
  TOKEN_NODE_STRUCT* next = node->next;
  delete[] node->text;
  delete node;
  return next;
}

void FreeTokenStack(TOKEN_NODE_STRUCT* head) {
  while (head) head = PopTokenNode(head);
}

int GetOperatorPriority(const wchar_t* token) {
  const int entry = kPriorityIndex.Find(token);
  return entry >= 0 ? kPriorities[entry].priority : kOperandPriority;
}

bool InfixToPostfix(wchar_t* text) {
  if (g_ErrorCode != 0) return false;
  size_t length = 0;
  while (length < EXPRESSION_BUFFER_SIZE && text[length]) ++length;
  OperatorStack stack;
  stack.reserve(64);
  PostfixWriter out;
  bool converted = length < EXPRESSION_BUFFER_SIZE && Convert(std::wstring_view(text, length), stack, out);
  if (!converted) {
    g_ErrorCode = -1;
    return false;
  }
  std::wmemcpy(text, out.Text().c_str(), out.Text().size() + 1);
  return true;
}
