// The program's command line: `--mode N` picks the start mode; anything else is refused with a
// message and leaves the usual start.
#include <gtest/gtest.h>

#include "shell/start_options.h"

namespace {

// Runs each case's arguments through ReadStartOptions and checks three things: the mode taken, the
// benchmark flag and every complaint line in order.
TEST(StartOptions, ModeNumbersAreTakenAndEverythingElseRefusedWithAMessage) {
  struct Case {
    const char* shows;
    std::vector<std::string> arguments;
    // -1 where no mode is accepted, so the stored mode is used.
    int mode;
    // The exact messages expected, in order; an empty list means the arguments raise none.
    std::vector<std::string> complaints;
    // Defaults to false, so only the case that lists the benchmark option sets it.
    bool exitAfterFirstFrame = false;
  };
  // As the last case shows, a refused value leaves an earlier accepted mode in place: "--mode 5
  // --mode x" keeps 5 and adds one complaint.
  const Case cases[] = {
      {"no arguments: the stored mode", {}, -1, {}},
      {"the first mode", {"--mode", "0"}, 0, {}},
      {"the last mode", {"--mode", "14"}, 14, {}},
      {"the value joined by =", {"--mode=12"}, 12, {}},
      {"past the last mode",
       {"--mode", "15"},
       -1,
       {"tallix: --mode takes a mode number from 0 to 14, not \"15\"; starting as usual"}},
      {"a negative number", {"--mode", "-1"}, -1,
       {"tallix: --mode takes a mode number from 0 to 14, not \"-1\"; starting as usual"}},
      {"not a number", {"--mode=grapher"}, -1,
       {"tallix: --mode takes a mode number from 0 to 14, not \"grapher\"; starting as usual"}},
      {"a number with more after it", {"--mode", "3x"}, -1,
       {"tallix: --mode takes a mode number from 0 to 14, not \"3x\"; starting as usual"}},
      {"an empty value", {"--mode="}, -1,
       {"tallix: --mode takes a mode number from 0 to 14, not \"\"; starting as usual"}},
      {"no value", {"--mode"}, -1, {"tallix: --mode needs a mode number from 0 to 14; starting as usual"}},
      {"an unknown argument beside a good mode",
       {"-x", "--mode", "4"},
       4,
       {"tallix: unknown argument \"-x\" ignored; starting as usual"}},
      {"the start-up benchmark's option beside a mode", {"--exit-after-first-frame", "--mode", "2"}, 2, {}, true},
      {"a refused value keeps the mode named before it",
       {"--mode", "5", "--mode", "x"},
       5,
       {"tallix: --mode takes a mode number from 0 to 14, not \"x\"; starting as usual"}},
  };
  for (const Case& c : cases) {
    // Names the case in any failure reported inside this loop body.
    SCOPED_TRACE(c.shows);
    // A fresh list per case, so one case's complaints never reach the next.
    std::vector<std::string> complaints;
    const StartOptions options = ReadStartOptions(c.arguments, &complaints);
    EXPECT_EQ(options.mode, c.mode);
    EXPECT_EQ(options.exitAfterFirstFrame, c.exitAfterFirstFrame);
    // Vector equality: count, order and text must all match.
    EXPECT_EQ(complaints, c.complaints);
  }
}

}  // namespace
