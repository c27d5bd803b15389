// The parser's rules outside the body, for the model of its open elements: before and in the
// head, after the body, in tables and their parts, in select lists, and in the content of elements
// that is not markup.
#include "platform/htmlview/open_element_model.h"

#include <algorithm>
#include <cctype>

#include "platform/htmlview/element_categories.h"

namespace htmlview {
namespace {

using Kind = MarkupToken::Kind;
using Tags = std::initializer_list<Tag>;

// Lengths must match first; each byte is then compared after std::tolower, so "HIDDEN" equals
// "hidden" but "hidden " (7 bytes) does not equal "hidden" (6 bytes).
bool NoCaseEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

// ---- Insertion modes ----

void OpenElementModel::InitialMode(const Tok& t) {
  // A character of unknown class may be white space, which this mode skips, or not, which forces
  // quirks mode and a reprocess, so the model cannot tell which path the parser takes.
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if ((t.kind == Kind::Text && t.ch == Char::Space) || t.kind == Kind::Comment) return;
  // A doctype only moves on; anything else (a tag, a non-space character) sets quirks mode and is
  // taken again in BeforeHtml.
  if (t.kind != Kind::Doctype) {
    document_ = DocumentMode::Quirks;
    reprocess_ = true;
  }
  mode_ = Mode::BeforeHtml;
}

void OpenElementModel::BeforeHtmlMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if (t.kind == Kind::Doctype || t.kind == Kind::Comment || (t.kind == Kind::Text && t.ch == Char::Space)) return;
  if (t.kind == Kind::StartTag && t.tag == Tag::Html) {
    Push(Tag::Html);
    mode_ = Mode::BeforeHead;
    return;
  }
  // Only these four end tags, and every other token kind, fall through to an implied html element.
  // For example, a leading "x" pushes html, then head, then pops head, then pushes body, each by a
  // reprocess, before the body's rules see it.
  if (t.kind == Kind::EndTag && !In(t.tag, {Tag::Head, Tag::Body, Tag::Html, Tag::Br})) return;
  Push(Tag::Html);
  mode_ = Mode::BeforeHead;
  reprocess_ = true;
}

void OpenElementModel::BeforeHeadMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if (t.kind == Kind::Doctype || t.kind == Kind::Comment || (t.kind == Kind::Text && t.ch == Char::Space)) return;
  if (t.kind == Kind::StartTag && t.tag == Tag::Head) {
    // head_ keeps the head's element id so that AfterHeadMode can put it back on the stack later.
    head_ = Push(Tag::Head);
    mode_ = Mode::InHead;
    return;
  }
  if (t.kind == Kind::EndTag && !In(t.tag, {Tag::Head, Tag::Body, Tag::Html, Tag::Br})) return;
  head_ = Push(Tag::Head);
  mode_ = Mode::InHead;
  reprocess_ = true;
}

void OpenElementModel::InHeadMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if ((t.kind == Kind::Text && t.ch == Char::Space) || t.kind == Kind::Doctype || t.kind == Kind::Comment) return;
  if (t.kind == Kind::StartTag) {
    switch (t.tag) {
      case Tag::Html: return InBodyMode(t);
      case Tag::Base: case Tag::Basefont: case Tag::Bgsound: case Tag::Menuitem: case Tag::Link: case Tag::Meta:
        return;  // pushed and popped at once
      // RunText handles the element's content; TextMode pops the element on the end tag and
      // returns to original_.
      case Tag::Title: Push(t.tag); return RunText(TextState::EscapableText);
      case Tag::Noframes: case Tag::Style: Push(t.tag); return RunText(TextState::RawText);
      case Tag::Script: Push(t.tag); return RunText(TextState::ScriptText);
      case Tag::Noscript:
        Push(t.tag);
        mode_ = Mode::InHeadNoscript;
        return;
      case Tag::Head: return;
      default: break;
    }
  } else if (t.kind == Kind::EndTag) {
    // In this mode the current element is the head, because title, style, script and noscript
    // leave this mode while they are open.
    if (t.tag == Tag::Head) {
      Pop();
      mode_ = Mode::AfterHead;
      return;
    }
    // The end tags body, html and br act like any other token: they close the head and are taken
    // again in AfterHead.
    if (!In(t.tag, {Tag::Body, Tag::Html, Tag::Br})) return;  // a stray </template> among them
  }
  // A non-space character or any start tag not handled above implies </head>; e.g. "<p>" here pops
  // head, then AfterHead pushes body, and the body's rules push p.
  Pop();
  mode_ = Mode::AfterHead;
  reprocess_ = true;
}

void OpenElementModel::InHeadNoscriptMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if (t.kind == Kind::Doctype) return;
  if (t.kind == Kind::StartTag && t.tag == Tag::Html) return InBodyMode(t);
  if (t.kind == Kind::EndTag && t.tag == Tag::Noscript) {
    Pop();
    mode_ = Mode::InHead;
    return;
  }
  // These run the head's rules with noscript still open, so a style or noframes element is pushed
  // on top of it.
  if ((t.kind == Kind::Text && t.ch == Char::Space) || t.kind == Kind::Comment ||
      (t.kind == Kind::StartTag &&
       In(t.tag, {Tag::Basefont, Tag::Bgsound, Tag::Link, Tag::Meta, Tag::Noframes, Tag::Style})))
    return InHeadMode(t);
  if ((t.kind == Kind::StartTag && In(t.tag, {Tag::Head, Tag::Noscript})) ||
      (t.kind == Kind::EndTag && t.tag != Tag::Br))
    return;
  // Anything else closes the noscript and is taken again in InHead, which may then close the head
  // as well.
  Pop();
  mode_ = Mode::InHead;
  reprocess_ = true;
}

void OpenElementModel::AfterHeadMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if ((t.kind == Kind::Text && t.ch == Char::Space) || t.kind == Kind::Doctype || t.kind == Kind::Comment) return;
  if (t.kind == Kind::StartTag) {
    if (t.tag == Tag::Html) return InBodyMode(t);
    if (t.tag == Tag::Body) {
      Push(Tag::Body);
      mode_ = Mode::InBody;
      return;
    }
    // head_ was set in BeforeHeadMode before any path into this mode. InHeadMode may push an
    // element on top of the head (title, script), so RemoveFromStack takes the head out from under
    // it rather than popping.
    if (Is(t.tag, kHeadElement)) {
      // The head goes back on the stack for the element and leaves it again.
      stack_.push_back(head_);
      elements_[head_].open = true;
      InHeadMode(t);
      RemoveFromStack(head_);
      return;
    }
    // A second head start tag is dropped.
    if (t.tag == Tag::Head) return;
  } else if (t.kind == Kind::EndTag && !In(t.tag, {Tag::Body, Tag::Html, Tag::Br})) {
    return;
  }
  // Anything else implies a body start tag and is taken again in the body.
  Push(Tag::Body);
  mode_ = Mode::InBody;
  reprocess_ = true;
}

void OpenElementModel::TextMode(const Tok& t) {
  // Only an end tag leaves this mode; characters of the raw or escapable text change nothing.
  if (t.kind == Kind::EndTag) {
    Pop();
    mode_ = original_;
  }
}

void OpenElementModel::InTableMode(const Tok& t) {
  switch (t.kind) {
    case Kind::Text:
      if (t.ch == Char::Null) return;  // ignored, as in the body
      // The run of characters is collected in InTableText: original_ records where to return, the
      // flags are reset, and this same character is taken again there.
      original_ = mode_;
      mode_ = Mode::InTableText;
      tableTextOther_ = tableTextUnsure_ = false;
      reprocess_ = true;
      return;
    case Kind::Doctype:
    case Kind::Comment:
      return;
    case Kind::StartTag:
      switch (t.tag) {
        case Tag::Caption:
          ClearStackTo({Tag::Html, Tag::Table, Tag::Template});
          // The marker keeps the caption's formatting elements apart; InCaptionMode clears the
          // list back to it when the caption closes.
          active_.push_back(kMarker);
          Push(t.tag);
          mode_ = Mode::InCaption;
          return;
        case Tag::Colgroup:
          ClearStackTo({Tag::Html, Tag::Table, Tag::Template});
          Push(t.tag);
          mode_ = Mode::InColumnGroup;
          return;
        case Tag::Col:
          ClearStackTo({Tag::Html, Tag::Table, Tag::Template});
          // A col start tag implies a colgroup and is taken again inside it.
          Push(Tag::Colgroup);
          mode_ = Mode::InColumnGroup;
          reprocess_ = true;
          return;
        case Tag::Tbody: case Tag::Tfoot: case Tag::Thead: case Tag::Td: case Tag::Th: case Tag::Tr:
          ClearStackTo({Tag::Html, Tag::Table, Tag::Template});
          mode_ = Mode::InTableBody;
          // A cell or row start tag implies a tbody: "<table><tr>" leaves html, body, table, tbody
          // on the stack, and the tr is taken again in InTableBody.
          if (In(t.tag, {Tag::Td, Tag::Th, Tag::Tr})) {
            Push(Tag::Tbody);
            reprocess_ = true;
          } else {
            Push(t.tag);
          }
          return;
        case Tag::Table:
          // The new table start tag is taken again only when CloseTable reports that it closed the
          // open table.
          reprocess_ = CloseTable();
          return;
        case Tag::Style:
        case Tag::Script:
          return InHeadMode(t);
        case Tag::Input: {
          const std::string_view type = t.source->Attribute("type");
          // An ampersand may start a character reference that could decode to "hidden", which the
          // model does not read.
          if (type.find('&') != std::string_view::npos) return StopFollowing();
          // A hidden input stays in the table and leaves the stack unchanged; any other input goes
          // to the body's rules below.
          if (t.source->HasAttribute("type") && NoCaseEquals(type, "hidden")) return;  // pushed and popped
          break;
        }
        case Tag::Form:
          // The form pointer is set only while it is empty; the element never stays on the stack.
          if (form_ < 0) form_ = Make(t.tag);  // made, pushed and popped at once
          return;
        default:
          break;
      }
      break;
    case Kind::EndTag:
      if (t.tag == Tag::Table) {
        CloseTable();
        return;
      }
      // End tags of table parts and of body, html and template are ignored here.
      if (Is(t.tag, kTablePart) || In(t.tag, {Tag::Body, Tag::Html, Tag::Template})) return;
      break;
    default:
      return;
  }
  // Anything else goes into the body's rules (placed before the table, but that does not change
  // the stack).
  InBodyMode(t);
}

void OpenElementModel::InTableTextMode(const Tok& t) {
  if (t.kind == Kind::Text) {
    // Flags only accumulate over the run; spaces and nulls set neither, so a run of spaces leaves
    // both false.
    tableTextOther_ = tableTextOther_ || t.ch == Char::Other;
    tableTextUnsure_ = tableTextUnsure_ || t.ch == Char::Unsure;
    return;
  }
  // A run with any other character goes through the body's rules, where only reconstructing
  // formatting elements can change the stack. With only unsure characters besides spaces, whether
  // that happens cannot be known.
  if (tableTextOther_) Reconstruct();
  else if (tableTextUnsure_) return StopFollowing();
  // The token that ended the run is taken again in the mode that was active before the run began.
  mode_ = original_;
  reprocess_ = true;
}

void OpenElementModel::InCaptionMode(const Tok& t) {
  // Table-part start tags and </table> close the caption and are taken again in InTable;
  // </caption> closes it without a reprocess.
  const bool closesCaption = (t.kind == Kind::StartTag && Is(t.tag, kTablePart)) ||
                             (t.kind == Kind::EndTag && t.tag == Tag::Table);
  if ((t.kind == Kind::EndTag && t.tag == Tag::Caption) || closesCaption) {
    if (!InTableScope(Tag::Caption)) return;
    // Only an explicit </caption> generates implied end tags first; the other closers pop straight
    // to the caption.
    if (!closesCaption) GenerateImpliedEndTags();
    PopUntil(Tag::Caption);
    ClearActiveToMarker();
    mode_ = Mode::InTable;
    reprocess_ = closesCaption;
    return;
  }
  if (t.kind == Kind::EndTag && (Is(t.tag, kTablePart) || In(t.tag, {Tag::Body, Tag::Html}))) return;
  InBodyMode(t);
}

void OpenElementModel::InColumnGroupMode(const Tok& t) {
  if (t.kind == Kind::Text && t.ch == Char::Unsure) return StopFollowing();
  if ((t.kind == Kind::Text && t.ch == Char::Space) || t.kind == Kind::Doctype || t.kind == Kind::Comment) return;
  if (t.kind == Kind::StartTag && t.tag == Tag::Html) return InBodyMode(t);
  if (t.kind == Kind::StartTag && t.tag == Tag::Col) return;  // pushed and popped at once
  if (t.kind == Kind::EndTag && t.tag == Tag::Colgroup) {
    // </colgroup> is ignored unless the colgroup is the current element.
    if (!CurrentIs(Tag::Colgroup)) return;
    Pop();
    mode_ = Mode::InTable;
    return;
  }
  if (t.kind == Kind::EndTag && In(t.tag, {Tag::Col, Tag::Template})) return;
  // Anything else closes the colgroup and is taken again in InTable; e.g. in "<table><col>x" the x
  // pops the implied colgroup and starts a table text run.
  if (!CurrentIs(Tag::Colgroup)) return;
  Pop();
  mode_ = Mode::InTable;
  reprocess_ = true;
}

void OpenElementModel::InTableBodyMode(const Tok& t) {
  const bool start = t.kind == Kind::StartTag, end = t.kind == Kind::EndTag;
  // ClearStackTo pops until the current element is one of these, so the following Pop removes the
  // row group itself.
  const Tags context = {Tag::Html, Tag::Tbody, Tag::Tfoot, Tag::Thead, Tag::Template};
  if (start && t.tag == Tag::Tr) {
    ClearStackTo(context);
    Push(t.tag);
    mode_ = Mode::InRow;
  } else if (start && In(t.tag, {Tag::Td, Tag::Th})) {
    ClearStackTo(context);
    // A cell start tag implies a tr and is taken again in InRow.
    Push(Tag::Tr);
    mode_ = Mode::InRow;
    reprocess_ = true;
  } else if (end && In(t.tag, {Tag::Tbody, Tag::Tfoot, Tag::Thead})) {
    if (!InTableScope(t.tag)) return;
    ClearStackTo(context);
    Pop();
    mode_ = Mode::InTable;
  } else if ((start && In(t.tag, {Tag::Caption, Tag::Col, Tag::Colgroup, Tag::Tbody, Tag::Tfoot, Tag::Thead})) ||
             (end && t.tag == Tag::Table)) {
    // Whichever row group is in table scope is the one closed; if none is, the token is ignored.
    if (!InTableScope(Tag::Tbody) && !InTableScope(Tag::Thead) && !InTableScope(Tag::Tfoot)) return;
    ClearStackTo(context);
    Pop();
    mode_ = Mode::InTable;
    reprocess_ = true;
  } else if (end && In(t.tag, {Tag::Body, Tag::Caption, Tag::Col, Tag::Tr, Tag::Colgroup, Tag::Html, Tag::Td,
                               Tag::Th})) {
    return;
  } else {
    InTableMode(t);
  }
}

void OpenElementModel::InRowMode(const Tok& t) {
  const bool start = t.kind == Kind::StartTag, end = t.kind == Kind::EndTag;
  const Tags context = {Tag::Html, Tag::Tr, Tag::Template};
  if (start && In(t.tag, {Tag::Th, Tag::Td})) {
    ClearStackTo(context);
    Push(t.tag);
    mode_ = Mode::InCell;
    // The marker follows the cell so that closing the cell clears only formatting elements opened
    // inside it.
    active_.push_back(kMarker);
  } else if (end && t.tag == Tag::Tr) {
    if (!InTableScope(Tag::Tr)) return;
    ClearStackTo(context);
    Pop();
    mode_ = Mode::InTableBody;
  } else if ((start && In(t.tag, {Tag::Caption, Tag::Col, Tag::Colgroup, Tag::Tbody, Tag::Tfoot, Tag::Thead,
                                  Tag::Tr})) ||
             (end && t.tag == Tag::Table)) {
    if (!InTableScope(Tag::Tr)) return;
    ClearStackTo(context);
    Pop();
    mode_ = Mode::InTableBody;
    reprocess_ = true;
  } else if (end && In(t.tag, {Tag::Tbody, Tag::Tfoot, Tag::Thead})) {
    // Both the named row group and a tr must be in table scope; only the tr is popped here, and
    // the token closes the group on its reprocess.
    if (!InTableScope(t.tag) || !InTableScope(Tag::Tr)) return;
    ClearStackTo(context);
    Pop();
    mode_ = Mode::InTableBody;
    reprocess_ = true;
  } else if (end && In(t.tag, {Tag::Body, Tag::Caption, Tag::Col, Tag::Colgroup, Tag::Html, Tag::Td, Tag::Th})) {
    return;
  } else {
    InTableMode(t);
  }
}

void OpenElementModel::InCellMode(const Tok& t) {
  const bool start = t.kind == Kind::StartTag, end = t.kind == Kind::EndTag;
  if (end && In(t.tag, {Tag::Td, Tag::Th})) {
    if (InTableScope(t.tag)) CloseCell(t.tag);
  } else if (start && Is(t.tag, kTablePart)) {
    if (!InTableScope(Tag::Th) && !InTableScope(Tag::Td)) return;
    // reprocess_ is set before CloseCell; a td in scope is closed in preference to a th.
    reprocess_ = true;
    CloseCell(InTableScope(Tag::Td) ? Tag::Td : Tag::Th);
  } else if (end && In(t.tag, {Tag::Body, Tag::Caption, Tag::Col, Tag::Colgroup, Tag::Html})) {
    return;
  } else if (end && In(t.tag, {Tag::Table, Tag::Tbody, Tag::Tfoot, Tag::Thead, Tag::Tr})) {
    if (!InTableScope(t.tag)) return;
    reprocess_ = true;
    CloseCell(InTableScope(Tag::Td) ? Tag::Td : Tag::Th);
  } else {
    InBodyMode(t);
  }
}

void OpenElementModel::InSelectMode(const Tok& t) {
  const bool start = t.kind == Kind::StartTag, end = t.kind == Kind::EndTag;
  // Characters in a select list are inserted without changing the stack.
  if (!start && !end) return;  // characters, comments, doctypes
  const Tag tag = t.tag;
  if (start && tag == Tag::Html) return InBodyMode(t);
  if (start && tag == Tag::Option) {
    if (CurrentIs(Tag::Option)) Pop();
    Push(tag);
  } else if (start && tag == Tag::Optgroup) {
    if (CurrentIs(Tag::Option)) Pop();
    if (CurrentIs(Tag::Optgroup)) Pop();
    Push(tag);
  } else if (end && tag == Tag::Optgroup) {
    // </optgroup> with an option current directly above an optgroup pops both elements.
    if (CurrentIs(Tag::Option) && stack_.size() >= 2 && elements_[stack_[stack_.size() - 2]].tag == Tag::Optgroup)
      Pop();
    if (CurrentIs(Tag::Optgroup)) Pop();
  } else if (end && tag == Tag::Option) {
    if (CurrentIs(Tag::Option)) Pop();
  } else if (end && tag == Tag::Select) {
    if (InSelectScope(Tag::Select)) CloseSelect();
  } else if (start && tag == Tag::Select) {
    // A nested select start tag only closes the open select and is not taken again.
    if (InSelectScope(Tag::Select)) CloseSelect();
  } else if (start && In(tag, {Tag::Input, Tag::Keygen, Tag::Textarea})) {
    // Without a select in select scope these start tags are ignored; otherwise they close it and
    // are taken again.
    if (!InSelectScope(Tag::Select)) return;
    CloseSelect();
    reprocess_ = true;
  } else if (start && tag == Tag::Script) {
    // Other start and end tags fall through every branch and are ignored.
    InHeadMode(t);
  }
}

void OpenElementModel::InSelectInTableMode(const Tok& t) {
  const Tags tableTags = {Tag::Caption, Tag::Table, Tag::Tbody, Tag::Tfoot, Tag::Thead, Tag::Tr, Tag::Td, Tag::Th};
  // Table start tags close the select whether or not the tag is in scope, then are taken again.
  if (t.kind == Kind::StartTag && In(t.tag, tableTags)) {
    CloseSelect();
    reprocess_ = true;
  } else if (t.kind == Kind::EndTag && In(t.tag, tableTags)) {
    // Table end tags close the select only when that element is in table scope.
    if (!InTableScope(t.tag)) return;
    CloseSelect();
    reprocess_ = true;
  } else {
    InSelectMode(t);
  }
}

// White space after the body goes into the body; anything else reopens it. Either way the stack
// is what the body's rules make of it.
void OpenElementModel::AfterBodyMode(const Tok& t) {
  if (t.kind == Kind::Comment || t.kind == Kind::Doctype) return;
  if (t.kind == Kind::EndTag && t.tag == Tag::Html) {
    mode_ = Mode::AfterAfterBody;
    return;
  }
  if ((t.kind == Kind::Text && t.ch == Char::Space) || (t.kind == Kind::StartTag && t.tag == Tag::Html))
    return InBodyMode(t);
  // Any other token, </body> included, returns to InBody and is taken again there.
  mode_ = Mode::InBody;
  reprocess_ = true;
}

void OpenElementModel::AfterAfterBodyMode(const Tok& t) {
  if (t.kind == Kind::Comment) return;
  if (t.kind == Kind::Doctype || (t.kind == Kind::Text && t.ch == Char::Space) ||
      (t.kind == Kind::StartTag && t.tag == Tag::Html))
    return InBodyMode(t);
  mode_ = Mode::InBody;
  reprocess_ = true;
}

}  // namespace htmlview
