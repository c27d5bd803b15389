// Key sequences: the program started as a user starts it, in a mode, input mode and screen shape
// the first three bytes choose, then driven through its own message loop, pre-translation and
// routing by the keys and taps the other bytes spell, played as the headless script player plays
// them; then it is closed by the desktop window's close button, writing its files. Each byte is
// one step:
//
//   0xF0 k        hold key k (down, 700 ms, up)     0xF3 t        let t x 10 ms pass
//   0xF1 x y      tap (x, y scaled to the screen)   0xF4          turn the screen
//   0xF2 x y u v  drag from (x, y) to (u, v)        0xF5..0xF8    answer the next message box
//   0xF9          the desktop window's close            OK, Cancel, Yes, No
//                 button (as SIGTERM): the program   any other     press and release the
//                 ends from whatever it shows                      virtual key of that value
//
// so that ASCII digits, letters and the signs '+' '-' '.' '/' '=' are those keys, 0x88..0x8B the
// typed '(' ')' ',' '^', 0x0D is Enter, 0x1B Back, 0x25..0x28 the arrows, 'p' and 'q' (F1, F2) the
// soft keys, 'w' and 'x' (F8, F9) the star and pound keys. An input plays at most 48 steps: every step repaints, and a long sequence
// would take longer than an input may under the sanitizers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/settings.h"
#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/script.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/program_folder.h"
#include "tests/fuzz/support/running_program.h"
#include "tests/support/screen_shapes.h"

namespace {

using headless::ScriptStep;

constexpr size_t kMostSteps = 48;
constexpr DWORD kHoldMs = 700;

using Shape = test_shapes::ScreenShape;
const wchar_t* const kInputModes[] = {L"String-Standard", L"Basic-Standard", L"Basic-RPN"};
constexpr int kAnswers[] = {IDOK, IDCANCEL, IDYES, IDNO};

ScriptStep Key(ScriptStep::Kind kind, UINT vk) {
  ScriptStep step;
  step.kind = kind;
  step.vk = vk;
  return step;
}

ScriptStep Stylus(ScriptStep::Kind kind, POINT at) {
  ScriptStep step;
  step.kind = kind;
  step.x = at.x;
  step.y = at.y;
  return step;
}

POINT Point(fuzz::InputReader& in, const Shape& shape) {
  const LONG x = static_cast<LONG>(in.Byte()) * shape.width / 256;
  return POINT{x, static_cast<LONG>(in.Byte()) * shape.height / 256};
}

ScriptStep Wait(DWORD ms) {
  ScriptStep step;
  step.kind = ScriptStep::Kind::Wait;
  step.ms = ms;
  return step;
}

// The steps the bytes spell; message box answers are queued in their order.
std::vector<ScriptStep> Decode(fuzz::InputReader& in, const Shape& shape) {
  std::vector<ScriptStep> steps;
  for (size_t played = 0; played < kMostSteps && !in.AtEnd(); ++played) {
    const std::uint8_t op = in.Byte();
    switch (op) {
      case 0xF0: {
        const UINT vk = in.Byte();
        steps.push_back(Key(ScriptStep::Kind::KeyDown, vk));
        steps.push_back(Wait(kHoldMs));
        steps.push_back(Key(ScriptStep::Kind::KeyUp, vk));
        break;
      }
      case 0xF1: steps.push_back(Stylus(ScriptStep::Kind::Tap, Point(in, shape))); break;
      case 0xF2: {
        const POINT from = Point(in, shape);
        const POINT to = Point(in, shape);
        steps.push_back(Stylus(ScriptStep::Kind::StylusDown, from));
        steps.push_back(Stylus(ScriptStep::Kind::StylusMove, to));
        steps.push_back(Stylus(ScriptStep::Kind::StylusUp, to));
        break;
      }
      case 0xF3: steps.push_back(Wait(in.Byte() * 10u)); break;
      case 0xF4: {
        ScriptStep rotate;
        rotate.kind = ScriptStep::Kind::Rotate;
        steps.push_back(rotate);
        break;
      }
      case 0xF5: case 0xF6: case 0xF7: case 0xF8: headless::QueueMessageBoxAnswer(kAnswers[op - 0xF5]); break;
      case 0xF9: {
        ScriptStep close;
        close.kind = ScriptStep::Kind::Close;
        steps.push_back(close);
        break;
      }
      default:
        if (op != 0) steps.push_back(Key(ScriptStep::Kind::KeyPress, op));
    }
  }
  return steps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::RunningProgram* program = new fuzz::RunningProgram;
  fuzz::InputReader in(data, size);
  const int mode = in.Byte() % 15;
  const wchar_t* inputMode = in.Pick(kInputModes);
  const Shape shape = in.Pick(test_shapes::kScreenShapes);

  fuzz::ResetProgramFiles();
  fuzz::RunningProgram::Options options;
  options.width = shape.width;
  options.height = shape.height;
  options.prepare = [&] {
    g_LastPage = static_cast<BYTE>(mode);
    g_InputMode = inputMode;
  };
  if (!program->Start(options)) return 0;
  // After the start: a fresh screen forgets what was queued before it.
  headless::ScriptPlayer player(Decode(in, shape));
  program->Run([&](HWND) { return player.Step(); });
  return 0;
}
