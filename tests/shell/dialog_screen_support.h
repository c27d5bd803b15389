// A headless screen for the shell's dialogs and panels: the control classes and embedded
// resources registered, and modal loops driven by a queue of actions, one played per idle moment.
#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/backend/headless/headless.h"
#include "platform/controls/controls.h"
#include "resources/embedded_resources.h"

inline void StartDialogScreen(int width, int height, std::deque<std::function<void()>>& idle) {
  headless::Options options;
  options.width = width;
  options.height = height;
  headless::Start(options);
  RegisterControlClasses();
  RegisterEmbeddedResources();
  headless::SetIdleHook([&idle](HWND) {
    if (idle.empty()) return false;
    auto action = std::move(idle.front());
    idle.pop_front();
    action();
    return true;
  });
}
