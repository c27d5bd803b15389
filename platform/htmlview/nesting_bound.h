// Internal: bounding how deeply an HTML text nests its elements.
//
// The layout engine walks the element tree recursively, matches descendant selectors against
// every ancestor, and lays each table cell out several times over (so nested tables cost
// exponential time; and it sorts the cells of a row against each other in quadratic time).
// BoundNesting parses the text (HTML5 rules, as the engine does) and, when it goes beyond the
// limits, writes the tree back as HTML with
// - every element deeper than `depth` flattened into its ancestor at that depth (the deep tags are
//   dropped, their text stays);
// - inside more than `tables` nested tables, the table tags written as <div> (columns dropped) and
//   style attributes dropped, so the deep parts are laid out as plain blocks;
// - the cells of a row beyond the first `rowCells` flattened;
// - without `styleTables`, the table displays of style sheets and style attributes (display:
//   table, table-row, ...) made block displays;
// - without `styleSheets`, the <style> elements left out with their text.
// A text with style text that the engine's parser would not finish (style_guard.h) is written back
// too, every style sheet and style attribute made safe. Comments and the doctype are dropped then
// too. A text within the limits comes back unchanged.
//
// The parser itself slows down with thousands of open elements, so the text is first passed
// through GuardOpenElements (open_element_guard.h).
#pragma once

#include <string>

namespace htmlview {

struct NestingLimits {
  int depth;         // elements: html is 1, body 2, ...
  int tables;        // <table> elements within each other
  int rowCells;      // td and th elements in one row
  bool styleTables;  // style sheets may make tables
  bool styleSheets;  // <style> elements are kept (measured: the text has one)
};

std::string BoundNesting(const std::string& html, const NestingLimits& limits);

// The nesting of the parsed text: its deepest element, its most tables within each other, its
// longest row and whether it has a <style> element (styleTables is always true).
NestingLimits MeasureNesting(const std::string& html);

}  // namespace htmlview
