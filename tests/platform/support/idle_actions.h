// Steps a test plays while a loop of the program waits for input (a menu, a held stylus, a
// dialog): the headless screen's idle hook takes them one at a time; with none left the loop
// reports a stall, which fails the test.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/backend/headless/headless.h"

namespace testwin {

class IdleActions {
 public:
  // After headless::Start, which forgets any hook.
  void Install() {
    headless::SetIdleHook([this](HWND) { return PlayNext(); });
  }
  // Plays the next step (from a waiting loop, or from the test itself while no loop runs); false
  // when none is left.
  bool PlayNext() {
    if (actions_.empty()) return false;
    auto action = std::move(actions_.front());
    actions_.pop_front();
    action();
    return true;
  }
  ~IdleActions() { headless::SetIdleHook(nullptr); }

  void Then(std::function<void()> action) { actions_.push_back(std::move(action)); }
  bool AllPlayed() const { return actions_.empty(); }
  void Clear() { actions_.clear(); }

 private:
  std::deque<std::function<void()>> actions_;
};

}  // namespace testwin
