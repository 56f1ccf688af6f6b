/*
 * Builds the print of one cash request from four books whose rows share the key in vuz_head. The
 * same rows are offered in two shapes: complete tables for each book, and single named cells for
 * the fixed grids of the layout. Rows are put into nrec order first, since a cell's name contains
 * the row's position. Just the fourth book is also described as a band with columns.
 */
#include "reports/estimate/gotivka_print.h"

#include <algorithm>

#include "platform/text/ini_file.h"
#include "reports/estimate/print_values.h"

namespace pelt::reports::estimate {

namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

constexpr std::string_view kRequisit = "Requisit";

// The key is bound as a parameter and not pasted into the condition. nrec is compared as a number,
// so 10 follows 9, and rows with equal nrec keep the order in which they were fetched.
std::vector<db::Record> requestRows(const db::Table& table, std::string_view key) {
    auto rows = table.fetch({.where = "vuz_head = :k", .params = {{"k", std::string(key), "vuz_head"}}});
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["nrec"].decimal() < b["nrec"].decimal();
    });
    return rows;
}

// Decides both the declared type of a column and the kind of value put into it. Keeping one test
// for the two is what stops a Number column from receiving text.
bool isAmount(const db::FieldDecl& f) {
    return f.type == db::FieldType::Numeric || f.type == db::FieldType::Float;
}

MemoryValue memoryValue(const db::FieldDecl& f, const db::Value& v) {
    if (isAmount(f)) return v.decimal();
    return std::string(v.text());
}

// Fields and cells both follow the table's declaration, which keeps them aligned; with no rows the
// set still has its fields.
print::PrintTable printSet(std::string name, const db::Table& table, const std::vector<db::Record>& rows) {
    print::PrintTable set{std::move(name), {}, {}};
    for (const auto& f : table.decl().fields)
        set.fields.push_back({f.name, isAmount(f) ? MemoryType::Number : MemoryType::Text});
    for (const auto& row : rows) {
        std::vector<MemoryValue> values;
        for (const auto& f : table.decl().fields) values.push_back(memoryValue(f, row[f.name]));
        set.rows.push_back(std::move(values));
    }
    return set;
}

// Column 1 is the number field, column 2 on the label and amounts `prefix`1, `prefix`2 ...
void addCells(std::vector<std::pair<std::string, MemoryValue>>& values, const char* name,
              const db::Table& table, const std::vector<db::Record>& rows, const char* numberField,
              const char* prefix, int columns, int rowCount) {
    for (int r = 1; r <= rowCount; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // With name "n1g" and prefix "n", row 2 and column 3 give the cell "n1g3a2" filled
            // from field n2 of the second record.
            const std::string field = c == 1 ? std::string(numberField) : prefix + std::to_string(c - 1);
            MemoryValue value;
            // A grid position without a record still gets its name, with a default value, so the
            // set of names does not depend on the data. Records beyond rowCount get no cell here
            // but remain in the full tables.
            if (r <= static_cast<int>(rows.size()))
                value = memoryValue(table.decl().field(field), rows[r - 1][field]);
            values.emplace_back(name + std::to_string(c) + "a" + std::to_string(r), std::move(value));
        }
    }
}

// The set is taken by value, so a caller that passes a variable keeps its full copy. An empty set
// stays empty.
print::PrintTable firstRow(std::string name, print::PrintTable set) {
    set.name = std::move(name);
    if (set.rows.size() > 1) set.rows.resize(1);
    return set;
}

}  // namespace

// A missing entry becomes an empty name, so the print can go ahead without signers.
RequestSigners readRequisit(const std::filesystem::path& ini) {
    return {text::ReadFileIni(ini, kRequisit, "Head_name").value_or(""),
            text::ReadFileIni(ini, kRequisit, "GlBuh_name").value_or("")};
}

print::PrintJob gotivkaPrintJob(const RequestBooks& books, std::string_view key,
                                const RequestSigners& signers) {
    // The numbering follows the grids, not the books: the first grid is fed from vuz2 and the
    // second from vuz1.
    const auto one = requestRows(*books.vuz2, key);
    const auto two = requestRows(*books.vuz1, key);
    const auto three = requestRows(*books.vuz3, key);
    const auto lines = requestRows(*books.vuz4, key);
    std::vector<std::pair<std::string, MemoryValue>> values = {{"gHead_name", signers.gHead_name},
                                                               {"gGlBuh_name", signers.gGlBuh_name}};
    addCells(values, "n1g", *books.vuz2, one, "nomer1", "n", 13, 11);
    addCells(values, "n2g", *books.vuz1, two, "nomer2", "s", 13, 2);
    addCells(values, "n3g", *books.vuz3, three, "nomer3", "k", 8, 3);
    auto set1 = printSet("_vuz1", *books.vuz1, two);
    auto set3 = printSet("_vuz3", *books.vuz3, three);
    print::PrintJob job{.layout = "gotivka"};
    // Elements of a braced list are evaluated from left to right, so head1 and head3 copy set1 and
    // set3 before these are moved away. Placing the moves first would leave the heads without
    // their rows.
    job.tables = {printSet("_vuz2", *books.vuz2, one),
                  firstRow("head1", set1),
                  firstRow("head2", printSet("_vuz2", *books.vuz2, one)),
                  firstRow("head3", set3),
                  std::move(set1),
                  std::move(set3),
                  printSet("_vuz4", *books.vuz4, lines),
                  valueTable(std::move(values))};
    job.bands = {{.source = "_vuz4",
                  .columns = {{.name = "nomer4", .caption = "№", .align = print::Align::Center},
                              {.name = "m1", .caption = "Назва видатків", .width = 100},
                              {.name = "m2", .caption = "КЕКВ", .align = print::Align::Center},
                              {.name = "m3",
                               .caption = "Готівка до виплати",
                               .format = "%14.2f",
                               .align = print::Align::Right},
                              {.name = "m4",
                               .caption = "Сума до перерахування на вкладні рахунки",
                               .format = "%14.2f",
                               .align = print::Align::Right}}}};
    return job;
}

}  // namespace pelt::reports::estimate
