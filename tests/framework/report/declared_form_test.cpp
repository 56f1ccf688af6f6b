/*
 * Runs a DeclaredReportForm over a form declared only here, to show that totals, division by 1000,
 * zeroing and row merging follow the declaration's field lists. The fixture fills the report table
 * with three ordinary rows and a total row, and the form finds them through the identity set in
 * the constructor. The form calls totalRow as its totals hook on DoSum, and the tests read the
 * results back from the table.
 */
#include "framework/report/declared_form.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/report/cells.h"
#include "report_fixture.h"
#include "support/recording_messages.h"

namespace pelt::framework::report {
namespace {

constexpr std::int64_t kTotalRow = 9999;

// A list annex declared here alone: free numbered rows, the total in row 9999.
FormDeclaration listAnnex() {
    // The same two amounts serve every list but nullFields, which names sum_kas alone so that
    // set_null can be seen to spare sum_zat.
    const std::vector<std::string> amounts = {"sum_zat", "sum_kas"};
    return {.formName = "d_list",
            .table = "form2",
            .c_str_name = "rad2k",
            .rowMode = RowMode::Numbered,
            .columns = {{"cname", "Найменування", 1, 40},
                        {"nstr", "Рядок", 2, 6},
                        {"sum_zat", "Затверджено", 3, 14},
                        {"sum_kas", "Касові", 4, 14}},
            .amountFields = amounts,
            .sumFields = amounts,
            .allKpkFields = amounts,
            .mergeFields = amounts,
            .roundFields = amounts,
            .div1000Fields = amounts,
            .nullFields = {"sum_kas"}};
}

// The annex's own arithmetic: row 9999 holds the sums of the other rows (a crossed cell adds 0).
void totalRow(DeclaredReportForm& form) {
    // The sums are gathered in full before the single update, and the old total row is skipped, so
    // a repeated DoSum doesn't add the previous total to the new one.
    db::Table& t = form.table();
    std::map<std::string, db::Decimal> sums;
    std::int64_t total = 0;
    for (const db::Record& r : t.fetch(form.condition().toQuery(t.decl()))) {
        if (wholeOf(r["nstr"]) == kTotalRow) {
            // The total row must be among the fetched rows, because its recno is the one written
            // to after the loop.
            total = r.recno();
            continue;
        }
        for (const std::string& f : form.declaration().sumFields) sums[f] += summedAmountOf(r[f]);
    }
    db::FieldValues values;
    for (const auto& [f, v] : sums) values.emplace_back(f, v);
    t.update(total, values);
}

class DeclaredFormTest : public ::testing::Test {
protected:
    DeclaredFormTest()
        : form(listAnnex(), {.totals = totalRow},
               ReportTables{*data.report, *data.zachto, nullptr, nullptr, data.koshto.get()}, {}) {
        // These values have to equal the key fields of the rows inserted below, since the form's
        // condition selects its rows by them.
        form.identity() = {.ddate = {2010, 3, 31}, .nkpk = 1234567, .naditp = 1, .dm = 1, .mk = 1};
        const struct {
            std::int64_t nstr;
            const char *zat, *kas;
        } rows[] = {{1, "1500.40", "200"}, {2, "-1", "35.50"}, {3, "10", "-1"}, {kTotalRow, "0", "0"}};
        for (const auto& [nstr, zat, kas] : rows)
            data.report->insert({{"datvz", db::DateText{"2010-03-31"}},
                                 {"kpk", std::int64_t{1234567}},
                                 {"p_adi_tp", std::int64_t{1}},
                                 {"d_m", std::int64_t{1}},
                                 {"m_k", std::int64_t{1}},
                                 {"oderg", false},
                                 {"nstr", nstr},
                                 {"sum_zat", *db::Decimal::parse(zat)},
                                 {"sum_kas", *db::Decimal::parse(kas)}});
    }

    // Reads the table and not the form, so it shows what was really stored; "none" means that no
    // row has this number.
    std::string cells(std::int64_t nstr) const {
        for (const db::Record& r : data.report->fetch())
            if (wholeOf(r["nstr"]) == nstr)
                return amountOf(r["sum_zat"]).toString(2) + " " + amountOf(r["sum_kas"]).toString(2);
        return "none";
    }

    // The order of these members matters: the form is built from references to data's tables, so
    // data must be declared first and is destroyed last.
    test::ReportDb data;
    test::ScopedMessages messages;
    DeclaredReportForm form;
};

TEST_F(DeclaredFormTest, TotalsAndColumnOperationsFollowTheDeclaration) {
    EXPECT_EQ(form.decl().m, RowMode::Numbered);
    EXPECT_TRUE(form.l_set_null);
    // sum_zat is 1500.40 + 0 + 10 = 1510.40 and sum_kas is 200 + 35.50 + 0 = 235.50, each crossed
    // cell adding 0.
    form.DoSum();
    EXPECT_EQ(cells(kTotalRow), "1510.40 235.50");
    // Results are rounded to two places: 1500.40 becomes 1.50 and 35.50 becomes 0.04.
    form.do_div_1000();
    EXPECT_EQ(cells(1), "1.50 0.20");
    EXPECT_EQ(cells(2), "-1.00 0.04") << "the cross mark is kept";
    form.set_null();
    EXPECT_EQ(cells(1), "1.50 0.00") << "only the declared zero list";
    // Row 3 now holds 0.01 in sum_zat, so the new total is 1.50 + 0 + 0.01 = 1.51.
    form.DoSum();
    EXPECT_EQ(cells(kTotalRow), "1.51 0.00");
}

TEST_F(DeclaredFormTest, ACrossedSourceCellLeavesTheTargetsAmount) {
    std::vector<db::Record> rows = data.report->fetch({.order = "nstr"});
    // The target is a copy of row 1 merged with row 1 itself, so both amounts double: 3000.80 and
    // 400.00.
    db::Record target = rows[0];
    ASSERT_TRUE(form.mergeRow(target, rows[0], 0));
    EXPECT_EQ(amountOf(target["sum_zat"]).toString(2), "3000.80");
    db::Record source = rows[2];
    // Row 3 is renumbered to 1, as rows merge only under the same number; its crossed sum_kas then
    // leaves 400.00 alone.
    source["nstr"] = db::Decimal(1);
    ASSERT_TRUE(form.mergeRow(target, source, 0));
    EXPECT_EQ(amountOf(target["sum_kas"]).toString(2), "400.00");
    EXPECT_FALSE(form.mergeRow(target, rows[1], 0));
}

}  // namespace
}  // namespace pelt::framework::report
