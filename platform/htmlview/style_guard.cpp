#include "platform/htmlview/style_guard.h"

namespace htmlview {
namespace {

// The name by which the engine substitutes a value, and how it is written instead.
constexpr char kSubstitution[] = "var(";
constexpr char kInert[] = "VAR(";
constexpr size_t kSubstitutionLength = sizeof kSubstitution - 1;

void WriteSubstitutionsInert(std::string& text) {
  for (size_t at = text.find(kSubstitution); at != std::string::npos;
       at = text.find(kSubstitution, at + kSubstitutionLength))
    text.replace(at, kSubstitutionLength, kInert);
}

}  // namespace

// In one pass: a "/" written last and the "*" read next open a comment even when another comment
// stood between them, as they do for the engine, which searches the sheet from its start again
// once a comment is out.
std::string WithoutStyleComments(const std::string& sheet, int& comments, bool& unclosed) {
  comments = 0;
  unclosed = false;
  std::string out;
  out.reserve(sheet.size());
  for (size_t i = 0; i < sheet.size(); ++i) {
    if (sheet[i] != '*' || out.empty() || out.back() != '/') {
      out += sheet[i];
      continue;
    }
    out.pop_back();
    ++comments;
    const size_t end = sheet.find("*/", i + 1);
    if (end == std::string::npos) {
      unclosed = true;
      break;
    }
    i = end + 1;
  }
  return out;
}

std::string SafeStyleSheet(const std::string& sheet) {
  int comments = 0;
  bool unclosed = false;
  std::string text = WithoutStyleComments(sheet, comments, unclosed);
  WriteSubstitutionsInert(text);
  return text;
}

std::string SafeStyleAttribute(const std::string& value) {
  std::string text = value;
  WriteSubstitutionsInert(text);
  return text;
}

bool StyleSheetNeedsGuard(const std::string& sheet) {
  int comments = 0;
  bool unclosed = false;
  const std::string text = WithoutStyleComments(sheet, comments, unclosed);
  return unclosed || text.find(kSubstitution) != std::string::npos;
}

bool StyleAttributeNeedsGuard(const std::string& value) { return value.find(kSubstitution) != std::string::npos; }

}  // namespace htmlview
