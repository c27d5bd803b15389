/*
 * Runs one fuzz input through the calculator, which stays running for the whole process.
 * Calculator resets the program's files, writes the sample macros and starts the program on its
 * first call only, then hands back the cached main frame. EvaluateTypedExpression reads the mode
 * and four display settings from the input's first bytes. It converts the remaining text to engine
 * syntax for the optional filter, then sets up the calculator and evaluates the line as typed.
 * CallsNumericalMethod is one such filter: a case-blind search for the numerical method names.
 */
#include "tests/fuzz/support/typed_expression.h"

#include <cstdlib>
#include <iterator>

#include "engine/engine.h"
#include "platform/backend/headless/headless.h"
#include "shell/button_codes.h"
#include "shell/display_text.h"
#include "shell/main_frame.h"
#include "tests/fuzz/support/fuzz_input.h"
#include "tests/fuzz/support/program_folder.h"
#include "tests/fuzz/support/running_program.h"
#include "tests/fuzz/support/sample_macros.h"

namespace fuzz {

namespace {

// The first entry of each list is the start value that the header gives for a digit '0'.
constexpr int kModes[] = {MODE_ARITHMETIC, MODE_TRIGONOMETRY, MODE_BASE_CONVERSION,
                          MODE_STATISTICS, MODE_MATRIX,       MODE_FINANCE};
constexpr int kBases[] = {BTN_DEC, BTN_BIN, BTN_OCT, BTN_HEX};
constexpr int kAngles[] = {BTN_DEG, BTN_RAD, BTN_GRA};
constexpr int kWordSizes[] = {BTN_32_BIT, BTN_8_BIT, BTN_16_BIT};
constexpr int kFormats[] = {BTN_NORM, BTN_FIX, BTN_SCI};

// Left running at exit: the window manager's own statics may be gone by then.
RunningProgram& Program() {
  static RunningProgram* program = new RunningProgram;
  return *program;
}

CMainFrame* Calculator() {
  // A function-local static, so this lambda runs once. A failed start caches null, and every later
  // call returns null.
  static CMainFrame* frame = [] {
    RunningProgram* program = &Program();
    ResetProgramFiles();
    WriteSampleMacros();
    return program->Start() ? program->Frame() : nullptr;
  }();
  return frame;
}

void SetValueSlots() {
  static const double kSquare[] = {4, -2, 1, 3};
  static const double kCube[] = {2, 0, 1, -1, 3, 5, 0.5, 7, -4};
  static const double kColumn[] = {1, 2, 3};
  static const double kRow[] = {-1, 0.25, 8};
  static const double kList[] = {3, 1, 4, 1, 5, 9, 2, 6};
  // Every slot is cleared before the five named ones are filled. The shapes 2x2, 3x3, 3x1, 1x3 and
  // 8x1 match the sizes of their arrays.
  for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  SetMatrixVariable(FindVariable(L"VA"), 2, 2, kSquare);
  SetMatrixVariable(FindVariable(L"VB"), 3, 3, kCube);
  SetMatrixVariable(FindVariable(L"VC"), 3, 1, kColumn);
  SetMatrixVariable(FindVariable(L"VD"), 1, 3, kRow);
  SetMatrixVariable(FindVariable(L"LIST"), 8, 1, kList);
}

}  // namespace

bool CallsNumericalMethod(const CString& engineText) {
  CString lower = engineText;
  lower.MakeLower();
  // Substring match on the lowered text, so a name counts wherever it occurs, even inside a longer
  // word.
  for (const wchar_t* name : {L"fnint", L"fnderiv", L"fnroot", L"fnsum", L"fnproduct"})
    if (lower.Find(name) >= 0) return true;
  return false;
}

void EvaluateTypedExpression(const std::uint8_t* data, std::size_t size, bool (*accept)(const CString& engineText)) {
  CMainFrame* frame = Calculator();
  // Aborting, rather than returning, keeps a failed start from letting every input pass untested.
  if (!frame) std::abort();
  InputReader in(data, size);
  // Picks consume the input in order: mode, then base, angle, word size and format; the rest
  // becomes the line.
  const int mode = in.Pick(kModes);
  const int buttons[] = {in.Pick(kBases), in.Pick(kAngles), in.Pick(kWordSizes), in.Pick(kFormats)};
  const CString line = in.RestAsText().c_str();
  CString engineText;
  DisplayToEvalText(line, engineText);
  // A refused line returns before the mode, indicators or slots change.
  if (accept && !accept(engineText)) return;

  frame->SetMode(mode);
  // A press repaints the display: only the indicators that differ are pressed.
  const CLEDCtrl& display = frame->m_wndLED;
  const int shown[] = {display.GetBase(), display.GetAngleUnit(), display.GetWordSize(), display.GetNumberFormat()};
  // Both arrays keep the order base, angle, word size, format, so index k compares like with like.
  for (size_t k = 0; k < std::size(buttons); ++k)
    if (shown[k] != buttons[k]) frame->PressDisplayButton(buttons[k]);
  SetValueSlots();
  // Cleared first so that the previous input's text does not stay in front of this line.
  frame->ClearDisplayLine();
  frame->InsertDisplayText(line);
  frame->Evaluate();
  // Delivers the repaint and frees temporary objects before the next input arrives.
  Program().Settle();
}

}  // namespace fuzz
