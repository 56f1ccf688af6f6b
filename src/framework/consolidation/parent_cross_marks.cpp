/*
 * Chooses which copy of the report gets the cross marks, and by whose rules, from the current
 * organisation's place in the tree. Outside the tree both the report and the rules are the
 * caller's; at the root the report is the caller's but the rules come from the root's folder;
 * below it both belong to the parent. Database errors met while loading rules or working in the
 * parent's copy are passed to failFor with the organisation concerned.
 */
#include "framework/consolidation/parent_cross_marks.h"

#include <filesystem>

#include <fmt/format.h>

#include "framework/consolidation/consolidation_error.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::consolidation {

namespace {

constexpr std::string_view kNotMarked = "Хрестики не поставлено.";

db::Container openOf(const OrgLink& org, const std::filesystem::path& file, db::OpenMode mode,
                     std::string_view outcome) {
    // Tested before opening so that the message can name the missing file.
    if (!std::filesystem::exists(file))
        failFor(org, fmt::format("не знайдено базу даних «{}»", file.string()), outcome);
    return db::Container(file, mode);
}

}  // namespace

report::CrossMarkRules crossMarkRulesOf(const OrgLink& org, std::string_view table,
                                        std::string_view outcome) {
    try {
        db::Container catalogue =
            openOf(org, shell::systemDatabaseOf(org.folder), db::OpenMode::ReadOnly, outcome);
        return report::CrossMarkRules::load(db::Table::stored(catalogue, "vuz_info"),
                                            db::Table::stored(catalogue, "corr_for_x"), table);
    } catch (const db::DbError& e) {
        // failFor has to throw, as no rules are returned after it.
        failFor(org, e.what(), outcome);
    }
}

int do_corr_for_x_parent(const OrgTree& tree, db::Table& ownReport, const report::ReportCondition& condition,
                         std::int64_t mk, const report::CrossMarkRules& ownRules) {
    const OrgDirectory orgs(tree);
    if (!orgs.inTree(tree.currentOrg)) return report::do_corr_for_x(ownReport, condition, ownRules, mk);
    const auto parent = orgs.parentOf(tree.currentOrg);
    // The root has no parent and becomes its own target, so its rules are still read from its
    // folder and not taken from `ownRules`.
    const OrgLink target = orgs.linkOf(parent ? *parent : tree.currentOrg);
    // Loaded before the parent's report is opened for writing: if the catalogue fails, no cell has
    // been marked.
    const report::CrossMarkRules rules = crossMarkRulesOf(target, ownReport.decl().name, kNotMarked);
    if (!parent) return report::do_corr_for_x(ownReport, condition, rules, mk);
    try {
        db::Container reports = openOf(target, target.reportDb, db::OpenMode::ReadWrite, kNotMarked);
        // The parent's table is opened by the declaration of the own report, so both copies must
        // share one layout.
        db::Table copy(reports, ownReport.decl());
        return report::do_corr_for_x(copy, condition, rules, mk);
    } catch (const db::DbError& e) {
        failFor(target, e.what(), kNotMarked);
    }
}

}  // namespace pelt::framework::consolidation
