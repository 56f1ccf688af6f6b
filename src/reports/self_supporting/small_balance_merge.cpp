#include <map>
#include <optional>

#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cell_merge.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/small_balance.h"

namespace pelt::reports::self_supporting {
namespace {

namespace consolidation = framework::consolidation;

struct Entry {
    std::int64_t nstr = 0;
    bool heading = false;
};

using Book = std::map<std::string, Entry, std::less<>>;

Book bookOf(const db::Table& book) {
    Book entries;
    for (const db::Record& e : book.fetch())
        entries.try_emplace(std::string(e["pkey"].text()),
                            Entry{e["nstr"].decimal().rescaled(0).mantissa(), e["is_group"].logical()});
    return entries;
}

// The row's book row code, when it can be paired: a live row whose entry is no heading.
std::optional<std::int64_t> pairCode(const db::Record& row, const Book& book) {
    if (row["is_del"].logical()) return std::nullopt;
    const auto found = book.find(row["p_bal_spr"].text());
    if (found == book.end() || found->second.heading) return std::nullopt;
    return found->second.nstr;
}

struct Subordinate {
    Book book;
    std::vector<db::Record> rows;
};

Subordinate readSubordinate(const consolidation::OrgLink& org,
                            const framework::report::ReportCondition& condition) {
    Subordinate read;
    consolidation::readOrgReports(org, [&](db::Container& reports) {
        for (const char* name : {kSmallBalanceBook, kSmallBalanceTable})
            consolidation::requireOrgTable(org, reports, name);
        const db::Table book = db::Table::stored(reports, kSmallBalanceBook);
        const db::Table report = db::Table::stored(reports, kSmallBalanceTable);
        read = {bookOf(book), report.fetch(condition.toQuery(report.decl()))};
    });
    return read;
}

}  // namespace

bool SmallBalanceForm::sumSubordinates(const consolidation::OrgTree& tree, int op) {
    std::vector<db::Record> own = rows();
    if (own.empty()) return false;
    const std::vector<consolidation::OrgLink> children =
        consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg);
    if (children.empty()) return false;
    std::vector<Subordinate> subordinates;
    for (const consolidation::OrgLink& org : children)
        subordinates.push_back(readSubordinate(org, condition()));
    const Book ownBook = bookOf(book_);
    for (db::Record& row : own) {
        const std::optional<std::int64_t> code = pairCode(row, ownBook);
        if (!code) continue;
        for (const Subordinate& s : subordinates) {
            for (const db::Record& theirs : s.rows) {
                if (pairCode(theirs, s.book) != code) continue;
                for (const char* cell : {"beg", "end"})
                    if (const auto merged = framework::report::mergedCell(row[cell], theirs[cell], op))
                        row[cell] = *merged;
                break;
            }
        }
    }
    db::Transaction tx(table().container());
    for (db::Record& row : own) {
        row["is_sum"] = !row["is_sum"].logical();
        table().update(row);
    }
    tx.commit();
    l_uorg_sum = own.front()["is_sum"].logical();
    return true;
}

void SmallBalanceForm::do_sum_uorg(int op) {
    withTree([&](const consolidation::OrgTree& tree) { sumSubordinates(tree, op); });
}

}  // namespace pelt::reports::self_supporting
