// Unit, constant and currency tables: the bytes as "units.dat", "const.dat" and "currency.dat" at
// once, each read by the converter's own readers and used as the converter page uses it
// (tests/fuzz/support/converter_tables.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/support/converter_tables.h"
#include "tests/fuzz/support/program_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"units.dat", "const.dat", "currency.dat"}) fuzz::WriteProgramFile(name, bytes);
  fuzz::UseUnitTable(fuzz::ProgramPath("units.dat"));
  fuzz::UseConstantTable(fuzz::ProgramPath("const.dat"));
  fuzz::UseCurrencyTable(fuzz::ProgramPath("currency.dat"));
  return 0;
}
