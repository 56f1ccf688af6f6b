#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/formula/messages.h"
#include "framework/formula/run.h"
#include "platform/db/transaction.h"

namespace pelt::framework::formula {

std::string RunResult::message() const {
    if (failures.empty()) return {};
    std::string text = messages::kNotComputed;
    for (const FormulaFailure& f : failures)
        text += fmt::format("\nчастина «{}», рядок {}, «{}»: {}", f.part, f.row, f.formula, f.reason);
    return text;
}

RunResult runFormulas(const FormBinder& binder) {
    if (binder.parts.empty()) return {};
    db::Container& container = binder.parts.front().table->container();
    std::vector<std::vector<db::Record>> rows;
    for (const PartBinder& part : binder.parts) {
        if (&part.table->container() != &container)
            throw std::invalid_argument("formula run: the parts must share one container");
        rows.push_back(part.table->fetch(part.rows));
    }
    const std::vector<std::vector<db::Record>> before = rows;
    RunResult result = computeFormulas(binder, rows);
    db::Transaction tx(container);
    writeChangedCells(binder, before, rows);
    tx.commit();
    return result;
}

void writeChangedCells(const FormBinder& binder, const std::vector<std::vector<db::Record>>& before,
                       const std::vector<std::vector<db::Record>>& after) {
    for (std::size_t p = 0; p < after.size(); ++p) {
        std::vector<std::string> fields;
        for (const TermColumn& c : binder.parts[p].columns)
            if (std::find(fields.begin(), fields.end(), c.field) == fields.end()) fields.push_back(c.field);
        for (std::size_t r = 0; r < after[p].size(); ++r) {
            db::FieldValues changed;
            for (const std::string& field : fields)
                if (!(after[p][r][field] == before[p][r][field]))
                    changed.emplace_back(field, after[p][r][field]);
            if (!changed.empty()) binder.parts[p].table->update(after[p][r].recno(), changed);
        }
    }
}

}  // namespace pelt::framework::formula
