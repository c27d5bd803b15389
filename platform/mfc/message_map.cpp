/*
 * Walks a chain of static entry tables, most derived class first, to find the handler for a window
 * message or for a WM_COMMAND code and id; the root CCmdTarget table holds only its terminator.
 */
#include "platform/mfc/message_map.h"

const MessageMap* CCmdTarget::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const {
  for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
      if (e->message == message && e->onMessage) return e;
    }
  }
  return nullptr;
}

const MessageMapEntry* CCmdTarget::FindCommandEntry(UINT code, UINT id) const {
  for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->message != 0; ++e) {
      // An ON_COMMAND entry stores code 0, so it matches only commands whose notification code is
      // 0, such as menus and soft keys.
      if (e->message == WM_COMMAND && e->onCommand && e->code == code && id >= e->firstId && id <= e->lastId) {
        return e;
      }
    }
  }
  return nullptr;
}
