#include "reports/balance/balance_merge.h"

#include <fmt/format.h>

#include <filesystem>

#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "reports/balance/balance_totals.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

namespace consolidation = framework::consolidation;

std::vector<SubordinateBalance> readSubordinates(const consolidation::OrgTree& tree,
                                                 const framework::report::ReportCondition& report) {
    const consolidation::OrgDirectory directory(tree);
    std::vector<SubordinateBalance> subordinates;
    consolidation::readSubordinateReports(
        directory.childrenOf(tree.currentOrg), directory.linkOf(tree.currentOrg).reportDb, {"balance", "bal_spr"},
        [&](const consolidation::OrgLink& org, db::Container& container) {
            const db::Table rows(container, *schema::reportSchema().find("balance"));
            const db::Table book(container, *schema::reportSchema().find("bal_spr"));
            subordinates.push_back({org, BalanceBooks::read(book, nullptr),
                                    rows.fetch(report.toQuery(rows.decl(), "nord"))});
        });
    return subordinates;
}

void withCurrentTree(std::string_view title, const std::function<void(const consolidation::OrgTree&)>& step) {
    const shell::AppState& state = shell::appState();
    const std::filesystem::path file = state.DB_SYS_PATH / shell::kSystemDatabase;
    try {
        if (!std::filesystem::exists(file))
            throw consolidation::ConsolidationError(
                fmt::format("Не знайдено системну базу даних «{}».", file.string()));
        db::Container system(file, db::OpenMode::ReadOnly);
        step(consolidation::currentOrgTree(system));
    } catch (const consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, title, e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, title, e.what());
    }
}

bool do_uorg_sum_repl(db::Record& own, const db::Record& sub, const BookRow* ownBook, const BookRow* subBook,
                      int op) {
    if (ownBook == nullptr || subBook == nullptr || ownBook->isGroup || subBook->isGroup) return false;
    if (own["is_del"].logical() || sub["is_del"].logical() || ownBook->nstr != subBook->nstr) return false;
    for (const std::string_view field : kAmountFields) {
        const db::Decimal mine = framework::report::amountOf(own[field]);
        const db::Decimal theirs = framework::report::amountOf(sub[field]);
        if (mine.isCross() || theirs.isCross()) continue;
        own[field] = op == 0 ? mine + theirs : mine - theirs;
    }
    return true;
}

void mergeSubordinates(std::vector<db::Record>& own, const BalanceBooks& ownBooks,
                       const std::vector<SubordinateBalance>& subordinates, int op) {
    for (const SubordinateBalance& sub : subordinates) {
        for (db::Record& row : own) {
            const BookRow* ownBook = ownBooks.row(row["p_bal_spr"].text());
            for (const db::Record& theirs : sub.rows)
                if (do_uorg_sum_repl(row, theirs, ownBook, sub.books.row(theirs["p_bal_spr"].text()), op))
                    break;
        }
    }
}

}  // namespace pelt::reports::balance
