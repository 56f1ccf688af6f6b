#include "reports/tax/invoice_import.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>

#include "framework/imports/accounting_tables.h"
#include "framework/imports/source_files.h"
#include "platform/db/db_error.h"
#include "platform/db/machine_order.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/value_error.h"
#include "platform/text/trim.h"

namespace pelt::reports::tax {
namespace {

namespace im = framework::imports;
using pelt::text::Date;

constexpr std::array<std::string_view, 7> kIssuedKinds = {"ПНП", "ПНЕ", "РКП", "РКЕ", "МДП", "МДЕ", "БО"};
constexpr std::array<std::string_view, 14> kReceivedKinds = {"ПНП", "ПНЕ", "РКП", "РКЕ", "МДП", "МДЕ", "ЧК",
                                                             "ТК",  "ГР",  "ПЗ",  "ПО",  "ЗП",  "НП",  "БО"};
// Cyrillic markers and, for received invoices, their spellings with the Latin H, C and B.
constexpr std::array<std::string_view, 2> kVatMarks = {"НДС", "ПДВ"};
constexpr std::array<std::string_view, 6> kVatMarksLatin = {"НДС", "HДС", "НДC", "HДC", "ПДВ", "ПДB"};

constexpr std::array<std::string_view, 19> kPostingFields = {
    "op",    "datanch", "k_datanch", "datanchv", "k_datav", "simvoli", "nch",   "k_nch", "kpos", "what",
    "summe", "razgraf", "typen",     "zuzu",     "auto",    "bskre",   "sskre", "bsdeb", "ssdeb"};

struct Side {
    int op;
    std::span<const std::string_view> kinds;
    std::span<const std::string_view> vatMarks;
    bool collectNeedsNch;      // issued: nch itself must be set to collect
    bool sumMatchesKpos;       // received: the counterparty key must match too
    bool correctedSecondDate;  // received: k_datav before datanchv
};

Side sideOf(InvoiceSide side) {
    if (side == InvoiceSide::Issued) return {40, kIssuedKinds, kVatMarks, true, false, false};
    return {20, kReceivedKinds, kVatMarksLatin, false, true, true};
}

Date dateOf(const im::DbfColumns& t, const dbf::Record& record, std::size_t field) {
    const auto d = t.date(record, field);
    if (!d) return {};
    return {static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
            static_cast<int>(static_cast<unsigned>(d->day()))};
}

bool within(const Date& d, const ImportRange& r) { return !d.isEmpty() && r.from <= d && d <= r.to; }

// The text of a field without the blanks around it into `out`; empty for a value of another kind.
void trimmedText(const im::DbfColumns& t, const dbf::Record& record, std::size_t field, std::string& out) {
    const auto* s = std::get_if<std::string>(&t.value(record, field));
    if (s)
        out.assign(pelt::text::trimBlanks(*s));
    else
        out.clear();
}

std::string kpTextOf(const im::DbfColumns& t, const dbf::Record& record, std::size_t field) {
    const dbf::FieldType type = t.fields()[field].type;
    if (type != dbf::FieldType::Numeric && type != dbf::FieldType::Float) {
        if (const auto* s = std::get_if<std::string>(&t.value(record, field)))
            return std::string(pelt::text::trimBlanks(*s));
    }
    return std::to_string(im::codeOf(t, record, field));
}

bool isVat(std::string_view what, std::span<const std::string_view> marks) {
    const std::string upper = db::keyText(what);
    return std::ranges::any_of(marks, [&](std::string_view m) { return upper.find(m) != std::string::npos; });
}

struct Fields {
    std::size_t op, datanch, kDatanch, datanchv, kDatav, simvoli, nch, kNch, kpos, what, summe, razgraf,
        typen, zuzu, autoMark, bskre, sskre, bsdeb, ssdeb;
    std::optional<std::size_t> vnalkredit;
};

// The account boxes: an empty account takes every posting.
class AccountFilter {
public:
    explicit AccountFilter(const ImportRange& r) : account_(im::trim(r.account)), sub_(im::trim(r.subAccount)) {}
    bool takes(const im::DbfColumns& t, const dbf::Record& record, const Fields& f) {
        return account_.empty() || side(t, record, f.bskre, f.sskre) || side(t, record, f.bsdeb, f.ssdeb);
    }

private:
    bool side(const im::DbfColumns& t, const dbf::Record& record, std::size_t bs, std::size_t ss) {
        trimmedText(t, record, bs, text_);
        if (text_ != account_) return false;
        if (sub_ == "00") return true;
        trimmedText(t, record, ss, text_);
        return text_ == sub_;
    }
    std::string account_, sub_, text_;
};

// A posting of the side's operation dated in the range (by its date or its corrected date) and taken by
// the account boxes.
struct Posting {
    Date datanch, kDatanch, effective, secondDate;
    std::string number, what, kpos, autoMark, kind;
    std::int64_t nch = 0, kNch = 0, typen = 0, vnalkredit = 0, razgraf = 0;
    bool collectDate = false;  // datanch or k_datav not empty
    db::Decimal summe;
};

struct Counterparty {
    std::string name, taxNumber;
};

std::size_t mixed(std::size_t h, std::size_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// The posting's date, number, text and (for received invoices) counterparty key: the first posting of
// each takes the sums of all.
struct MatchKey {
    Date date;
    std::string_view number, what, kpos;
    bool operator==(const MatchKey&) const = default;
};
struct MatchHash {
    std::size_t operator()(const MatchKey& k) const {
        const std::hash<std::string_view> h;
        const auto day = static_cast<std::size_t>(k.date.year * 10000 + k.date.month * 100 + k.date.day);
        return mixed(mixed(mixed(day, h(k.number)), h(k.what)), h(k.kpos));
    }
};

// An invoice: its number and counterparty.
struct GroupKey {
    std::string_view number, name, taxNumber;
    bool operator==(const GroupKey&) const = default;
};
struct GroupHash {
    std::size_t operator()(const GroupKey& k) const {
        const std::hash<std::string_view> h;
        return mixed(mixed(h(k.number), h(k.name)), h(k.taxNumber));
    }
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

std::vector<Posting> postingsOf(const Side& side, const im::DbfColumns& balans, const Fields& f,
                                const ImportRange& range) {
    AccountFilter accounts(range);
    std::vector<Posting> postings;
    postings.reserve(balans.records().size());
    Posting p;
    for (const dbf::Record record : balans.records()) {
        if (record.deleted() || balans.whole(record, f.op) != side.op) continue;
        p.datanch = dateOf(balans, record, f.datanch);
        p.kDatanch = dateOf(balans, record, f.kDatanch);
        if (!within(p.datanch, range) && !within(p.kDatanch, range)) continue;
        if (!accounts.takes(balans, record, f)) continue;
        p.effective = p.kDatanch.isEmpty() ? p.datanch : p.kDatanch;
        const Date datanchv = dateOf(balans, record, f.datanchv), kDatav = dateOf(balans, record, f.kDatav);
        p.collectDate = !p.datanch.isEmpty() || !kDatav.isEmpty();
        if (side.correctedSecondDate)
            p.secondDate = kDatav.isEmpty() ? datanchv : kDatav;
        else
            p.secondDate = datanchv.isEmpty() ? kDatav : datanchv;
        p.nch = balans.whole(record, f.nch);
        p.kNch = balans.whole(record, f.kNch);
        trimmedText(balans, record, f.simvoli, p.number);
        char digits[24];
        p.number.append(digits, std::to_chars(digits, digits + sizeof digits, p.kNch != 0 ? p.kNch : p.nch).ptr);
        trimmedText(balans, record, f.what, p.what);
        p.kpos = kpTextOf(balans, record, f.kpos);
        p.summe = balans.amount(record, f.summe);
        p.razgraf = balans.whole(record, f.razgraf);
        p.typen = balans.whole(record, f.typen);
        trimmedText(balans, record, f.zuzu, p.kind);
        trimmedText(balans, record, f.autoMark, p.autoMark);
        if (f.vnalkredit) p.vnalkredit = balans.whole(record, *f.vnalkredit);
        postings.push_back(p);
    }
    return postings;
}

}  // namespace

std::vector<ImportedInvoice> invoicesOf(InvoiceSide which, const im::DbfColumns& pos,
                                        const im::DbfColumns& balans, const ImportRange& range) {
    const Side side = sideOf(which);
    im::requireFields(im::AccountingTable::Pos, pos);
    im::requireFields(balans, kPostingFields);
    const Fields f{balans.at("op"),
                   balans.at("datanch"),
                   balans.at("k_datanch"),
                   balans.at("datanchv"),
                   balans.at("k_datav"),
                   balans.at("simvoli"),
                   balans.at("nch"),
                   balans.at("k_nch"),
                   balans.at("kpos"),
                   balans.at("what"),
                   balans.at("summe"),
                   balans.at("razgraf"),
                   balans.at("typen"),
                   balans.at("zuzu"),
                   balans.at("auto"),
                   balans.at("bskre"),
                   balans.at("sskre"),
                   balans.at("bsdeb"),
                   balans.at("ssdeb"),
                   which == InvoiceSide::Received ? std::optional(balans.at("vnalkredit")) : std::nullopt};

    std::unordered_map<std::string, Counterparty, TextHash, std::equal_to<>> counterparties;
    counterparties.reserve(pos.records().size());
    {
        const std::size_t kpos = pos.at("kpos"), napos = pos.at("napos"), identif = pos.at("identif");
        Counterparty c;
        for (const dbf::Record record : pos.records()) {
            if (record.deleted()) continue;
            std::string key = kpTextOf(pos, record, kpos);
            if (counterparties.contains(key)) continue;
            trimmedText(pos, record, napos, c.name);
            trimmedText(pos, record, identif, c.taxNumber);
            counterparties.emplace(std::move(key), c);
        }
    }

    const std::vector<Posting> postings = postingsOf(side, balans, f, range);
    const auto keyOf = [&](const Posting& p) {
        return MatchKey{p.effective, p.number, p.what, side.sumMatchesKpos ? std::string_view(p.kpos) : ""};
    };

    // Work rows, one per collected posting; the first of each date, number and text takes the sums.
    std::vector<ImportedInvoice> work;
    std::unordered_map<MatchKey, std::size_t, MatchHash> firstOf;
    work.reserve(postings.size());
    firstOf.reserve(postings.size());
    for (const Posting& p : postings) {
        const bool numbered = side.collectNeedsNch ? p.nch != 0 : (p.nch != 0 || p.kNch != 0);
        if (!numbered || !p.collectDate || !(within(p.datanch, range) || within(p.kDatanch, range))) continue;
        ImportedInvoice w;
        w.date = p.effective;
        w.number = p.number;
        if (const auto c = counterparties.find(std::string_view(p.kpos)); c != counterparties.end()) {
            w.name = c->second.name;
            w.taxNumber = c->second.taxNumber;
        }
        w.taxable = p.razgraf == 0 || p.razgraf == 7;
        if (which == InvoiceSide::Issued) w.reason = p.typen == 0 ? "  " : fmt::format("{:02}", p.typen);
        w.secondDate = p.secondDate;
        w.autoMark = p.autoMark;
        w.vnalkredit = p.vnalkredit;
        w.kind = std::ranges::find(side.kinds, p.kind) != side.kinds.end() ? p.kind : "ПНП";
        firstOf.try_emplace(keyOf(p), work.size());
        work.push_back(std::move(w));
    }
    for (const Posting& p : postings) {
        if ((p.nch == 0 && p.kNch == 0) || !within(p.effective, range)) continue;
        const auto found = firstOf.find(keyOf(p));
        if (found == firstOf.end()) continue;
        ImportedInvoice& w = work[found->second];
        (isVat(p.what, side.vatMarks) ? w.vat : w.base) += p.summe;
    }

    // Invoices: the work rows grouped by number, name and tax number; the first row gives the rest.
    std::vector<ImportedInvoice*> invoices;
    std::unordered_map<GroupKey, std::size_t, GroupHash> groupOf;
    groupOf.reserve(work.size());
    for (ImportedInvoice& w : work) {
        const auto [it, added] = groupOf.try_emplace({w.number, w.name, w.taxNumber}, invoices.size());
        if (added) {
            invoices.push_back(&w);
            continue;
        }
        invoices[it->second]->base += w.base;
        invoices[it->second]->vat += w.vat;
    }
    std::vector<std::int64_t> leading(invoices.size());
    std::vector<std::size_t> order(invoices.size());
    for (std::size_t i = 0; i < invoices.size(); ++i) {
        leading[i] = im::leadingNumber(invoices[i]->number);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const ImportedInvoice &a = *invoices[i], &b = *invoices[j];
        if (a.date != b.date) return a.date < b.date;
        if (leading[i] != leading[j]) return leading[i] < leading[j];
        if (const int c = db::compareMachineOrder(a.number, b.number); c != 0) return c < 0;
        return db::compareMachineOrder(a.name, b.name) < 0;
    });
    std::vector<ImportedInvoice> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order) sorted.push_back(std::move(*invoices[i]));
    return sorted;
}

namespace {

db::Value storedDate(const Date& d) {
    if (d.isEmpty()) return {};
    return db::DateText{pelt::text::toStorageText(d)};
}

// The columns of the key an invoice of the register is known by: date, number and the counterparty, its
// name and tax number (receipts of two shops without a tax number may share a number and a date).
struct TargetDecl {
    const char* date;
    const char* number;
    const char* name;
    const char* taxNumber;
};

TargetDecl targetOf(InvoiceSide side) {
    return side == InvoiceSide::Issued ? TargetDecl{"f1", "f3", "f8", "f9"}
                                       : TargetDecl{"f2", "f3", "f4", "f5"};
}

std::string heldKey(const std::string& date, std::string_view number, std::string_view name,
                    std::string_view taxNumber) {
    return date + "\x1f" + db::keyText(number) + "\x1f" + db::keyText(name) + "\x1f" + db::keyText(taxNumber);
}

db::FieldValues issuedRow(const ImportedInvoice& v, int i) {
    db::FieldValues row = {{"f7", std::to_string(i)},
                           {"f1", storedDate(v.date)},
                           {"f3", v.number},
                           {"f8", v.name},
                           {"f9", v.taxNumber},
                           {"f30", v.base + v.vat},
                           {"f33", v.kind},
                           {"f36", v.reason},
                           {"datanchv", storedDate(v.secondDate)},
                           {"auto", v.autoMark}};
    if (v.taxable && !v.base.isZero()) row.emplace_back("f17", v.base);
    if (v.taxable && !v.vat.isZero()) row.emplace_back("f28", v.vat);
    if (!v.taxable && !v.base.isZero()) row.emplace_back("f16", v.base);
    return row;
}

db::FieldValues receivedRow(const ImportedInvoice& v, int i, bool budget) {
    db::FieldValues row = {{"f1", i},
                           {"f2", storedDate(v.date)},
                           {"f3", v.number},
                           {"f4", v.name},
                           {"f5", v.taxNumber},
                           {"f6", v.base + v.vat},
                           {"auto", v.autoMark},
                           {"vnalkredit", v.vnalkredit},
                           {"datanchv", storedDate(v.secondDate)},
                           {"f17", storedDate(v.secondDate)},
                           {"f16", v.kind}};
    const char* value = "f11";
    const char* vat = "f12";
    if (budget || v.vnalkredit == 0) {
        value = v.taxable ? "f7" : "f9";
        vat = v.taxable ? "f8" : "f10";
    }
    row.emplace_back(value, v.base);
    row.emplace_back(vat, v.vat);
    return row;
}

bool budgetInstitution(const im::DbfColumns& requisit) {
    im::requireFields(im::AccountingTable::Requisit, requisit);
    const std::size_t field = requisit.at("est_budjet");
    for (const dbf::Row& row : requisit.table().rows) {
        if (row.deleted) continue;
        return im::codeOf(requisit, row, field) == 1;
    }
    return false;
}

im::SourceFile sourceOf(im::AccountingTable table) {
    im::SourceFile file = im::accountingTable(table).file;
    file.capitalHint = false;
    return file;
}

}  // namespace

InvoiceImportReply importInvoices(InvoiceSide side, db::Table& target, const ImportRange& range,
                                  const std::filesystem::path& vuzIni) {
    std::vector<im::SourceFile> files = {sourceOf(im::AccountingTable::Pos),
                                         sourceOf(im::AccountingTable::Balans)};
    if (side == InvoiceSide::Received) files.push_back(sourceOf(im::AccountingTable::Requisit));
    const auto checked = im::checkSourceFiles(files, vuzIni);
    if (const auto* stop = std::get_if<im::ImportStop>(&checked)) return {true, stop->title, stop->text};
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    InvoiceImportReply reply;
    bool noVatMarked = false;
    try {
        const im::DbfColumns pos = im::readColumnsOnDemand(paths[0]);
        const im::DbfColumns balans = im::readColumnsOnDemand(paths[1]);
        const bool budget = side == InvoiceSide::Received && budgetInstitution(im::readColumns(paths[2]));
        const std::vector<ImportedInvoice> invoices = invoicesOf(side, pos, balans, range);
        // A table without a code-page mark is read in the page vuz.ini names: a wrong one matches no mark.
        noVatMarked =
            balans.records().reader().codePageMark() == 0 && !invoices.empty() &&
            std::ranges::none_of(invoices, [](const ImportedInvoice& v) { return !v.vat.isZero(); });

        const TargetDecl key = targetOf(side);
        std::set<std::string> held;
        for (const db::Record& r : target.fetch({.fields = {key.date, key.number, key.name, key.taxNumber}}))
            held.insert(heldKey(std::string(r[key.date].date()), r[key.number].text(), r[key.name].text(),
                                r[key.taxNumber].text()));
        db::Transaction tx(target.container());
        for (const ImportedInvoice& v : invoices) {
            if (held.contains(heldKey(pelt::text::toStorageText(v.date), v.number, v.name, v.taxNumber))) {
                ++reply.skipped;
                continue;
            }
            ++reply.appended;
            target.insert(side == InvoiceSide::Issued ? issuedRow(v, reply.appended)
                                                      : receivedRow(v, reply.appended, budget));
        }
        tx.commit();
    } catch (const dbf::DbfError& e) {
        return {true, "Импорт", e.what()};
    } catch (const db::DbError& e) {
        return {true, "Импорт", e.what()};
    } catch (const dbf::ValueError& e) {
        return {true, "Импорт", e.what()};
    }
    if (reply.skipped > 0) {
        reply.title = "Импорт";
        reply.text = fmt::format("Накладних, що вже є в реєстрі, не додано: {}", reply.skipped);
    }
    if (noVatMarked) {
        reply.title = "Импорт";
        reply.text +=
            std::string(reply.text.empty() ? "" : "\n") +
            "У жодному проведенні накладних немає позначки ПДВ («НДС», «ПДВ») у змісті: усі суми "
            "записано до бази, ПДВ не виділено. Якщо balans.dbf записано в кодовій сторінці 1251 без "
            "її позначки, вкажіть у vuz.ini рядок VORLEN_CODEPAGE=1251.";
    }
    return reply;
}

}  // namespace pelt::reports::tax
