/*
 * Writes a few template report databases, copies them through the folders of an organisation tree
 * and registers that tree in a system database. The constructor works in a fixed order: the system
 * database, then the organisations with their links and folder settings in one transaction, then
 * the templates and their copies. The keys gathered in keys_ tie this together, since an
 * organisation is linked to its parent by a key stored earlier. The destructor closes the system
 * database and deletes the whole folder.
 */
#include "consolidation_tree.h"

#include <fmt/format.h>

#include "platform/db/inserter.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/reference_books.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"

namespace pelt::bench {

namespace {

namespace fs = std::filesystem;
using namespace db::fields;

constexpr int kTemplates = 4;

// Gives both the stored folder setting and the path segment in subordinateDb, so the two agree: 3
// becomes "s3", which lies on disk under p/s3.
std::string folderOf(int subordinate) { return fmt::format("s{}", subordinate); }

// One report database: the report's rows with amounts that differ by `seed`, the book, no pairs.
void writeTemplate(const fs::path& file, int rows, int seed) {
    fs::create_directories(file.parent_path());
    db::Container reports(file, db::OpenMode::Create);
    db::ensureTable(reports, consolidationReport());
    // The declaration is copied and widened by the row number column. The same widened copy has to
    // open the table below, because the inserter names that column.
    db::TableDecl book = schema::zachto();
    book.fields.push_back(N(kRowColumn, 6, 0));
    db::ensureTable(reports, book);
    db::ensureTable(reports, schema::zam_kekv());
    db::Table report(reports, consolidationReport());
    db::Inserter lines(report, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "cname", "s1", "s2", "s3"});
    // With seed 1000, row 7 gets kekv 2007, s1 10.07, s2 0.07 and s3 10.00; the book gives the
    // same kekv the row number 7.
    for (int i = 1; i <= rows; ++i)
        lines.add({kDate, kKpk, 2000 + i, i, 1, fmt::format("Рядок {}", i),
                   db::Decimal::fromMantissa(seed + i, 2), db::Decimal::fromMantissa(i, 2),
                   db::Decimal::fromMantissa(seed, 2)});
    lines.finish();
    db::Table zachto(reports, book);
    db::Inserter numbers(zachto, {"kekv", "cname", kRowColumn});
    for (int i = 1; i <= rows; ++i) numbers.add({2000 + i, fmt::format("Рядок {}", i), i});
    numbers.finish();
}

}  // namespace

db::TableDecl consolidationReport() {
    return {.name = "form7",
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("kekv", 6, 0), N("nstr", 6, 0),
                       N("p_adi_tp", 5, 0), L("is_sum"), C("cname", 60), N("s1", 16, 2), N("s2", 16, 2),
                       N("s3", 16, 2)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

// Has to agree with the date, kpk and p_adi_tp that writeTemplate puts in every row, or the
// condition would match none of them.
framework::report::ReportCondition reportCondition() {
    return framework::report::ReportCondition().add("datvz", kDate).add("kpk", kKpk).add("p_adi_tp", 1);
}

ConsolidationTree::ConsolidationTree(fs::path root, int subordinates, int rows) : root_(std::move(root)) {
    fs::remove_all(root_);
    schema::db_regeneration_sys(root_ / shell::kSystemFolder);
    system_ = std::make_unique<db::Container>(shell::systemDatabaseOf(root_));
    db::Table org(*system_, schema::org());
    db::Table hierarchy(*system_, schema::hierarchy());
    db::Table settings(*system_, schema::settings());
    db::Transaction tx(*system_);
    // The parent is taken by value because callers pass an element of keys_, and emplace_back may
    // reallocate that vector before the parent is used.
    const auto add = [&](const std::string& name, std::string parent, const std::string& folder) {
        const std::int64_t recno = org.insert(db::FieldValues{{"napos", name}});
        // The insert does not supply pkey, so the key is read back from the stored record.
        keys_.emplace_back(org.get(recno)->operator[]("pkey").text());
        hierarchy.insert(db::FieldValues{{"p_parent", parent}, {"p_child", keys_.back()}});
        if (!folder.empty())
            settings.insert(
                db::FieldValues{{"p_child", keys_.back()}, {"c_name", "U_ORG_DIR"}, {"c_val", folder}});
    };
    add("R", "", "");
    add("P", keys_[0], "p");
    for (int i = 0; i < subordinates; ++i) add(fmt::format("S{}", i), keys_[1], folderOf(i));
    // The other settings every organisation keeps, which the directory passes over.
    db::Inserter settingRows(settings, {"p_child", "c_name", "c_val", "c_type"});
    for (const std::string& key : keys_)
        for (const auto name : shell::kSettingGlobals) settingRows.add({key, std::string(name), "1", "N"});
    settingRows.finish();
    tx.commit();

    const fs::path templates = root_ / "templates";
    for (int t = 0; t < kTemplates; ++t) writeTemplate(templates / fmt::format("{}.db", t), rows, t * 1000);
    const auto copy = [&](int t, const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::copy_file(templates / fmt::format("{}.db", t), to);
    };
    copy(0, rootDb());
    copy(1, parentDb());
    // Templates repeat in turn: S0, S4 and the root all hold template 0, while S1 and the parent
    // hold template 1.
    for (int i = 0; i < subordinates; ++i) copy(i % kTemplates, subordinateDb(i));
}

ConsolidationTree::~ConsolidationTree() {
    // The database is closed before its folder is deleted, and the error_code overload keeps a
    // failed deletion from throwing out of the destructor.
    system_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

framework::consolidation::OrgTree ConsolidationTree::treeAt(const std::string& key) const {
    return {.system = *system_, .root = root_, .thisOrg = rootKey(), .currentOrg = key};
}

fs::path ConsolidationTree::rootDb() const { return shell::reportDatabaseOf(root_); }
fs::path ConsolidationTree::parentDb() const { return shell::reportDatabaseOf(root_ / "p"); }
fs::path ConsolidationTree::subordinateDb(int i) const {
    return shell::reportDatabaseOf(root_ / "p" / folderOf(i));
}

}  // namespace pelt::bench
