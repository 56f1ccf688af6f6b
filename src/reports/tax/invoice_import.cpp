#include "reports/tax/invoice_import.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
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

Date dateOf(const im::DbfColumns& t, const dbf::Row& row, std::size_t field) {
    const auto d = t.date(row, field);
    if (!d) return {};
    return {static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
            static_cast<int>(static_cast<unsigned>(d->day()))};
}

bool within(const Date& d, const ImportRange& r) { return !d.isEmpty() && r.from <= d && d <= r.to; }

struct Posting {
    Date datanch, kDatanch, effective, secondDate;
    std::string number, what, kpos, autoMark, kind;
    std::int64_t nch = 0, kNch = 0, typen = 0, vnalkredit = 0, razgraf = 0;
    bool collectDate = false;  // datanch or k_datav not empty
    bool accountMatch = false;
    db::Decimal summe;
};

struct Fields {
    std::size_t op, datanch, kDatanch, datanchv, kDatav, simvoli, nch, kNch, kpos, what, summe, razgraf,
        typen, zuzu, autoMark, bskre, sskre, bsdeb, ssdeb;
    std::optional<std::size_t> vnalkredit;
};

bool accountMatches(const im::DbfColumns& t, const dbf::Row& row, const Fields& f, const ImportRange& r) {
    const std::string account = im::trim(r.account);
    if (account.empty()) return true;
    const std::string sub = im::trim(r.subAccount);
    auto side = [&](std::size_t bs, std::size_t ss) {
        return im::trim(t.text(row, bs)) == account && (sub == "00" || im::trim(t.text(row, ss)) == sub);
    };
    return side(f.bskre, f.sskre) || side(f.bsdeb, f.ssdeb);
}

std::string kpTextOf(const im::DbfColumns& t, const dbf::Row& row, std::size_t field) {
    const auto& v = row.values[field];
    if (std::holds_alternative<std::string>(v)) return im::trim(std::get<std::string>(v));
    return std::to_string(im::codeOf(t, row, field));
}

bool isVat(std::string_view what, std::span<const std::string_view> marks) {
    const std::string upper = db::keyText(what);
    return std::ranges::any_of(marks, [&](std::string_view m) { return upper.find(m) != std::string::npos; });
}

struct Counterparty {
    std::string name, taxNumber;
};

std::string matchKey(const Posting& p, bool withKpos) {
    std::string key = pelt::text::toStorageText(p.effective);
    key.append("\x1f").append(p.number).append("\x1f").append(p.what);
    if (withKpos) key.append("\x1f").append(p.kpos);
    return key;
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

    std::unordered_map<std::string, Counterparty> counterparties;
    counterparties.reserve(pos.table().rows.size());
    {
        const std::size_t kpos = pos.at("kpos"), napos = pos.at("napos"), identif = pos.at("identif");
        for (const dbf::Row& row : pos.table().rows) {
            if (row.deleted) continue;
            counterparties.try_emplace(
                kpTextOf(pos, row, kpos),
                Counterparty{im::trim(pos.text(row, napos)), im::trim(pos.text(row, identif))});
        }
    }

    std::vector<Posting> postings;
    postings.reserve(balans.table().rows.size());
    for (const dbf::Row& row : balans.table().rows) {
        if (row.deleted || balans.whole(row, f.op) != side.op) continue;
        Posting p;
        p.datanch = dateOf(balans, row, f.datanch);
        p.kDatanch = dateOf(balans, row, f.kDatanch);
        p.effective = p.kDatanch.isEmpty() ? p.datanch : p.kDatanch;
        const Date datanchv = dateOf(balans, row, f.datanchv), kDatav = dateOf(balans, row, f.kDatav);
        p.collectDate = !p.datanch.isEmpty() || !kDatav.isEmpty();
        if (side.correctedSecondDate)
            p.secondDate = kDatav.isEmpty() ? datanchv : kDatav;
        else
            p.secondDate = datanchv.isEmpty() ? kDatav : datanchv;
        p.nch = balans.whole(row, f.nch);
        p.kNch = balans.whole(row, f.kNch);
        p.number = im::trim(balans.text(row, f.simvoli)) + std::to_string(p.kNch != 0 ? p.kNch : p.nch);
        p.what = im::trim(balans.text(row, f.what));
        p.kpos = kpTextOf(balans, row, f.kpos);
        p.summe = balans.amount(row, f.summe);
        p.razgraf = balans.whole(row, f.razgraf);
        p.typen = balans.whole(row, f.typen);
        p.kind = im::trim(balans.text(row, f.zuzu));
        p.autoMark = im::trim(balans.text(row, f.autoMark));
        if (f.vnalkredit) p.vnalkredit = balans.whole(row, *f.vnalkredit);
        p.accountMatch = accountMatches(balans, row, f, range);
        postings.push_back(std::move(p));
    }

    // Work rows, one per collected posting; the first of each date, number and text takes the sums.
    std::vector<std::string> keys;
    keys.reserve(postings.size());
    for (const Posting& p : postings) keys.push_back(matchKey(p, side.sumMatchesKpos));
    std::vector<ImportedInvoice> work;
    std::unordered_map<std::string_view, std::size_t> firstOf;
    firstOf.reserve(postings.size());
    for (std::size_t i = 0; i < postings.size(); ++i) {
        const Posting& p = postings[i];
        const bool numbered = side.collectNeedsNch ? p.nch != 0 : (p.nch != 0 || p.kNch != 0);
        if (!numbered || !p.collectDate || !(within(p.datanch, range) || within(p.kDatanch, range)) ||
            !p.accountMatch)
            continue;
        ImportedInvoice w;
        w.date = p.effective;
        w.number = p.number;
        if (const auto c = counterparties.find(p.kpos); c != counterparties.end()) {
            w.name = c->second.name;
            w.taxNumber = c->second.taxNumber;
        }
        w.taxable = p.razgraf == 0 || p.razgraf == 7;
        if (which == InvoiceSide::Issued) w.reason = p.typen == 0 ? "  " : fmt::format("{:02}", p.typen);
        w.secondDate = p.secondDate;
        w.autoMark = p.autoMark;
        w.vnalkredit = p.vnalkredit;
        w.kind = std::ranges::find(side.kinds, p.kind) != side.kinds.end() ? p.kind : "ПНП";
        firstOf.try_emplace(keys[i], work.size());
        work.push_back(std::move(w));
    }
    for (std::size_t i = 0; i < postings.size(); ++i) {
        const Posting& p = postings[i];
        if ((p.nch == 0 && p.kNch == 0) || (p.datanch.isEmpty() && p.kDatanch.isEmpty()) ||
            !within(p.effective, range) || !p.accountMatch)
            continue;
        const auto found = firstOf.find(keys[i]);
        if (found == firstOf.end()) continue;
        ImportedInvoice& w = work[found->second];
        (isVat(p.what, side.vatMarks) ? w.vat : w.base) += p.summe;
    }

    // Invoices: the work rows grouped by number, name and tax number; the first row gives the rest.
    std::vector<ImportedInvoice*> invoices;
    std::unordered_map<std::string, std::size_t> groupOf;
    groupOf.reserve(work.size());
    for (ImportedInvoice& w : work) {
        const auto [it, added] =
            groupOf.try_emplace(w.number + '\x1f' + w.name + '\x1f' + w.taxNumber, invoices.size());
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
        const im::DbfColumns pos = im::readColumns(paths[0]);
        const im::DbfColumns balans = im::readColumns(paths[1]);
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
