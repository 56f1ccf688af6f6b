#include "lotrix/engine/sources/data_source.h"

#include "lotrix/engine/format/expression.h"
#include "lotrix/engine/format/format_value.h"
#include "lotrix/engine/format/macro_text.h"
#include "lotrix/engine/sources/leading_number.h"

namespace lotrix {
namespace {

class ResolvedReading : public BoundReading {
public:
    ResolvedReading(DataSource& source, std::int32_t key, std::string_view name, const ItemFormat& format)
        : source_(source), key_(key), name_(name), format_(format) {}
    void value(std::string& out) override { source_.GetResolvedValue(key_, name_, out, format_); }
    double sumReading(std::string& scratch) override {
        return source_.GetSumReading(key_, name_, format_, scratch);
    }

private:
    DataSource& source_;
    std::int32_t key_;
    std::string_view name_;
    const ItemFormat& format_;
};

}  // namespace

bool DataSource::Open(const std::filesystem::path&) { return true; }

void DataSource::GetValue(std::string_view, std::string& out, const ItemFormat&) { out = "None"; }

bool DataSource::GoTo(std::int32_t) { return true; }

bool DataSource::IsDeleted() { return false; }

bool DataSource::IsEnd() { return false; }

double DataSource::GetNumber(std::string_view) { return 0.0; }

std::int32_t DataSource::ResolveName(std::string_view) { return kByName; }

void DataSource::GetResolvedValue(std::int32_t, std::string_view name, std::string& out,
                                  const ItemFormat& format) {
    GetValue(name, out, format);
}

double DataSource::GetSumReading(std::int32_t key, std::string_view name, const ItemFormat& format,
                                 std::string& scratch) {
    GetResolvedValue(key, name, scratch, format);
    return leadingDouble(scratch);
}

std::unique_ptr<BoundReading> DataSource::Bind(std::int32_t key, std::string_view name,
                                               const ItemFormat& format) {
    return std::make_unique<ResolvedReading>(*this, key, name, format);
}

bool DataSource::IsMacro(std::string_view name) { return isMacroName(name); }

bool DataSource::GetMacro(std::string_view name, std::string& out) {
    if (!IsMacro(name)) return false;
    out = FormatValue(' ', name, name);
    return true;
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
