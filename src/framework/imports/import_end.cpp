/*
 * Counts the cells an import changed by comparing records before and after it, and words the
 * closing message from that count. Records are paired first by record number, then the leftovers
 * in list order; their cells are compared by field name, with blank values of different kinds held
 * equal. storedRecord() gives one record in the list form that changedCells() takes.
 */
#include "framework/imports/import_end.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/text/trim.h"

namespace pelt::framework::imports {
namespace {

bool blank(const db::Value& value) {
    if (value.isEmpty()) return true;
    return std::visit(
        [&value](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, db::Text>) {
                // A text cell holding a zero amount ("0", "0.00") shows nothing more than an empty one.
                const std::string_view shown = text::trimBlanks(v);
                const auto amount = db::Decimal::parse(shown);
                return shown.empty() || (amount && amount->isZero());
            } else if constexpr (std::is_same_v<T, db::DateText>)
                return value.date().empty();
            else if constexpr (std::is_same_v<T, std::monostate>)
                return true;
            else
                return v == T{};
        },
        value.variant());
}

// Through the blank test, an empty text that became "0.00" is no change, though the two differ as
// stored.
bool same(const db::Value& a, const db::Value& b) { return a == b || (blank(a) && blank(b)); }

}  // namespace

std::size_t changedCells(const std::vector<db::Record>& before, const std::vector<db::Record>& after,
                         std::initializer_list<std::string_view> unseen) {
    // Holds pointers into `before`, not copies; a record number that occurs twice keeps its last
    // record.
    std::map<std::int64_t, const db::Record*> earlier;
    for (const db::Record& record : before) earlier[record.recno()] = &record;
    std::set<std::int64_t> kept;
    for (const db::Record& record : after) kept.insert(record.recno());
    std::vector<const db::Record*> replaced;
    for (const db::Record& record : before)
        if (!kept.contains(record.recno())) replaced.push_back(&record);
    // With records 1, 2, 3 before and 1, 4, 5, 6 after, 4 is compared with 2 and 5 with 3; 6 has
    // no counterpart, so its filled cells are counted.
    auto nextReplaced = replaced.begin();
    std::size_t changed = 0;
    for (const db::Record& record : after) {
        const auto found = earlier.find(record.recno());
        const db::Record* old = found != earlier.end()           ? found->second
                                : nextReplaced != replaced.end() ? *nextReplaced++
                                                                 : nullptr;
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (std::ranges::find(unseen, record.nameAt(i)) != unseen.end()) continue;
            if (old == nullptr) {
                changed += blank(record.at(i)) ? 0 : 1;
                continue;
            }
            // Looked up by name, so the two records may order their fields differently; a field
            // the old record lacks counts as changed even when blank.
            const auto at = old->layout().find(record.nameAt(i));
            if (!at || !same(old->at(*at), record.at(i))) ++changed;
        }
    }
    return changed;
}

std::vector<db::Record> storedRecord(const db::Table& table, std::int64_t recno) {
    std::vector<db::Record> out;
    if (auto record = table.get(recno)) out.push_back(std::move(*record));
    return out;
}

std::string importEndMessage(std::size_t changed) {
    if (changed == 0) return "Імпорт завершено: за період звіту нічого нового не знайдено, звіт не змінено.";
    return fmt::format("Імпорт завершено: заповнено клітинок: {}.", changed);
}

}  // namespace pelt::framework::imports
