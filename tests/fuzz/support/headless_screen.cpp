/*
 * Starts a fresh headless screen for each input. The embedded resources and the stall handler are
 * registered once per process, while the control classes are registered again after every start.
 */
#include "tests/fuzz/support/headless_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/controls/controls.h"
#include "resources/embedded_resources.h"

namespace fuzz {

namespace {

void AbortOnBusyLoop(const std::string& report) {
  // Only reports beginning with "pump never idle" abort the run; any other stall report is
  // ignored.
  if (report.rfind("pump never idle", 0) != 0) return;
  std::fprintf(stderr, "fuzz: the program never went idle: %s\n", report.c_str());
  std::abort();
}

}  // namespace

void StartHeadlessScreen(int width, int height) {
  static const bool registered = [] {
    RegisterEmbeddedResources();
    headless::SetStallHandler(AbortOnBusyLoop);
    return true;
  }();
  (void)registered;
  headless::Options options;
  options.width = width;
  options.height = height;
  headless::Start(options);
  RegisterControlClasses();
}

}  // namespace fuzz
