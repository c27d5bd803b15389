// What a tapped converter value field continues from when the tap makes it the active field.
#pragma once

#include "pages/finance/unit_convert.h"
#include "platform/core/cstring.h"

// The number text the tapped field takes: where it shows the conversion of the other field's
// amount cut so far (to eight decimals) that it would not convert back to that amount, the
// conversion's value in full, as the active field shows an amount, with the convention's marks;
// else the text it shows. So a result tapped and converted back gives the amount it came from
// (1 mm is 0.03937008 in, which is 1.00000003 mm).
CString TappedFieldNumber(CUnitConvert& engine, const CString& otherNumber, const CString& otherName,
                          const CString& tappedNumber, const CString& tappedName, const CString& outputMode);
