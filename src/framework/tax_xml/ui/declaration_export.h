#pragma once
// The exports' path question and end messages.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/tax_xml/document.h"

class QWidget;

namespace pelt::framework::tax_xml {

// Asks for the path in an input box ("Введите путь ", "Выгрузка в формате XML") filled with the proposed
// path; nullopt when the answer is empty or the box is cancelled.
std::optional<std::string> askDeclarationPath(QWidget* parent, std::string_view proposed);

// Builds the declaration's bytes and writes them to `path` (writeDeclarationFile); shows the end message
// naming the file, or the failure naming it, in which case nothing was written (through the message sink
// of shell/core/messages.h). True when written.
bool writeAndReport(QWidget* parent, const std::string& path, const std::function<std::string()>& build);

}  // namespace pelt::framework::tax_xml
