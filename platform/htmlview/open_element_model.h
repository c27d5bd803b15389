// Internal: the HTML parser's stack of open elements and its list of active formatting elements,
// followed token by token with the parser's own tree construction rules (its insertion modes,
// implied elements, scopes, the adoption agency and the reconstruction of formatting elements), so
// that the first pass over a text (open_element_guard.h) knows how many elements the parser holds
// open at every point.
//
// It follows documents in the HTML namespace without templates and framesets: the first pass
// takes the start tags of svg, math, template and frameset out of the texts it models. Where the
// outcome depends on what the model does not read (character references, a doctype with
// identifiers deciding the document's mode), it stops following (Following() turns false) rather
// than guess.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/htmlview/markup_reader.h"

namespace htmlview {

class OpenElementModel {
 public:
  OpenElementModel();

  // Takes the next token the parser reads; `text` is the whole text the token's bytes are in.
  // Returns how the parser reads on (after the start tag of an element whose content is text).
  TextState Take(const MarkupToken& token, std::string_view text);
  // A comment where no token was (the first pass puts one between text that would otherwise join).
  void TakeComment();

  bool Following() const { return following_; }
  // Open elements besides html, head and body.
  int OpenElements() const;
  // Formatting elements in the list (markers not counted).
  int ActiveFormatting() const;

  // The state before a token, to go back to when the token is left out of the text.
  struct Mark;
  Mark Save() const;
  void Restore(const Mark& mark);

 private:
  enum class Mode {
    Initial, BeforeHtml, BeforeHead, InHead, InHeadNoscript, AfterHead, InBody, Text, InTable, InTableText,
    InCaption, InColumnGroup, InTableBody, InRow, InCell, InSelect, InSelectInTable, AfterBody, AfterAfterBody
  };
  enum class Char { Space, Null, Other, Unsure };
  // One token as the rules see it: a character of a class, or a tag, comment or doctype.
  struct Tok {
    MarkupToken::Kind kind;
    Char ch = Char::Other;
    Tag tag = Tag::Unknown;
    const MarkupToken* source = nullptr;  // start tags
  };
  struct Element {
    Tag tag;
    int attributes;  // index into attributeSets_; -1 for none kept
    bool open;
  };
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  static constexpr int kMarker = -1;

  void Dispatch(const Tok& t);
  void TakeText(std::string_view run);
  static Char ClassAt(std::string_view run, size_t& pos);

  void InitialMode(const Tok& t);
  void BeforeHtmlMode(const Tok& t);
  void BeforeHeadMode(const Tok& t);
  void InHeadMode(const Tok& t);
  void InHeadNoscriptMode(const Tok& t);
  void AfterHeadMode(const Tok& t);
  void InBodyMode(const Tok& t);
  void InBodyStartTag(const Tok& t);
  void InBodyEndTag(const Tok& t);
  void TextMode(const Tok& t);
  void InTableMode(const Tok& t);
  void InTableTextMode(const Tok& t);
  void InCaptionMode(const Tok& t);
  void InColumnGroupMode(const Tok& t);
  void InTableBodyMode(const Tok& t);
  void InRowMode(const Tok& t);
  void InCellMode(const Tok& t);
  void InSelectMode(const Tok& t);
  void InSelectInTableMode(const Tok& t);
  void AfterBodyMode(const Tok& t);
  void AfterAfterBodyMode(const Tok& t);

  // The stack.
  int Make(Tag tag, int attributes = -1);
  int Push(Tag tag, int attributes = -1);
  int PushFormatting(const Tok& t);
  void Pop();
  void PopUntil(Tag tag);        // pops up to and including the nearest element of the tag
  void PopUntilElement(int id);  // likewise for one element
  void RemoveFromStack(int id);
  int IndexOnStack(int id) const;
  Tag Current() const;
  bool CurrentIs(Tag tag) const { return Current() == tag; }
  template <class Boundary>
  bool InSpecificScope(Tag tag, Boundary boundary) const;
  bool InScope(Tag tag) const;
  bool InListItemScope(Tag tag) const;
  bool InButtonScope(Tag tag) const;
  bool InTableScope(Tag tag) const;
  bool InSelectScope(Tag tag) const;
  bool ElementInScope(int id) const;
  bool HeadingInScope() const;
  void GenerateImpliedEndTags(Tag except = Tag::Unknown);
  void CloseElement(Tag tag);  // implied end tags, then up to and including the tag
  void ClosePInButtonScope();
  void CloseListItem(bool li);
  void ClearStackTo(std::initializer_list<Tag> context);
  bool CloseTable();
  void CloseCell(Tag cell);
  void CloseSelect();
  void ResetInsertionMode();
  // Runs the raw or escapable text of the element just pushed.
  void RunText(TextState state);

  // The list of active formatting elements.
  int IndexInActive(int id) const;
  void AddFormatting(int id);
  void ClearActiveToMarker();
  void Reconstruct();
  void AdoptionAgency(Tag subject);
  // Whether two elements have the same attributes; stops following when that depends on a
  // character reference.
  bool SameAttributes(const Element& a, const Element& b);

  void StopFollowing() { following_ = false; }

  std::vector<Element> elements_;
  std::vector<Attributes> attributeSets_;
  std::vector<int> stack_;
  std::vector<int> active_;
  Mode mode_ = Mode::Initial;
  Mode original_ = Mode::Initial;  // text modes go back here
  int head_ = -1;                  // the head element, once made
  int form_ = -1;                  // the form element pointer
  DocumentMode document_ = DocumentMode::Quirks;
  bool ignoreLineFeed_ = false;
  bool reprocess_ = false;
  TextState textState_ = TextState::Markup;  // what the token just taken switched the reading to
  // Characters waiting in a table: any not white space, any whose class is unknown.
  bool tableTextOther_ = false;
  bool tableTextUnsure_ = false;
  bool following_ = true;
};

struct OpenElementModel::Mark {
  std::vector<int> stack;
  std::vector<int> active;
  size_t elements;
  size_t attributeSets;
  Mode mode, original;
  int head, form;
  DocumentMode document;
  bool ignoreLineFeed, tableTextOther, tableTextUnsure, following;
};

}  // namespace htmlview
