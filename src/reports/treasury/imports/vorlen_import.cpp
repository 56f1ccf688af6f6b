#include "reports/treasury/imports/vorlen_import.h"

#include <set>
#include <vector>

#include "platform/db/transaction.h"
#include "reports/treasury/imports/report_cells.h"

namespace pelt::reports::treasury::imports {

namespace {

const SourceFile kFiles[] = {
    {"VORLEN_PATH_TO_BALANS", "balance.dbf", "balans.dbf"},
    {"VORLEN_PATH_TO_SSB", "ssb.dbf", "ssb.dbf"},
    {"VORLEN_PATH_TO_ZACHTO", "zachto.dbf", "zachto.dbf"},
};

constexpr std::int64_t kReturn = -1;  // kateg1 of a return posting
constexpr std::int64_t kMaxCurrencyCode = 9999;

std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

struct Side {
    std::string bs;  // 3 characters
    std::string ss;  // 2 characters
    std::string pair() const { return bs + "/" + ss; }
};

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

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
        : form_(form), p_(postings), v_(std::move(values)) {
        v_.cBs = trim(v_.cBs);
        v_.cSs = trim(v_.cSs);
        const std::size_t bs = chart.at("bs"), ss = chart.at("ss"), bank = chart.at("bank");
        for (const dbf::Row& r : chart.table().rows)
            if (!r.deleted && chart.whole(r, bank) == 1)
                banks_.insert(padded(chart.text(r, bs), 3) + "/" + padded(chart.text(r, ss), 2));
        fKfk_ = p_.at("kfk");
        fSpz_ = p_.at("spz");
        fData_ = p_.at("data");
        fSumme_ = p_.at("summe");
        fKateg_ = p_.at("kateg1");
        fBsDeb_ = p_.at("bsdeb");
        fSsDeb_ = p_.at("ssdeb");
        fBsKre_ = p_.at("bskre");
        fSsKre_ = p_.at("sskre");
    }

    CodeTotals run(std::int64_t nkpk, text::Date ddate) {
        const std::chrono::year_month_day from{std::chrono::year(ddate.year), std::chrono::January,
                                               std::chrono::day(1)};
        const std::chrono::year_month_day to{std::chrono::year(ddate.year),
                                             std::chrono::month(static_cast<unsigned>(ddate.month)),
                                             std::chrono::day(static_cast<unsigned>(ddate.day))};
        std::vector<const dbf::Row*> window;
        for (const dbf::Row& r : p_.table().rows) {
            const auto date = p_.date(r, fData_);
            if (r.deleted || p_.whole(r, fKfk_) != nkpk || !date || *date < from || *date > to) continue;
            if (form_ == VorlenForm::Form2V && p_.whole(r, fSpz_) > kMaxCurrencyCode) continue;
            window.push_back(&r);
        }
        for (const dbf::Row* r : window) bankDebit(*r);
        for (const dbf::Row* r : window) bankCredit(*r);
        for (const dbf::Row* r : window) expenseDebit(*r);
        for (const dbf::Row* r : window) expenseCredit(*r);
        return std::move(totals_);
    }

private:
    Side debit(const dbf::Row& r) const {
        return {padded(p_.text(r, fBsDeb_), 3), padded(p_.text(r, fSsDeb_), 2)};
    }
    Side credit(const dbf::Row& r) const {
        return {padded(p_.text(r, fBsKre_), 3), padded(p_.text(r, fSsKre_), 2)};
    }
    CodeTotal& total(const dbf::Row& r) { return totals_[{p_.whole(r, fKfk_), p_.whole(r, fSpz_)}]; }
    bool isReturn(const dbf::Row& r) const { return p_.whole(r, fKateg_) == kReturn; }
    db::Decimal summe(const dbf::Row& r) const { return p_.amount(r, fSumme_); }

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
        if (!selectedBank(debit(r))) return;
        CodeTotal& t = total(r);
        if (isReturn(r))
            t.cash -= summe(r);
        else
            t.received += summe(r);
    }

    void bankCredit(const dbf::Row& r) {
        if (!selectedBank(credit(r))) return;
        CodeTotal& t = total(r);
        if (form_ == VorlenForm::Form2 && isReturn(r))
            t.received -= summe(r);
        else
            t.cash += summe(r);
    }

    // Form 2 counts returns as kateg1 -1, Form 2 in currency as kateg1 1.
    bool isExpenseReturn(const dbf::Row& r) const {
        return form_ == VorlenForm::Form2 ? isReturn(r) : p_.whole(r, fKateg_) == 1;
    }

    bool inExpenseList(const Side& s) const {
        if (form_ == VorlenForm::Form2V) return v_.cBsZat.empty() || inCurrencyExpenseList(v_.cBsZat, s);
        return !v_.cBsZat.empty() && contains(v_.cBsZat, s.pair());
    }

    void expenseDebit(const dbf::Row& r) {
        if (isExpenseReturn(r) || !inExpenseList(debit(r))) return;
        total(r).actual += summe(r);
    }

    void expenseCredit(const dbf::Row& r) {
        if (!isExpenseReturn(r) || !inExpenseList(credit(r))) return;
        total(r).actual -= summe(r);
    }

    VorlenForm form_;
    const DbfColumns& p_;
    VorlenValues v_;
    std::set<std::string> banks_;
    std::size_t fKfk_, fSpz_, fData_, fSumme_, fKateg_, fBsDeb_, fSsDeb_, fBsKre_, fSsKre_;
    CodeTotals totals_;
};

}  // namespace

std::span<const SourceFile> vorlenFiles(VorlenForm form) {
    return std::span<const SourceFile>(kFiles).first(form == VorlenForm::Form2V ? 2 : 3);
}

CodeTotals vorlenCodeTotals(VorlenForm form, const DbfColumns& postings, const DbfColumns& chart,
                            std::int64_t nkpk, text::Date ddate, VorlenValues values) {
    return Passes(form, postings, chart, std::move(values)).run(nkpk, ddate);
}

void writeVorlenTotals(db::Table& report, const framework::report::ReportCondition& window, VorlenForm form,
                       const CodeTotals& totals, const VorlenValues& values) {
    db::Transaction transaction(report.container());
    ReportCells rows(report, window);
    for (const auto& [key, t] : totals) {
        auto same = [&](const db::Record& r) {
            return wholeOf(r, "kpk") == key.first && wholeOf(r, "kekv") == key.second;
        };
        rows.set(same, {{"sum_fin", t.received}, {"sum_kas", t.cash}});
        if (form == VorlenForm::Form2V)
            rows.set(same, {{"sum_fak", t.actual}});
        else if (!values.cBsZat.empty())
            rows.set([&](const db::Record& r) { return same(r) && !isCrossed(r, "sum_fak"); },
                     {{"sum_fak", t.actual}});
    }
    transaction.commit();
}

}  // namespace pelt::reports::treasury::imports
