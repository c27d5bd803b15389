// The end-to-end tests' own driver: a script whose steps cannot all be played fails the test that
// plays it, so no check after it passes on a program that was no longer there.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

TEST(ScriptPlay, StepsLeftWhenTheProgramQuitsFailTheTest) {
  // "#" in the tools panel ends the program; the digit after it can no longer be typed.
  EXPECT_NONFATAL_FAILURE(
      {
        e2e::Program tallix;
        tallix.Play("key TOOLS; key POUND; key 1");
      },
      "the program quit after 2 of the script's 3 steps");
  EXPECT_NONFATAL_FAILURE(
      {
        e2e::Program tallix;
        tallix.Play("key TOOLS; key POUND");
        tallix.Play("key 1");
      },
      "the program is not running");
}

// A second program while one runs would end the first one's windows behind its back: it is
// refused, and the first one plays on untouched.
TEST(ScriptPlay, ASecondProgramWhileOneRunsFailsTheTest) {
  e2e::Program first;
  first.Play("key 7");
  EXPECT_NONFATAL_FAILURE({ e2e::Program second; }, "a Program started while another one runs");
  first.Play("key 8");
  EXPECT_EQ(first.Line(), L"78");
}

TEST(ScriptPlay, AScriptThatEndsWithTheProgramPasses) {
  e2e::Program tallix;
  tallix.Play("key 1; key TOOLS; key POUND");
  EXPECT_FALSE(tallix.Running());
}

}  // namespace
