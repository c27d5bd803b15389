// Start-up of the real program as a person meets it: the time from exec to the first complete
// frame on the display, and the resident memory once started, as medians over several runs.
//
//   startup_bench [--runs N] [--screen WxH] [--display | --headless] [--program FILE]
//
// Each run starts the program with --exit-after-first-frame from a temporary program folder (a
// copy of the executable and the shipped data; the files one run writes at exit are there for the
// next, as for a returning user) and times the line the program prints when the frame is shown.
// The display is a private Xvfb server (1280x1024, 24 bits) when Xvfb is installed, the running X
// display with --display, and SDL's dummy video driver with --headless or without an X server.
// --program measures another build of the program (one that takes --exit-after-first-frame).
// A run that never shows a frame fails the benchmark (exit status 1).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameTargetMs = 150;
constexpr double kResidentTargetMb = 30;
constexpr int kRunTimeoutMs = 20000;
const char kFirstFrameLine[] = "tallix: first frame shown";

struct Arguments {
  int runs = 10;
  std::string screen;  // TALLIX_SCREEN for the runs; empty = the program's default
  std::string program = TALLIX_PROGRAM;
  enum class Display { PrivateXvfb, Running, Headless } display = Display::PrivateXvfb;
};

struct Run {
  double firstFrameMs = 0;
  double residentMb = 0;  // at the first frame
  double peakMb = 0;      // the most the process held, its exit included
  double cpuMs = 0;       // processor time of the whole run, its exit included
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "startup_bench: %s\n"
               "usage: startup_bench [--runs N] [--screen WxH] [--display | --headless] [--program FILE]\n",
               why);
  return 2;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "VmRSS" or "VmHWM" of a running process in MB; nothing once it has gone.
std::optional<double> ProcessMemoryMb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  return std::nullopt;
}

// Reads lines from `fd` until one starts with `wanted` or `timeoutMs` passes; false on EOF or time-out.
bool WaitForLine(int fd, const char* wanted, int timeoutMs) {
  std::string pending;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1))
      if (pending.compare(0, std::strlen(wanted), wanted) == 0) return true;
  }
}

// Starts Xvfb on a free display; its number, or nothing when Xvfb cannot start.
std::optional<std::string> StartXvfb(pid_t* server) {
  int ready[2];
  if (pipe(ready) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  char c;
  pollfd p{ready[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (pid < 0 || number.empty()) {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    return std::nullopt;
  }
  *server = pid;
  return ":" + number;
}

// One start of the program; nothing when it showed no first frame or did not end cleanly.
std::optional<Run> StartOnce(const fs::path& program) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--exit-after-first-frame", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  if (pid < 0) {
    close(out[0]);
    return std::nullopt;
  }
  Run run;
  const bool shown = WaitForLine(out[0], kFirstFrameLine, kRunTimeoutMs);
  run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  const std::optional<double> resident = ProcessMemoryMb(pid, "VmRSS");
  if (!shown) kill(pid, SIGKILL);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  run.residentMb = resident.value_or(run.peakMb);
  if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      args.runs = std::atoi(argv[++i]);
      if (args.runs < 1) return Usage("--runs takes a count of at least 1");
    } else if (a == "--screen" && i + 1 < argc) {
      args.screen = argv[++i];
    } else if (a == "--program" && i + 1 < argc) {
      args.program = argv[++i];
    } else if (a == "--display") {
      args.display = Arguments::Display::Running;
    } else if (a == "--headless") {
      args.display = Arguments::Display::Headless;
    } else {
      return Usage(("unknown argument " + a).c_str());
    }
  }

  // The program folder: the executable beside a copy of the shipped data.
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "tallix_startup_XXXXXX").string();
  if (!mkdtemp(pattern.data())) return Usage("cannot make a temporary folder");
  const fs::path folder = pattern;
  const fs::path program = folder / "tallix";
  fs::copy(TALLIX_DATA_DIR, folder, fs::copy_options::recursive, error);
  if (!error) fs::copy_file(args.program, program, error);
  if (error) {
    fs::remove_all(folder, error);
    return Usage("cannot copy the program and its data");
  }
  // The program's single-instance lock lives here: a Tallix the user has open does not count.
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  if (args.screen.empty())
    unsetenv("TALLIX_SCREEN");
  else
    setenv("TALLIX_SCREEN", args.screen.c_str(), 1);

  pid_t server = 0;
  std::string where;
  if (args.display == Arguments::Display::PrivateXvfb) {
    if (const std::optional<std::string> display = StartXvfb(&server)) {
      setenv("DISPLAY", display->c_str(), 1);
      where = "Xvfb 1280x1024x24";
    } else {
      std::printf("startup_bench: Xvfb cannot start; the runs use no X server\n");
      args.display = Arguments::Display::Headless;
    }
  } else if (args.display == Arguments::Display::Running) {
    if (!std::getenv("DISPLAY")) return Usage("--display needs DISPLAY set");
    where = std::string("the X display ") + std::getenv("DISPLAY");
  }
  if (args.display == Arguments::Display::Headless) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    where = "no X server (SDL dummy video)";
  }

  std::printf("startup_bench: %d runs on %s, screen %s\n", args.runs, where.c_str(),
              args.screen.empty() ? "default" : args.screen.c_str());
  // A first start fills the page cache and writes the settings a returning user has; not counted.
  bool ok = StartOnce(program).has_value();
  std::vector<double> firstFrame, resident, peak, cpu;
  for (int i = 0; i < args.runs && ok; ++i) {
    const std::optional<Run> run = StartOnce(program);
    if (!run) {
      ok = false;
      break;
    }
    firstFrame.push_back(run->firstFrameMs);
    resident.push_back(run->residentMb);
    peak.push_back(run->peakMb);
    cpu.push_back(run->cpuMs);
  }
  if (server > 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  fs::remove_all(folder, error);
  if (!ok) {
    std::printf("startup_bench: a start showed no first frame or failed\n");
    return 1;
  }

  const double frameMs = Median(firstFrame), residentMb = Median(resident);
  std::printf("exec to first complete frame: median %.1f ms (min %.1f, max %.1f); target %.0f ms: %s\n", frameMs,
              *std::min_element(firstFrame.begin(), firstFrame.end()),
              *std::max_element(firstFrame.begin(), firstFrame.end()), kFirstFrameTargetMs,
              frameMs <= kFirstFrameTargetMs ? "met" : "missed");
  // Far more time to the frame than processor time for the whole run: the machine is busy.
  std::printf("processor time of a whole run (to exit): median %.1f ms\n", Median(cpu));
  std::printf("resident memory after start: median %.1f MB (peak %.1f MB); target %.0f MB: %s\n", residentMb,
              Median(peak), kResidentTargetMb, residentMb <= kResidentTargetMb ? "met" : "missed");
  return 0;
}
