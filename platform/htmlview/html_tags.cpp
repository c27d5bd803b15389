/*
 * Maps lower-case tag names to Tag values and back; both tables come from HTMLVIEW_KNOWN_TAGS, so
 * they keep its order.
 */
#include "platform/htmlview/html_tags.h"

#include <unordered_map>

namespace htmlview {

Tag TagOfName(std::string_view lowerCaseName) {
  static const std::unordered_map<std::string_view, Tag> tags = {
#define HTMLVIEW_TAG_ENTRY(id, name) {name, Tag::id},
      HTMLVIEW_KNOWN_TAGS(HTMLVIEW_TAG_ENTRY)
#undef HTMLVIEW_TAG_ENTRY
  };
  const auto it = tags.find(lowerCaseName);
  return it == tags.end() ? Tag::Unknown : it->second;
}

std::string_view NameOfTag(Tag tag) {
  static constexpr std::string_view names[] = {
      "",
#define HTMLVIEW_TAG_NAME(id, name) name,
      HTMLVIEW_KNOWN_TAGS(HTMLVIEW_TAG_NAME)
#undef HTMLVIEW_TAG_NAME
  };
  // Unknown, value 0, takes the leading empty name; every other value indexes its own name.
  return names[static_cast<size_t>(tag)];
}

}  // namespace htmlview
