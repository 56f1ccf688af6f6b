/*
 * Computes a form's formulas over its tables and writes back the cells that changed. runFormulas
 * reads the rows of the parts, copies their term fields, lets computeFormulas change the rows in
 * place, then compares the two and updates inside one transaction. writeChangedCells makes a like
 * comparison for a caller holding both sets of rows and the transaction.
 */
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
    // An empty column means the whole row kept its cells; a named one, that this formula's cell
    // alone did.
    for (const FormulaFailure& f : failures)
        text += f.column.empty()
                    ? fmt::format("\nчастина «{}», рядок {}, «{}»: {}", f.part, f.row, f.formula, f.reason)
                    : fmt::format("\nчастина «{}», рядок {}, стовпець {}, «{}»: {}", f.part, f.row, f.column,
                                  f.formula, f.reason);
    return text;
}

namespace {

// The record index of each field the part's terms read, each field once.
std::vector<std::size_t> termFields(const PartBinder& part, const db::Layout& layout) {
    std::vector<std::size_t> fields;
    for (const TermColumn& c : part.columns) {
        const std::size_t index = layout.at(c.field);
        // Two terms may read one field; taking its index once keeps a changed field from entering
        // an update twice.
        if (std::find(fields.begin(), fields.end(), index) == fields.end()) fields.push_back(index);
    }
    return fields;
}

}  // namespace

RunResult runFormulas(const FormBinder& binder, ParsedFormulas* parsed) {
    if (binder.parts.empty()) return {};
    db::Container& container = binder.parts.front().table->container();
    std::vector<std::vector<db::Record>> rows;
    for (const PartBinder& part : binder.parts) {
        // The one transaction below is opened on a single container, so a part of another is
        // refused before anything is computed.
        if (&part.table->container() != &container)
            throw std::invalid_argument("formula run: the parts must share one container");
        rows.push_back(part.table->fetch(part.rows));
    }
    // The term fields of every row before the run, row after row.
    std::vector<std::vector<std::size_t>> fields(rows.size());
    std::vector<std::vector<db::Value>> before(rows.size());
    for (std::size_t p = 0; p < rows.size(); ++p) {
        if (rows[p].empty()) continue;
        // The first record's layout serves all rows of the part; a part without rows has none to
        // ask and is passed over.
        fields[p] = termFields(binder.parts[p], rows[p].front().layout());
        before[p].reserve(rows[p].size() * fields[p].size());
        for (const db::Record& r : rows[p])
            for (const std::size_t index : fields[p]) before[p].push_back(r.at(index));
    }
    RunResult result = computeFormulas(binder, rows, parsed);
    db::Transaction tx(container);
    for (std::size_t p = 0; p < rows.size(); ++p) {
        // Walks the flat copy in step with the loops, so it must advance for every field, changed
        // or not. With two fields, the third row compares with before[p][4] and [5].
        const db::Value* old = before[p].data();
        for (const db::Record& r : rows[p]) {
            db::FieldValues changed;
            for (const std::size_t index : fields[p])
                if (!(r.at(index) == *old++)) changed.emplace_back(r.nameAt(index), r.at(index));
            if (!changed.empty()) binder.parts[p].table->update(r.recno(), changed);
        }
    }
    tx.commit();
    return result;
}

void writeChangedCells(const FormBinder& binder, const std::vector<std::vector<db::Record>>& before,
                       const std::vector<std::vector<db::Record>>& after) {
    for (std::size_t p = 0; p < after.size(); ++p) {
        std::vector<std::string> fields;
        for (const TermColumn& c : binder.parts[p].columns)
            if (std::find(fields.begin(), fields.end(), c.field) == fields.end()) fields.push_back(c.field);
        // Rows pair by position, not by record number, so both sides need the same order.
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
