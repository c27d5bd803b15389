// Internal: the viewer's default style sheet (CSS text).
#pragma once

#include <string>

namespace htmlview {

std::string DefaultStyleSheet();

}  // namespace htmlview
