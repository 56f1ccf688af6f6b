#include "reports/treasury/imports/vorlen_import.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/transaction.h"
#include "reports/treasury/imports/postings.h"
#include "reports/treasury/imports/report_cells.h"
#include "reports/treasury/imports/stored_bytes_memo.h"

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

// What the sums ask of one side of a posting, the same for every posting with that side.
struct SideFacts {
    bool bank = false;     // a selected bank account
    bool expense = false;  // an account of the expense list
};

// A sum of amounts that is the Decimal their additions give, an amount of its own scale added to its
// mantissa at once.
class RunningSum {
public:
    RunningSum& operator+=(const db::Decimal& d) {
        std::int64_t sum = 0;
        if (d.scale() != scale_ || __builtin_add_overflow(mantissa_, d.mantissa(), &sum))
            return *this = value() + d;
        mantissa_ = sum;
        return *this;
    }
    RunningSum& operator-=(const db::Decimal& d) {
        std::int64_t difference = 0;
        if (d.scale() != scale_ || d.mantissa() == std::numeric_limits<std::int64_t>::min() ||
            __builtin_sub_overflow(mantissa_, d.mantissa(), &difference))
            return *this = value() - d;
        mantissa_ = difference;
        return *this;
    }
    db::Decimal value() const { return db::Decimal::fromMantissa(mantissa_, scale_); }

private:
    RunningSum& operator=(const db::Decimal& d) {
        mantissa_ = d.mantissa();
        scale_ = d.scale();
        return *this;
    }

    std::int64_t mantissa_ = 0;
    int scale_ = 0;
};

struct RunningTotal {
    RunningSum received, cash, actual;
};

// What the sums read of a posting of the window, read once.
struct WindowPosting {
    std::pair<std::int64_t, std::int64_t> key;  // kpk, code
    std::int64_t category;
    db::Decimal summe;
    const SideFacts* debit;
    const SideFacts* credit;

    bool isReturn() const { return category == -1; }
};

// The sums of the bank debits and credits and the expense debits and credits, each posting of the window
// added as it is read.
class CodeSums {
public:
    // The postings added are those of KPK `nkpk`.
    CodeSums(const VorlenRules& form, const DbfColumns& chart, std::int64_t nkpk, VorlenValues values)
        : form_(form), v_(afterDialog(form, std::move(values))), nkpk_(nkpk) {
        const std::size_t bs = chart.at("bs"), ss = chart.at("ss"), bank = chart.at("bank");
        for (const dbf::Row& r : chart.table().rows)
            if (!r.deleted && chart.whole(r, bank) == 1)
                banks_.insert(sideOf(chart.text(r, bs), chart.text(r, ss)).pair());
    }

    // A posting of the window, as `p` (Postings over a dbf::Row, PostingRecords over a PostingRecord) reads
    // it.
    template <class Readings, class R>
    void add(Readings& p, const R& row) {
        const std::int64_t code = p.code(row);
        if (form_.currency && code > kMaxCurrencyCode) return;
        const WindowPosting r{
            {nkpk_, code}, p.category(row), p.summe(row), &facts(p, row, true), &facts(p, row, false)};
        bankDebit(r);
        bankCredit(r);
        expenseDebit(r);
        expenseCredit(r);
    }

    CodeTotals take() const {
        CodeTotals out;
        for (const auto& [key, t] : totals_)
            out[key] = {t.received.value(), t.cash.value(), t.actual.value()};
        return out;
    }

private:
    // The code's total, made when a posting first adds to it.
    RunningTotal& total(const WindowPosting& r) {
        const std::int64_t code = r.key.second;
        if (code < 0 || code >= kHeldCodes) return totals_[r.key];
        if (byCode_.empty()) byCode_.resize(kHeldCodes);
        RunningTotal*& held = byCode_[static_cast<std::size_t>(code)];
        if (!held) held = &totals_[r.key];
        return *held;
    }

    // The facts of the posting's debit or credit side, read once for each pair of stored texts.
    const SideFacts& facts(const PostingRecords& p, const PostingRecord& r, bool debit) {
        const auto [bs, ss] = debit ? p.debitTexts(r) : p.creditTexts(r);
        return *recentSides_.get(bs, ss, [&] { return &storedFacts(p, r, debit); });
    }
    const SideFacts& facts(const Postings& p, const dbf::Row& r, bool debit) {
        return storedFacts(p, r, debit);
    }

    template <class Readings, class R>
    const SideFacts& storedFacts(const Readings& p, const R& r, bool debit) {
        const auto [bs, ss] = debit ? p.debitTexts(r) : p.creditTexts(r);
        key_.assign(bs).push_back('\0');
        key_.append(ss);
        const auto known = sides_.find(key_);
        if (known != sides_.end()) return known->second;
        return sides_.emplace(key_, factsOf(p, r, debit)).first->second;
    }

    template <class Readings, class R>
    SideFacts factsOf(const Readings& p, const R& r, bool debit) const {
        const Side stored = debit ? p.debit(r) : p.credit(r);
        const Side expense =
            debit ? p.debit(r, expenseSubAccountPage()) : p.credit(r, expenseSubAccountPage());
        return SideFacts{selectedBank(stored), inExpenseList(expense)};
    }

    std::optional<text::CodePage> expenseSubAccountPage() const { return form_.expenseSubAccountPage; }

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

    bool givesNoCash(const WindowPosting& r) const {
        return r.key.second == 0 && (form_.received.empty() || form_.uncodedGiveNoCash);
    }

    void bankDebit(const WindowPosting& r) {
        if (!r.debit->bank) return;
        RunningTotal& t = total(r);
        if (!r.isReturn()) {
            if (!form_.received.empty()) t.received += r.summe;
        } else if (!givesNoCash(r)) {
            t.cash -= r.summe;
        }
    }

    void bankCredit(const WindowPosting& r) {
        if (!r.credit->bank || givesNoCash(r)) return;
        RunningTotal& t = total(r);
        if (!r.isReturn() || form_.currency)
            t.cash += r.summe;
        else if (!form_.received.empty())
            t.received -= r.summe;
    }

    // The currency form marks returns with kateg1 1, the others with -1.
    bool isExpenseReturn(const WindowPosting& r) const {
        return form_.currency ? r.category == 1 : r.isReturn();
    }

    bool inExpenseList(const Side& s) const {
        if (form_.currency) return v_.cBsZat.empty() || inCurrencyExpenseList(v_.cBsZat, s);
        return !v_.cBsZat.empty() && contains(v_.cBsZat, s.pair());
    }

    void expenseDebit(const WindowPosting& r) {
        if (isExpenseReturn(r) || !r.debit->expense) return;
        total(r).actual += r.summe;
    }

    void expenseCredit(const WindowPosting& r) {
        if (!isExpenseReturn(r) || !r.credit->expense) return;
        total(r).actual -= r.summe;
    }

    // Codes below this are found in byCode_ without a search.
    static constexpr std::int64_t kHeldCodes = 10'000;

    const VorlenRules& form_;
    VorlenValues v_;
    std::int64_t nkpk_;
    std::set<std::string> banks_;
    std::unordered_map<std::string, SideFacts> sides_;  // by account, a zero byte and sub-account
    StoredBytesMemo<const SideFacts*, 8> recentSides_;  // sides_ by the stored bytes of a record's side
    std::string key_;
    std::map<std::pair<std::int64_t, std::int64_t>, RunningTotal> totals_;  // kpk, code
    std::vector<RunningTotal*> byCode_;                                     // totals_ of KPK nkpk_ by code
};

}  // namespace

VorlenValues afterDialog(const VorlenRules& form, VorlenValues values) {
    values.cBs = trim(values.cBs);
    values.cSs = trim(values.cSs);
    if (form.blankSubAccount00 && values.cSs == "00") values.cSs.clear();
    return values;
}

std::span<const SourceFile> vorlenFiles(const VorlenRules& form) {
    return accountingFiles().first(form.files);
}

std::span<const SourceFile> accountingFiles() { return kFiles; }

CodeTotals vorlenCodeTotals(const VorlenRules& form, const DbfColumns& postings, const DbfColumns& chart,
                            std::int64_t nkpk, text::Date ddate, VorlenValues values) {
    const Postings p(postings);
    CodeSums sums(form, chart, nkpk, std::move(values));
    for (const dbf::Row* r : p.ofYear(nkpk, ddate)) sums.add(p, *r);
    return sums.take();
}

CodeTotals vorlenCodeTotals(const VorlenRules& form, const std::filesystem::path& postings,
                            const DbfColumns& chart, std::int64_t nkpk, text::Date ddate,
                            VorlenValues values) {
    OutsideRows rows(postings);
    const Postings p(rows.header());
    CodeSums sums(form, chart, nkpk, std::move(values));
    PostingRecords records(p, nkpk, ddate);
    dbf::Record record;
    while (rows.next(record)) {
        const PostingRecord posting = records.of(record);
        if (records.inYear(posting)) sums.add(records, posting);
    }
    return sums.take();
}

std::size_t writeVorlenTotals(db::Table& report, const framework::report::ReportCondition& window,
                              const VorlenRules& form, const CodeTotals& totals, const VorlenValues& values) {
    db::Transaction transaction(report.container());
    ReportCells rows(report, window);
    const auto byCode = rows.positionsBy("kpk", "kekv");
    const bool actual = form.currency || !values.cBsZat.empty();
    for (const auto& [key, t] : totals) {
        const auto found = byCode.find(key);
        if (found == byCode.end()) continue;
        std::vector<std::pair<std::string, db::Decimal>> cells;
        if (!form.received.empty()) cells.emplace_back(form.received, t.received);
        cells.emplace_back(form.cash, t.cash);
        if (actual) cells.emplace_back(form.actual, t.actual);
        rows.setAt(found->second, cells);
    }
    transaction.commit();
    return rows.filledCells();
}

}  // namespace pelt::reports::treasury::imports
