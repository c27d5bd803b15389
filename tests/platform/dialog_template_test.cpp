// The dialog template parser on texts that are not templates the program ships: every kind of
// white space that can fill a line, and the errors that name the line at fault.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/dialog_template.h"

namespace {

TEST(DialogTemplateText, LinesOfOnlyWhiteSpaceAreBlankLines) {
  struct Case {
    const char* name;
    std::string blank;
  };
  const Case cases[] = {
      {"a vertical tab", "\v"},
      {"a form feed", "\f"},
      {"a lone carriage return before the line's own", "\r\r"},
      {"blanks, tabs and a vertical tab", " \t\v "},
      {"a comment after a form feed", "\f# not a control"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = c.blank + "\nDIALOG 100 50\n" + c.blank + "\nLTEXT 7 \"Hi\" 1 2 30 8\n" + c.blank;
    DialogTemplate parsed;
    std::string error;
    ASSERT_TRUE(ParseDialogTemplate(text, &parsed, &error)) << error;
    EXPECT_EQ(parsed.cx, 100);
    ASSERT_EQ(parsed.controls.size(), 1u);
    EXPECT_EQ(parsed.controls[0].id, 7);

    // The same white space alone is no template at all.
    EXPECT_FALSE(ParseDialogTemplate(c.blank, &parsed, &error));
    EXPECT_EQ(error, "empty template");
  }
}

TEST(DialogTemplateText, ABrokenLineIsNamedByItsNumber) {
  struct Case {
    const char* name;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"a control before the size", "\v\nLTEXT 1 \"a\" 0 0 1 1", "line 2: the first line must be DIALOG <width> <height>"},
      {"an unclosed quote", "DIALOG 1 1\n\f\nCAPTION \"open", "line 3: unclosed quote"},
      {"an unknown kind", "DIALOG 1 1\r\nSLIDER 1 \"a\" 0 0 1 1", "line 2: unknown control kind SLIDER"},
      {"a control without its numbers", "DIALOG 1 1\nEDIT 1 \"a\" 0 0", "line 2: a control needs an id, a text and four numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogTemplate parsed;
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(c.text, &parsed, &error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
