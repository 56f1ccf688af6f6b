#pragma once
// Staff-pay reports in the three-level organisation tree: rows typed into an organisation's report
// or row book, its cells read back, and a form of the current organisation "A".
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/consolidation/tree_fixture.h"
#include "reports/payroll/pay_form.h"
#include "reports/payroll/pay_rows.h"
#include "support/recording_messages.h"

namespace pelt::test {

// nstr -> the named cells of the row as text, "|"-joined.
using Cells = std::map<std::int64_t, std::string>;

inline const framework::report::ReportIdentity kPayReport{
    .ddate = {2012, 6, 30}, .nkpk = 6511010, .naditp = 1};

struct PayTree : OrgTreeFixture {
    PayTree() { makeCurrent("A"); }
    ~PayTree() { shell::appState() = saved; }

    db::Table& tableOf(const std::string& org, const std::string& name) {
        auto& slot = open[{org, name}];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(db::Table::stored(*slot.db, name));
        }
        return *slot.table;
    }

    // A report row of `id` with the given fields.
    void row(const std::string& org, const std::string& table, std::int64_t nstr, db::FieldValues values,
             const framework::report::ReportIdentity& id = kPayReport) {
        values.insert(values.end(), {{"datvz", db::DateText{text::toStorageText(id.ddate)}},
                                     {"kpk", id.nkpk},
                                     {"p_adi_tp", id.naditp},
                                     {"nstr", nstr}});
        tableOf(org, table).insert(values);
    }

    void bookRow(const std::string& org, const std::string& book, db::FieldValues values) {
        tableOf(org, book).insert(values);
    }

    Cells cells(const std::string& org, const std::string& table, std::initializer_list<const char*> fields) {
        Cells out;
        const db::Table& t = tableOf(org, table);
        for (const db::Record& r : t.fetch(reports::payroll::reportRows(kPayReport).toQuery(t.decl()))) {
            std::string text;
            for (const char* f : fields)
                text += (text.empty() ? "" : "|") + r[f].decimal().rescaled(2).toString();
            out[r["nstr"].decimal().rescaled(0).mantissa()] = text;
        }
        return out;
    }

    // The form `name` of organisation A over its report of kPayReport.
    reports::payroll::PayForm& form(const std::string& name) {
        const reports::payroll::PayDeclaration& decl = reports::payroll::payDeclaration(name);
        forms.push_back(std::make_unique<reports::payroll::PayForm>(
            decl,
            framework::report::ReportTables{.report = tableOf("A", name), .zachto = tableOf("A", "zachto")},
            framework::report::ReportEnv{}, tableOf("A", decl.book)));
        forms.back()->open(kPayReport);
        return *forms.back();
    }

    ScopedMessages messages;
    shell::AppState saved = shell::appState();

private:
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    std::map<std::pair<std::string, std::string>, Handles> open;
    std::vector<std::unique_ptr<reports::payroll::PayForm>> forms;
};

}  // namespace pelt::test
