#pragma once
// A report kept in two tables shown on two pages: every operation runs over both parts, the column
// copy and paste over the part whose page is shown. The rows of both parts come from one row book,
// split between them by row number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/two_part/part_form.h"
#include "shell/menu/toolbar_switches.h"

namespace pelt::framework::two_part {

inline constexpr std::string_view kFormulasTaken = "Формулы взяты и могут использоваться при вычислении!";

struct TwoPartTables {
    std::array<db::Table*, 2> parts;
    const db::Table& zachto;
    const db::Table& book;              // the row book of both parts
    const db::Table* koshto = nullptr;  // the annual estimate, for the first part's estimate column
};

// The book's unmarked rows in ascending row number.
std::vector<db::Record> unmarkedBookRows(const db::Table& book);
// Inserts into the part the rows of `book` of its range that it lacks, with their names and formulas
// and zero amounts; rows already there keep everything. The caller holds the transaction.
void insertBookRows(const std::vector<db::Record>& book, PartForm& part);

class TwoPartReport {
public:
    using Totals = std::function<void(TwoPartReport&)>;

    TwoPartReport(std::array<PartDecl, 2> parts, TwoPartTables tables, report::ReportEnv env, Totals totals);

    // Both parts show the report `id`: the base set-up of each, `l_uorg_sum` from the first part.
    void open(const report::ReportIdentity& id);

    PartForm& part(std::size_t index) { return *parts_.at(index); }
    const PartForm& part(std::size_t index) const { return *parts_.at(index); }
    const db::Table& book() const { return book_; }
    const report::ReportIdentity& identity() const { return parts_[0]->identity(); }
    bool changed() const { return parts_[0]->is_save || parts_[1]->is_save; }

    // Inserts into each part the unmarked book rows of its range that it lacks, with their names and
    // formulas and zero amounts; rows already there keep everything. One transaction.
    void insertList();
    // Every unmarked book row numbered up to `lastRow` overwrites both formulas of the rows of its number
    // in either part, then the message. One transaction.
    void takeFormulas(std::int64_t lastRow);
    // The same for part `index` alone, without the message.
    void refreshFormulas(std::size_t index, std::int64_t lastRow);
    // Per row number, `into` of the report's rows of part `index` takes `from` of last year's closing
    // report (31 December of the year before, the same type and KPK); other rows keep theirs.
    void carryOpening(std::size_t index, std::string_view from, std::string_view into);

    void DoSum();
    void doRound(int decimals);
    void doDiv1000();
    void setNull();
    // Adds (op 0) or subtracts the subordinates' reports into both parts in one transaction: a part refused
    // leaves both as they were. An empty report is listed first.
    void doSumUorg(int op);
    bool l_uorg_sum() const { return parts_[0]->l_uorg_sum; }

    // The current row of each page, each deletion after its own question.
    void deleteRows(std::array<std::optional<std::int64_t>, 2> current);
    void deleteAll();

    // The closing steps of both parts: a change to either carries both up. True when the check is to run.
    bool close(shell::menu::ToolbarSwitches& switches);

    // Column copy and paste on the page shown.
    void copyColumn(std::size_t page, std::string_view source, bool editable,
                    shell::menu::ToolbarSwitches& switches);
    bool pasteColumn(std::size_t page, std::string_view target);

private:
    std::array<std::unique_ptr<PartForm>, 2> parts_;
    const db::Table& book_;
    Totals totals_;
};

}  // namespace pelt::framework::two_part
