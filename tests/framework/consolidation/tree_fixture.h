#pragma once
// A three-level organisation tree in a temp folder: the root R over A and B, A over A1 and A2, each
// with its own data folder and report database holding a small report table and zam_kekv.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/consolidation/org_links.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "schema/reference_books.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline db::TableDecl smallReport() {
    using namespace db::fields;
    return {.name = "form7",
            .fields = {C("pkey", 10), D("datvz"), N("kpk", 8, 0), N("kekv", 6, 0), N("nstr", 6, 0),
                       N("p_adi_tp", 5, 0), L("is_sum"), C("cname", 60), L("lbold"), N("s1", 16, 2),
                       N("s2", 16, 2), C("uorg", 10)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

inline const db::DateText kDate{"2026-10-01"};
inline constexpr std::int64_t kKpk = 110170;
// The row book's column of the small report's row numbers.
inline constexpr const char* kBookColumn = "rad7";

struct OrgTreeFixture {
    OrgTreeFixture() {
        schema::db_regeneration_sys(dir / shell::kSystemFolder);
        system = std::make_unique<db::Container>(dir / shell::kSystemFolder / shell::kSystemDatabase);
        addOrg("R", "", "");
        addOrg("A", "R", "a");
        addOrg("B", "R", "b");
        addOrg("A1", "A", "a1");
        addOrg("A2", "A", "a2");
    }

    void addOrg(const std::string& name, const std::string& parent, const std::string& folder) {
        db::Table org(*system, schema::org());
        const std::string key(
            org.get(org.insert(db::FieldValues{{"napos", name}}))->operator[]("pkey").text());
        keys[name] = key;
        db::Table(*system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", parent.empty() ? std::string() : keys.at(parent)},
                                    {"p_child", key}});
        std::filesystem::path data = dir.path();
        if (!folder.empty()) {
            setting(name, "U_ORG_DIR", folder);
            data = parent == "R" ? data / folder : folders.at(parent) / folder;
        }
        folders[name] = data;
        schema::db_regeneration(data / shell::kReportFolder);
        db::Container reports(shell::reportDatabaseOf(data));
        db::ensureTable(reports, smallReport());
    }

    // An organisation under `parent` whose blank U_ORG_DIR makes it work in the parent's folder.
    void addSharingOrg(const std::string& name, const std::string& parent) {
        db::Table org(*system, schema::org());
        keys[name] =
            std::string(org.get(org.insert(db::FieldValues{{"napos", name}}))->operator[]("pkey").text());
        db::Table(*system, schema::hierarchy())
            .insert(db::FieldValues{{"p_parent", keys.at(parent)}, {"p_child", keys.at(name)}});
        setting(name, "U_ORG_DIR", " ");
        folders[name] = folders.at(parent);
    }

    // A row of the organisation's row book, numbered in kBookColumn (0: not in the report).
    void bookRow(const std::string& org, std::int64_t kekv, std::int64_t nstr, const std::string& name,
                 bool bold = false) {
        db::Container reports(reportDb(org));
        db::TableDecl book = schema::zachto();
        book.fields.push_back(db::fields::N(kBookColumn, 6, 0));
        db::ensureTable(reports, book);
        db::Table(reports, book)
            .insert(db::FieldValues{{"kekv", kekv}, {kBookColumn, nstr}, {"cname", name}, {"lbold", bold}});
    }

    // Lists the children of `parent` in the hierarchy in the reverse order.
    void reverseChildren(const std::string& parent) {
        db::Table hierarchy(*system, schema::hierarchy());
        std::vector<db::Record> children;
        for (db::Record& row : hierarchy.fetch(db::Query{}))
            if (row["p_parent"].text() == keys.at(parent)) children.push_back(std::move(row));
        for (const db::Record& row : children) hierarchy.markDeleted(row.recno());
        hierarchy.pack();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            hierarchy.insert(db::FieldValues{{"p_parent", keys.at(parent)}, {"p_child", (*it)["p_child"]}});
    }

    void setting(const std::string& org, const std::string& name, const std::string& value) {
        db::Table(*system, schema::settings())
            .insert(db::FieldValues{{"p_child", keys.at(org)}, {"c_name", name}, {"c_val", value}});
    }

    std::filesystem::path reportDb(const std::string& org) const {
        return shell::reportDatabaseOf(folders.at(org));
    }

    // Makes `org` the application's current organisation of this tree.
    void makeCurrent(const std::string& org) const {
        shell::AppState& state = shell::appState();
        state.DB_SYS_PATH = dir / shell::kSystemFolder;
        state.MAIN_DB_PATH = dir.path();
        state.DB_R_PATH = folders.at(org);
        state.THIS_ORG = keys.at("R");
        state.CURRENT_ORG = keys.at(org);
    }

    // Makes the middle organisation A, with its two subordinates, current on 15.10.2026 under the code
    // set `codeSet`.
    void makeMiddleCurrent(const std::string& codeSet) const {
        makeCurrent("A");
        shell::AppState& state = shell::appState();
        state.P_CHILD_NUM = 2;
        state.setSetting("CUR_DATE", text::Date{2026, 10, 15});
        state.setSetting("CODE_SET", codeSet);
    }
    framework::consolidation::OrgTree treeAt(const std::string& org) {
        return {.system = *system, .root = dir.path(), .thisOrg = keys.at("R"), .currentOrg = keys.at(org)};
    }

    static framework::report::ReportCondition condition() {
        return framework::report::ReportCondition().add("datvz", kDate).add("kpk", kKpk).add("p_adi_tp", 1);
    }

    TempDir dir;
    std::unique_ptr<db::Container> system;
    std::map<std::string, std::string> keys;
    std::map<std::string, std::filesystem::path> folders;
};

}  // namespace pelt::test
