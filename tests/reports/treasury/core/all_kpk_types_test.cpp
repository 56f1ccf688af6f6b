// The all-KPK report of all types in Forms 7, 7.1 and the named-column Form 7: every KPK's budget and
// special-account reports added per row number; "КПК+" only in the all-KPK view.
#include <gtest/gtest.h>

#include "treasury_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form71Layout;
using reports::treasury::form7kd1Layout;
using reports::treasury::form7kmLayout;
using reports::treasury::form7Layout;

constexpr std::int64_t kOtherKpk = 1011020;

struct Form7Tables : TreasuryDb {
    Form7Tables() {
        for (const db::TableDecl& d :
             {reports::treasury::form7kd(), reports::treasury::form7km_1(), reports::treasury::form7km()})
            addTable(d);
    }
};

// Row 20 of each source report: the report key and the typed amount.
struct Source {
    std::int64_t type;
    std::int64_t kpk;
    bool oderg;
    const char* amount;
};

TEST(AllKpkTypes, EveryKpksBudgetAndSpecialReportsPerRow) {
    // Type 1 of KPK A (10) and type 2 of KPK B (5) are the budget and special-account reports; the rest
    // is gathered only where the form's rule says so.
    const std::vector<Source> sources = {
        {1, kKpk, false, "10"},        {2, kOtherKpk, false, "5"},
        {1, kKpk, true, "100"},         // the other recipients flag
        {7, kOtherKpk, false, "1000"},  // a second budget type
        {6, kKpk, false, "20000"},      // a type of class 0
        {1, -1, false, "300000"},       // another window's all-KPK rows
    };
    struct Case {
        const TreasuryLayout& form;
        const char* cell;
        const char* crossed;  // a cell crossed in the all-types report
        const char* sum;
    } cases[] = {
        {form7Layout(), "f1", "f2r", "1015.00"},           // classes 1 and 2 of the window's flag
        {form71Layout(), "f1", "f2r", "15.00"},            // types 1 and 2 of the window's flag
        {form7kmLayout(), "begin_d", "now_d", "1115.00"},  // every class but 0 and 3, either flag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formName);
        Form7Tables db;
        for (const Source& s : sources)
            db.add(c.form, {{.type = s.type,
                             .nstr = 20,
                             .kekv = 0,
                             .cells = {{c.cell, s.amount}, {c.crossed, s.amount}},
                             .kpk = s.kpk,
                             .oderg = s.oderg}});
        db.add(c.form, {{.type = 3, .nstr = 20, .kekv = 0, .cells = {{c.crossed, "-1"}}, .kpk = -1}});
        auto all = db.form(c.form, 3, {}, -1);
        all->DoSum();
        EXPECT_EQ(db.cell(c.form, {3, 20, c.cell, "", -1}), c.sum);
        EXPECT_EQ(db.cell(c.form, {3, 20, c.crossed, "", -1}), "-1.00");
        all->DoSum();
        EXPECT_EQ(db.cell(c.form, {3, 20, c.cell, "", -1}), c.sum) << "a second total changes nothing";
    }
}

// Forms 2, 4-5, 4-3, 4-3.1, 4-4, 2 in currency and 4-2 gather the type-3 all-KPK report as Forms 7
// and 7.1 do: the budget report of KPK A (10) and the special-account report of KPK B (5) give 15.00.
TEST(AllKpkTypes, EveryFormsAllKpkTypeThreeGathersEveryKpk) {
    struct Case {
        const TreasuryLayout& form;
        const char* cell;
    } cases[] = {
        {form2Layout(), "sum_kas"},
        {form45Layout(), "sum_kas"},
        {reports::treasury::form43Layout(), "rasx"},
        {reports::treasury::form431Layout(), "rasx_c"},
        {form44Layout(), "f3"},
        {form2vLayout(), "sum_kas_v"},
        {form42Layout(), "rasx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formName);
        Form7Tables db;
        db.addTable(reports::treasury::form43());
        db.addTable(reports::treasury::form431());
        db.add(c.form, {{.type = 1, .nstr = 100, .kekv = 2111, .cells = {{c.cell, "10"}}},
                        {.type = 2, .nstr = 100, .kekv = 2111, .cells = {{c.cell, "5"}}, .kpk = kOtherKpk},
                        {.type = 3, .nstr = 100, .kekv = 2111, .kpk = -1}});
        db.form(c.form, 3, {}, -1)->DoSum();
        EXPECT_EQ(db.cell(c.form, {3, 100, c.cell, "", -1}), "15.00");
    }
}

// The older window on Form 7.1's table offers "КПК+" in every view; it builds the all-KPK rows in the
// all-KPK view and leaves a report of one KPK as typed.
TEST(AllKpkTypes, OlderForm71BuildsAllKpkRowsOnlyInTheAllKpkView) {
    Form7Tables db;
    const TreasuryLayout& form = form7kd1Layout();
    db.add(form, {{.type = 1, .nstr = 20, .kekv = 0, .cells = {{"f1", "10"}}},
                  {.type = 1, .nstr = 20, .kekv = 0, .cells = {{"f1", "5"}}, .kpk = kOtherKpk},
                  {.type = 1, .nstr = 20, .kekv = 0, .cells = {{"f1", "99"}}, .kpk = -1}});
    db.form(form, 1)->do_sum_for_all_kpk();
    EXPECT_EQ(db.cell(form, {1, 20, "f1", ""}), "10.00");
    db.form(form, 1, {}, -1)->do_sum_for_all_kpk();
    EXPECT_EQ(db.cell(form, {1, 20, "f1", "", -1}), "15.00");
}

}  // namespace
}  // namespace pelt::test
