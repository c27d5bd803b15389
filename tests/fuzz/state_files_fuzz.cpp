// State and settings files: the bytes as "preferences.dat", "led.dat" and "Converter.dat" at once;
// the program starts on them as a user starts it (the settings choose the skin, the mode, the
// input mode and the conventions; the display shows its restored lines and memories), opens the
// converter in its three modes (its state read), goes back to the calculator and is closed, which
// writes all three files again. What it wrote must then read back the same: each file read by its
// own reader and written again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "common/settings.h"
#include "pages/finance/converter_wnd.h"
#include "shell/led_model.h"
#include "shell/main_frame.h"
#include "tests/fuzz/support/program_folder.h"
#include "tests/fuzz/support/running_program.h"

namespace {

constexpr const char* kFiles[] = {"preferences.dat", "led.dat", "Converter.dat"};

std::string Read(const char* name) {
  std::ifstream in(fuzz::ProgramFolder() / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file as the program wrote it, read by `reread` and written again under the same name.
template <typename Reread>
void ExpectSameWhenWrittenAgain(const char* name, Reread reread) {
  if (!std::filesystem::exists(fuzz::ProgramFolder() / name)) return;
  const std::string written = Read(name);
  reread(fuzz::ProgramPath(name));
  if (Read(name) == written) return;
  std::fprintf(stderr, "fuzz: %s read and written again differs from what the program wrote\n", name);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::RunningProgram* program = new fuzz::RunningProgram;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ResetProgramFiles();
  for (const char* name : kFiles) fuzz::WriteProgramFile(name, bytes);
  if (!program->Start()) return 0;
  CMainFrame* frame = program->Frame();
  for (int mode : {MODE_UNIT_CONVERTER, MODE_CURRENCY_CONVERTER, MODE_CONSTANTS, MODE_ARITHMETIC}) {
    frame->SetMode(mode);
    program->Settle();
  }
  program->Close();

  ExpectSameWhenWrittenAgain("preferences.dat", [](const CString&) {
    CPreferencesEngine settings;
    settings.Load();
    settings.Save();
  });
  ExpectSameWhenWrittenAgain("led.dat", [](const CString& path) {
    CLEDModel display;
    display.LoadState(path);
    display.SaveState(path);
  });
  ExpectSameWhenWrittenAgain("Converter.dat", [](const CString& path) {
    CQuorvenCalConverterWnd converter;
    converter.LoadState(path);
    converter.SaveState(path);
  });
  return 0;
}
