// The model of the parser's open elements: tokens taken in, and the stack of open elements and the
// list of active formatting elements that the rules (open_element_rules.cpp,
// open_element_body_rules.cpp) work on.
#include "platform/htmlview/open_element_model.h"

#include <algorithm>

#include "platform/htmlview/element_categories.h"

namespace htmlview {
namespace {

using Kind = MarkupToken::Kind;

// The five characters that HTML counts as white space.
bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
// Characters that may continue a character reference after its '&': letters, digits and '#' (a
// hexadecimal 'x' is a letter).
bool RefChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '#';
}

}  // namespace

// Element ids are indices into elements_. The vector only grows (Restore alone shrinks it), so an
// id stays valid for as long as it is kept.
OpenElementModel::OpenElementModel() { elements_.reserve(64); }

// ---- Tokens ----

TextState OpenElementModel::Take(const MarkupToken& token, std::string_view text) {
  // textState_ is reset for each token. It changes only when a rule calls RunText, so the caller
  // sees Markup unless this token starts a text element.
  textState_ = TextState::Markup;
  if (!following_) return textState_;
  switch (token.kind) {
    case Kind::Text:
      TakeText(text.substr(token.begin, token.end - token.begin));
      return textState_;
    case Kind::Nothing:
    case Kind::End:
      return textState_;
    default:
      break;
  }
  // The parser drops only a line feed that comes right after the tag, so any other token cancels
  // the pending drop.
  ignoreLineFeed_ = false;
  // The first pass takes these out of the texts it models: their rules are not followed here.
  if (token.kind == Kind::StartTag && (token.tag == Tag::Svg || token.tag == Tag::Math ||
                                       token.tag == Tag::Template || token.tag == Tag::Frameset)) {
    StopFollowing();
    return textState_;
  }
  // t.source points at the caller's token and is valid only during this call. PushFormatting
  // therefore copies the attributes it keeps.
  Tok t{token.kind};
  t.tag = token.tag;
  t.source = &token;
  // Only a doctype seen before anything else sets the document's mode.
  if (token.kind == Kind::Doctype && mode_ == Mode::Initial) document_ = token.mode;
  Dispatch(t);
  return textState_;
}

void OpenElementModel::TakeComment() {
  if (!following_) return;
  ignoreLineFeed_ = false;
  Dispatch(Tok{Kind::Comment});
}

// Runs the rules of the current mode, and runs them again while a rule set reprocess_ (for
// example, a "</p>" with no p open). Once following stops, it stops too.
void OpenElementModel::Dispatch(const Tok& t) {
  do {
    reprocess_ = false;
    switch (mode_) {
      case Mode::Initial: InitialMode(t); break;
      case Mode::BeforeHtml: BeforeHtmlMode(t); break;
      case Mode::BeforeHead: BeforeHeadMode(t); break;
      case Mode::InHead: InHeadMode(t); break;
      case Mode::InHeadNoscript: InHeadNoscriptMode(t); break;
      case Mode::AfterHead: AfterHeadMode(t); break;
      case Mode::InBody: InBodyMode(t); break;
      case Mode::Text: TextMode(t); break;
      case Mode::InTable: InTableMode(t); break;
      case Mode::InTableText: InTableTextMode(t); break;
      case Mode::InCaption: InCaptionMode(t); break;
      case Mode::InColumnGroup: InColumnGroupMode(t); break;
      case Mode::InTableBody: InTableBodyMode(t); break;
      case Mode::InRow: InRowMode(t); break;
      case Mode::InCell: InCellMode(t); break;
      case Mode::InSelect: InSelectMode(t); break;
      case Mode::InSelectInTable: InSelectInTableMode(t); break;
      case Mode::AfterBody: AfterBodyMode(t); break;
      case Mode::AfterAfterBody: AfterAfterBodyMode(t); break;
    }
  } while (reprocess_ && following_);
}

// The class of the character at `pos`, which moves past it. A character reference that may stand
// for white space ("&#...", "&Tab;", "&NewLine;") is of an unknown class; every other one stands
// for something else.
OpenElementModel::Char OpenElementModel::ClassAt(std::string_view run, size_t& pos) {
  // Reads one character, or a whole possible reference, and moves pos past it.
  const char c = run[pos++];
  // "\r\n" counts as one line feed, and a lone '\r' as one space, so runs keep the parser's count
  // of characters.
  if (c == '\r') {
    if (pos < run.size() && run[pos] == '\n') ++pos;  // one line feed to the parser
    return Char::Space;
  }
  if (Space(c)) return Char::Space;
  if (c == '\0') return Char::Null;
  if (c != '&' || pos >= run.size()) return Char::Other;
  const std::string_view rest = run.substr(pos);
  // "&amp;" gives Other, with pos left after the '&'. "&#32;" gives Unsure, with pos moved past
  // "#32;". A named "&Tab;" or "&NewLine;" is Unsure too.
  if (rest[0] != '#' && rest.rfind("Tab", 0) != 0 && rest.rfind("NewLine", 0) != 0) return Char::Other;
  while (pos < run.size() && RefChar(run[pos])) ++pos;
  if (pos < run.size() && run[pos] == ';') ++pos;
  return Char::Unsure;
}

void OpenElementModel::TakeText(std::string_view run) {
  size_t pos = 0;
  // Only the first character of the run can be the dropped line feed. An Unsure reference there
  // might be that line feed, so the model stops following.
  if (ignoreLineFeed_ && !run.empty()) {
    ignoreLineFeed_ = false;
    size_t after = 0;
    const Char first = ClassAt(run, after);
    if (first == Char::Unsure) return StopFollowing();  // may be the line feed
    if (run[0] == '\n' || run[0] == '\r') pos = after;
  }
  while (pos < run.size() && following_) {
    // Modes where the rest of the run does all it will do at once.
    if (mode_ == Mode::Text || mode_ == Mode::InSelect || mode_ == Mode::InSelectInTable) return;
    // In a caption or a cell characters go by the body's rules.
    if (mode_ == Mode::InBody || mode_ == Mode::InCaption || mode_ == Mode::InCell || mode_ == Mode::InTableText) {
      // In these modes the whole run is read at once. One reconstruction covers it, because after
      // the first one every formatting element is open again. In table text, the classes found are
      // added to tableTextOther_ and tableTextUnsure_ for the table-text rules.
      bool other = false, unsure = false, anyButNull = false;
      while (pos < run.size()) {
        const Char c = ClassAt(run, pos);
        other = other || c == Char::Other;
        unsure = unsure || c == Char::Unsure;
        anyButNull = anyButNull || c != Char::Null;
      }
      if (mode_ != Mode::InTableText) {
        if (anyButNull) Reconstruct();
      } else {
        tableTextOther_ = tableTextOther_ || other;
        tableTextUnsure_ = tableTextUnsure_ || unsure;
      }
      return;
    }
    // Other modes take one character per token, since a character may change the mode and the rest
    // of the run must follow the new one.
    Tok t{Kind::Text};
    t.ch = ClassAt(run, pos);
    Dispatch(t);
  }
}

// ---- The stack ----

int OpenElementModel::Make(Tag tag, int attributes) {
  // The element starts closed. Only Push, Reconstruct, AdoptionAgency and Restore set its open
  // flag.
  elements_.push_back(Element{tag, attributes, false});
  return static_cast<int>(elements_.size()) - 1;
}

int OpenElementModel::Push(Tag tag, int attributes) {
  const int id = Make(tag, attributes);
  stack_.push_back(id);
  elements_[id].open = true;
  return id;
}

// Formatting elements keep their attributes: the list tells alike ones by them.
int OpenElementModel::PushFormatting(const Tok& t) {
  // -1 means no attributes. Each formatting element with attributes gets its own set in
  // attributeSets_, indexed like elements_.
  int attributes = -1;
  if (!t.source->attributes.empty()) {
    Attributes copy;
    for (const auto& [name, value] : t.source->attributes) copy.emplace_back(name, std::string(value));
    attributeSets_.push_back(std::move(copy));
    attributes = static_cast<int>(attributeSets_.size()) - 1;
  }
  return Push(t.tag, attributes);
}

// The open flag mirrors membership in stack_. IndexOnStack and Reconstruct rely on it, so every
// removal clears it.
void OpenElementModel::Pop() {
  if (stack_.empty()) return;
  elements_[stack_.back()].open = false;
  stack_.pop_back();
}

// Pops through the newest element of the tag. If there is none, the stack ends up empty.
void OpenElementModel::PopUntil(Tag tag) {
  while (!stack_.empty()) {
    const bool last = Current() == tag;
    Pop();
    if (last) return;
  }
}

void OpenElementModel::PopUntilElement(int id) {
  while (!stack_.empty()) {
    const bool last = stack_.back() == id;
    Pop();
    if (last) return;
  }
}

// Unlike Pop, this removes the element from wherever it sits. Everything opened above it stays
// open.
void OpenElementModel::RemoveFromStack(int id) {
  const int i = IndexOnStack(id);
  if (i < 0) return;
  stack_.erase(stack_.begin() + i);
  elements_[id].open = false;
}

int OpenElementModel::IndexOnStack(int id) const {
  // A closed or negative id skips the scan. For example, form_ is -1 when there is no form.
  if (id < 0 || !elements_[id].open) return -1;
  for (int i = static_cast<int>(stack_.size()) - 1; i >= 0; --i)
    if (stack_[i] == id) return i;
  return -1;
}

// An empty stack gives Tag::Unknown, which matches no tag.
Tag OpenElementModel::Current() const { return stack_.empty() ? Tag::Unknown : elements_[stack_.back()].tag; }

// Whether an open element of the tag comes before one for which `boundary` holds, looking from
// the newest down.
template <class Boundary>
bool OpenElementModel::InSpecificScope(Tag tag, Boundary boundary) const {
  // Looks from the newest element down, so an element of the tag above the boundary counts as in
  // scope, and one below it does not.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    const Tag t = elements_[*it].tag;
    if (t == tag) return true;
    if (boundary(t)) return false;
  }
  return false;
}

bool OpenElementModel::InScope(Tag tag) const {
  return InSpecificScope(tag, [](Tag t) { return Is(t, kScopeBoundary); });
}

bool OpenElementModel::InListItemScope(Tag tag) const {
  return InSpecificScope(tag, [](Tag t) { return Is(t, kScopeBoundary) || t == Tag::Ol || t == Tag::Ul; });
}

bool OpenElementModel::InButtonScope(Tag tag) const {
  return InSpecificScope(tag, [](Tag t) { return Is(t, kScopeBoundary) || t == Tag::Button; });
}

bool OpenElementModel::InTableScope(Tag tag) const {
  return InSpecificScope(tag, [](Tag t) { return In(t, {Tag::Html, Tag::Table, Tag::Template}); });
}

// Everything bounds a select's scope but the option groups and options in it.
bool OpenElementModel::InSelectScope(Tag tag) const {
  // Every other tag ends a select's scope.
  return InSpecificScope(tag, [](Tag t) { return t != Tag::Optgroup && t != Tag::Option; });
}

// Like InScope, but looks for one element by id. The form end tag needs the exact element recorded
// in form_.
bool OpenElementModel::ElementInScope(int id) const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (*it == id) return true;
    if (Is(elements_[*it].tag, kScopeBoundary)) return false;
  }
  return false;
}

bool OpenElementModel::HeadingInScope() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    const Tag t = elements_[*it].tag;
    if (Is(t, kHeading)) return true;
    if (Is(t, kScopeBoundary)) return false;
  }
  return false;
}

// Pops while the current element has an implied end tag and is not `except`. With a current li and
// except li, nothing is popped.
void OpenElementModel::GenerateImpliedEndTags(Tag except) {
  while (!stack_.empty() && Is(Current(), kImpliedEnd) && Current() != except) Pop();
}

// Implied ends are closed first, sparing the tag itself, and then everything up to and including
// the tag is popped.
void OpenElementModel::CloseElement(Tag tag) {
  GenerateImpliedEndTags(tag);
  PopUntil(tag);
}

void OpenElementModel::ClosePInButtonScope() {
  if (InButtonScope(Tag::P)) CloseElement(Tag::P);
}

// A new list item closes the open one, looking past address, div and p elements only.
void OpenElementModel::CloseListItem(bool li) {
  // Scans from the newest element down. The first matching item is closed. A special element other
  // than address, div or p stops the scan, so a list item inside one stays open.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    const Tag t = elements_[*it].tag;
    if (li ? t == Tag::Li : (t == Tag::Dd || t == Tag::Dt)) return CloseElement(t);
    if (Is(t, kSpecial) && !In(t, {Tag::Address, Tag::Div, Tag::P})) return;
  }
}

// Pops until the current element is one of `context`. If none is open, the stack ends up empty.
void OpenElementModel::ClearStackTo(std::initializer_list<Tag> context) {
  while (!stack_.empty() && !In(Current(), context)) Pop();
}

// Returns false when no table is in table scope, so the caller can ignore the token.
bool OpenElementModel::CloseTable() {
  if (!InTableScope(Tag::Table)) return false;
  PopUntil(Tag::Table);
  ResetInsertionMode();
  return true;
}

// The cell is closed along with everything opened in it, formatting entries back to the cell's
// marker included, and the row's rules take over.
void OpenElementModel::CloseCell(Tag cell) {
  GenerateImpliedEndTags();
  PopUntil(cell);
  ClearActiveToMarker();
  mode_ = Mode::InRow;
}

void OpenElementModel::CloseSelect() {
  PopUntil(Tag::Select);
  ResetInsertionMode();
}

// Picks the mode from the newest open element down. `last` marks the bottom of the stack: a td, th
// or head there does not count, and reaching it unmatched gives InBody.
void OpenElementModel::ResetInsertionMode() {
  for (int i = static_cast<int>(stack_.size()) - 1; i >= 0; --i) {
    const bool last = i == 0;
    switch (elements_[stack_[i]].tag) {
      case Tag::Select:
        mode_ = Mode::InSelect;
        // Looks down the stack for a table below the select, as far as index 1. A table there
        // gives InSelectInTable.
        for (int j = i; j > 0 && !last; --j)
          if (elements_[stack_[j]].tag == Tag::Table) {
            mode_ = Mode::InSelectInTable;
            break;
          }
        return;
      case Tag::Td: case Tag::Th:
        if (last) break;
        mode_ = Mode::InCell;
        return;
      case Tag::Tr: mode_ = Mode::InRow; return;
      case Tag::Tbody: case Tag::Thead: case Tag::Tfoot: mode_ = Mode::InTableBody; return;
      case Tag::Caption: mode_ = Mode::InCaption; return;
      case Tag::Colgroup: mode_ = Mode::InColumnGroup; return;
      case Tag::Table: mode_ = Mode::InTable; return;
      case Tag::Head:
        if (last) break;
        mode_ = Mode::InHead;
        return;
      case Tag::Body: mode_ = Mode::InBody; return;
      // html at the top means the body has not begun. head_ tells whether a head was already
      // opened.
      case Tag::Html: mode_ = head_ >= 0 ? Mode::AfterHead : Mode::BeforeHead; return;
      default: break;
    }
    if (last) {
      mode_ = Mode::InBody;
      return;
    }
  }
}

void OpenElementModel::RunText(TextState state) {
  textState_ = state;
  original_ = mode_;
  mode_ = Mode::Text;
}

// ---- Active formatting elements ----

int OpenElementModel::IndexInActive(int id) const {
  for (int i = static_cast<int>(active_.size()) - 1; i >= 0; --i)
    if (active_[i] == id) return i;
  return -1;
}

// Counts the entries since the last marker with the same tag and attributes. With three already
// listed, the earliest goes: "<b><b><b><b>" keeps three b entries. SameAttributes may stop
// following, which ends the count.
void OpenElementModel::AddFormatting(int id) {
  int identical = 0, earliest = -1;
  for (int i = static_cast<int>(active_.size()) - 1; i >= 0 && active_[i] != kMarker && following_; --i) {
    const Element& other = elements_[active_[i]];
    if (other.tag == elements_[id].tag && SameAttributes(other, elements_[id])) {
      ++identical;
      earliest = i;
    }
  }
  // No more than three alike stay in the list: the earliest goes.
  if (identical >= 3) active_.erase(active_.begin() + earliest);
  active_.push_back(id);
}

// Pops entries through the most recent marker. With no marker, the list ends up empty.
void OpenElementModel::ClearActiveToMarker() {
  while (!active_.empty()) {
    const int last = active_.back();
    active_.pop_back();
    if (last == kMarker) return;
  }
}

// Nothing to do when the newest entry is a marker or still open. Otherwise it steps back to the
// earliest entry after a marker that is not open, and reopens it and every later entry as clones
// pushed on the stack. With active [b, i] both closed, b and then i are pushed.
void OpenElementModel::Reconstruct() {
  if (active_.empty()) return;
  int i = static_cast<int>(active_.size()) - 1;
  if (active_[i] == kMarker || elements_[active_[i]].open) return;
  while (i > 0 && active_[i - 1] != kMarker && !elements_[active_[i - 1]].open) --i;
  for (; i < static_cast<int>(active_.size()); ++i) {
    const Element& original = elements_[active_[i]];
    const int clone = Make(original.tag, original.attributes);
    stack_.push_back(clone);
    elements_[clone].open = true;
    active_[i] = clone;
  }
}

// The parser's adoption agency: an end tag of a formatting element closes it, reopening (as new
// copies) the formatting elements opened inside it around the first special element inside it.
void OpenElementModel::AdoptionAgency(Tag subject) {
  // A current subject element that is not in the list is just popped.
  if (!stack_.empty() && Current() == subject && IndexInActive(stack_.back()) < 0) return Pop();
  // The outer loop runs at most eight times.
  for (int outer = 0; outer < 8; ++outer) {
    int formatting = -1;
    // Finds the newest listed element of the subject since the last marker. Reaching a marker
    // first leaves everything as it is.
    for (int j = static_cast<int>(active_.size()) - 1; j >= 0; --j) {
      if (active_[j] == kMarker) return;
      if (elements_[active_[j]].tag == subject) {
        formatting = active_[j];
        break;
      }
    }
    if (formatting < 0) return;
    const int formattingIndex = IndexOnStack(formatting);
    // Listed but closed: it only leaves the list.
    if (formattingIndex < 0) {
      active_.erase(active_.begin() + IndexInActive(formatting));
      return;
    }
    if (!InScope(elements_[formatting].tag)) return;
    // The furthest block is the first special element opened after the formatting element (nearest
    // it on the stack).
    int furthest = -1;
    for (size_t j = formattingIndex; j < stack_.size(); ++j)
      if (Is(elements_[stack_[j]].tag, kSpecial)) {
        furthest = stack_[j];
        break;
      }
    // With no special element inside, the formatting element and everything above it are popped,
    // and it leaves the list.
    if (furthest < 0) {
      PopUntilElement(formatting);
      active_.erase(active_.begin() + IndexInActive(formatting));
      return;
    }
    // The bookmark is where the formatting element's replacement goes in the list. It starts just
    // after the formatting element.
    int bookmark = IndexInActive(formatting) + 1;
    int node = furthest, last = furthest;
    int saved = IndexOnStack(furthest);
    // Walks down the stack from the furthest block to the formatting element. `saved` keeps the
    // position when a node has already left the stack.
    for (int j = 1;; ++j) {
      int index = IndexOnStack(node);
      if (index < 0) index = saved;
      saved = --index;
      node = stack_[index];
      if (node == formatting) break;
      const int inActive = IndexInActive(node);
      if (j > 3 && inActive >= 0) {
        // Leaves the list, but (as the parser has it) not the stack.
        active_.erase(active_.begin() + inActive);
        if (inActive < bookmark) --bookmark;
        continue;
      }
      // An element inside that is not in the list is closed for good.
      if (inActive < 0) {
        stack_.erase(stack_.begin() + index);
        elements_[node].open = false;
        continue;
      }
      // A listed element is replaced by a clone, in the same slot in both the list and the stack.
      // The first clone moves the bookmark to just after itself.
      const int clone = Make(elements_[node].tag, elements_[node].attributes);
      active_[inActive] = clone;
      elements_[node].open = false;
      stack_[index] = clone;
      elements_[clone].open = true;
      if (last == furthest) bookmark = inActive + 1;
      last = node = clone;
    }
    // The original leaves the list and the stack. A clone takes its place at the bookmark in the
    // list and just above the furthest block on the stack. `at` is found before the erase, so the
    // bookmark is shifted when the erase moves it.
    const int replacement = Make(elements_[formatting].tag, elements_[formatting].attributes);
    const int at = IndexInActive(formatting);
    if (at < bookmark) --bookmark;
    active_.erase(active_.begin() + at);
    active_.insert(active_.begin() + bookmark, replacement);
    RemoveFromStack(formatting);
    stack_.insert(stack_.begin() + IndexOnStack(furthest) + 1, replacement);
    elements_[replacement].open = true;
  }
}

// The same set index (both -1 included) means the same attributes. Otherwise pairs are matched by
// name, in any order.
bool OpenElementModel::SameAttributes(const Element& a, const Element& b) {
  if (a.attributes == b.attributes) return true;
  const Attributes empty;
  const Attributes& x = a.attributes >= 0 ? attributeSets_[a.attributes] : empty;
  const Attributes& y = b.attributes >= 0 ? attributeSets_[b.attributes] : empty;
  if (x.size() != y.size()) return false;
  bool unsure = false;
  for (const auto& attribute : x) {
    const std::string& value = attribute.second;
    const auto match = std::find_if(y.begin(), y.end(), [&](const auto& p) { return p.first == attribute.first; });
    if (match == y.end()) return false;
    if (match->second == value) continue;
    // Character references may make two texts one value.
    if (value.find('&') == std::string::npos && match->second.find('&') == std::string::npos) return false;
    unsure = true;
  }
  if (unsure) StopFollowing();
  return true;
}

// ---- Counts and marks ----

int OpenElementModel::OpenElements() const {
  // The html element, and a head or body just above it, are not counted. For html, body, div, b
  // the count is 2.
  int count = static_cast<int>(stack_.size());
  if (count > 0) --count;  // html
  if (stack_.size() > 1 && In(elements_[stack_[1]].tag, {Tag::Head, Tag::Body})) --count;
  return count;
}

// Markers are not counted.
int OpenElementModel::ActiveFormatting() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](int id) { return id != kMarker; }));
}

// The vectors whose order matters are copied whole. elements_ and attributeSets_ only grow, so
// their sizes are enough to drop what came after the mark.
OpenElementModel::Mark OpenElementModel::Save() const {
  return Mark{stack_, active_, elements_.size(), attributeSets_.size(), mode_, original_, head_, form_, document_,
              ignoreLineFeed_, tableTextOther_, tableTextUnsure_, following_};
}

void OpenElementModel::Restore(const Mark& mark) {
  // The flags of the current stack are cleared first, because entries opened after the mark are
  // about to be discarded. The saved stack's flags are then set again, which also reopens elements
  // popped since the mark.
  for (int id : stack_) elements_[id].open = false;
  elements_.resize(mark.elements);
  attributeSets_.resize(mark.attributeSets);
  stack_ = mark.stack;
  active_ = mark.active;
  for (int id : stack_) elements_[id].open = true;
  mode_ = mark.mode;
  original_ = mark.original;
  head_ = mark.head;
  form_ = mark.form;
  document_ = mark.document;
  ignoreLineFeed_ = mark.ignoreLineFeed;
  tableTextOther_ = mark.tableTextOther;
  tableTextUnsure_ = mark.tableTextUnsure;
  following_ = mark.following;
}

}  // namespace htmlview
