// The external formula renderer (see formula_renderer.h).
#include "shell/formula_renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Uses DEFAULT_PROGRAM until something reassigns m_strProgram.
CFormulaRenderer::CFormulaRenderer() : m_strProgram(DEFAULT_PROGRAM) {}

// Checks only that the path is executable for this process, not that running it produces a bitmap.
bool CFormulaRenderer::IsAvailable() const { return access(m_strProgram.c_str(), X_OK) == 0; }

// ---- Portable bitmap ----

namespace {

// A cursor over a borrowed byte buffer; every read checks m_pos against m_size, so a truncated
// header fails instead of reading past the end.
class PbmReader {
 public:
  PbmReader(const std::uint8_t* data, size_t size) : m_data(data), m_size(size) {}

  // Skips white space and "#" comments.
  void SkipSpace() {
    // A comment stops before its line break, which the next pass of the loop then skips as white
    // space.
    while (m_pos < m_size) {
      const std::uint8_t c = m_data[m_pos];
      if (c == '#') {
        while (m_pos < m_size && m_data[m_pos] != '\n' && m_data[m_pos] != '\r') ++m_pos;
      } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
        ++m_pos;
      } else {
        return;
      }
    }
  }
  // A decimal number of at most FORMULA_MAX_SIDE; false otherwise.
  bool Number(int& out) {
    SkipSpace();
    if (m_pos >= m_size || m_data[m_pos] < '0' || m_data[m_pos] > '9') return false;
    long value = 0;
    while (m_pos < m_size && m_data[m_pos] >= '0' && m_data[m_pos] <= '9') {
      value = value * 10 + (m_data[m_pos] - '0');
      if (value > FORMULA_MAX_SIDE) return false;
      ++m_pos;
    }
    out = static_cast<int>(value);
    return true;
  }
  // One plain pixel digit; false for anything else or the end.
  bool PlainBit(bool& ink) {
    SkipSpace();
    if (m_pos >= m_size) return false;
    const std::uint8_t c = m_data[m_pos++];
    if (c != '0' && c != '1') return false;
    ink = c == '1';
    return true;
  }
  // Exactly one white-space byte, the separator before raw data.
  bool SingleSpace() {
    if (m_pos >= m_size) return false;
    const std::uint8_t c = m_data[m_pos++];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
  }
  // Only the plain form "P1" and the raw form "P4" are accepted. The cursor then stands just after
  // the two magic bytes.
  bool Magic(char& kind) {
    if (m_size < 2 || m_data[0] != 'P' || (m_data[1] != '1' && m_data[1] != '4')) return false;
    kind = static_cast<char>(m_data[1]);
    m_pos = 2;
    return true;
  }
  size_t Remaining() const { return m_size - m_pos; }
  const std::uint8_t* Here() const { return m_data + m_pos; }

 private:
  const std::uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

// Swaps the nibbles, then the bit pairs, then the single bits. For example, 0xC0 gives 0x0C, then
// 0x03, then 0x03, so the leftmost pixels move to the low bits.
std::uint8_t ReverseBits(std::uint8_t b) {
  b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  b = static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
  return b;
}

}  // namespace

// The raster is reset before anything is checked, so every failure leaves it empty. Width and
// height must both be at least 1. Bytes after the last row are ignored.
bool DecodePortableBitmap(const std::uint8_t* data, size_t size, FORMULA_RASTER_STRUCT& raster) {
  raster = FORMULA_RASTER_STRUCT();
  if (data == nullptr) return false;
  PbmReader reader(data, size);
  char kind = 0;
  int width = 0, height = 0;
  if (!reader.Magic(kind) || !reader.Number(width) || !reader.Number(height)) return false;
  if (width <= 0 || height <= 0) return false;
  FORMULA_RASTER_STRUCT out;
  out.width = width;
  out.height = height;
  const size_t rowBytes = static_cast<size_t>(out.BytesPerRow());
  out.bits.assign(rowBytes * static_cast<size_t>(height), 0);
  if (kind == '1') {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        bool ink = false;
        if (!reader.PlainBit(ink)) return false;
        // Pixel x goes to bit x%8 of byte x/8, low bit leftmost; for example, x = 10 sets bit 2 of
        // byte 1. This matches the raw rows after ReverseBits.
        if (ink) out.bits[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(1u << (x % 8));
      }
    }
  } else {
    // Raw rows: most significant bit leftmost, each row padded to whole bytes.
    if (!reader.SingleSpace() || reader.Remaining() < rowBytes * static_cast<size_t>(height)) return false;
    const std::uint8_t* bytes = reader.Here();
    for (size_t i = 0; i < out.bits.size(); ++i) out.bits[i] = ReverseBits(bytes[i]);
    // Padding bits past the width are no ink.
    if (width % 8 != 0) {
      // For a width of 10, width%8 is 2 and the mask is 0x03, which keeps pixels 8 and 9 in each
      // row's last byte.
      const std::uint8_t mask = static_cast<std::uint8_t>((1u << (width % 8)) - 1);
      for (int y = 0; y < height; ++y) out.bits[y * rowBytes + rowBytes - 1] &= mask;
    }
  }
  raster = std::move(out);
  return true;
}

// ---- The child process ----

namespace {

// The monotonic clock keeps the deadline unaffected by changes to the wall clock.
long long NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for the child; after the deadline it is killed. True when it ended by itself with 0.
bool ReapChild(pid_t pid, bool kill) {
  if (kill) ::kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return !kill && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Runs args[0] with the rest as its arguments and collects its standard output within the time and
// size limits. Standard input and error go to /dev/null, so only the program's output reaches the
// pipe. The pipe's descriptors are O_CLOEXEC, while the copy made onto standard output stays open
// in the child.
FORMULA_RENDER_RESULT CFormulaRenderer::RunProgram(const std::vector<std::string>& args,
                                                   std::vector<std::uint8_t>& output) const {
  output.clear();
  if (args.empty() || access(args[0].c_str(), X_OK) != 0) return FORMULA_NO_RENDERER;

  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return FORMULA_NO_RENDERER;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // No environment: the program must not take the request from a web server's variables.
  char* envp[] = {nullptr};

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must be closed, or read would never see end of file while
  // the parent still held the pipe open.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return FORMULA_NO_RENDERER;
  }

  FORMULA_RENDER_RESULT result = FORMULA_RENDERED;
  // One deadline covers the whole run, not each read.
  const long long deadline = NowMs() + m_nTimeLimitMs;
  std::uint8_t buffer[16384];
  for (;;) {
    const long long left = deadline - NowMs();
    if (left <= 0) {
      result = FORMULA_TIMED_OUT;
      break;
    }
    pollfd fd = {pipeFds[0], POLLIN, 0};
    // poll waits at most for the time left; a timeout loops back to the deadline test.
    const int ready = poll(&fd, 1, static_cast<int>(left));
    if (ready < 0) {
      if (errno == EINTR) continue;
      result = FORMULA_FAILED;
      break;
    }
    if (ready == 0) continue;  // the deadline test above ends it
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      result = FORMULA_FAILED;
      break;
    }
    // End of file keeps FORMULA_RENDERED; the exit status then decides the result.
    if (got == 0) break;  // the program closed its output
    // The limit is checked before appending, so output never grows past m_nOutputLimit.
    if (output.size() + static_cast<size_t>(got) > m_nOutputLimit) {
      result = FORMULA_TOO_LARGE;
      break;
    }
    output.insert(output.end(), buffer, buffer + got);
  }
  close(pipeFds[0]);
  // Every spawned child is waited for, and it is killed on any result but FORMULA_RENDERED. Output
  // is cleared on failure, so callers never get a partial bitmap.
  const bool exitedWell = ReapChild(pid, result != FORMULA_RENDERED);
  if (result == FORMULA_RENDERED && !exitedWell) result = FORMULA_FAILED;
  if (result != FORMULA_RENDERED) output.clear();
  return result;
}

// The space after "\times" keeps a following letter out of the command name: "2*x" becomes
// "2\times x".
std::string WithMultiplicationSigns(const std::string& tex) {
  std::string out;
  out.reserve(tex.size());
  for (char c : tex) {
    if (c == '*')
      out += "\\times ";
    else
      out += c;
  }
  return out;
}

// The text goes to the program as a single argument after "-d". No shell is involved, so the
// leading-dash test is all that keeps it from being read as an option.
FORMULA_RENDER_RESULT CFormulaRenderer::Render(const std::string& tex, FORMULA_RASTER_STRUCT& raster) const {
  raster = FORMULA_RASTER_STRUCT();
  if (tex.empty() || tex[0] == '-') return FORMULA_FAILED;  // never taken for an option
  std::vector<std::uint8_t> output;
  const FORMULA_RENDER_RESULT result = RunProgram({m_strProgram, "-g1", "-d", WithMultiplicationSigns(tex)}, output);
  if (result != FORMULA_RENDERED) return result;
  if (!DecodePortableBitmap(output.data(), output.size(), raster)) return FORMULA_FAILED;
  return FORMULA_RENDERED;
}
