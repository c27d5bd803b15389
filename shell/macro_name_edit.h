// The macro page's "Name" box: a free title typed while a macro is edited. It is a value box
// that also writes capitals: a letter pressed with Shift held on a desktop keyboard is typed as the
// capital (the case of the moment it was pressed, though Shift be let go before the letter). The
// phone's letter keys, which have no case, still type small letters.
#pragma once

#include <bitset>

#include "common/quorven_cal_edit.h"

class CMacroNameEdit : public CQuorvenCalEdit {
 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

 private:
  // The keys pressed while Shift was held, until they are let go.
  std::bitset<256> m_shiftedKeys;
};
