#include "platform/htmlview/open_element_guard.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/htmlview/element_categories.h"
#include "platform/htmlview/markup_reader.h"
#include "platform/htmlview/open_element_model.h"

namespace htmlview {
namespace {

using Kind = MarkupToken::Kind;


// Start tags whose rules the model does not follow.
bool IsUnmodelled(Tag tag) { return In(tag, {Tag::Svg, Tag::Math, Tag::Template, Tag::Frameset}); }

// Start tags that are never dropped: the document's own, and those whose content is not markup
// (dropping one would make its content markup).
bool IsKept(Tag tag) { return In(tag, {Tag::Html, Tag::Head, Tag::Body}) || ContentOf(tag) != TextState::Markup; }

// '<' and a letter: where a start tag may begin.
size_t PossibleTags(std::string_view text) {
  size_t count = 0;
  for (size_t at = text.find('<'); at != std::string_view::npos && at + 1 < text.size(); at = text.find('<', at + 1))
    if (IsAlpha(text[at + 1])) ++count;
  return count;
}

// Whether an svg or math element may start in the text.
bool MayHoldForeignContent(std::string_view text) {
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const std::string_view rest = text.substr(at + 1, 4);
    auto is = [&](std::string_view name) {
      return rest.size() >= name.size() &&
             std::equal(name.begin(), name.end(), rest.begin(), [](char a, char b) { return a == (b | 0x20); });
    };
    if (is("svg") || is("math")) return true;
  }
  return false;
}

// Whether text put after `out` would join its end: a '<' that opened nothing, or a character
// reference not finished.
bool EndsOpen(const std::string& out) {
  if (out.empty()) return false;
  if (out.back() == '<') return true;
  // Back over what a reference may hold, to its '&'.
  constexpr size_t kLongestReference = 64;
  for (size_t i = out.size(); i > 0 && out.size() - i < kLongestReference; --i) {
    const char c = out[i - 1];
    if (c == '&') return true;
    if (!IsAlpha(c) && !(c >= '0' && c <= '9') && c != '#') return false;
  }
  return false;
}

class Guard {
 public:
  Guard(std::string_view html, int maxOpen, int maxFormatting)
      : in_(html), maxOpen_(maxOpen), maxFormatting_(maxFormatting) {
    out_.reserve(html.size());
    dropped_.fill(0);
  }

  std::string Run() {
    MarkupReader reader(in_);
    for (;;) {
      const MarkupToken t = reader.Next();
      if (t.kind == Kind::End) {
        out_.append(in_.substr(t.begin));  // a tag the text cuts off: nothing to the parser
        return std::move(out_);
      }
      bool keep = true;
      if (t.kind == Kind::StartTag) {
        TextState content = TextState::Markup;
        keep = KeepStartTag(t, content);
        if (keep && content != TextState::Markup) reader.Switch(content, t.tag);
        if (!keep) ++dropped_[static_cast<size_t>(t.tag)];
      } else if (t.kind == Kind::EndTag && dropped_[static_cast<size_t>(t.tag)] > 0) {
        --dropped_[static_cast<size_t>(t.tag)];
        keep = false;
      } else {
        Follow(t);
      }
      if (keep) {
        out_.append(in_.substr(t.begin, t.end - t.begin));
      } else if (EndsOpen(out_)) {
        // What follows the dropped tag must not join what came before it.
        out_ += "<!---->";
        model_.TakeComment();
      }
    }
  }

 private:
  // Takes a token into the model while it follows the parser.
  TextState Follow(const MarkupToken& t) {
    if (!model_.Following()) return TextState::Markup;
    const int open = model_.OpenElements(), formatting = model_.ActiveFormatting();
    const TextState content = model_.Take(t, in_);
    if (!model_.Following()) {
      // The token may have opened an element and the ones it implies.
      open_ = std::max(open, model_.OpenElements()) + 4;
      formatting_ = std::max(formatting, model_.ActiveFormatting()) + 1;
    }
    return content;
  }

  bool KeepStartTag(const MarkupToken& t, TextState& content) {
    if (IsUnmodelled(t.tag)) return false;
    if (!model_.Following()) return KeepUnfollowed(t, content);
    const int open = model_.OpenElements(), formatting = model_.ActiveFormatting();
    // Within reach of a limit the model can go back if the tag goes: a start tag opens at most
    // itself, two implied elements and the formatting elements it reopens.
    std::optional<OpenElementModel::Mark> mark;
    if (!IsKept(t.tag) && (open + formatting + 3 >= maxOpen_ || formatting + 1 >= maxFormatting_))
      mark = model_.Save();
    content = Follow(t);
    if (!model_.Following()) {
      content = ContentOf(t.tag);
      return true;
    }
    const int openAfter = model_.OpenElements(), formattingAfter = model_.ActiveFormatting();
    if (mark && ((openAfter > maxOpen_ && openAfter > open) ||
                 (formattingAfter > maxFormatting_ && formattingAfter > formatting))) {
      model_.Restore(*mark);
      return false;
    }
    return true;
  }

  // Without the model every start tag opens an element that stays open.
  bool KeepUnfollowed(const MarkupToken& t, TextState& content) {
    if (t.tag == Tag::Select) return false;
    content = ContentOf(t.tag);
    if (IsKept(t.tag)) return true;
    if (Is(t.tag, kAdopted)) {
      if (formatting_ >= maxFormatting_) return false;
      ++formatting_;
    }
    // In a table a cell opens its row and the row group too, a row its row group, a column its
    // column group (and closes itself).
    const int opens = In(t.tag, {Tag::Td, Tag::Th}) ? 3 : t.tag == Tag::Tr ? 2 : Is(t.tag, kClosesAtOnce) ? 0 : 1;
    if (opens == 0) return true;
    if (open_ + opens > maxOpen_) return false;
    open_ += opens;
    return true;
  }

  const std::string_view in_;
  const int maxOpen_;
  const int maxFormatting_;
  std::string out_;
  OpenElementModel model_;
  // Start tags dropped, by element, whose end tags go too.
  std::array<int, 256> dropped_;
  // The counts once the model stopped following.
  int open_ = 0;
  int formatting_ = 0;
};

}  // namespace

std::string GuardOpenElements(const std::string& html, int maxOpen, int maxFormatting) {
  const size_t fewTags = static_cast<size_t>(std::max(0, std::min(maxOpen, maxFormatting)));
  if (PossibleTags(html) < fewTags && !MayHoldForeignContent(html)) return html;
  return Guard(html, maxOpen, maxFormatting).Run();
}

}  // namespace htmlview
