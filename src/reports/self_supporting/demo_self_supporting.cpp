#include "reports/self_supporting/demo_self_supporting.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/consolidation/tree_walk.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/demo_statements.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/self_supporting/report_five_headers.h"
#include "reports/self_supporting/report_five_pages.h"
#include "reports/self_supporting/report_five_part_report.h"
#include "reports/self_supporting/research_report.h"
#include "schema/demo_installation.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::self_supporting {

namespace {

namespace report = framework::report;
namespace consolidation = framework::consolidation;

struct BookRow {
    std::int64_t nstr;
    const char* cname;
};

struct NameBook {
    const char* table;
    std::vector<BookRow> rows;  // the last one the total
};

// The row books of report No. 5's parts 1 to 4; a row number stands once in the pages of a part.
const std::vector<NameBook>& reportFiveBooks() {
    static const std::vector<NameBook> books = {
        {"g_1_spr",
         {{10, "Права користування природними ресурсами"},
          {20, "Права користування майном"},
          {30, "Авторське право та суміжні з ним права"},
          {80, "Разом"}}},
        {"g_2_spr",
         {{100, "Земельні ділянки"},
          {120, "Будинки, споруди та передавальні пристрої"},
          {130, "Машини та обладнання"},
          {140, "Транспортні засоби"},
          {260, "Разом"}}},
        {"g3_1_spr", {{110, "Капітальне будівництво"}, {120, "Придбання основних засобів"}, {190, "Разом"}}},
        {"g3_2_spr", {{210, "Фінансові інвестиції за методом участі в капіталі"}, {290, "Разом"}}},
        {"g3_3_spr", {{310, "Інші операційні доходи"}, {320, "Інші операційні витрати"}, {390, "Разом"}}},
        {"g3_4_spr", {{410, "Каса"}, {420, "Поточний рахунок у банку"}, {490, "Разом"}}},
        {"g3_5_spr", {{510, "Інші зміни"}, {590, "Разом"}}},
        {"g4_1_spr", {{610, "Забезпечення на виплату відпусток"}, {690, "Разом"}}},
        {"g4_2_spr", {{710, "Сировина і матеріали"}, {720, "Паливо"}, {790, "Разом"}}},
        {"g4_3_spr", {{810, "Дебіторська заборгованість за товари, роботи, послуги"}, {890, "Разом"}}},
        {"g4_4_spr", {{910, "Нестачі і втрати від псування цінностей"}, {990, "Разом"}}},
        {"g4_5_spr", {{1010, "Інші показники"}, {1090, "Разом"}}},
    };
    return books;
}

// Part 5's row types and its typed rows: type, row number, name.
struct TypedRow {
    std::int64_t tp;
    std::int64_t nstr;
    const char* cname;
};
const std::vector<TypedRow>& partFiveBook() {
    static const std::vector<TypedRow> rows = {{1, 10, "Дохід від надання послуг"},
                                               {1, 20, "Інші операційні доходи"},
                                               {2, 30, "Матеріальні витрати"}};
    return rows;
}

struct AnnexSixRow {
    std::int64_t nstr;
    const char* cname;
    const char* part;
    const char* formula2;
};

// The subordinates' book of annex 6: two segments' figures and their total, and a row of each other
// part.
const std::vector<AnnexSixRow>& annexSixBook() {
    static const std::vector<AnnexSixRow> rows = {
        {10, "Дохід від реалізації продукції (товарів, робіт, послуг)", "1", ""},
        {20, "Інші доходи сегмента", "1", ""},
        {30, "Усього доходів сегмента", "1", "s10+s20"},
        {40, "Активи звітного сегмента", "2", ""},
        {50, "Капітальні інвестиції", "3", ""},
    };
    return rows;
}

// A whole figure of the row and cell, scaled by the organisation's share; the same on every run.
db::Decimal demoFigure(std::int64_t nstr, std::size_t cell, int share) {
    const std::int64_t base = (nstr * 7 + static_cast<std::int64_t>(cell) * 3) % 40 + 5;
    return db::Decimal(base * share);
}

// Every amount of the report's rows filled with its figure; the totals are computed afterwards.
void fillAmounts(db::Table& table, const report::ReportCondition& condition,
                 const std::vector<std::string>& columns, int share) {
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl()))) {
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        db::FieldValues figures;
        for (std::size_t i = 0; i < columns.size(); ++i)
            figures.emplace_back(columns[i], demoFigure(nstr, i, share));
        table.update(row.recno(), figures);
    }
    tx.commit();
}

void writeBooks(db::Container& reports, bool withAnnexSix) {
    db::Transaction tx(reports);
    for (const NameBook& book : reportFiveBooks()) {
        db::Table table = db::Table::stored(reports, book.table);
        if (table.count() > 0) continue;
        for (const BookRow& row : book.rows) table.insert({{"nstr", row.nstr}, {"cname", row.cname}});
    }
    db::Table types = db::Table::stored(reports, "g5_tp");
    if (types.count() == 0) {
        types.insert({{"id", 1}, {"cname", "Доходи"}});
        types.insert({{"id", 2}, {"cname", "Витрати"}});
    }
    db::Table typed = db::Table::stored(reports, "g5_spr");
    if (typed.count() == 0)
        for (const TypedRow& row : partFiveBook())
            typed.insert({{"tp", row.tp}, {"nstr", row.nstr}, {"cname", row.cname}});
    if (withAnnexSix) {
        db::Table book = db::Table::stored(reports, "d1s_spr");
        if (book.count() == 0)
            for (const AnnexSixRow& row : annexSixBook())
                book.insert({{"nstr", row.nstr},
                             {"cname", row.cname},
                             {"formula", row.part},
                             {"formula2", row.formula2}});
    }
    tx.commit();
}

void check(const framework::formula::RunResult& result, const std::string& form) {
    if (!result.failures.empty())
        throw std::runtime_error("Демонстраційний звіт «" + form + "»: " + result.message());
}

void writeStatements(const report::ReportPlaces& places, const report::ReportIdentity& id, int share) {
    for (const FixedRuleForm* decl : {&form3(), &form4(), &annexSix()}) {
        FixedRuleReport opened(*decl, id, {}, places);
        FixedRuleStatementForm& form = opened.form();
        form.addList();
        fillAmounts(form.table(), form.condition(), amountColumns(*decl), share);
        check(form.dosum(), decl->formName);
    }
    ResearchReport research(id, {}, places);
    ResearchForm& form = research.form();
    form.insert_list();
    fillAmounts(form.table(), form.condition(), {"n1", "n2", "n3", "n4"}, share);
    fillAmounts(form.staff(), form.condition(), {"n1", "n2", "n3"}, share);
    form.DoSum();
}

void writeReportFive(const report::ReportPlaces& places, const report::ReportIdentity& id, int share) {
    std::string key;
    {
        db::Container reports(places.reportDb);
        db::Table headers = db::Table::stored(reports, "g_vuz");
        const std::optional<ReportFiveHeader> header =
            createHeader(headers, text::toDayMonthYear(id.ddate), id.nkpk);
        if (!header) throw std::runtime_error("Демонстраційний звіт №5: заголовок не створено");
        key = header->key;
    }
    const PartIdentity part{.header = key, .report = id};
    for (const ReportFivePartDecl* decl :
         {&reportFivePartOne(), &reportFivePartTwo(), &reportFivePartFive()}) {
        ReportFivePartReport opened(*decl, part, {}, places);
        ReportFivePartForm& form = opened.form();
        form.addList();
        fillAmounts(form.table(), form.condition(), partAmounts(*decl), share);
        form.DoSum();
    }
    for (const PagedPartDecl* decl : {&reportFiveThirdPart(), &reportFiveFourthPart()}) {
        ReportFivePages pages(*decl, part, {}, places);
        for (std::size_t i = 0; i < kPartPages; ++i) {
            pages.addList(i);
            ReportFivePartForm& page = pages.page(i);
            fillAmounts(page.table(), page.condition(), partAmounts(decl->pages[i]), share);
        }
        pages.DoSum();
    }
}

}  // namespace

void writeDemoSelfSupporting(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                             int year) {
    const std::filesystem::path systemDb = shell::systemDatabaseOf(dataRoot);
    const std::vector<consolidation::TreeMember> members = consolidation::wholeTree(systemDb, dataRoot);
    const report::ReportIdentity id = demoStatementReport(year);
    for (const consolidation::TreeMember& member : members) {
        const bool subordinate = member.depth > 0;  // the root adds its subordinates' reports itself
        {
            db::Container reports(member.link.reportDb);
            writeBooks(reports, subordinate);
        }
        if (!subordinate) continue;
        const report::ReportPlaces places{.reportDb = member.link.reportDb,
                                          .systemDb = systemDb,
                                          .vuzIni = vuzIni,
                                          .currentOrg = member.link.key};
        const int share = consolidation::demoShare(member.depth);
        writeStatements(places, id, share);
        writeReportFive(places, id, share);
    }
}

}  // namespace pelt::reports::self_supporting
