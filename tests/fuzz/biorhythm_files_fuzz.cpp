// Biorhythm advice and persons files: the bytes as "biorythm.dat" and "biorythm-users.dat", read by
// the biorhythm page as it opens; the page then draws the chart and lays out the report of the
// current person, the first persons of the file are chosen in turn (each one's birth text read as
// a date, chart and report made again), a few other days are viewed, and the page is closed,
// which writes the persons back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/my_date.h"
#include "pages/datetime/biorythm_wnd.h"
#include "platform/backend/headless/headless.h"
#include "tests/fuzz/support/biorhythm_page.h"
#include "tests/fuzz/support/headless_screen.h"
#include "tests/fuzz/support/program_folder.h"

namespace {

// Each choice lays the report out again: the first few persons are enough.
constexpr int kChosenPersons = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFolder();
  fuzz::WriteProgramFile("biorythm.dat", bytes);
  fuzz::WriteProgramFile("biorythm-users.dat", bytes);
  fuzz::StartHeadlessScreen();

  fuzz::RunBiorhythmPage(1, [](CBiorythmWnd& page) {
    for (int person = 0; person < kChosenPersons && person < page.GetPersonCount(); ++person) {
      page.SelectPerson(person);
      headless::Pump();
    }
    for (const CMyDate& day : {CMyDate(1900, 1, 1, 0, 0, 0), CMyDate(2099, 12, 31, 23, 59, 59)}) {
      page.SetViewDate(day);
      headless::Pump();
    }
  });
  return 0;
}
