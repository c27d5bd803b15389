// Matrix and statistics files: the bytes as "matrix.dat" and "statistics.dat", read by the pages'
// own readers, then used as the user uses what they hold: every loaded matrix evaluated in matrix
// mode on its own (determinant, inverse, transpose, rank, echelon form, orthonormal columns,
// eigenvalues and eigenvectors, its square) and with the next one (sum, product, quotient), the
// statistics functions over the loaded list, and both files written back as the pages do on
// closing. The value slots are cleared after each input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "pages/math/matrix_file.h"
#include "pages/math/statistic_data_list.h"
#include "tests/fuzz/support/program_folder.h"

namespace {

void Evaluate(const CString& text, int mode) {
  ClearCalcError();
  CALC_VALUE_STRUCT value{};
  EvaluateExpression(&value, text, mode, 10);
  FreeCalcValue(&value);
}

void UseMatrices(const std::vector<CMatrixData>& matrices) {
  static const wchar_t* const kOfOne[] = {L"det(%s)", L"inv(%s)", L"trans(%s)", L"rank(%s)", L"tri(%s)",
                                          L"orth(%s)", L"eigl(%s)", L"eigv(%s)", L"%s*%s"};
  static const wchar_t* const kOfTwo[] = {L"%s+%s", L"%s*%s", L"%s/%s"};
  for (size_t i = 0; i < matrices.size(); ++i) {
    CString name, next;
    matrices[i].GetName(name);
    matrices[(i + 1) % matrices.size()].GetName(next);
    for (const wchar_t* form : kOfOne) {
      CString text;
      text.Format(form, static_cast<const wchar_t*>(name), static_cast<const wchar_t*>(name));
      Evaluate(text, 1);
    }
    for (const wchar_t* form : kOfTwo) {
      CString text;
      text.Format(form, static_cast<const wchar_t*>(name), static_cast<const wchar_t*>(next));
      Evaluate(text, 1);
    }
  }
}

void UseStatistics() {
  for (const wchar_t* text : {L"sum()", L"ssq()", L"N()", L"avg()", L"median()", L"md()", L"min()", L"max()",
                              L"dsq()", L"avd()", L"sdv()", L"ssd()", L"gm()"})
    Evaluate(text, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteProgramFile("matrix.dat", bytes);
  fuzz::WriteProgramFile("statistics.dat", bytes);
  {
    std::vector<CMatrixData> matrices;
    LoadMatrixFile(fuzz::ProgramPath("matrix.dat"), matrices);
    UseMatrices(matrices);
    SaveMatrixFile(fuzz::ProgramPath("matrix.dat"), matrices);
  }
  {
    CStatisticDataList list;
    if (list.Load(fuzz::ProgramPath("statistics.dat")) == StatisticLoadResult::kLoaded) UseStatistics();
    list.Save(fuzz::ProgramPath("statistics.dat"));
  }
  for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  return 0;
}
