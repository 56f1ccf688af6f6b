#pragma once
// A report database with the three treasury tables, the report types, the row book and the
// cross-mark catalogue, and a compact way to lay out report rows and read cells back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;
using reports::treasury::form42Layout;
using reports::treasury::form44Layout;
using reports::treasury::form45Layout;
using reports::treasury::TreasuryLayout;

inline constexpr std::int64_t kKpk = 1011010;
inline constexpr text::Date kDate{2010, 3, 31};

// One report row: its report key (defaults: type 1, kpk kKpk, own report, funds), number, code and
// the amount cells as text.
struct Row {
    std::int64_t type = 1;
    std::int64_t nstr = 10;
    std::int64_t kekv = 0;
    std::map<std::string, std::string> cells = {};
    std::int64_t kpk = kKpk;
    bool oderg = false;
    std::int64_t tp = 1;
};

// A cell expected after an operation, found by the key of its row.
struct Cell {
    std::int64_t type;
    std::int64_t nstr;
    std::string field;
    std::string value;
    std::int64_t kpk = kKpk;
    bool oderg = false;
    std::int64_t tp = 1;
};

struct TreasuryDb {
    TreasuryDb() : db(dir / "kazna.db", db::OpenMode::Create) {
        db::TableDecl book = schema::zachto();
        for (const char* c :
             {"rad2k", "rad2k_v", "rad41k", "rad42k", "rad7km", "rad44k", "rad45k", "rad43k", "rad43kd1"})
            book.fields.push_back(db::fields::N(c, 6, 0));
        for (const db::TableDecl& d :
             {reports::treasury::form2(), reports::treasury::form2_v(), reports::treasury::form41(),
              reports::treasury::form42(), book, schema::adi_tp(), schema::vuz_info(), schema::corr_for_x()})
            db::ensureTable(db, d);
        form2 = std::make_unique<db::Table>(db, reports::treasury::form2());
        form2v = std::make_unique<db::Table>(db, reports::treasury::form2_v());
        form41 = std::make_unique<db::Table>(db, reports::treasury::form41());
        form42 = std::make_unique<db::Table>(db, reports::treasury::form42());
        zachto = std::make_unique<db::Table>(db, book);
        adiTp = std::make_unique<db::Table>(db, schema::adi_tp());
        vuzInfo = std::make_unique<db::Table>(db, schema::vuz_info());
        corrForX = std::make_unique<db::Table>(db, schema::corr_for_x());
        // uid and class as installed (1 budget, 2 special account, 3, 4, 5 summaries, 6 unspecified) and 7,
        // a second budget type.
        for (auto [uid, cls] :
             std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 0}, {7, 1}})
            adiTp->insert({{"uid", uid}, {"cname", "тип"}, {"tp", cls}});
        addTable(reports::treasury::form44());
        addTable(reports::treasury::form45());
    }

    // Another form's report table beside the three.
    void addTable(const db::TableDecl& decl) {
        db::ensureTable(db, decl);
        more.push_back(std::make_unique<db::Table>(db, decl));
    }

    db::Table& table(const TreasuryLayout& formDecl) {
        for (db::Table* t : {form2.get(), form2v.get(), form41.get(), form42.get()})
            if (t->decl().name == formDecl.table) return *t;
        for (const auto& t : more)
            if (t->decl().name == formDecl.table) return *t;
        return *form2;
    }

    void add(const TreasuryLayout& formDecl, const std::vector<Row>& rows, text::Date date = kDate,
             std::int64_t mk = 1) {
        db::Table& t = table(formDecl);
        for (const Row& r : rows) {
            db::FieldValues values = {{"datvz", db::DateText{text::toStorageText(date)}},
                                      {"kpk", r.kpk},
                                      {"kekv", r.kekv},
                                      {"nstr", r.nstr},
                                      {"cname", "рядок " + std::to_string(r.nstr)},
                                      {"p_adi_tp", r.type},
                                      {"d_m", 1},
                                      {"m_k", mk},
                                      {"oderg", r.oderg}};
            if (formDecl.byMaterial) values.emplace_back("tp", r.tp);
            for (const auto& [field, text] : r.cells) values.emplace_back(field, *db::Decimal::parse(text));
            t.insert(values);
        }
    }

    // The form on the report of type `type` (kpk, own/recipients, material kind as given).
    std::unique_ptr<reports::treasury::TreasuryForm> form(const TreasuryLayout& formDecl, std::int64_t type,
                                                          framework::report::ReportEnv env = {},
                                                          std::int64_t kpk = kKpk, std::int64_t tp = 1) {
        auto f = std::make_unique<reports::treasury::TreasuryForm>(
            formDecl,
            framework::report::ReportTables{.report = table(formDecl),
                                            .zachto = *zachto,
                                            .vuzInfo = vuzInfo.get(),
                                            .corrForX = corrForX.get()},
            std::move(env));
        f->identity() = {
            .ddate = kDate, .nkpk = kpk, .naditp = type, .dm = 1, .mk = 1, .tp = tp, .oderg = false};
        f->setReportTypes(adiTp.get());
        f->setValutaIni(dir / "vuz.ini");
        f->setUp();
        return f;
    }

    // The cell as text with two decimals; "missing" when no row has that key.
    std::string cell(const TreasuryLayout& formDecl, const Cell& c) {
        db::Table& t = table(formDecl);
        framework::report::ReportCondition key;
        key.add("p_adi_tp", c.type).add("nstr", c.nstr).add("kpk", c.kpk).add("oderg", c.oderg);
        if (formDecl.byMaterial) key.add("tp", c.tp);
        const std::vector<db::Record> rows = t.fetch(key.toQuery(t.decl()));
        if (rows.empty()) return "missing";
        return framework::report::amountOf(rows.front()[c.field]).toString(2);
    }

    TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> form2, form2v, form41, form42, zachto, adiTp, vuzInfo, corrForX;
    std::vector<std::unique_ptr<db::Table>> more;  // the tables of further forms (addTable)
};

}  // namespace pelt::test
