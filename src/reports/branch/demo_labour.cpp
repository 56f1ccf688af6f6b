/*
 * Builds the labour part of a demo tree in passes that depend on one another. Kinds are first
 * written for the whole tree to the system database and committed, then the direct subordinates of
 * each member are looked up, and last the branch databases are filled from the deepest members up
 * to the root. Leaves receive invented figures, while the others are consolidated from the
 * branches filled just before them, so neither the passes nor the walking direction can be
 * swapped.
 */
#include "reports/branch/demo_labour.h"

#include <map>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/branch/labour_consolidation.h"
#include "reports/branch/labour_report.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::branch {

namespace {

namespace consolidation = framework::consolidation;

constexpr const char* kBooks[] = {
    "zatr_gr_spr", "zatr_spr",   "tep_spr", "work_spr", "marka_spr", "vid_marka_spr",
    "zatr_plan",   "marka_plan", "factory", "c1",       "c2",        "is_connect"};

// The kinds of the demo tree below its root, in tree order.
constexpr int kKinds[] = {2, 1, 1, 3, 1, 4};

// Overwrites the first TYPE_ORG row found and inserts one only when there is none, so building the
// demo again over the same system database does not pile up settings.
void setKind(db::Container& system, const std::string& org, int kind) {
    auto settings = db::Table::stored(system, "settings");
    const db::Query mine{.where = "p_child = :o AND c_name = 'TYPE_ORG'", .params = {{"o", org, "p_child"}}};
    const auto rows = settings.fetch(mine);
    if (rows.empty())
        settings.insert(db::FieldValues{
            {"p_child", org}, {"c_name", "TYPE_ORG"}, {"c_val", std::to_string(kind)}, {"c_type", "N"}});
    else
        settings.update(rows.front().recno(), {{"c_val", std::to_string(kind)}});
}

// A leaf's own figures of a month: headcounts, wage funds in thousands and volumes, the ratio rows
// reckoned from them.
void fillOwn(LabourReport& report, int share, int month) {
    const auto rows = report.rows();
    // Plan and actual by row code, collected in full before anything is written, because the ratio
    // rows need figures of other rows.
    std::map<int, std::pair<db::Decimal, db::Decimal>> byCode;
    for (const auto& row : rows) {
        const int c = row.nstr;
        const bool headcount = isAveragedRow(c);
        // Integer division drops the fraction. With code 10 and share 3 a headcount is 38 * 3 / 5
        // + 4 = 26, another row 500 * 3 / 5 = 300.
        const std::int64_t plan = headcount ? (48 - c) * share / 5 + 4 : (c * 20 + 300) * share / 5;
        // The actual drifts from the plan with the month, so the months differ: in February the 26
        // above becomes 28 and the 300 becomes 306.
        const std::int64_t fakt = plan + (headcount ? month : 3 * month);
        byCode[c] = {db::Decimal(plan), db::Decimal(fakt)};
    }
    // Replaces the provisional figure the first loop gave a ratio row. Only ratios whose row is in
    // the report are reckoned, each from its numerator and weight in the same column, plan or
    // actual.
    for (const auto& ratio : labourRules())
        if (ratio.how == framework::consolidation::Combine::Recomputed && byCode.contains(ratio.figure))
            byCode[ratio.figure] = {perThousand(byCode[ratio.numerator].first, byCode[ratio.weight].first),
                                    perThousand(byCode[ratio.numerator].second, byCode[ratio.weight].second)};
    for (const auto& row : rows) {
        report.write(row.pkey, "sum_plan", byCode[row.nstr].first);
        report.write(row.pkey, "sum_fakt", byCode[row.nstr].second);
    }
}

}  // namespace

void copyTemplateBooks(const std::filesystem::path& programFolder, db::Container& branch) {
    db::Container from(programFolder / "db_template" / shell::kBranchFolder / shell::kBranchDatabase,
                       db::OpenMode::ReadOnly);
    db::Transaction transaction(branch);
    for (const char* book : kBooks) {
        auto out = db::Table::stored(branch, book);
        // Deleted rows count too, so a book that was filled once and then emptied by deletion is
        // not filled again.
        if (out.count({.withDeleted = true}) > 0) continue;
        for (const auto& row : db::Table::stored(from, book).fetch()) out.insert(row);
    }
    transaction.commit();
}

void writeDemoLabour(const std::filesystem::path& dataRoot, const std::filesystem::path& programFolder,
                     int year) {
    const auto systemDb = shell::systemDatabaseOf(dataRoot);
    const auto members = consolidation::wholeTree(systemDb, dataRoot);
    db::Container system(systemDb);
    std::map<std::string, std::vector<LabourSubordinate>> children;
    {
        db::Transaction transaction(system);
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The root, first in the tree order, has kind 0. The others take the kinds in turn and
            // start over: members 1 to 6 get 2, 1, 1, 3, 1, 4 and member 7 gets 2 again.
            const int kind = i == 0 ? 0 : kKinds[(i - 1) % std::size(kKinds)];
            setKind(system, members[i].link.key, kind);
        }
        transaction.commit();
    }
    for (const auto& member : members) {
        const auto tree = consolidation::OrgTree{.system = system,
                                                 .root = dataRoot,
                                                 .thisOrg = members.front().link.key,
                                                 .currentOrg = member.link.key};
        children[member.link.key] = labourSubordinates(tree);
    }
    // Children before their parents, so that each parent adds figures already there.
    for (auto m = members.rbegin(); m != members.rend(); ++m) {
        db::Container branch(shell::branchDatabaseOf(m->link.folder));
        copyTemplateBooks(programFolder, branch);
        for (int month = 1; month <= 3; ++month) {
            LabourReport report(branch, text::lastDayOfMonth({year, month, 1}));
            // Must come before the figures: fillOwn writes only to rows the report already has.
            report.addFromBook();
            const auto& subordinates = children[m->link.key];
            if (subordinates.empty())
                fillOwn(report, consolidation::demoShare(m->depth), month);
            else
                consolidateLabour(branch, report.date(), subordinates, 0);
        }
    }
}

}  // namespace pelt::reports::branch
