#pragma once
// Joins the hard-wrapped lines of a plain text (a licence as published) into paragraphs, so that
// the screen wraps them at its own width. Kept apart: blank lines, rules of dashes or equals
// signs, list items ("1.", "(a)", "-", "*"), and lines indented with a tab (titles set by hand).
#include <string>

namespace framework {

std::string ReflowLines(const std::string& text);

}  // namespace framework
