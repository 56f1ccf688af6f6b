#pragma once
// The text of a piece of markup with the formatting of the document taken out, so that RTF codes or
// XML entities inside the brackets do not matter.
#include <string>
#include <string_view>

#include "lotrix/engine/core/template_kind.h"

namespace lotrix {

// Drops line breaks and braces (and "<", ">" unless kept), decodes "\'hh" to its byte and "\\" to a
// backslash, and drops every other RTF control word up to and including the blank that ends it. For
// spreadsheet-XML and HTML templates "[&lt;" and "&gt;]" then become "[<" and ">]" and any other "&lt;"
// and "&gt;" go.
std::string StripMarkup(std::string_view bytes, bool keepAngles, TemplateKind kind);

}  // namespace lotrix
