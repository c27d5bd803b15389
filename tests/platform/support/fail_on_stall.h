// Include in one test file of an executable: from then on a message loop or message box of the
// headless screen that waits on nothing fails the running test with the waiting window's name.
#pragma once

#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"

namespace testwin {

inline void FailRunningTest(const std::string& report) { ADD_FAILURE() << "headless: " << report; }

inline const bool kFailOnStall = (headless::SetStallHandler(&FailRunningTest), true);

// For a test that provokes a stall on purpose: stalls are only recorded while it lives.
class ExpectStalls {
 public:
  ExpectStalls() : previous_(headless::SetStallHandler(nullptr)) {}
  ~ExpectStalls() { headless::SetStallHandler(previous_); }
  ExpectStalls(const ExpectStalls&) = delete;
  ExpectStalls& operator=(const ExpectStalls&) = delete;

 private:
  headless::StallHandler previous_;
};

}  // namespace testwin
