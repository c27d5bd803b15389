/*
 * Opens the biorhythm page inside a popup owner placed 26 units (times scale) down, runs the
 * caller's steps on it, then destroys the page before its owner.
 */
#include "tests/fuzz/support/biorhythm_page.h"

#include "pages/datetime/biorythm_wnd.h"
#include "platform/backend/headless/headless.h"

namespace fuzz {

void RunBiorhythmPage(int scale, const std::function<void(CBiorythmWnd& page)>& steps) {
  CWnd owner;
  owner.CreateEx(0, nullptr, L"Owner", WS_POPUP | WS_VISIBLE, 0, 26 * scale, 240 * scale, 294 * scale, nullptr, nullptr);
  {
    CBiorythmWnd page;
    if (page.Create(nullptr, L"QuorvenCalBiorythmWnd", WS_CHILD | WS_VISIBLE, CRect(0, 0, 240 * scale, 268 * scale),
                    &owner, IDC_BIORYTHM_PAGE)) {
      // The headless clock moves 50 ms past the page's deferred start, so the steps see that start
      // already done.
      headless::AdvanceClock(BIORYTHM_DEFERRED_START_MS + 50);
      steps(page);
      page.DestroyWindow();
    }
  }
  owner.DestroyWindow();
}

}  // namespace fuzz
