#include "reports/treasury/imports/vorlen_import.h"

#include <set>
#include <vector>

#include "platform/db/transaction.h"
#include "reports/treasury/imports/postings.h"
#include "reports/treasury/imports/report_cells.h"

namespace pelt::reports::treasury::imports {

namespace {

const SourceFile kFiles[] = {
    {"VORLEN_PATH_TO_BALANS", "balance.dbf", "balans.dbf"},
    {"VORLEN_PATH_TO_SSB", "ssb.dbf", "ssb.dbf"},
    {"VORLEN_PATH_TO_ZACHTO", "zachto.dbf", "zachto.dbf"},
};

constexpr std::int64_t kMaxCurrencyCode = 9999;

// An expense-account list of Form 2 in currency: items ended by commas.
bool inCurrencyExpenseList(std::string_view list, const Side& side) {
    std::size_t start = 0;
    for (std::size_t comma = list.find(','); comma != std::string_view::npos; comma = list.find(',', start)) {
        const std::string item = trim(list.substr(start, comma - start));
        start = comma + 1;
        if (contains(item, "/") ? contains(side.pair(), item)
                                : contains(item, trim(side.bs)) && trim(side.ss).empty())
            return true;
    }
    return false;
}

class Passes {
public:
    Passes(VorlenForm form, const DbfColumns& postings, const DbfColumns& chart, VorlenValues values)
        : form_(form), p_(postings), v_(afterDialog(form, std::move(values))) {
        const std::size_t bs = chart.at("bs"), ss = chart.at("ss"), bank = chart.at("bank");
        for (const dbf::Row& r : chart.table().rows)
            if (!r.deleted && chart.whole(r, bank) == 1)
                banks_.insert(sideOf(chart.text(r, bs), chart.text(r, ss)).pair());
    }

    CodeTotals run(std::int64_t nkpk, text::Date ddate) {
        std::vector<const dbf::Row*> window = p_.ofYear(nkpk, ddate);
        if (form_ == VorlenForm::Form2V)
            std::erase_if(window, [&](const dbf::Row* r) { return p_.code(*r) > kMaxCurrencyCode; });
        for (const dbf::Row* r : window) bankDebit(*r);
        for (const dbf::Row* r : window) bankCredit(*r);
        for (const dbf::Row* r : window) expenseDebit(*r);
        for (const dbf::Row* r : window) expenseCredit(*r);
        return std::move(totals_);
    }

private:
    CodeTotal& total(const dbf::Row& r) { return totals_[{p_.kpk(r), p_.code(r)}]; }

    bool selectedBank(const Side& s) const {
        bool selected;
        if (!v_.cLotOfBs.empty())
            selected = contains(v_.cLotOfBs, s.pair());
        else if (v_.cBs.empty())
            selected = true;
        else if (v_.cSs != "00")
            selected = trim(s.bs) == v_.cBs && trim(s.ss) == v_.cSs;
        else
            selected = trim(s.bs) == v_.cBs;
        return selected && banks_.contains(s.pair());
    }

    void bankDebit(const dbf::Row& r) {
        if (!selectedBank(p_.debit(r))) return;
        CodeTotal& t = total(r);
        if (form_ == VorlenForm::Form41) {
            if (p_.isReturn(r) && p_.code(r) != 0) t.cash -= p_.summe(r);
        } else if (p_.isReturn(r)) {
            t.cash -= p_.summe(r);
        } else {
            t.received += p_.summe(r);
        }
    }

    void bankCredit(const dbf::Row& r) {
        if (!selectedBank(p_.credit(r))) return;
        if (form_ == VorlenForm::Form41 && p_.code(r) == 0) return;
        CodeTotal& t = total(r);
        if (!p_.isReturn(r) || form_ == VorlenForm::Form2V)
            t.cash += p_.summe(r);
        else if (form_ == VorlenForm::Form2)
            t.received -= p_.summe(r);
    }

    // Form 2 in currency marks returns with kateg1 1, the others with -1.
    bool isExpenseReturn(const dbf::Row& r) const {
        return form_ == VorlenForm::Form2V ? p_.category(r) == 1 : p_.isReturn(r);
    }

    bool inExpenseList(const Side& s) const {
        if (form_ == VorlenForm::Form2V) return v_.cBsZat.empty() || inCurrencyExpenseList(v_.cBsZat, s);
        return !v_.cBsZat.empty() && contains(v_.cBsZat, s.pair());
    }

    // Form 2 reads the expense sides' sub-accounts in the DOS page, the others as stored.
    std::optional<text::CodePage> expenseSubAccountPage() const {
        return form_ == VorlenForm::Form2 ? std::optional(text::CodePage::Cp866) : std::nullopt;
    }

    void expenseDebit(const dbf::Row& r) {
        if (isExpenseReturn(r) || !inExpenseList(p_.debit(r, expenseSubAccountPage()))) return;
        total(r).actual += p_.summe(r);
    }

    void expenseCredit(const dbf::Row& r) {
        if (!isExpenseReturn(r) || !inExpenseList(p_.credit(r, expenseSubAccountPage()))) return;
        total(r).actual -= p_.summe(r);
    }

    VorlenForm form_;
    Postings p_;
    VorlenValues v_;
    std::set<std::string> banks_;
    CodeTotals totals_;
};

}  // namespace

VorlenValues afterDialog(VorlenForm form, VorlenValues values) {
    values.cBs = trim(values.cBs);
    values.cSs = trim(values.cSs);
    if (form == VorlenForm::Form41 && values.cSs == "00") values.cSs.clear();
    return values;
}

std::span<const SourceFile> vorlenFiles(VorlenForm form) {
    return std::span<const SourceFile>(kFiles).first(form == VorlenForm::Form2V ? 2 : 3);
}

CodeTotals vorlenCodeTotals(VorlenForm form, const DbfColumns& postings, const DbfColumns& chart,
                            std::int64_t nkpk, text::Date ddate, VorlenValues values) {
    return Passes(form, postings, chart, std::move(values)).run(nkpk, ddate);
}

void writeVorlenTotals(db::Table& report, const framework::report::ReportCondition& window, VorlenForm form,
                       const CodeTotals& totals, const VorlenValues& values) {
    const bool form41 = form == VorlenForm::Form41;
    const std::string cash = form41 ? "rasx" : "sum_kas", actual = form41 ? "fakt" : "sum_fak";
    db::Transaction transaction(report.container());
    ReportCells rows(report, window);
    for (const auto& [key, t] : totals) {
        auto same = [&key = key](const db::Record& r) {
            return wholeOf(r, "kpk") == key.first && wholeOf(r, "kekv") == key.second;
        };
        if (form41)
            rows.set(same, {{cash, t.cash}});
        else
            rows.set(same, {{"sum_fin", t.received}, {cash, t.cash}});
        if (form == VorlenForm::Form2V)
            rows.set(same, {{actual, t.actual}});
        else if (!values.cBsZat.empty())
            rows.set([&](const db::Record& r) { return same(r) && !isCrossed(r, actual); },
                     {{actual, t.actual}});
    }
    transaction.commit();
}

}  // namespace pelt::reports::treasury::imports
