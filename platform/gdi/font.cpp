#include "platform/gdi/font.h"

namespace gdi {
std::shared_ptr<FontFace> ResolveFont(const LOGFONT&) { return nullptr; }
int RegisterFontFile(const std::string&) { return 0; }
}  // namespace gdi
