// What the converter page needs of the main frame, in one small interface: the page reaches the
// frame only through it, so the page works (and is tested) without a frame, and a test can stand
// in for the frame to see the popup lists, the keypad focus and the display calls.
#pragma once

#include <optional>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class CWnd;
class CQuorvenListBox;
class CSTScreenBuffer;
class CUnitConvert;

// A keypad focus word that names no hot spot of any page (block 0xFFFF).
constexpr DWORD CONVERTER_NO_FOCUS = 0x0000FFFF;

class IConverterHost {
 public:
  virtual ~IConverterHost() = default;

  // The frame window: parent of the popup lists and receiver of WM_CLOSE_POPUP_LIST and
  // WM_CHILD_DIALOG_OPENED. Null when there is no frame.
  virtual CWnd* GetFrameWnd() = 0;
  // The frame's single popup list (null while none is open) and the slot a page stores a new one in.
  virtual CQuorvenListBox* GetPopupList() = 0;
  virtual void SetPopupList(CQuorvenListBox* list) = 0;
  // The frame's keypad focus word (bits 0-15 block, 24-31 column).
  virtual DWORD GetKeypadFocus() = 0;
  // The skin's "SmallButtons" image the frame keeps; null when none.
  virtual CSTScreenBuffer* GetSmallButtons() = 0;
  virtual void ToggleToolsPanel() = 0;
  virtual void OpenCurrencyEditor(CUnitConvert* table) = 0;
  // The display: its current memory register as an amount (none when it is empty or holds a
  // complex value; storing none empties it), and a value inserted at the cursor of its line as
  // one operand.
  virtual void SetMemoryAmount(std::optional<double> amount) = 0;
  virtual std::optional<double> GetMemoryAmount() = 0;
  virtual void InsertLineText(const CString& text) = 0;
};

// The host that reaches the application's main frame; every call does nothing (or answers null
// or CONVERTER_NO_FOCUS) while there is no frame.
IConverterHost* GetDefaultConverterHost();
