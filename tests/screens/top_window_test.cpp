// The window on top, in every screen shape, before and after a turn: every page and dialog a user
// opens from the modes, and the tools panel over each mode. The window on top paints all of its
// place, so nothing of the windows beneath shows inside it; everything in it can be seen, a list
// down to its last row; and a window turned with the screen looks exactly as the same window
// opened in the turned shape (the tools panel's see-through background shows the turned
// calculator, not the one it was opened over).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "pages/datetime/biorythm_wnd.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/matrix_copy_dlg.h"
#include "pages/math/matrix_new_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "pages/math/statistic_data_size_dlg.h"
#include "platform/user/screen_surface.h"
#include "shell/frame_routing_tables.h"
#include "tests/platform/support/idle_actions.h"
#include "tests/screens/screen_pictures.h"
#include "tests/screens/screen_support.h"

namespace {

using screens_test::Differences;
using screens_test::kFirstModeKey;
using screens_test::kPadCloseKey;
using screens_test::kPadMenuKey;
using screens_test::kPadSecondKey;
using screens_test::Picture;
using screens_test::ProgramOnScreen;
using screens_test::Shape;
using screens_test::Text;

// A colour none of the program's windows draws.
constexpr COLORREF kProbe = RGB(1, 254, 3);

class TopWindow;
using Step = std::function<void(TopWindow&)>;

// The top-level window a window lies in.
HWND RootOf(HWND w) {
  while (w && (::GetWindowLong(w, GWL_STYLE) & WS_CHILD)) w = ::GetParent(w);
  return w;
}

// Pixels found, and the box around them.
struct Count {
  int count = 0;
  RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  void Add(int x, int y) {
    ++count;
    box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
           std::max<LONG>(box.bottom, y)};
  }
  std::string Text() const { return std::to_string(count) + " pixels in " + screens_test::Text(box); }
};

// A window a user opens from a mode: the steps that open it (a modal dialog plays the steps that
// follow inside its own loop), the window that is then on top, and the steps that close it. A page
// over the calculator has a place to cover besides its own rectangle: the keys it takes over.
struct Scene {
  std::string name;
  int mode;
  std::vector<Step> open;
  std::function<HWND(TopWindow&)> top;
  std::vector<Step> close;
  std::function<CRect(TopWindow&)> place = nullptr;  // screen pixels; null: the window's own
};

// The scene in one shape: opened, turned once and turned back.
struct Looks {
  Picture opened, turnedOnce, turnedTwice;
};

class TopWindow : public ::testing::TestWithParam<std::vector<Shape>>, public ProgramOnScreen {
 public:
  // ---- What the scenes are made of ----
  static Step Key(UINT vk) {
    return [vk](TopWindow&) { headless::Key(vk); };
  }
  static Step FunctionKey(int cell) {
    return [cell](TopWindow& t) { t.TapFunctionKey(cell); };
  }
  static Step PadKey(std::function<HWND(TopWindow&)> pad, int cell) {
    return [pad, cell](TopWindow& t) {
      if (!TapPadFunctionKey(pad(t), cell)) t.problems_.push_back(t.where_ + ": no number pad");
    };
  }
  static Step DialogPadKey(UINT padId, int cell) {
    return PadKey([padId](TopWindow&) { return ::GetDlgItem(TopDialog(), static_cast<int>(padId)); }, cell);
  }
  static Step FramePadKey(int cell) {
    return PadKey([](TopWindow& t) { return t.Frame()->m_wndNumberKeyboard.m_hWnd; }, cell);
  }
  static Step ListRow(int row) {
    return [row](TopWindow& t) { t.TapListRow(row < 0 ? static_cast<int>(t.ListRows().size()) + row : row); };
  }
  static Step BiorythmButton(int button) {
    return [button](TopWindow& t) {
      headless::Tap(t.ScreenPoint(t.Frame()->m_wndBiorythm, t.Frame()->m_wndBiorythm.GetButtonRect(button)).x,
                    t.ScreenPoint(t.Frame()->m_wndBiorythm, t.Frame()->m_wndBiorythm.GetButtonRect(button)).y);
    };
  }
  // The tools key of the mode's screen: the frame's, or the biorhythm page's own.
  static Step ToolsKey() {
    return [](TopWindow& t) {
      if (t.Frame()->m_nMode == MODE_BIORYTHM)
        BiorythmButton(BIO_BUTTON_TOOLS)(t);
      else
        headless::Key(KEY_TOGGLE_TOOLS);
    };
  }
  // The frame's keys in the shape in force, in screen pixels: its number pad, and the whole keypad
  // (function grid and number pad).
  static CRect FrameRect(TopWindow& t, CRect r) {
    t.Frame()->ClientToScreen(&r);
    return r;
  }
  static CRect NumberPad(TopWindow& t) {
    return FrameRect(t, g_LandscapeScreen ? t.Frame()->m_rcNumberKeysLandscape : t.Frame()->m_rcNumberKeys);
  }
  static CRect Keypad(TopWindow& t) {
    CRect grid = t.Frame()->m_rcFunctionKeys;
    if (g_LandscapeScreen) {
      grid = t.Frame()->m_rcFunctionKeysLandscape;
      grid.top += 27 * g_ScreenScale;  // its top row has no keys
    }
    CRect keys = NumberPad(t);
    keys.UnionRect(&keys, FrameRect(t, grid));
    return keys;
  }
  static HWND ModalDialog(TopWindow&) { return TopDialog(); }
  static HWND ToolsPanel(TopWindow& t) { return t.Frame()->m_wndToolsPanel.m_hWnd; }
  static HWND Shown(const CWnd* window) { return window ? window->m_hWnd : nullptr; }

 protected:
  void TearDown() override { Stop(); }

  CPoint ScreenPoint(const CWnd& wnd, CRect r) {
    wnd.ClientToScreen(&r);
    return r.CenterPoint();
  }

  // Runs the steps queued: from here while no loop waits, else from the idle hook of the loop a
  // step opened (a modal dialog's), which plays them all before it ends.
  void Play() {
    while (steps_.PlayNext()) headless::Pump();
  }
  void Then(Step step) {
    steps_.Then([this, step] { step(*this); });
  }
  // Lets timers run (a dialog's icon and soft keys come back a moment after a turn).
  void ThenWait() {
    for (int i = 0; i < 3; ++i) steps_.Then([] { headless::StepClock(100); });
  }

  // The window on top paints every pixel of its place: with the screen there filled with a colour
  // no window draws, a repaint of that window alone leaves none of that colour where it shows; and
  // no window beneath it shows in a place it is to cover. Then everything is painted again.
  void ExpectTopPaintsAll(HWND top, const Scene& scene, const std::string& where) {
    if (!top || !::IsWindowVisible(top)) {
      problems_.push_back(where + ": nothing on top");
      return;
    }
    gdi::Surface& screen = ScreenSurface();
    CRect place;
    ::GetWindowRect(top, &place);
    if (scene.place) place = scene.place(*this);
    place.IntersectRect(&place, CRect(0, 0, screen.Width(), screen.Height()));
    for (int y = place.top; y < place.bottom; ++y)
      for (int x = place.left; x < place.right; ++x) screen.Pixels().Put(x, y, kProbe);
    ::RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    Count unpainted, beneath;
    for (int y = place.top; y < place.bottom; ++y)
      for (int x = place.left; x < place.right; ++x) {
        const bool probe = screen.Pixel(x, y) == kProbe;
        if (!probe && !scene.place) continue;
        HWND at = ::WindowFromPoint(POINT{x, y});
        if (at == top || ::IsChild(top, at)) {
          if (probe) unpainted.Add(x, y);
        } else if (scene.place && RootOf(at) == RootOf(top)) {
          beneath.Add(x, y);  // not a window above it (those are other top-level windows)
        }
      }
    if (unpainted.count) problems_.push_back(where + ": " + unpainted.Text() + " left unpainted");
    if (beneath.count) problems_.push_back(where + ": " + beneath.Text() + " show the window beneath");
    for (const headless::ShownWindow& w : headless::ShownTopLevelWindows())
      ::RedrawWindow(w.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  }

  // Opens the scene in a fresh start in `shape`, takes its look, turns the screen and takes it
  // again, twice; checks the window on top each time.
  Looks Visit(const Shape& shape, const Scene& scene) {
    Looks looks;
    where_ = scene.name + " in " + shape.name;
    StartIn(shape, scene.mode);
    steps_.Install();
    for (const Step& step : scene.open) {
      Then(step);
      ThenWait();
    }
    Picture* pictures[] = {&looks.opened, &looks.turnedOnce, &looks.turnedTwice};
    for (int turn = 0; turn < 3; ++turn) {
      if (turn > 0) {
        steps_.Then([] { ::RotateScreen(); });
        ThenWait();
      }
      Picture* picture = pictures[turn];
      const std::string where = where_ + (turn == 0 ? "" : ", turned " + std::to_string(turn) + " time(s)");
      Then([picture, where, &scene](TopWindow& t) {
        *picture = screens_test::Look(t.Frame());
        t.ExpectTopPaintsAll(scene.top(t), scene, where);
        for (const std::string& hidden : screens_test::HiddenParts(scene.top(t)))
          t.problems_.push_back(where + ": " + hidden);
      });
    }
    for (const Step& step : scene.close) Then(step);
    Play();
    if (!steps_.AllPlayed()) problems_.push_back(where_ + ": the steps did not all play");
    steps_.Clear();
    return looks;
  }

  std::vector<Scene> Scenes() {
    std::vector<Scene> scenes;
    // The tools panel over every mode.
    for (int mode = 0; mode < MODE_COUNT; ++mode)
      scenes.push_back({"tools panel over mode " + std::to_string(mode), mode, {ToolsKey()}, ToolsPanel, {}});

    // The dialogs of the tools panel.
    for (int page = 0; page < 6; ++page) {
      Scene prefs{"preferences page " + std::to_string(page), MODE_ARITHMETIC, {ToolsKey(), Key(VK_F8)}, ModalDialog,
                  {Key(VK_F2), Key(VK_DOWN), Key(VK_RETURN)}};  // "Exit", "Exit without save"
      for (int tab = 0; tab < page; ++tab) prefs.open.push_back(Key(VK_F1));
      scenes.push_back(prefs);
    }
    scenes.push_back({"About", MODE_ARITHMETIC, {ToolsKey(), Key('0')}, ModalDialog, {Key(VK_F1)}});

    // The finance dialogs and the loan's and the mortgage's schedules.
    struct Finance {
      const char* name;
      int key;
      UINT pad;
      bool result;
    };
    for (const Finance& f : {Finance{"TVM", kFirstModeKey, 2004, false}, Finance{"mortgage", kFirstModeKey + 1, 2003, true},
                             Finance{"loan", kFirstModeKey + 2, 2002, true}}) {
      scenes.push_back({f.name, MODE_FINANCE, {FunctionKey(f.key)}, ModalDialog, {DialogPadKey(f.pad, kPadCloseKey)}});
      if (f.result)
        scenes.push_back({std::string(f.name) + " schedule", MODE_FINANCE, {FunctionKey(f.key), DialogPadKey(f.pad, kPadSecondKey)},
                          ModalDialog, {Key(VK_ESCAPE), DialogPadKey(f.pad, kPadCloseKey)}});
    }

    // The currency table.
    scenes.push_back({"currency table", MODE_CURRENCY_CONVERTER,
                      {[](TopWindow& t) {
                        t.TapIn(t.Frame()->m_wndConverter, t.Frame()->m_wndConverter.m_rcHotSpots[HOTSPOT_RATES]);
                      }},
                      [](TopWindow& t) { return Shown(t.Frame()->m_pCurrencyDataDlg); },
                      {},
                      Keypad});

    // The biorhythm page's date pickers and good and bad days.
    scenes.push_back({"date of birth picker", MODE_BIORYTHM, {BiorythmButton(BIO_BUTTON_BIRTH_DATE)}, ModalDialog,
                      {Key(VK_RETURN)}});
    scenes.push_back({"date to view picker", MODE_BIORYTHM, {BiorythmButton(BIO_BUTTON_VIEW_DATE)}, ModalDialog,
                      {Key(VK_RETURN)}});
    scenes.push_back({"good and bad days", MODE_BIORYTHM, {BiorythmButton(BIO_BUTTON_GOOD_BAD_DAYS)}, ModalDialog,
                      {Key(VK_F1)}});

    // The matrix page, New Matrix from its menu, and Copy to once a matrix is there.
    const std::vector<Step> matrixPage = {FunctionKey(kFirstModeKey), ListRow(-1)};  // "Edit Matrix..."
    auto matrix = [](TopWindow& t) { return t.Frame()->m_pListMatrixDlg; };
    scenes.push_back(
        {"matrix page", MODE_MATRIX, matrixPage, [matrix](TopWindow& t) { return Shown(matrix(t)); }, {}, NumberPad});
    std::vector<Step> newMatrix = matrixPage;
    newMatrix.insert(newMatrix.end(), {FramePadKey(kPadMenuKey), ListRow(0)});  // "New matrix"
    scenes.push_back({"new matrix", MODE_MATRIX, newMatrix,
                      [matrix](TopWindow& t) { return matrix(t) ? Shown(matrix(t)->GetNewMatrixDlg()) : nullptr; }, {}});
    // A control of the open New Matrix dialog (an up-down's upper half: its up arrow).
    auto newMatrixControl = [matrix](UINT id) -> Step {
      return [matrix, id](TopWindow& t) {
        if (matrix(t) && matrix(t)->GetNewMatrixDlg()) t.TapCentre(*matrix(t)->GetNewMatrixDlg()->GetDlgItem(id), id != IDOK);
      };
    };
    std::vector<Step> copyMatrix = newMatrix;
    copyMatrix.insert(copyMatrix.end(), {newMatrixControl(IDOK), FramePadKey(kPadMenuKey), ListRow(1)});  // "Copy to"
    scenes.push_back({"copy matrix", MODE_MATRIX, copyMatrix,
                      [matrix](TopWindow& t) { return matrix(t) ? Shown(matrix(t)->GetCopyToMatrixDlg()) : nullptr; }, {}});
    // A matrix of more rows than the page shows: 9 x 2.
    std::vector<Step> tallMatrix = newMatrix;
    for (int row = 1; row < 9; ++row) tallMatrix.push_back(newMatrixControl(1011));
    tallMatrix.insert(tallMatrix.end(), {newMatrixControl(1012), newMatrixControl(IDOK)});
    scenes.push_back({"matrix page, 9 x 2", MODE_MATRIX, tallMatrix, [matrix](TopWindow& t) { return Shown(matrix(t)); },
                      {}, NumberPad});
    // Matrices of more columns: 2 x 3, which fits every shape, and 2 x 12, which no shape shows at once.
    for (int columns : {3, 12}) {
      std::vector<Step> wideMatrix = newMatrix;
      wideMatrix.push_back(newMatrixControl(1011));
      for (int column = 1; column < columns; ++column) wideMatrix.push_back(newMatrixControl(1012));
      wideMatrix.push_back(newMatrixControl(IDOK));
      scenes.push_back({"matrix page, 2 x " + std::to_string(columns), MODE_MATRIX, wideMatrix,
                        [matrix](TopWindow& t) { return Shown(matrix(t)); }, {}, NumberPad});
    }

    // The statistics data page and its size.
    auto data = [](TopWindow& t) { return t.Frame()->m_pStatisticDataDlg; };
    const std::vector<Step> dataPage = {FunctionKey(kFirstModeKey + 1)};
    scenes.push_back(
        {"statistics data", MODE_STATISTICS, dataPage, [data](TopWindow& t) { return Shown(data(t)); }, {}, NumberPad});
    std::vector<Step> size = dataPage;
    size.push_back(FramePadKey(kPadSecondKey));
    scenes.push_back({"statistics size", MODE_STATISTICS, size,
                      [data](TopWindow& t) { return data(t) ? Shown(data(t)->GetSizeDlg()) : nullptr; }, {}});
    // More values than the page shows.
    std::vector<Step> thirtyValues = size;
    thirtyValues.insert(thirtyValues.end(), {Key('3'), Key('0'), Key(VK_RETURN)});
    scenes.push_back({"statistics data, 30 values", MODE_STATISTICS, thirtyValues,
                      [data](TopWindow& t) { return Shown(data(t)); }, {}, NumberPad});
    return scenes;
  }

  std::string where_;
  std::vector<std::string> problems_;
  testwin::IdleActions steps_;
};

TEST_P(TopWindow, NothingBeneathShowsInsideTheWindowOnTopAndATurnedWindowLooksAsOpenedThere) {
  // Each scene is opened in each shape of the group and turned twice: once turned the screen has
  // the group's other shape (a square stays square) and must look as the scene opened there;
  // turned again, as it was opened.
  const std::vector<Shape>& shapes = GetParam();
  for (const Scene& scene : Scenes()) {
    std::vector<Looks> looks;
    for (const Shape& shape : shapes) looks.push_back(Visit(shape, scene));
    for (size_t i = 0; i < shapes.size(); ++i) {
      const std::string where = scene.name + " in " + shapes[i].name;
      const Picture& other = looks[shapes.size() == 1 ? i : 1 - i].opened;
      const std::string once = Differences(looks[i].turnedOnce, other);
      if (!once.empty()) problems_.push_back(where + ", turned once: " + once);
      const std::string twice = Differences(looks[i].turnedTwice, looks[i].opened);
      if (!twice.empty()) problems_.push_back(where + ", turned back: " + twice);
    }
  }
  EXPECT_EQ(problems_, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TopWindow,
                         ::testing::ValuesIn(screens_test::TurnGroups()), screens_test::TurnGroupName);

}  // namespace
