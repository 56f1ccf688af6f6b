#include "framework/consolidation/parent_cross_marks.h"

#include <filesystem>

#include <fmt/format.h>

#include "framework/consolidation/consolidation.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::consolidation {

namespace {

db::Container openOf(const OrgLink& org, const std::filesystem::path& file, db::OpenMode mode) {
    if (!std::filesystem::exists(file))
        throw ConsolidationError(
            fmt::format("Організація «{}»: не знайдено базу даних «{}». Хрестики не поставлено.", org.name,
                        file.string()));
    return db::Container(file, mode);
}

}  // namespace

int do_corr_for_x_parent(const OrgTree& tree, db::Table& ownReport, const report::ReportCondition& condition,
                         std::int64_t mk, const report::CrossMarkRules& ownRules) {
    const OrgDirectory orgs(tree);
    if (!orgs.inTree(tree.currentOrg)) return report::do_corr_for_x(ownReport, condition, ownRules, mk);
    const auto parent = orgs.parentOf(tree.currentOrg);
    const OrgLink target = orgs.linkOf(parent ? *parent : tree.currentOrg);
    try {
        db::Container catalogue =
            openOf(target, shell::systemDatabaseOf(target.folder), db::OpenMode::ReadOnly);
        const auto rules =
            report::CrossMarkRules::load(db::Table::stored(catalogue, "vuz_info"),
                                         db::Table::stored(catalogue, "corr_for_x"), ownReport.decl().name);
        if (!parent) return report::do_corr_for_x(ownReport, condition, rules, mk);
        db::Container reports = openOf(target, target.reportDb, db::OpenMode::ReadWrite);
        db::Table copy(reports, ownReport.decl());
        return report::do_corr_for_x(copy, condition, rules, mk);
    } catch (const db::DbError& e) {
        throw ConsolidationError(
            fmt::format("Організація «{}»: {}. Хрестики не поставлено.", target.name, e.what()));
    }
}

}  // namespace pelt::framework::consolidation
