// Internal: the element names the HTML parser knows by name. It tells elements apart by these:
// every other name is one "unknown" element to it, so an end tag of one unknown name closes an
// open element of another. The first pass over a text (open_element_guard.h) must name elements
// the same way to follow the parser.
#pragma once

#include <string_view>

namespace htmlview {

#define HTMLVIEW_KNOWN_TAGS(X)                                                                             \
  X(Html, "html") X(Head, "head") X(Title, "title") X(Base, "base") X(Link, "link") X(Meta, "meta")        \
  X(Style, "style") X(Script, "script") X(Noscript, "noscript") X(Template, "template") X(Body, "body")    \
  X(Article, "article") X(Section, "section") X(Nav, "nav") X(Aside, "aside") X(H1, "h1") X(H2, "h2")      \
  X(H3, "h3") X(H4, "h4") X(H5, "h5") X(H6, "h6") X(Hgroup, "hgroup") X(Header, "header")                 \
  X(Footer, "footer") X(Address, "address") X(P, "p") X(Hr, "hr") X(Pre, "pre")                           \
  X(Blockquote, "blockquote") X(Ol, "ol") X(Ul, "ul") X(Li, "li") X(Dl, "dl") X(Dt, "dt") X(Dd, "dd")    \
  X(Figure, "figure") X(Figcaption, "figcaption") X(Main, "main") X(Div, "div") X(A, "a") X(Em, "em")     \
  X(Strong, "strong") X(Small, "small") X(S, "s") X(Cite, "cite") X(Q, "q") X(Dfn, "dfn") X(Abbr, "abbr") \
  X(Data, "data") X(Time, "time") X(Code, "code") X(Var, "var") X(Samp, "samp") X(Kbd, "kbd")            \
  X(Sub, "sub") X(Sup, "sup") X(I, "i") X(B, "b") X(U, "u") X(Mark, "mark") X(Ruby, "ruby") X(Rt, "rt")   \
  X(Rp, "rp") X(Bdi, "bdi") X(Bdo, "bdo") X(Span, "span") X(Br, "br") X(Wbr, "wbr") X(Ins, "ins")         \
  X(Del, "del") X(Image, "image") X(Img, "img") X(Iframe, "iframe") X(Embed, "embed")                     \
  X(Object, "object") X(Param, "param") X(Video, "video") X(Audio, "audio") X(Source, "source")           \
  X(Track, "track") X(Canvas, "canvas") X(Map, "map") X(Area, "area") X(Math, "math") X(Mi, "mi")         \
  X(Mo, "mo") X(Mn, "mn") X(Ms, "ms") X(Mtext, "mtext") X(Mglyph, "mglyph") X(Malignmark, "malignmark") \
  X(AnnotationXml, "annotation-xml") X(Svg, "svg") X(ForeignObject, "foreignobject") X(Desc, "desc")     \
  X(Table, "table") X(Caption, "caption") X(Colgroup, "colgroup") X(Col, "col") X(Tbody, "tbody")         \
  X(Thead, "thead") X(Tfoot, "tfoot") X(Tr, "tr") X(Td, "td") X(Th, "th") X(Form, "form")                 \
  X(Fieldset, "fieldset") X(Legend, "legend") X(Label, "label") X(Input, "input") X(Button, "button")     \
  X(Select, "select") X(Datalist, "datalist") X(Optgroup, "optgroup") X(Option, "option")                 \
  X(Textarea, "textarea") X(Keygen, "keygen") X(Output, "output") X(Progress, "progress")                 \
  X(Meter, "meter") X(Details, "details") X(Summary, "summary") X(Menu, "menu") X(Menuitem, "menuitem")   \
  X(Applet, "applet") X(Acronym, "acronym") X(Bgsound, "bgsound") X(Dir, "dir") X(Frame, "frame")         \
  X(Frameset, "frameset") X(Noframes, "noframes") X(Isindex, "isindex") X(Listing, "listing")             \
  X(Xmp, "xmp") X(Nextid, "nextid") X(Noembed, "noembed") X(Plaintext, "plaintext") X(Rb, "rb")           \
  X(Strike, "strike") X(Basefont, "basefont") X(Big, "big") X(Blink, "blink") X(Center, "center")         \
  X(Font, "font") X(Marquee, "marquee") X(Multicol, "multicol") X(Nobr, "nobr") X(Spacer, "spacer")       \
  X(Tt, "tt") X(Rtc, "rtc")

enum class Tag : unsigned char {
  Unknown,
#define HTMLVIEW_TAG_ENUM(id, name) id,
  HTMLVIEW_KNOWN_TAGS(HTMLVIEW_TAG_ENUM)
#undef HTMLVIEW_TAG_ENUM
};

// The element of a tag name as the parser reads it (ASCII letters in lower case); Unknown for a
// name it does not know.
Tag TagOfName(std::string_view lowerCaseName);
// The name of a known element; empty for Unknown.
std::string_view NameOfTag(Tag tag);

}  // namespace htmlview
