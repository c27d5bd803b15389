/*
 * Sorts HTML tags into the parser's categories and answers whether a tag belongs to them, and
 * tells in which text state the parser reads what follows a start tag. Each category is a plain
 * list of tags. On its first call Is folds every list into one 256-entry table indexed by the
 * tag's numeric value, so a tag named in several lists carries several bits (b is both formatting
 * and adopted). In searches a list given at the call site, and ContentOf is a switch that does not
 * use the table.
 */
#include "platform/htmlview/element_categories.h"

#include <algorithm>
#include <array>
#include <utility>

namespace htmlview {
namespace {

using Tags = std::initializer_list<Tag>;

// The parser's element categories (HTML elements only: the model meets no others).
const Tags kSpecialElements = {
    Tag::Address, Tag::Applet, Tag::Area, Tag::Article, Tag::Aside, Tag::Base, Tag::Basefont, Tag::Bgsound,
    Tag::Blockquote, Tag::Body, Tag::Br, Tag::Button, Tag::Caption, Tag::Center, Tag::Col, Tag::Colgroup,
    Tag::Menuitem, Tag::Dd, Tag::Details, Tag::Dir, Tag::Div, Tag::Dl, Tag::Dt, Tag::Embed, Tag::Fieldset,
    Tag::Figcaption, Tag::Figure, Tag::Footer, Tag::Form, Tag::Frame, Tag::Frameset, Tag::H1, Tag::H2, Tag::H3,
    Tag::H4, Tag::H5, Tag::H6, Tag::Head, Tag::Header, Tag::Hgroup, Tag::Hr, Tag::Html, Tag::Iframe, Tag::Img,
    Tag::Input, Tag::Isindex, Tag::Li, Tag::Link, Tag::Listing, Tag::Marquee, Tag::Menu, Tag::Meta, Tag::Nav,
    Tag::Noembed, Tag::Noframes, Tag::Noscript, Tag::Object, Tag::Ol, Tag::P, Tag::Param, Tag::Plaintext, Tag::Pre,
    Tag::Script, Tag::Section, Tag::Select, Tag::Style, Tag::Summary, Tag::Table, Tag::Tbody, Tag::Td,
    Tag::Template, Tag::Textarea, Tag::Tfoot, Tag::Th, Tag::Thead, Tag::Title, Tag::Tr, Tag::Ul, Tag::Wbr,
    Tag::Xmp};
const Tags kFormattingElements = {Tag::B, Tag::Big, Tag::Code, Tag::Em, Tag::Font, Tag::I, Tag::S,
                          Tag::Small, Tag::Strike, Tag::Strong, Tag::Tt, Tag::U};
// Every formatting element plus a and nobr, so a change to kFormattingElements usually belongs
// here too.
const Tags kAdoptedElements = {Tag::A, Tag::B, Tag::Big, Tag::Code, Tag::Em, Tag::Font, Tag::I,
                              Tag::Nobr, Tag::S, Tag::Small, Tag::Strike, Tag::Strong, Tag::Tt, Tag::U};
const Tags kBlockStarts = {Tag::Address, Tag::Article, Tag::Aside, Tag::Blockquote, Tag::Center, Tag::Details,
                           Tag::Dir, Tag::Div, Tag::Dl, Tag::Fieldset, Tag::Figcaption, Tag::Figure, Tag::Footer,
                           Tag::Header, Tag::Hgroup, Tag::Menu, Tag::Main, Tag::Nav, Tag::Ol, Tag::P,
                           Tag::Section, Tag::Summary, Tag::Ul};
// Unlike kBlockStarts, this list holds button, listing and pre and leaves out p, so p carries
// kBlockStart but not kBlockEnd.
const Tags kBlockEnds = {Tag::Address, Tag::Article, Tag::Aside, Tag::Blockquote, Tag::Button, Tag::Center,
                         Tag::Details, Tag::Dir, Tag::Div, Tag::Dl, Tag::Fieldset, Tag::Figcaption, Tag::Figure,
                         Tag::Footer, Tag::Header, Tag::Hgroup, Tag::Listing, Tag::Main, Tag::Menu, Tag::Nav,
                         Tag::Ol, Tag::Pre, Tag::Section, Tag::Summary, Tag::Ul};
const Tags kHeadings = {Tag::H1, Tag::H2, Tag::H3, Tag::H4, Tag::H5, Tag::H6};
// Elements whose end tag may be left out and is implied by what closes around them.
const Tags kImpliedEnds = {Tag::Dd, Tag::Dt, Tag::Li, Tag::Option, Tag::Optgroup,
                          Tag::P, Tag::Rb, Tag::Rp, Tag::Rt, Tag::Rtc};
const Tags kScopeBoundaries = {Tag::Applet, Tag::Caption, Tag::Html, Tag::Table, Tag::Td,
                     Tag::Th, Tag::Marquee, Tag::Object, Tag::Template};
const Tags kTableParts = {Tag::Caption, Tag::Col, Tag::Colgroup, Tag::Tbody, Tag::Td,
                          Tag::Tfoot, Tag::Th, Tag::Thead, Tag::Tr};
const Tags kHeadElements = {Tag::Base, Tag::Basefont, Tag::Bgsound, Tag::Link, Tag::Meta,
                            Tag::Noframes, Tag::Script, Tag::Style, Tag::Template, Tag::Title};

// Holds some tags, such as image, keygen, source and track, that are in no other list, so for them
// this is the only bit set.
const Tags kClosingAtOnce = {Tag::Area, Tag::Base, Tag::Basefont, Tag::Bgsound, Tag::Br, Tag::Embed, Tag::Hr,
                             Tag::Image, Tag::Img, Tag::Input, Tag::Keygen, Tag::Link, Tag::Menuitem, Tag::Meta,
                             Tag::Param, Tag::Source, Tag::Track, Tag::Wbr, Tag::Frame, Tag::Isindex};

}  // namespace

// categories may be several bits ORed together, and the answer is true if the tag has any of them.
// For example, Is(Tag::B, kFormatting | kHeading) is true through the formatting bit alone.
bool Is(Tag tag, unsigned categories) {
  // Built once on first use. Tags index it without a range check, so every Tag value must stay
  // below 256.
  static const std::array<unsigned, 256> table = [] {
    std::array<unsigned, 256> bits{};
    const std::pair<Tags, unsigned> lists[] = {
        {kSpecialElements, kSpecial},   {kFormattingElements, kFormatting}, {kAdoptedElements, kAdopted},
        {kBlockStarts, kBlockStart},    {kBlockEnds, kBlockEnd},            {kHeadings, kHeading},
        {kImpliedEnds, kImpliedEnd},    {kScopeBoundaries, kScopeBoundary}, {kTableParts, kTablePart},
        {kHeadElements, kHeadElement},  {kClosingAtOnce, kClosesAtOnce}};
    // The lists overlap, so bits are ORed in and never overwrite a bit from an earlier list.
    for (const auto& [tags, bit] : lists)
      for (Tag t : tags) bits[static_cast<size_t>(t)] |= bit;
    return bits;
  }();
  return (table[static_cast<size_t>(tag)] & categories) != 0;
}

// A linear scan of a short list, for one-off sets that have no category bit.
bool In(Tag tag, std::initializer_list<Tag> tags) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// Tags not named below, noscript among them, keep reading markup. The caller decides the select
// case mentioned in the header.
TextState ContentOf(Tag tag) {
  switch (tag) {
    case Tag::Title: case Tag::Textarea: return TextState::EscapableText;
    case Tag::Style: case Tag::Xmp: case Tag::Iframe: case Tag::Noembed: case Tag::Noframes: return TextState::RawText;
    case Tag::Script: return TextState::ScriptText;
    case Tag::Plaintext: return TextState::PlainText;
    default: return TextState::Markup;
  }
}

}  // namespace htmlview
