/*
 * Turns the command-line arguments into StartOptions in one pass. A later --mode value overrides
 * an earlier one. Each refused argument adds a complaint, and reading goes on with the next
 * argument.
 */
#include "shell/start_options.h"

#include <cstdlib>

#include "shell/main_frame.h"

namespace {

const char kModeOption[] = "--mode";
const char kExitAfterFirstFrameOption[] = "--exit-after-first-frame";

// A whole decimal number naming a mode, else -1.
int ModeNumber(const std::string& text) {
  // Anything longer than two characters is refused before atoi, so a long digit string cannot
  // overflow; a value not below MODE_COUNT also gives -1.
  if (text.empty() || text.size() > 2) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  const int mode = std::atoi(text.c_str());
  return mode < MODE_COUNT ? mode : -1;
}

std::string Refused(const std::string& what) { return "tallix: " + what + "; starting as usual"; }

}  // namespace

StartOptions ReadStartOptions(const std::vector<std::string>& arguments, std::vector<std::string>* complaints) {
  StartOptions options;
  const std::string modeWithValue = std::string(kModeOption) + "=";
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string value;
    if (argument == kExitAfterFirstFrameOption) {
      options.exitAfterFirstFrame = true;
      continue;
    }
    if (argument == kModeOption) {
      // A trailing --mode has no value to take; i advances only past a value that exists.
      if (i + 1 == arguments.size()) {
        complaints->push_back(Refused("--mode needs a mode number from 0 to 14"));
        continue;
      }
      value = arguments[++i];
    } else if (argument.rfind(modeWithValue, 0) == 0) {
      value = argument.substr(modeWithValue.size());
    } else {
      complaints->push_back(Refused("unknown argument \"" + argument + "\" ignored"));
      continue;
    }
    const int mode = ModeNumber(value);
    if (mode < 0) {
      complaints->push_back(Refused("--mode takes a mode number from 0 to 14, not \"" + value + "\""));
      continue;
    }
    options.mode = mode;
  }
  return options;
}
