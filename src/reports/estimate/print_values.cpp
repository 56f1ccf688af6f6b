#include "reports/estimate/print_values.h"

namespace pelt::reports::estimate {

print::PrintTable valueTable(std::vector<std::pair<std::string, lotrix::MemoryValue>> values) {
    using lotrix::MemoryType;
    print::PrintTable t{"val", {}, {{}}};
    for (auto& [name, value] : values) {
        MemoryType type = MemoryType::Text;
        if (std::holds_alternative<std::int32_t>(value)) type = MemoryType::Integer;
        if (std::holds_alternative<db::Decimal>(value)) type = MemoryType::Number;
        if (std::holds_alternative<bool>(value)) type = MemoryType::Logical;
        t.fields.push_back({name, type});
        t.rows.front().push_back(std::move(value));
    }
    return t;
}

}  // namespace pelt::reports::estimate
