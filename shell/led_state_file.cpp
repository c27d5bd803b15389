// "led.dat": the display's lines, memories, saved base and number format in the archive encoding.
//
// Layout (no header): for pages 0..11 and lines 0..4 the display text and the token map (120
// strings); for pages 0..11 the memories M1..M5 (60 strings); the saved base (int32, 145..148);
// the number format (int32, 134..136); then the mark that the memories are values (int32).
//
// Memories are values written as exact decimal texts (led_memory.h). Files of older versions end
// before the mark: their memories are the texts a display showed, and the base page's were read
// in the base shown, so they are read as such, the base page's in the saved base (the base that
// page starts with).
#include <cstdint>

#include "platform/files/archive.h"
#include "platform/files/file.h"
#include "shell/display_text.h"
#include "shell/led_model.h"

namespace {

// "VMEM" little-endian: the memories before it are exact decimal values.
constexpr std::uint32_t kValueMemoriesMark = 0x4D454D56;
// The page of the base-conversion mode, the only one shown in other bases than DEC.
constexpr int kBasePage = 2;

struct LED_STATE_STRUCT {
  CString text[LED_PAGE_COUNT][LED_LINE_COUNT];
  CString tokens[LED_PAGE_COUNT][LED_LINE_COUNT];
  CString memory[LED_PAGE_COUNT][LED_MEMORY_COUNT];
  int savedBase = BTN_DEC;
  bool savedBaseRead = false;  // a file cut off after the base still gives the base
  int format = BTN_NORM;
  bool valueMemories = false;
};

void ReadState(CArchive& ar, LED_STATE_STRUCT& state) {
  for (int page = 0; page < LED_PAGE_COUNT; ++page) {
    for (int line = 0; line < LED_LINE_COUNT; ++line) ar >> state.text[page][line] >> state.tokens[page][line];
  }
  for (int page = 0; page < LED_PAGE_COUNT; ++page) {
    for (int m = 0; m < LED_MEMORY_COUNT; ++m) ar >> state.memory[page][m];
  }
  ar >> state.savedBase;
  state.savedBaseRead = true;
  ar >> state.format;
  std::uint8_t mark[4] = {};
  state.valueMemories = ar.Read(mark, sizeof mark) == sizeof mark &&
                        (mark[0] | mark[1] << 8 | mark[2] << 16 | static_cast<std::uint32_t>(mark[3]) << 24) ==
                            kValueMemoriesMark;
}

}  // namespace

void CLEDModel::LoadState(const wchar_t* path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return;
  LED_STATE_STRUCT state;
  bool complete = false;
  try {
    CArchive ar(&file, CArchive::load);
    ReadState(ar, state);
    ar.Close();
    complete = true;
  } catch (CException* e) {
    e->Delete();
  }
  file.Abort();

  for (int page = 0; page < LED_PAGE_COUNT; ++page) {
    for (int l = 0; l < LED_LINE_COUNT; ++l) {
      LED_LINE_STRUCT& line = m_lines[page][l];
      line = LED_LINE_STRUCT();
      // A map that does not cut the text into 1..9 character tokens would let editing reach
      // outside the text: such a line starts empty.
      if (complete && IsTokenMapConsistent(state.text[page][l], state.tokens[page][l])) {
        line.text = state.text[page][l];
        line.tokens = state.tokens[page][l];
      }
    }
  }
  if (state.savedBaseRead && state.savedBase >= BTN_BIN && state.savedBase <= BTN_HEX) m_nSavedBase = state.savedBase;
  for (int page = 0; page < LED_PAGE_COUNT; ++page) {
    const int radix = !state.valueMemories && page == kBasePage ? RadixOfBase(m_nSavedBase) : 10;
    for (int m = 0; m < LED_MEMORY_COUNT; ++m)
      m_arrMemory[page][m] = complete ? ReadMemoryFileText(state.memory[page][m], radix) : MEMORY_VALUE();
  }
  if (complete) {
    m_nFormat = state.format >= BTN_FIX && state.format <= BTN_SCI ? state.format : BTN_NORM;
  } else {
    m_nFormat = BTN_NORM;
  }
  g_DisplayFormat = m_nFormat;
}

void CLEDModel::SaveState(const wchar_t* path) const {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return;
  try {
    CArchive ar(&file, CArchive::store);
    for (int page = 0; page < LED_PAGE_COUNT; ++page) {
      for (int line = 0; line < LED_LINE_COUNT; ++line) ar << m_lines[page][line].text << m_lines[page][line].tokens;
    }
    for (int page = 0; page < LED_PAGE_COUNT; ++page) {
      for (int m = 0; m < LED_MEMORY_COUNT; ++m) ar << MemoryFileText(m_arrMemory[page][m]);
    }
    ar << m_nSavedBase << m_nFormat << kValueMemoriesMark;
    ar.Close();
    file.Close();
  } catch (CException* e) {
    e->Delete();
    file.Abort();  // the old file stays as it was
  }
}
