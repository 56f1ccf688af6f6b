#pragma once
// The steps of ParseTemplate after the scan, in the order they run; each throws ReportError.
#include <string_view>

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

// Every group has the block shape of template_model.h and its closing names repeat the opening ones.
void CheckStructure(const ParsedTemplate& parsed);

// Fills the block texts and the tail text from the template, trimmed to whole paragraphs (RTF) or rows
// (spreadsheet XML) around the tokens.
void LoadBlockTexts(ParsedTemplate& parsed, std::string_view bytes, TemplateKind kind);

// Makes the items: title items from the first group's leading text, a break key per break footer, and
// the bracketed items of every block text.
void BuildItems(ParsedTemplate& parsed, TemplateKind kind);

}  // namespace lotrix
