#pragma once
// Reading the bracket markup of a template into groups, blocks and items.
#include <string_view>

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/template_model.h"

namespace lotrix {

// Checks the markup and splits the template. Throws ReportError with the first error's message.
ParsedTemplate ParseTemplate(std::string_view bytes, TemplateKind kind);

}  // namespace lotrix
