#include "reports/tax/invoice_import.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <span>
#include <string_view>

#include "framework/imports/accounting_tables.h"
#include "framework/imports/first_index.h"
#include "framework/imports/source_files.h"
#include "framework/imports/text_ids.h"
#include "platform/db/db_error.h"
#include "platform/db/machine_order.h"
#include "platform/db/transaction.h"
#include "platform/dbf/byte_decoder.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/value_error.h"
#include "platform/text/text_hash.h"
#include "platform/text/trim.h"
#include "reports/tax/invoice_register_tables.h"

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

// The text of a field without the blanks around it into `out`; empty for a value of another kind. A field
// of blanks alone, as most of a posting's are, is not decoded.
void trimmedText(const im::DbfColumns& t, const dbf::Record& record, std::size_t field, std::string& out) {
    if (record.bytes(field).find_first_not_of(' ') == std::string_view::npos) {
        out.clear();
        return;
    }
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

std::string textOf(const im::DbfColumns& t, const dbf::Record& record, std::size_t field) {
    std::string text;
    trimmedText(t, record, field, text);
    return text;
}

// The texts a field's records hold, each known by its number. A character field is known by its stored
// bytes without the blanks around them; a field of another type by the text `read` gives.
class TextField {
public:
    using Read = std::string (*)(const im::DbfColumns&, const dbf::Record&, std::size_t);

    TextField(const im::DbfColumns& t, std::size_t field, Read read)
        : t_(t),
          field_(field),
          read_(t.fields()[field].type == dbf::FieldType::Character ? nullptr : read),
          ids_(page()) {}

    // What decodes the keys of the field's texts; none: a key is its text.
    const dbf::ByteDecoder* page() const { return read_ ? nullptr : &dbf::ByteDecoder::of(t_.codePage()); }
    // What the record's text is known by, valid until the next call.
    std::string_view key(const dbf::Record& record) {
        if (!read_) return t_.storedText(record, field_);
        text_ = read_(t_, record, field_);
        return text_;
    }
    std::uint32_t of(const dbf::Record& record) { return ids_.add(key(record)); }
    const im::TextIds& ids() const { return ids_; }

private:
    const im::DbfColumns& t_;
    std::size_t field_;
    Read read_;
    std::string text_;
    im::TextIds ids_;
};

bool isVat(std::string_view what, std::span<const std::string_view> marks) {
    const std::string upper = db::keyText(what);
    return std::ranges::any_of(marks, [&](std::string_view m) { return upper.find(m) != std::string::npos; });
}

// The reason of an issued invoice: two digits, or two blanks for none.
std::string reasonOf(std::int64_t typen) {
    if (typen == 0) return "  ";
    if (typen > 0 && typen < 100)
        return {static_cast<char>('0' + typen / 10), static_cast<char>('0' + typen % 10)};
    return fmt::format("{:02}", typen);
}

struct Fields {
    std::size_t op, datanch, kDatanch, datanchv, kDatav, simvoli, nch, kNch, kpos, what, summe, razgraf,
        typen, zuzu, autoMark, bskre, sskre, bsdeb, ssdeb;
    std::optional<std::size_t> vnalkredit;
};

// The account boxes: an empty account takes every posting.
class AccountFilter {
public:
    explicit AccountFilter(const ImportRange& r)
        : account_(im::trim(r.account)), sub_(im::trim(r.subAccount)) {}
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
// the account boxes; its texts are numbers in the postings' texts.
struct Posting {
    Date datanch, kDatanch, effective, secondDate;
    std::uint32_t number = 0, what = 0, kpos = 0, autoMark = 0, kind = 0;
    std::int64_t nch = 0, kNch = 0, typen = 0, vnalkredit = 0, razgraf = 0;
    bool collectDate = false;  // datanch or k_datav not empty
    db::Decimal summe;
};

// The postings with the texts of their fields.
struct Postings {
    Postings(const im::DbfColumns& balans, const Fields& f)
        : simvoli(balans, f.simvoli, textOf),
          what(balans, f.what, textOf),
          kpos(balans, f.kpos, kpTextOf),
          kind(balans, f.zuzu, textOf),
          autoMark(balans, f.autoMark, textOf),
          numbers(simvoli.page()) {}

    std::vector<Posting> rows;
    TextField simvoli, what, kpos, kind, autoMark;
    im::TextIds numbers;  // the series letters and the number
};

struct Counterparty {
    std::string name, taxNumber;
    std::uint32_t identity = 0;  // the same for the same name and tax number
};

std::size_t mixed(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

// A hash of small numbers mixed, spread over all its bits.
std::size_t spread(std::size_t h) {
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}

void readPostings(const Side& side, const im::DbfColumns& balans, const Fields& f, const ImportRange& range,
                  Postings& postings) {
    AccountFilter accounts(range);
    postings.rows.reserve(balans.records().size());
    std::string number;
    for (const dbf::Record record : balans.records()) {
        if (record.deleted() || balans.whole(record, f.op) != side.op) continue;
        Posting p;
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
        // The digits are the same in every page: the letters' key and the digits are the number's key.
        number = postings.simvoli.key(record);
        char digits[24];
        number.append(digits,
                      std::to_chars(digits, digits + sizeof digits, p.kNch != 0 ? p.kNch : p.nch).ptr);
        p.number = postings.numbers.add(number);
        p.what = postings.what.of(record);
        p.kpos = postings.kpos.of(record);
        p.summe = balans.amount(record, f.summe);
        p.razgraf = balans.whole(record, f.razgraf);
        p.typen = balans.whole(record, f.typen);
        p.kind = postings.kind.of(record);
        p.autoMark = postings.autoMark.of(record);
        if (f.vnalkredit) p.vnalkredit = balans.whole(record, *f.vnalkredit);
        postings.rows.push_back(p);
    }
}

std::int64_t dayNumber(const Date& d) { return (std::int64_t{d.year} * 100 + d.month) * 100 + d.day; }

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

    // Counterparties by their key; one of the same name and tax number as another has its identity.
    text::TextMap<Counterparty> counterparties;
    counterparties.reserve(pos.records().size());
    im::TextIds identities;
    const auto identityOf = [&](const Counterparty& c) {
        return identities.add(std::to_string(c.name.size()) + ':' + c.name + c.taxNumber);
    };
    {
        const std::size_t kpos = pos.at("kpos"), napos = pos.at("napos"), identif = pos.at("identif");
        Counterparty c;
        for (const dbf::Record record : pos.records()) {
            if (record.deleted()) continue;
            std::string key = kpTextOf(pos, record, kpos);
            if (counterparties.contains(key)) continue;
            trimmedText(pos, record, napos, c.name);
            trimmedText(pos, record, identif, c.taxNumber);
            c.identity = identityOf(c);
            counterparties.emplace(std::move(key), c);
        }
    }
    Counterparty none;
    none.identity = identityOf(none);

    Postings postings(balans, f);
    readPostings(side, balans, f, range, postings);
    const std::vector<Posting>& rows = postings.rows;

    // Postings of one date, number, text and (received invoices) counterparty key: the first of them that
    // is collected takes the sums of all.
    im::FirstIndex keys(rows.size());
    std::vector<std::uint32_t> keyOf(rows.size());
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const Posting& p = rows[i];
        const std::uint32_t kpos = side.sumMatchesKpos ? p.kpos : 0;
        const std::size_t hash = spread(
            mixed(mixed(mixed(static_cast<std::size_t>(dayNumber(p.effective)), p.number), p.what), kpos));
        keyOf[i] = keys.add(i, hash, [&](std::uint32_t j) {
            const Posting& q = rows[j];
            return q.effective == p.effective && q.number == p.number && q.what == p.what &&
                   (!side.sumMatchesKpos || q.kpos == p.kpos);
        });
    }

    // The counterparty of each key, looked up once.
    std::vector<const Counterparty*> counterpartyOf(postings.kpos.ids().size(), nullptr);
    for (std::uint32_t k = 0; k < counterpartyOf.size(); ++k) {
        const auto c = counterparties.find(postings.kpos.ids().text(k));
        counterpartyOf[k] = c == counterparties.end() ? &none : &c->second;
    }

    // Work rows, one per collected posting, with its counterparty.
    struct Work {
        std::uint32_t posting;
        const Counterparty* counterparty;
        db::Decimal base, vat;
    };
    constexpr std::uint32_t kNone = im::FirstIndex::kNone;
    std::vector<Work> work;
    work.reserve(rows.size());
    std::vector<std::uint32_t> sumsOf(rows.size(), kNone);  // by the key's first posting
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const Posting& p = rows[i];
        const bool numbered = side.collectNeedsNch ? p.nch != 0 : (p.nch != 0 || p.kNch != 0);
        if (!numbered || !p.collectDate || !(within(p.datanch, range) || within(p.kDatanch, range))) continue;
        if (sumsOf[keyOf[i]] == kNone) sumsOf[keyOf[i]] = static_cast<std::uint32_t>(work.size());
        work.push_back({i, counterpartyOf[p.kpos], {}, {}});
    }
    // Whether each text marks VAT, looked at once.
    std::vector<std::int8_t> vatText(postings.what.ids().size(), -1);
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const Posting& p = rows[i];
        if ((p.nch == 0 && p.kNch == 0) || !within(p.effective, range)) continue;
        const std::uint32_t to = sumsOf[keyOf[i]];
        if (to == kNone) continue;
        std::int8_t& vat = vatText[p.what];
        if (vat < 0) vat = isVat(postings.what.ids().text(p.what), side.vatMarks) ? 1 : 0;
        (vat ? work[to].vat : work[to].base) += p.summe;
    }

    // Invoices: the work rows grouped by number, name and tax number; the first row gives the rest.
    im::FirstIndex groups(work.size());
    std::vector<std::uint32_t> invoiceOf(work.size(), kNone);  // by the group's first work row
    std::vector<ImportedInvoice> invoices;
    invoices.reserve(work.size());
    for (std::uint32_t k = 0; k < work.size(); ++k) {
        const Work& w = work[k];
        const Posting& p = rows[w.posting];
        const Counterparty& c = *w.counterparty;
        const std::uint32_t first = groups.add(k, spread(mixed(p.number, c.identity)), [&](std::uint32_t j) {
            return rows[work[j].posting].number == p.number && work[j].counterparty->identity == c.identity;
        });
        if (first != k) {
            invoices[invoiceOf[first]].base += w.base;
            invoices[invoiceOf[first]].vat += w.vat;
            continue;
        }
        invoiceOf[k] = static_cast<std::uint32_t>(invoices.size());
        ImportedInvoice& v = invoices.emplace_back();
        v.date = p.effective;
        v.number = postings.numbers.text(p.number);
        v.name = c.name;
        v.taxNumber = c.taxNumber;
        v.base = w.base;
        v.vat = w.vat;
        v.taxable = p.razgraf == 0 || p.razgraf == 7;
        if (which == InvoiceSide::Issued) v.reason = reasonOf(p.typen);
        v.secondDate = p.secondDate;
        v.autoMark = postings.autoMark.ids().text(p.autoMark);
        v.vnalkredit = p.vnalkredit;
        const std::string_view kind = postings.kind.ids().text(p.kind);
        v.kind = std::ranges::find(side.kinds, kind) != side.kinds.end() ? kind : "ПНП";
        v.posting = pelt::text::toStorageText(p.effective);
        v.posting.append("|").append(v.number).append("|").append(postings.kpos.ids().text(p.kpos));
    }

    // By date, the number's leading digits, the number and the name.
    struct Order {
        std::int64_t day, leading;
        std::uint32_t invoice;
    };
    std::vector<Order> order(invoices.size());
    for (std::uint32_t i = 0; i < invoices.size(); ++i)
        order[i] = {dayNumber(invoices[i].date), im::leadingNumber(invoices[i].number), i};
    std::stable_sort(order.begin(), order.end(), [&](const Order& i, const Order& j) {
        if (i.day != j.day) return i.day < j.day;
        if (i.leading != j.leading) return i.leading < j.leading;
        const ImportedInvoice &a = invoices[i.invoice], &b = invoices[j.invoice];
        if (const int c = db::compareMachineOrder(a.number, b.number); c != 0) return c < 0;
        return db::compareMachineOrder(a.name, b.name) < 0;
    });
    std::vector<ImportedInvoice> sorted;
    sorted.reserve(order.size());
    for (const Order& o : order) sorted.push_back(std::move(invoices[o.invoice]));
    return sorted;
}

namespace {

db::Value storedDate(const Date& d) {
    if (d.isEmpty()) return {};
    return db::DateText{pelt::text::toStorageText(d)};
}

// The columns of the key a row stored before rows kept their posting is known by: date, number and the
// counterparty, its name and tax number (receipts of two shops without a tax number may share a number and
// a date).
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

// The invoices a register holds: the rows that keep their posting by it, the rows stored before postings
// were kept by date, number and counterparty. Typed rows are not held.
struct HeldInvoices {
    std::set<std::string, std::less<>> postings;
    // Key -> record numbers in stored order; rows of one key (names told apart only by letter case) are
    // each taken by one invoice.
    std::multimap<std::string, std::int64_t> earlier;

    HeldInvoices(const db::Table& target, const TargetDecl& key) {
        for (const db::Record& r :
             target.fetch({.fields = {key.date, key.number, key.name, key.taxNumber, "posting"}})) {
            const std::string_view posting = r["posting"].text();
            if (posting == kTypedRow) continue;
            if (!posting.empty()) {
                postings.emplace(posting);
                continue;
            }
            earlier.emplace(heldKey(std::string(r[key.date].date()), r[key.number].text(), r[key.name].text(),
                                    r[key.taxNumber].text()),
                            r.recno());
        }
    }
    // Whether the register holds `v`; an earlier row it matches takes its posting from now on.
    bool holds(const ImportedInvoice& v, db::Table& target) {
        if (postings.contains(v.posting)) return true;
        const std::string key = heldKey(pelt::text::toStorageText(v.date), v.number, v.name, v.taxNumber);
        const auto row = earlier.lower_bound(key);
        if (row == earlier.end() || row->first != key) return false;
        target.update(row->second, {{"posting", v.posting}});
        postings.insert(v.posting);
        earlier.erase(row);
        return true;
    }
};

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
                           {"auto", v.autoMark},
                           {"posting", v.posting}};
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
                           {"f16", v.kind},
                           {"posting", v.posting}};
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

        HeldInvoices held(target, targetOf(side));
        db::Transaction tx(target.container());
        for (const ImportedInvoice& v : invoices) {
            if (held.holds(v, target)) {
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
