// Dialog templates: the text of a "DIALOG" resource through the parser and, when it parses, on to
// the dialog the program makes of it: created with its controls, shown and painted, walked with
// the navigation keys, laid out again by the template as after a rotation, and closed. The same
// text also goes through the menu parser, the other resource text of that kind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/controls/dialog_template.h"
#include "platform/controls/menu.h"
#include "platform/mfc/dialog.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"
#include "resources/embedded_resources.h"
#include "tests/fuzz/support/headless_screen.h"

namespace {

constexpr int kTemplateId = 32000;  // no template of the program uses it

void RunDialog(const std::string& text) {
  const EmbeddedResource resource{L"DIALOG", kTemplateId, reinterpret_cast<const unsigned char*>(text.data()),
                                  text.size()};
  ClearRegisteredResources();
  RegisterEmbeddedResources();
  RegisterResources(&resource, 1);
  CDialog dialog(kTemplateId);
  if (dialog.Create(kTemplateId)) {
    dialog.ShowWindow(SW_SHOW);
    headless::Pump();
    for (UINT key : {VK_DOWN, VK_TAB, VK_UP, VK_RIGHT}) headless::Key(key);
    headless::Pump();
    DRA::RelayoutDialog(nullptr, dialog.m_hWnd, MAKEINTRESOURCE(kTemplateId));
    headless::Pump();
    if (dialog.m_hWnd) dialog.DestroyWindow();
  }
  ClearRegisteredResources();
  RegisterEmbeddedResources();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartHeadlessScreen();
  const std::string text(reinterpret_cast<const char*>(data), size);
  DialogTemplate parsed;
  if (ParseDialogTemplate(text, &parsed, nullptr)) RunDialog(text);
  if (HMENU menu = ParseMenuText(text, nullptr)) DestroyMenu(menu);
  return 0;
}
