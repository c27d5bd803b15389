/*
 * Checks InfixToPostfix, which rewrites a blank-separated token buffer into postfix order in the
 * same buffer, ranking operators by GetOperatorPriority. Each case is copied into a fixed buffer
 * by Postfix, and a refusal shows up as a false return with error code -1. Brackets stay in the
 * output as frame markers, and a function follows its closing bracket. A conversion started while
 * an error code is already set leaves the buffer alone. The token stack helpers are checked as
 * well: a push stores its own copy of the text.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "engine/engine.h"
#include "engine/tokens.h"

namespace {

class PostfixTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCalcError(); }
};

// Returned in place of the buffer on refusal, so that refusals compare as strings.
constexpr const wchar_t* kRefused = L"<refused>";

std::wstring Postfix(const std::wstring& tokens) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE];
  // wcsncpy leaves the text unterminated when the source fills the count, so the last element is
  // zeroed on the next line. Longer token texts are cut short.
  std::wcsncpy(buffer, tokens.c_str(), EXPRESSION_BUFFER_SIZE - 1);
  buffer[EXPRESSION_BUFFER_SIZE - 1] = 0;
  if (!InfixToPostfix(buffer)) return kRefused;
  return buffer;
}

TEST_F(PostfixTest, OrdersByPriorityAndKeepsFrameMarkers) {
  struct Case {
    const char* what;
    const wchar_t* tokens;
    const wchar_t* postfix;
  };
  // "- 2 ^ 2" gives "2 2 ^ -": the minus is binary, so it comes after the power it ranks below.
  const Case cases[] = {
      {"product before sum", L"2 + 3 * 4", L"2 3 4 * + "},
      {"power groups from the right", L"2 ^ 3 ^ 2", L"2 3 2 ^ ^ "},
      {"minus groups from the left", L"8 - 2 - 1", L"8 2 - 1 - "},
      {"division groups from the left", L"8 / 2 * 4", L"8 2 / 4 * "},
      {"function after its bracket", L"sin ( 30 ) + 1", L"( 30 ) sin 1 + "},
      {"function binds tighter than power", L"sin 30 ^ 2", L"30 sin 2 ^ "},
      {"leading minus has no unary form", L"- 2 ^ 2", L"2 2 ^ - "},
      {"minus inside a frame", L"2 * ( - 3 )", L"2 ( 3 - ) * "},
      {"percent is postfix", L"200 * 5 %", L"200 5 % * "},
      {"factorial is postfix", L"3 ! + 1", L"3 ! 1 + "},
      {"cpl is an operand", L"5 cpl", L"5 cpl "},
      {"word operators rank low", L"1 and 2 + 3", L"1 2 3 + and "},
      {"mod below product", L"7 mod 2 * 3", L"7 2 3 * mod "},
      {"root ranks with power", L"3 root 8", L"3 8 root "},
      {"nested frames", L"( ( 1 + 2 ) * 3 )", L"( ( 1 2 + ) 3 * ) "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Postfix(c.tokens), c.postfix) << c.what;
    EXPECT_EQ(g_ErrorCode, 0) << c.what;
  }
}

TEST_F(PostfixTest, RefusesMisplacedOperatorsWithSyntaxError) {
  struct Case {
    const char* what;
    const wchar_t* tokens;
  };
  const Case cases[] = {
      {"two binary operators", L"2 * - 3"},
      {"minus after minus", L"2 - - 3"},
      {"percent after an operator", L"2 + %"},
      {"factorial after an operator", L"2 * !"},
      {"closing bracket first", L") 1"},
      {"closing bracket without its opener", L"1 ) + ( 2"},
  };
  for (const auto& c : cases) {
    // SetUp runs once per test, so each case clears the error code left by the one before it.
    ClearCalcError();
    EXPECT_EQ(Postfix(c.tokens), kRefused) << c.what;
    EXPECT_EQ(g_ErrorCode, -1) << c.what;
  }
}

TEST_F(PostfixTest, WorksOnTokenizerOutput) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE] = L"sin(30)+[VA]*2";
  // The tokenizer turns the variable [VA] into the token "va" and puts blanks between the tokens.
  ASSERT_TRUE(TokenizeExpression(buffer, 10, nullptr));
  ASSERT_TRUE(InfixToPostfix(buffer));
  EXPECT_STREQ(buffer, L"( 30 ) sin va 2 * + ");
}

TEST_F(PostfixTest, DoesNothingWhileAnErrorIsSet) {
  wchar_t buffer[EXPRESSION_BUFFER_SIZE] = L"1 + 2";
  // A preset error makes the conversion do nothing: the buffer keeps its text and the code stays
  // -7.
  g_ErrorCode = -7;
  EXPECT_FALSE(InfixToPostfix(buffer));
  EXPECT_STREQ(buffer, L"1 + 2");
  EXPECT_EQ(g_ErrorCode, -7);
}

// Postfix text is one character longer than its tokens (a blank after the last one).
TEST_F(PostfixTest, ResultMustFitTheBuffer) {
  // "11" plus 255 times " + 1" at four characters each is 2 + 1020 = 1022 characters, and the
  // postfix text is 1023.
  std::wstring tokens = L"11";
  for (int i = 1; i < 256; ++i) tokens += L" + 1";
  ASSERT_EQ(tokens.size(), 1022u);
  EXPECT_EQ(Postfix(tokens).size(), 1023u);

  // One more digit makes the postfix text need 1024 characters, which is refused with -1.
  tokens.insert(0, L"1");  // 1023 characters: the postfix text would need 1024
  EXPECT_EQ(Postfix(tokens), kRefused);
  EXPECT_EQ(g_ErrorCode, -1);
}

TEST_F(PostfixTest, OperatorPriorities) {
  struct Case {
    const wchar_t* token;
    int priority;
  };
  // Brackets rank 0, word bit operators 1, plus and minus 2, mod and rtr 3, product and quotient
  // 4, power, root and the postfix operators 5, and functions 6. Anything else, including "SIN" in
  // capitals and the empty string, gets 7.
  const Case cases[] = {
      {L"(", 0},    {L")", 0},   {L"<<", 1},   {L"xor", 1},   {L"nand", 1}, {L"+", 2},
      {L"-", 2},    {L"mod", 3}, {L"rtr", 3},  {L"*", 4},     {L"/", 4},    {L"^", 5},
      {L"!", 5},    {L"%", 5},   {L"root", 5}, {L"sin", 6},   {L"lg", 6},   {L"tri", 6},
      {L"acsch", 6}, {L"not", 7}, {L"cpl", 7}, {L"iroot", 7}, {L"iexp", 7}, {L"42", 7},
      {L"SIN", 7},  {L"", 7},
  };
  for (const auto& c : cases) EXPECT_EQ(GetOperatorPriority(c.token), c.priority) << c.token;
}

TEST_F(PostfixTest, TokenStackOwnsCopies) {
  wchar_t text[] = L"abc";
  // The pushed node must keep its own copy: writing to text afterwards does not change the node. A
  // null text stays null.
  TOKEN_NODE_STRUCT* stack = PushTokenNode(nullptr, text);
  stack = PushTokenNode(stack, nullptr);
  text[0] = L'x';
  EXPECT_EQ(stack->text, nullptr);
  ASSERT_NE(stack->next, nullptr);
  EXPECT_STREQ(stack->next->text, L"abc");
  stack = PopTokenNode(stack);
  stack = PopTokenNode(stack);
  EXPECT_EQ(stack, nullptr);
  // Popping an empty stack gives back an empty stack.
  EXPECT_EQ(PopTokenNode(nullptr), nullptr);
}

}  // namespace
