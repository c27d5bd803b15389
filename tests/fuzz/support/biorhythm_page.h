// The biorhythm page for one fuzz input, on the headless screen started last (240 x 320 times
// `scale`): opened below the top bar as the frame places it, its deferred start run (the chart
// drawn, the report laid out), `steps` run on it, and closed, which writes the persons file back.
#pragma once

#include <functional>

class CBiorythmWnd;

namespace fuzz {

void RunBiorhythmPage(int scale, const std::function<void(CBiorythmWnd& page)>& steps);

}  // namespace fuzz
