// The parser's rules in the body, for the model of its open elements: which tags open, close and
// reopen elements there.
#include "platform/htmlview/open_element_model.h"

#include <algorithm>

#include "platform/htmlview/element_categories.h"

namespace htmlview {
namespace {

using Kind = MarkupToken::Kind;

}  // namespace

// Only text changes anything here: any character but a null reconstructs the active formatting
// elements, as the parser does before inserting text in the body. Comment and doctype tokens leave
// the stack and the list as they are.
void OpenElementModel::InBodyMode(const Tok& t) {
  switch (t.kind) {
    case Kind::Text:
      if (t.ch != Char::Null) Reconstruct();
      return;
    case Kind::StartTag: return InBodyStartTag(t);
    case Kind::EndTag: return InBodyEndTag(t);
    default: return;  // comments and doctypes
  }
}

// Follows the parser's start-tag rules in the body only as far as they touch the stack, the active
// formatting list, form_, mode_, textState_ or ignoreLineFeed_. A tag that would only add a node
// or attributes returns without change.
void OpenElementModel::InBodyStartTag(const Tok& t) {
  const Tag tag = t.tag;
  if (tag == Tag::Html || tag == Tag::Body) return;  // their attributes go to the open ones
  if (Is(tag, kHeadElement) || tag == Tag::Menuitem) return InHeadMode(t);
  // An open p in button scope is closed first, so "<p><div>" leaves the div beside the p, not
  // inside it.
  if (Is(tag, kBlockStart)) {
    ClosePInButtonScope();
    Push(tag);
    return;
  }
  // A heading that is the current node is popped, so "<h1><h2>" makes two sibling headings.
  if (Is(tag, kHeading)) {
    ClosePInButtonScope();
    if (Is(Current(), kHeading)) Pop();
    Push(tag);
    return;
  }
  switch (tag) {
    case Tag::Pre:
    case Tag::Listing:
      ClosePInButtonScope();
      Push(tag);
      // The parser drops a line feed right after this start tag; TakeText reads the flag on the
      // next text run.
      ignoreLineFeed_ = true;
      return;
    case Tag::Form:
      // form_ holds the id that Push returned. While it is set, a second form start tag opens
      // nothing.
      if (form_ >= 0) return;
      ClosePInButtonScope();
      form_ = Push(tag);
      return;
    case Tag::Li:
    case Tag::Dd:
    case Tag::Dt:
      // An li closes an open li, and a dd or dt closes an open dd or dt; CloseListItem decides
      // which.
      CloseListItem(tag == Tag::Li);
      ClosePInButtonScope();
      Push(tag);
      return;
    case Tag::Plaintext:
      ClosePInButtonScope();
      Push(tag);
      textState_ = TextState::PlainText;
      return;
    case Tag::Button:
      // Reprocessing makes Dispatch run this same token again once the open button is closed, so
      // it opens a new one.
      if (InScope(Tag::Button)) {
        CloseElement(Tag::Button);
        reprocess_ = true;
        return;
      }
      Reconstruct();
      Push(tag);
      return;
    case Tag::A: {
      // Returns an index into active_, not an element id, looking back only as far as the last
      // marker.
      auto lastAnchor = [this] {
        for (int i = static_cast<int>(active_.size()) - 1; i >= 0 && active_[i] != kMarker; --i)
          if (elements_[active_[i]].tag == Tag::A) return i;
        return -1;
      };
      // "<a>x<a>": the first anchor is closed by the adoption agency. If it is still listed, it is
      // taken out of both the list and the stack.
      if (lastAnchor() >= 0) {
        AdoptionAgency(Tag::A);
        if (const int i = lastAnchor(); i >= 0) {
          const int anchor = active_[i];
          active_.erase(active_.begin() + i);
          RemoveFromStack(anchor);
        }
      }
      Reconstruct();
      AddFormatting(PushFormatting(t));
      return;
    }
    case Tag::Nobr:
      Reconstruct();
      if (InScope(Tag::Nobr)) {
        AdoptionAgency(Tag::Nobr);
        Reconstruct();
      }
      AddFormatting(PushFormatting(t));
      return;
    case Tag::Applet:
    case Tag::Marquee:
    case Tag::Object:
      Reconstruct();
      Push(tag);
      // The marker keeps Reconstruct and AdoptionAgency from reaching formatting elements opened
      // before this one. ClearActiveToMarker removes it on the matching end tag.
      active_.push_back(kMarker);
      return;
    case Tag::Table:
      // Whether a p closes depends on the document's mode. When the doctype left the mode unsure,
      // the model cannot tell, so it stops following.
      if (document_ != DocumentMode::Quirks && InButtonScope(Tag::P)) {
        if (document_ == DocumentMode::Unsure) return StopFollowing();
        CloseElement(Tag::P);
      }
      Push(tag);
      mode_ = Mode::InTable;
      return;
    case Tag::Area: case Tag::Br: case Tag::Embed: case Tag::Img: case Tag::Image: case Tag::Keygen:
    case Tag::Wbr: case Tag::Input:
      Reconstruct();
      return;  // pushed and popped at once
    case Tag::Param: case Tag::Source: case Tag::Track: return;
    case Tag::Hr:
    case Tag::Isindex:  // unless a form is open: a form with a rule, a label and a field, all closed again
      if (tag == Tag::Isindex && form_ >= 0) return;
      ClosePInButtonScope();
      return;
    case Tag::Textarea:
      Push(tag);
      // RunText records the current mode in original_ and enters Mode::Text. Take returns
      // textState_, so the caller switches its reader to escapable text.
      RunText(TextState::EscapableText);
      ignoreLineFeed_ = true;
      return;
    case Tag::Xmp:
      ClosePInButtonScope();
      Reconstruct();
      Push(tag);
      return RunText(TextState::RawText);
    case Tag::Iframe:
    case Tag::Noembed:
      Push(tag);
      return RunText(TextState::RawText);
    case Tag::Select: {
      // The mode is read before Push, which leaves mode_ as it is. A select opened in any table
      // mode goes into InSelectInTable.
      const bool inTable = mode_ == Mode::InTable || mode_ == Mode::InCaption || mode_ == Mode::InTableBody ||
                           mode_ == Mode::InRow || mode_ == Mode::InCell;
      Reconstruct();
      Push(tag);
      mode_ = inTable ? Mode::InSelectInTable : Mode::InSelect;
      return;
    }
    case Tag::Option:
    case Tag::Optgroup:
      if (CurrentIs(Tag::Option)) Pop();
      Reconstruct();
      Push(tag);
      return;
    case Tag::Rb: case Tag::Rp: case Tag::Rt: case Tag::Rtc:
      // rt and rp keep an open rtc. For rb and rtc, Tag::Unknown excepts nothing, so every element
      // with an implied end is popped.
      if (InScope(Tag::Ruby)) GenerateImpliedEndTags(tag == Tag::Rt || tag == Tag::Rp ? Tag::Rtc : Tag::Unknown);
      Push(tag);
      return;
    case Tag::Caption: case Tag::Col: case Tag::Colgroup: case Tag::Frame: case Tag::Head: case Tag::Tbody:
    case Tag::Td: case Tag::Tfoot: case Tag::Th: case Tag::Thead: case Tag::Tr:
      return;  // ignored outside tables
    default:
      break;
  }
  // Formatting tags that reach here also enter the active list. Their attributes are copied so
  // that AddFormatting can tell alike elements apart.
  if (Is(tag, kFormatting)) {
    Reconstruct();
    AddFormatting(PushFormatting(t));
    return;
  }
  Reconstruct();
  Push(tag);
}

void OpenElementModel::InBodyEndTag(const Tok& t) {
  const Tag tag = t.tag;
  if (tag == Tag::Template) return;  // none is open
  // The end tag takes effect only with a body in scope. An html end tag is then processed again in
  // AfterBody.
  if (tag == Tag::Body || tag == Tag::Html) {
    if (!InScope(Tag::Body)) return;
    mode_ = Mode::AfterBody;
    reprocess_ = tag == Tag::Html;
    return;
  }
  if (Is(tag, kBlockEnd)) {
    if (InScope(tag)) CloseElement(tag);
    return;
  }
  if (Is(tag, kAdopted)) return AdoptionAgency(tag);
  if (Is(tag, kHeading)) {
    // Any heading closes any other: "</h2>" closes an open h1, popping through the first heading
    // found.
    if (!HeadingInScope()) return;
    GenerateImpliedEndTags();
    while (!stack_.empty()) {
      const Tag popped = Current();
      Pop();
      if (Is(popped, kHeading)) break;
    }
    return;
  }
  switch (tag) {
    case Tag::Form: {
      // form_ is cleared before the checks, so a form end tag always forgets the form, even when
      // it closes nothing.
      const int form = form_;
      form_ = -1;
      if (form < 0 || !ElementInScope(form)) return;
      GenerateImpliedEndTags();
      RemoveFromStack(form);  // only the form: what was opened in it stays open
      return;
    }
    case Tag::P:
      // "</p>" with no p open acts as "<p></p>": an empty p is pushed, and the end tag is
      // reprocessed to close it.
      if (!InButtonScope(Tag::P)) {
        Push(Tag::P);
        reprocess_ = true;
        return;
      }
      CloseElement(Tag::P);
      return;
    case Tag::Li:
      if (InListItemScope(Tag::Li)) CloseElement(Tag::Li);
      return;
    case Tag::Dd:
    case Tag::Dt:
      if (InScope(tag)) CloseElement(tag);
      return;
    case Tag::Applet:
    case Tag::Marquee:
    case Tag::Object:
      // This pops the element and clears the list back to the marker pushed by its start tag.
      if (!InTableScope(tag)) return;
      CloseElement(tag);
      ClearActiveToMarker();
      return;
    case Tag::Br:
      Reconstruct();
      return;  // a <br>, pushed and popped at once
    default:
      break;
  }
  // Any other end tag closes the nearest open element of its kind (every unknown element is of one
  // kind to the parser) unless a special element comes first.
  for (int i = static_cast<int>(stack_.size()) - 1; i >= 0; --i) {
    const int id = stack_[i];
    if (elements_[id].tag == tag) {
      GenerateImpliedEndTags(tag);
      PopUntilElement(id);
      return;
    }
    if (Is(elements_[id].tag, kSpecial)) return;
  }
}

}  // namespace htmlview
