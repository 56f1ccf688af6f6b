#include "lotrix/engine/sources/data_source.h"

#include <array>

#include "lotrix/engine/format/expression.h"
#include "lotrix/engine/format/format_value.h"

namespace lotrix {

bool DataSource::Open(const std::filesystem::path&) { return true; }

void DataSource::GetValue(std::string_view, std::string& out, const ItemFormat&) { out = "None"; }

bool DataSource::GoTo(std::int32_t) { return true; }

bool DataSource::IsDeleted() { return false; }

bool DataSource::IsEnd() { return false; }

double DataSource::GetNumber(std::string_view) { return 0.0; }

bool DataSource::GetMacro(std::string_view name, std::string& out) {
    constexpr std::array<std::string_view, 3> kMacros = {"_PAGE_", "_DATE_", "_TIME_"};
    for (const std::string_view macro : kMacros) {
        if (name == macro) {
            out = FormatValue(' ', name, name);
            return true;
        }
    }
    return false;
}

bool DataSource::fail(std::string message) {
    openError_ = std::move(message);
    return false;
}

std::string DataSource::expressionText(std::string_view name, const ItemFormat& format) {
    const double value = EvalExpression(name, [this](std::string_view field) { return GetNumber(field); });
    return FormatValue('F', value, format);
}

}  // namespace lotrix
