// screenshot: shows the program's window on the headless screen, plays a script of keys, taps and
// waits into its message loop, and writes the screen as PNG.
//
//   screenshot [--screen WxH] [--dialog ID | --app [--mode N] [--add DIR]] [--script FILE | --steps "key 7; wait 100"]
//              [--no-strip] [--text-check] [--windows] [--out FILE]
//   screenshot --sheet [--screen WxH] [--out FILE]
//
// --dialog shows the program's dialog template ID on its own in place of the program's window.
// --app starts the calculator itself on a copy of the shipped data (the program folder is a
// temporary directory, removed afterwards), in mode N when given. The script's keys and taps go
// through the program's own message loop, as the desktop window's do: its windows' pre-translation
// routes every key, and a dialog a key opens runs its own loop while the script goes on. --add
// copies the files of DIR into that program folder before the start, over the shipped ones (more
// skins, a matrix file, settings).
// --text-check lists on standard error every text drawn wider (or, on several lines, taller) than
// its box, and every line a box shows only in part (an edit box or a formula line scrolled
// sideways). --windows prints the shown top-level windows (title, class, rectangle) when the picture
// is taken.
// --sheet writes a contact sheet instead: the calculator started in each of its fifteen modes,
// side by side with their numbers and names (tools/screenshot/contact_sheet.h).
//
// The script language is described in platform/backend/headless/script.h. Exit status: 0 when the
// PNG was written, 1 on a bad argument or script, 2 when the window or a file could not be made.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/script.h"
#include "platform/controls/dialog_preview.h"
#include "platform/core/utf.h"
#include "platform/gdi/text_overflow.h"
#include "resources/embedded_resources.h"
#include "tools/screenshot/calculator.h"
#include "tools/screenshot/contact_sheet.h"
#include "tools/screenshot/subject_window.h"

namespace {

struct Arguments {
  int width = 240;
  int height = 320;
  bool strip = true;
  std::string script;
  std::string out = "screenshot.png";
  int dialog = 0;  // a template id to show instead of the program's window
  bool app = false;
  int mode = -1;
  bool textCheck = false;
  bool sheet = false;
  bool listWindows = false;
  std::string add;  // a folder whose files go into the program folder
};

void PrintShownWindows() {
  for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
    std::printf("window \"%s\" (%s) %ld,%ld-%ld,%ld\n", WideToUtf8(w.title).c_str(), WideToUtf8(w.className).c_str(),
                static_cast<long>(w.rect.left), static_cast<long>(w.rect.top), static_cast<long>(w.rect.right),
                static_cast<long>(w.rect.bottom));
}

int Usage(const char* why) {
  std::fprintf(stderr,
               "screenshot: %s\nusage: screenshot [--screen WxH] [--dialog ID | --app [--mode N] [--add DIR]] [--script FILE | --steps "
               "TEXT] [--no-strip] [--text-check] [--windows] [--out FILE]\n       screenshot --sheet [--screen WxH] [--out FILE]\n",
               why);
  return 1;
}

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--screen" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &args.width, &args.height) != 2) return Usage("--screen takes WxH");
    } else if (a == "--script" && hasValue) {
      if (!ReadFile(argv[++i], &args.script)) return Usage("cannot read the script file");
    } else if (a == "--steps" && hasValue) {
      args.script = argv[++i];
    } else if (a == "--dialog" && hasValue) {
      args.dialog = std::atoi(argv[++i]);
      if (args.dialog <= 0) return Usage("--dialog takes a template id");
    } else if (a == "--app") {
      args.app = true;
    } else if (a == "--mode" && hasValue) {
      args.mode = std::atoi(argv[++i]);
      if (args.mode < 0 || args.mode > 14) return Usage("--mode takes 0 to 14");
    } else if (a == "--add" && hasValue) {
      args.add = argv[++i];
    } else if (a == "--out" && hasValue) {
      args.out = argv[++i];
    } else if (a == "--text-check") {
      args.textCheck = true;
    } else if (a == "--sheet") {
      args.sheet = true;
    } else if (a == "--no-strip") {
      args.strip = false;
    } else if (a == "--windows") {
      args.listWindows = true;
    } else {
      return Usage(("unknown argument " + a).c_str());
    }
  }

  std::vector<headless::ScriptStep> steps;
  std::string error;
  if (!headless::ParseScript(args.script, &steps, &error)) return Usage(error.c_str());

  headless::Options options;
  options.width = args.width;
  options.height = args.height;
  options.statusStrip = args.strip;
  headless::Start(options);
  if (GetSystemMetrics(SM_CXSCREEN) != args.width || GetSystemMetrics(SM_CYSCREEN) != args.height) {
    headless::Stop();
    return Usage("--screen must be 240x320, 320x240, 240x240, 480x640, 640x480 or 480x480");
  }
  if (args.sheet) {
    headless::Stop();  // each mode gets a screen of its own
    if (screenshot::WriteContactSheet(args.width, args.height, args.out)) return 0;
    std::fprintf(stderr, "screenshot: cannot write the contact sheet %s\n", args.out.c_str());
    return 2;
  }
  RegisterEmbeddedResources();
  HWND preview = args.dialog ? ShowDialogPreview(args.dialog) : nullptr;
  screenshot::Calculator calculator;
  bool added = true;
  const auto addFiles = [&](const std::filesystem::path& folder) {
    if (args.add.empty()) return;
    std::error_code error;
    std::filesystem::copy(args.add, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, error);
    added = !error;
  };
  const bool created = args.dialog ? preview != nullptr
                       : args.app  ? calculator.Start(args.mode, addFiles) && added
                                   : screenshot::CreateSubjectWindow() != nullptr;
  if (!created) {
    std::fprintf(stderr, "screenshot: the window could not be created\n");
    headless::Stop();
    return 2;
  }

  std::set<std::string> overflows;  // each reported once
  if (args.textCheck) {
    gdi::SetTextOverflowHook([&overflows](const gdi::TextOverflow& o) {
      char line[512];
      std::snprintf(line, sizeof line, "text does not fit: \"%s\" needs %dx%d, box (%d,%d)-(%d,%d)",
                    WideToUtf8(o.text).c_str(), static_cast<int>(o.needed.cx), static_cast<int>(o.needed.cy),
                    static_cast<int>(o.box.left), static_cast<int>(o.box.top), static_cast<int>(o.box.right),
                    static_cast<int>(o.box.bottom));
      if (overflows.insert(line).second) std::fprintf(stderr, "%s\n", line);
    });
  }
  headless::ScriptPlayer player(std::move(steps));
  bool written = false;
  headless::SetIdleHook([&](HWND) {
    if (player.Step()) return true;
    // The picture is taken, and a message box the script left up waits for an answer: it gets
    // the one it gives without a script, so the program goes on to the quit posted below.
    if (written) return false;
    // Everything is played and painted: take the picture and end the loop (and any dialog's).
    written = headless::SaveSnapshot(args.out);
    if (args.listWindows) PrintShownWindows();
    PostQuitMessage(0);
    return true;
  });
  if (args.app) {
    calculator.Run();
  } else {
    // A script's "close" ends this loop as it would end the program's.
    while (!IsEndRequested() && PumpMessage(true)) {
    }
  }
  gdi::SetTextOverflowHook(nullptr);
  const int failedShots = player.FailedSnapshots();
  if (preview) DestroyWindow(preview);
  calculator.Stop();
  headless::Stop();
  if (!written || failedShots) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", written ? "a snapshot of the script" : args.out.c_str());
    return 2;
  }
  return 0;
}
