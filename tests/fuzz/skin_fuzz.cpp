// Skins. A PNG image goes through the decoder the skin images use and, when it decodes, becomes
// every image of a skin the program then starts with: the frame cuts its keypads, glyph strips,
// lists and panels out of it and paints them. Any other bytes are a skin file: read as the program
// reads one (each key it asks for, the border-colour file it names, the bytes again as a border-
// colour file), then the program starts with it when it names every image and finds them in the
// skin folder, else on the default skin. Images larger than 1024 x 1024 pixels are left out:
// they decode legitimately, but far too slowly under the sanitizers, and no skin has them.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "common/app_environment.h"
#include "common/png_decoder.h"
#include "common/screen_buffer.h"
#include "common/settings.h"
#include "tests/fuzz/support/program_folder.h"
#include "tests/fuzz/support/running_program.h"

namespace {

constexpr std::uint32_t kLargestSide = 1024;
constexpr const wchar_t* kSkinKeys[] = {
    L"LargeButtons", L"LargeButtonsSquare", L"SmallButtons", L"LargeFonts", L"LargeFontsSquare",
    L"SmallFonts", L"SmallFontsArithmetic", L"SmallFontsGeonometry", L"SmallFontsBaseConversion",
    L"SmallFontsStatistics", L"SmallFontsMatrix", L"SmallFontsFinance", L"SmallFontsGeneral",
    L"NumberKeyboard", L"NumberKeyboardFunctions", L"Keyboard", L"DateTime", L"GraphOperators", L"Logo",
    L"FormulaButtons", L"ListBox", L"ListBoxButtons", L"ToolsPanel", L"ToolsPanelMask", L"SkinPreview",
    L"BoderColores"};

std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The header's size, when the image is small enough to decode here.
bool SmallImage(const std::uint8_t* data, std::size_t size) {
  if (size < 24) return true;  // the decoder refuses it soon enough
  return BigEndian(data + 16) <= kLargestSide && BigEndian(data + 20) <= kLargestSide;
}

// The shipped skin with every image replaced by the fuzzed one.
std::string SkinOfOneImage() {
  std::ifstream in(fuzz::ProgramFolder() / "Interfaces" / "default.inf");
  std::string line, skin;
  while (std::getline(in, line)) {
    if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0)
      line = line.substr(0, line.find('=') + 1) + "fuzzed.png";
    skin += line + "\n";
  }
  return skin;
}

void StartWithSkin() {
  static fuzz::RunningProgram* program = new fuzz::RunningProgram;
  fuzz::RunningProgram::Options options;
  options.prepare = [] { g_SkinFile = L"fuzz.inf"; };
  if (program->Start(options)) program->Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ResetProgramFiles();
  if (size >= 8 && IsPngSignature(data)) {
    if (!SmallImage(data, size)) return 0;
    fuzz::WriteProgramFile("Interfaces/fuzzed.png", bytes);
    CSTScreenBuffer image;
    if (!image.LoadPng(fuzz::ProgramPath("Interfaces/fuzzed.png"))) return 0;
    image.GetKeyColor();
    fuzz::WriteProgramFile("Interfaces/fuzz.inf", SkinOfOneImage());
  } else {
    fuzz::WriteProgramFile("Interfaces/fuzz.inf", bytes);
    for (const wchar_t* key : kSkinKeys) {
      CString path;
      GetSkinImagePath(&path, key, L"fuzz.inf");
    }
    ReadBorderColors(fuzz::ProgramPath("Interfaces/fuzz.inf"));
  }
  StartWithSkin();
  return 0;
}
