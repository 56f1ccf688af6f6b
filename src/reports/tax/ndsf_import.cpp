/*
 * Fills an existing declaration from the payroll tables: the box values are parsed first, then the
 * tables are read, the figures computed in memory and the results written to the report database
 * in one transaction. While nak and bacnak are read, their records go through callbacks into one
 * IncomeTaxAccruals object, which both passes and row 08 then use. The other sums walk the tables
 * directly and skip deleted records. computeIncomeTax writes nothing, so a refusal up to that
 * point leaves the declaration as it was. The order of the figure rows matters, because row 07 is
 * totalled from stored rows partway through the writing.
 */
#include "reports/tax/ndsf_import.h"

#include <algorithm>
#include <map>

#include "framework/imports/accounting_tables.h"
#include "framework/imports/code_list.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "reports/tax/ndsf_import_passes.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::codeOf;
using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::PayrollTables;
using framework::imports::trim;
using framework::params::IniBox;

// Heads the refusals built here; a stop from the table reader brings its own title.
constexpr std::string_view kTitle = "Импорт";

// The tables in the order they are checked, with the fields the import reads of each (checked as they
// are read, decoded again when the import reads them); the accrual tables handed over record by record
// into `accruals`.
std::vector<framework::imports::PayrollRead> incomeTaxReads(IncomeTaxAccruals& accruals) {
    // One list serves stabn and backup, the other nak and bacnak, so each pair is read with the
    // same columns.
    const std::vector<std::string> staff = {"kdo", "tbn", "vidr", "bso"};
    const std::vector<std::string> pay = {"kdo", "tbn", "kdnu", "datvz", "smp", "sfonda", "stat"};
    const std::map<std::string_view, std::vector<std::string>> fields = {
        {"stabn", staff},
        {"backup", staff},
        {"nak", pay},
        {"bacnak", pay},
        {"oznaka", {"oznaka", "proc_pod"}},
        {"uchet", {"rik", "period", "stat", "kdo", "tbn", "s_dox", "v_tax", "s_tax"}},
        {"snu", {"kdnu", "oznaka", "upod", "korka", "bs", "ss"}},
        {"sotd", {"kdo", "faki"}},
        {"ostatok", {"datareg", "summekre", "bs", "auto", "kdnu", "kdo"}},
        {"pos", {"kpos", "adres"}},
        {"orgi", {"faki", "kpos"}},
        {"balans", {"data", "datareg", "summe", "bsdeb", "bskre", "sskre"}}};
    std::vector<framework::imports::PayrollRead> out;
    for (std::string_view alias : kIncomeTaxFiles) {
        // An alias with no entry in the map, here svp, is still passed to the reader, but without
        // a field list and without onDemand.
        const auto f = fields.find(alias);
        if (f == fields.end())
            out.push_back({.alias = alias});
        else
            out.push_back({.alias = alias, .fields = f->second, .onDemand = true});
    }
    for (auto& read : out) {
        // Only nak and bacnak get a target; for the other tables the pointer stays null and the
        // read keeps no callbacks.
        AccrualRows* into = read.alias == "nak"      ? &accruals.current
                            : read.alias == "bacnak" ? &accruals.dismissed
                                                     : nullptr;
        if (!into) continue;
        // The callback keeps a plain pointer into the caller's accruals, so that object must
        // outlive the reading of the tables.
        read.eachRecord = [into](const DbfColumns& t, const dbf::Record& r) { into->add(t, r); };
        read.beforeRecords = [into](std::size_t records) { into->rows.reserve(records); };
    }
    return out;
}

// A box without a caption: a message about its value names the key instead.
IniBox hidden(const char* key, const char* fallback = "") {
    return {.key = key, .caption = {}, .fallback = fallback, .shown = false};
}

// A stored value that does not parse gives a default date rather than an error.
text::Date storedDate(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

bool sameDay(const DbfColumns& t, const dbf::Record& r, std::size_t field,
             const std::optional<std::chrono::year_month_day>& d) {
    // An absent date matches no record. Without the first test, a record with no date of its own
    // would equal it.
    return d && t.date(r, field) == d;
}

// The field's text is `code`: a character field's compared as its stored bytes.
bool textIs(const DbfColumns& t, const dbf::Record& r, std::size_t field, std::string_view code) {
    // Fields of other types are compared by their trimmed text, so a numeric field showing 661
    // matches "661" too.
    if (t.fields()[field].type == dbf::FieldType::Character) return t.storedText(r, field) == code;
    return trim(t.text(r, field)) == code;
}

// The credit account and sub-account of a posting agree with a listed code's, as far as the shorter reaches.
bool agrees(std::string_view a, std::string_view b) {
    // Either side may be the shorter: "65" and "6511" both agree with "651", while "652" does not.
    // An empty text agrees with nothing; without the n > 0 test a blank account would match every
    // posting.
    const std::size_t n = std::min(a.size(), b.size());
    return n > 0 && a.substr(0, n) == b.substr(0, n);
}

// A character field's text without the blanks around it; plain ASCII bytes read as stored, which every
// code page reads alike.
std::string trimmedText(const DbfColumns& t, const dbf::Record& r, std::size_t field) {
    // Only character fields with plain ASCII bytes take this short way; one byte of 0x80 or above
    // sends the field through decoding.
    if (t.fields()[field].type == dbf::FieldType::Character) {
        const std::string_view stored = t.storedText(r, field);
        if (std::all_of(stored.begin(), stored.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return std::string(stored);
    }
    return trim(t.text(r, field));
}

struct PostingSums {
    db::Decimal salary;  // row 02: M1's postings from account 661 to 301, 664, 321 or 311
    db::Decimal sickFirst,
        sickNext;  // rows 05 and 06: to the sick-leave codes' accounts in M1 and the next month
};

// Rows 02, 05 and 06 in one walk over the postings; 05 and 06 only when `sick`.
PostingSums postingSums(const PayrollTables& tables, const std::vector<std::string>& accounts, bool sick,
                        const std::optional<std::chrono::year_month_day>& first,
                        const std::optional<std::chrono::year_month_day>& next) {
    // The column positions are looked up once, before the walk, and not again for each posting.
    const DbfColumns& balans = tables["balans"];
    const std::size_t data = balans.at("data"), datareg = balans.at("datareg"), bsdeb = balans.at("bsdeb"),
                      bskre = balans.at("bskre"), sskre = balans.at("sskre"), summe = balans.at("summe");
    PostingSums sums;
    for (const dbf::Record r : balans.records()) {
        if (r.deleted()) continue;
        // Row 02 goes by the field data and rows 05 and 06 by datareg, so one posting can count
        // towards row 02 and a sick-leave row alike.
        if (sameDay(balans, r, data, first) && textIs(balans, r, bsdeb, "661") &&
            (textIs(balans, r, bskre, "301") || textIs(balans, r, bskre, "664") ||
             textIs(balans, r, bskre, "321") || textIs(balans, r, bskre, "311")))
            sums.salary += balans.amount(r, summe);
        // Stands after the row 02 sum on purpose: the salary is added whatever the answer about
        // sick leave, and only the sick-leave part is skipped.
        if (!sick || !(first || next)) continue;
        const auto reg = balans.date(r, datareg);
        // A posting without a registration date gets no target. The test of reg also keeps it from
        // equalling an absent first or next.
        db::Decimal* sum = reg && reg == first  ? &sums.sickFirst
                           : reg && reg == next ? &sums.sickNext
                                                : nullptr;
        if (!sum) continue;
        // Account and sub-account are joined the same way as in sickLeaveAccounts, so the two
        // texts can be compared from the left: 65 and 1 give "651".
        const std::string credit = trimmedText(balans, r, bskre) + trimmedText(balans, r, sskre);
        // One matching account is enough, so a posting that agrees with several listed accounts is
        // still added once.
        if (std::any_of(accounts.begin(), accounts.end(),
                        [&](const std::string& a) { return agrees(credit, a); }))
            *sum += balans.amount(r, summe);
    }
    return sums;
}

// Gives one account text per snu record whose kdnu is a sick-leave code. Repeated accounts do no
// harm, since postingSums only asks whether any agrees, and a record with both parts blank gives
// an empty text that matches nothing.
std::vector<std::string> sickLeaveAccounts(const PayrollTables& tables, const CodeSet& sick) {
    const DbfColumns& snu = tables["snu"];
    const std::size_t kdnu = snu.at("kdnu"), bs = snu.at("bs"), ss = snu.at("ss");
    std::vector<std::string> accounts;
    for (const dbf::Record r : snu.records())
        if (!r.deleted() && sick.contains(codeOf(snu, r, kdnu)))
            accounts.push_back(trim(snu.text(r, bs)) + trim(snu.text(r, ss)));
    return accounts;
}

// Row 14: the credit balances at the first day of the next month.
db::Decimal balancesDue(const PayrollTables& tables, const IncomeTaxLookups& lookups, bool sickLeavePaid,
                        const std::optional<std::chrono::year_month_day>& month) {
    const DbfColumns& ostatok = tables["ostatok"];
    const std::size_t datareg = ostatok.at("datareg"), kdo = ostatok.at("kdo"), kdnu = ostatok.at("kdnu"),
                      bs = ostatok.at("bs"), kind = ostatok.at("auto"), summekre = ostatok.at("summekre");
    db::Decimal sum;
    for (const dbf::Record r : ostatok.records()) {
        if (r.deleted() || !sameDay(ostatok, r, datareg, month) || !lookups.inGroup(ostatok.whole(r, kdo)))
            continue;
        // The answer about sick leave picks the balances: when it was paid, those of the
        // sick-leave codes; otherwise those of account 661 whose auto mark is Z in either case.
        const bool taken = sickLeavePaid ? lookups.sickCodes.contains(codeOf(ostatok, r, kdnu))
                                         : textIs(ostatok, r, bs, "661") && (textIs(ostatok, r, kind, "Z") ||
                                                                             textIs(ostatok, r, kind, "z"));
        if (taken) sum += ostatok.amount(r, summekre);
    }
    return sum;
}

// Row 08: the current employees' code-681 accruals of M1 in the group.
db::Decimal allowanceAccruals(const IncomeTaxAccruals& accruals, const IncomeTaxLookups& lookups,
                              const std::optional<std::chrono::year_month_day>& m1) {
    // Without M1 no accrual qualifies and the sum stays zero. Only accruals.current is walked, so
    // the rows of bacnak never count here.
    db::Decimal sum;
    for (const AccrualRow& r : accruals.current.rows)
        if (m1 && r.datvz == m1 && r.kdnu == 681 && lookups.inGroup(r.kdo)) sum += r.smp;
    return sum;
}

// The register rows of the year and quarter outside the import's selection.
void registerRows(const PayrollTables& tables, const IncomeTaxImportInput& input, int quarter,
                  IncomeTaxFigures& figures) {
    const DbfColumns& uchet = tables["uchet"];
    const std::size_t rik = uchet.at("rik"), period = uchet.at("period"), stat = uchet.at("stat"),
                      kdo = uchet.at("kdo"), tbn = uchet.at("tbn"), dox = uchet.at("s_dox"),
                      paid = uchet.at("v_tax"), accrued = uchet.at("s_tax");
    const IncomeTaxImportSettings& s = input.settings;
    for (const dbf::Record r : uchet.records()) {
        // The year comes from the declaration's start date but the quarter from M1, so the two
        // settings together decide which register rows are seen.
        if (r.deleted() || uchet.whole(r, rik) != input.year || uchet.whole(r, period) != quarter) continue;
        // Department and personnel number 0 mean no restriction, but the portion is compared even
        // when it is 0. With portion 0, department 5 and personnel 0, a row with stat 0 and kdo 5
        // is skipped, while one with kdo 7 or stat 1 is added.
        const bool selected = uchet.whole(r, stat) == s.portion &&
                              (s.department == 0 || uchet.whole(r, kdo) == s.department) &&
                              (s.personnel == 0 || uchet.whole(r, tbn) == s.personnel);
        if (selected) continue;
        figures.registerIncome += uchet.amount(r, dox);
        figures.registerPaid += uchet.amount(r, paid);
        figures.registerAccrued += uchet.amount(r, accrued);
    }
}

// h15: the address of the outside organisation of the group's first row.
std::string groupAddress(const PayrollTables& tables, std::int64_t group) {
    const DbfColumns& orgi = tables["orgi"];
    const DbfColumns& pos = tables["pos"];
    const std::size_t faki = orgi.at("faki"), orgiKpos = orgi.at("kpos"), kpos = pos.at("kpos"),
                      adres = pos.at("adres");
    for (const dbf::Record g : orgi.records()) {
        // Only the first live row of the group decides.
        if (g.deleted() || orgi.whole(g, faki) != group) continue;
        const std::int64_t org = orgi.whole(g, orgiKpos);
        for (const dbf::Record p : pos.records())
            if (!p.deleted() && pos.whole(p, kpos) == org) return trim(pos.text(p, adres));
        // An organisation not found in pos gives an empty address; later rows of the group are not
        // tried.
        return {};
    }
    return {};
}

// The wait window while the import computes and writes.
class Waiting {
public:
    // Keeps a reference to the run, which must outlive this object. The end call sits in the
    // destructor so that the window closes on every way out, by return or by exception; callbacks
    // that are not set are skipped.
    explicit Waiting(const IncomeTaxImportRun& run) : run_(run) {
        if (run_.beginWait) run_.beginWait();
    }
    ~Waiting() {
        if (run_.endWait) run_.endWait();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    const IncomeTaxImportRun& run_;
};

// A blank box counts as 0, and only text that is no number gives nullopt, so the caller can tell
// the two apart.
std::optional<std::int64_t> wholeBox(const std::string& value) {
    const std::string t = trim(value);
    if (t.empty()) return 0;
    const auto d = db::Decimal::parse(t);
    if (!d) return std::nullopt;
    // After rounding to no decimals the mantissa is the whole number itself.
    return d->rounded(0).mantissa();
}

}  // namespace

const framework::params::IniSectionDecl& incomeTaxImportDecl() {
    // Built at the first call and kept, so the returned reference stays valid and every caller
    // sees the same box order.
    static const framework::params::IniSectionDecl decl = [] {
        framework::params::IniSectionDecl d{.section = "other", .boxes = {}};
        // The order of these pushes is the order in which box values are handed in: mes1 is value
        // 0, pmes1 1, mes2 to mes6 2 to 6, pmes2 to pmes6 7 to 11, podnal 12. A box put in between
        // shifts every later value, so the callers' lists must shift with it.
        d.boxes.push_back({.key = "mes1", .caption = "Місяць"});
        d.boxes.push_back({.key = "pmes1", .caption = "% виплати", .fallback = "0"});
        for (int i = 2; i <= 6; ++i) d.boxes.push_back(hidden(("mes" + std::to_string(i)).c_str()));
        for (int i = 2; i <= 6; ++i) d.boxes.push_back(hidden(("pmes" + std::to_string(i)).c_str(), "0"));
        d.boxes.push_back({.key = "podnal", .caption = "под нал."});
        d.boxes.push_back({.key = "boln", .caption = "больн."});
        d.boxes.push_back(hidden("djerela"));
        d.boxes.push_back(hidden("ndsf_kdo", "0"));
        d.boxes.push_back(hidden("ndsf_tbn", "0"));
        d.boxes.push_back(hidden("ndsf_np", "0"));
        return d;
    }();
    return decl;
}

std::variant<IncomeTaxImportSettings, std::string> readIncomeTaxImportSettings(
    const std::vector<std::string>& values) {
    const auto& boxes = incomeTaxImportDecl().boxes;
    // Finds a value by its key and pairs it with the name to show in messages. A list shorter than
    // the boxes reads as empty text for the rest.
    const auto value = [&](std::string_view key) -> std::pair<std::string, std::string> {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].key == key)
                return {i < values.size() ? values[i] : std::string(),
                        boxes[i].caption.empty() ? boxes[i].key : boxes[i].caption};
        return {};
    };
    IncomeTaxImportSettings s;
    for (int i = 0; i < 6; ++i) {
        const auto [month, monthBox] = value("mes" + std::to_string(i + 1));
        const auto date = text::parseDayMonthYear(month);
        if (!date) return "Невірна дата у полі \"" + monthBox + "\": " + trim(month);
        s.months[i] = *date;
        const auto [percent, percentBox] = value("pmes" + std::to_string(i + 1));
        // A blank percentage is taken as zero, not refused.
        const auto p =
            trim(percent).empty() ? std::optional(db::Decimal()) : db::Decimal::parse(trim(percent));
        if (!p) return "Невірне число у полі \"" + percentBox + "\": " + trim(percent);
        s.percents[i] = *p;
    }
    // The list reader reports a bad list by throwing; the catch turns that into the same kind of
    // message the other boxes return.
    try {
        const auto [tax, taxBox] = value("podnal");
        s.taxCodes = framework::imports::readSlotList(tax, taxBox);
        const auto [sick, sickBox] = value("boln");
        s.sickCodes = framework::imports::readSlotList(sick, sickBox);
        std::string sources = value("djerela").first;
        // The sources may be separated by blanks, while the list is read with commas: "1 2 3"
        // becomes "1,2,3" first.
        std::replace(sources.begin(), sources.end(), ' ', ',');
        s.sources = framework::imports::readSlotList(sources, "djerela");
    } catch (const framework::imports::CodeListError& e) {
        return std::string(e.what());
    }
    for (const auto& [key, target] :
         {std::pair{"ndsf_kdo", &s.department}, std::pair{"ndsf_tbn", &s.personnel},
          std::pair{"ndsf_np", &s.portion}}) {
        const auto number = wholeBox(value(key).first);
        if (!number) return "Невірне число у полі \"" + std::string(key) + "\": " + trim(value(key).first);
        *target = *number;
    }
    return s;
}

text::Date monthAfter(const text::Date& d) {
    if (d.isEmpty()) return d;
    // December wraps to January of the next year: 31/12/2011 gives 31/01/2012. The day is cut to
    // the length of the new month, so 31/01/2011 gives 28/02/2011.
    const int month = d.month % 12 + 1, year = d.year + (d.month == 12 ? 1 : 0);
    return {year, month, std::min(d.day, text::daysInMonth(year, month))};
}

IncomeTaxFigures computeIncomeTax(const PayrollTables& tables, const IncomeTaxAccruals& accruals,
                                  const IncomeTaxImportInput& input) {
    // Built once and shared by both passes, the balances and row 08, so all of them use the same
    // codes and group test.
    const IncomeTaxLookups lookups(tables, input);
    IncomeTaxFigures f;
    f.paid = runIncomeTaxPass(IncomeTaxPass::Paid, accruals, lookups, input.settings);
    f.accrued = runIncomeTaxPass(IncomeTaxPass::Accrued, accruals, lookups, input.settings);
    const text::Date& m1 = input.settings.months[0];
    // Months 1 to 3 give quarter 1 and 10 to 12 quarter 4: for April (4 + 2) / 3 is 2. An empty M1
    // falls back to quarter 1.
    registerRows(tables, input, m1.isEmpty() ? 1 : (m1.month + 2) / 3, f);

    const auto first = ymdOf(m1), next = ymdOf(monthAfter(m1));
    const bool paid = input.sickLeavePaid;
    const PostingSums postings =
        postingSums(tables, sickLeaveAccounts(tables, lookups.sickCodes), paid, first, next);
    // Rows 03, 05 and 06 must stand before 14, because the import totals row 07 from them right
    // after writing 14. Rows 02 and 08 do not enter that total and may follow. Row 08 is listed as
    // zero for a group other than the organisation's own, so a value from an earlier import is
    // overwritten.
    f.rows = {
        {"01", f.accrued.income + f.registerIncome},
        {"03", f.paid.tax + f.registerPaid},
        {"04", f.accrued.tax + f.registerAccrued},
        {"05", postings.sickFirst},
        {"06", postings.sickNext},
        {"14", balancesDue(tables, lookups, paid, next)},
        {"02", postings.salary},
        {"08", input.group == input.headGroup ? allowanceAccruals(accruals, lookups, first) : db::Decimal()}};
    // For group 0 the address stays unset and the import leaves h15 alone; for other groups it is
    // written even when empty.
    if (input.group != 0) f.h15 = groupAddress(tables, input.group);
    return f;
}

IncomeTaxImportOutcome importIncomeTax(const IncomeTaxTables& t, const db::Table& taxOffices,
                                       std::int64_t recno, const std::vector<std::string>& values,
                                       const IncomeTaxImportRun& run) {
    const auto head = t.heads.get(recno);
    if (!head || head->deleted()) return {std::string(kTitle), "Декларацію не знайдено."};
    // Checked before any table is read, so a mistyped box is reported without waiting for the
    // files.
    auto settings = readIncomeTaxImportSettings(values);
    if (const auto* refusal = std::get_if<std::string>(&settings)) return {std::string(kTitle), *refusal};
    // Must exist before the reads are set up and stay alive to the end: they fill it through
    // pointers, and computeIncomeTax takes its rows from here.
    IncomeTaxAccruals accruals;
    auto read = framework::imports::readPayrollTables(incomeTaxReads(accruals), run.vuzIni);
    if (const auto* stop = std::get_if<ImportStop>(&read)) return {stop->title, stop->text};
    const auto& tables = std::get<PayrollTables>(read);
    // Comes after all checks and reads, so refused values never reach vuz.ini. A failed store does
    // not stop the import; the result is handed on in the outcome.
    const bool stored = framework::params::storeIniSection(incomeTaxImportDecl(), values, run.vuzIni);

    // The question is asked while this is being filled, before the wait window opens below. With
    // no callback set, sick leave counts as paid.
    const IncomeTaxImportInput input{.settings = std::get<IncomeTaxImportSettings>(settings),
                                     .sickLeavePaid = run.sickLeavePaid ? run.sickLeavePaid() : true,
                                     .year = storedDate((*head)["dates"]).year,
                                     .group = (*head)["gr"].decimal().rounded(0).mantissa(),
                                     .headGroup = run.headGroup};
    const Waiting waiting(run);
    const IncomeTaxFigures figures = computeIncomeTax(tables, accruals, input);

    // The header items from the report database, read before anything is written.
    const std::string key(head->operator[]("pkey").text());
    db::FieldValues header;
    // For the organisation's own group h26 gets the number of other declarations with exactly the
    // same start and end dates; this one is left out by its record number. For other groups h26 is
    // not touched.
    if (input.group == input.headGroup) {
        std::int64_t others = 0;
        for (const db::Record& h : t.heads.fetch())
            if (h.recno() != recno && h["dates"].date() == (*head)["dates"].date() &&
                h["datepo"].date() == (*head)["datepo"].date())
                ++others;
        header.emplace_back("h26", std::to_string(others));
    }
    std::optional<db::Record> office;
    // The walk does not stop at a match, so with several offices for the group the last one
    // fetched is used. With none, h24 and h25 keep their values.
    for (const db::Record& n : taxOffices.fetch())
        if (n["gr"].decimal() == db::Decimal(input.group)) office = n;
    if (office) {
        header.emplace_back("h24", trim((*office)["cname"].text()));
        header.emplace_back("h25", (*office)["edrpou"].decimal().toString(0));
    }
    if (figures.h15) header.emplace_back("h15", *figures.h15);
    // The rows are fetched once, before the updates. That is enough for finding them, since the
    // loop below changes only summe and never a row code.
    const std::vector<db::Record> rows = incomeTaxRows(t.rows, key);
    try {
        db::Transaction transaction(t.rows.container());
        for (const auto& [code, value] : figures.rows) {
            // Every row with the code gets the figure, rounded to two decimals only here; a code
            // the declaration has no row for is passed over.
            for (const db::Record& r : rows)
                if (rowCode(r) == code) t.rows.update(r.recno(), {{"summe", value.rounded(2)}});
            // totalRow07 works on the stored, already rounded rows, so the printed lines add up:
            // with 1000.00 in row 03, 200.00 in 05 and 50.00 in 06, row 07 becomes 1150.00.
            if (code == "14") totalRow07(t.rows, key);
        }
        if (!header.empty()) t.heads.update(recno, header);
        transaction.commit();
    } catch (const db::DbError& e) {
        // The settings went to vuz.ini before the transaction began, so their result is reported
        // even when the declaration could not be written.
        return {std::string(kTitle), std::string("Декларацію не записано: ") + e.what(), stored};
    }
    return {{}, {}, stored};
}

}  // namespace pelt::reports::tax
