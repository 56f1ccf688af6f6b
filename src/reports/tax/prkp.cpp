/*
 * Declares the table of communal-tax calculations and does the work on a single row of it, named
 * by its record number. The functions that change a row read it first, do nothing when it is
 * absent, and store their results in one update, so the row itself is the state they share. The
 * period text and the three marks b5 to b7 belong together: choosePeriodKind resets them,
 * periodKind reads the marks back, and basePeriod turns the text into dates for importStaff. That
 * import supplies n1, which dosum then multiplies, so the totals have to be worked out after the
 * import. The print copy adds its extra columns to a copy and leaves the row alone.
 */
#include "reports/tax/prkp.h"

#include <array>

#include "framework/imports/payroll_tables.h"
#include "framework/record_set/record_set.h"
#include "framework/text/month_name.h"
#include "platform/db/transaction.h"
#include "reports/tax/telephone_width.h"
#include "schema/report_schema.h"

namespace pelt::reports::tax {
namespace {

using namespace db::fields;
using framework::imports::DbfColumns;
using framework::imports::ImportStop;

db::Decimal two(const db::Decimal& d) { return d.rounded(2); }

// The text split into its characters (UTF-8 sequences).
std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the sequence. A stray continuation byte (0x80 to 0xBF)
        // counts as one character, so n is at least 1 and the loop always moves on; a sequence cut
        // off at the end is clipped by substr.
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        out.emplace_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The number the characters [first, first + count) spell, when they are all digits.
std::optional<int> digits(const std::vector<std::string>& chars, std::size_t first, std::size_t count) {
    // A text too short for the asked range gives no number, so callers need no length check of
    // their own.
    if (first + count > chars.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        // The size test comes first: a multi-byte character is never a digit, and only a one-byte
        // one may be compared with '0' to '9'.
        if (chars[i].size() != 1 || chars[i][0] < '0' || chars[i][0] > '9') return std::nullopt;
        value = value * 10 + (chars[i][0] - '0');
    }
    return value;
}

// The lower-case Cyrillic letter a month name starts with, in upper case.
std::string capitalised(std::string name) {
    if (name.size() < 2) return name;
    auto& a = reinterpret_cast<unsigned char&>(name[0]);
    auto& b = reinterpret_cast<unsigned char&>(name[1]);
    // UTF-8 splits the lower-case letters over two lead bytes. The first half, D0 B0 to D0 BF, has
    // its capitals 0x20 lower under the same lead: D0 B1 becomes D0 91, so "березень" gives
    // "Березень".
    if (a == 0xD0 && b >= 0xB0 && b <= 0xBF) {
        b = static_cast<unsigned char>(b - 0x20);
    } else if (a == 0xD1 && b >= 0x80 && b <= 0x8F) {
        // The second half, D1 80 to D1 8F, has its capitals under D0, so both bytes change: D1 81
        // becomes D0 A1, as in "серпень". Any other start is returned as it came.
        a = 0xD0;
        b = static_cast<unsigned char>(b + 0x20);
    }
    return name;
}

constexpr std::string_view kImportTitle = "Импорт";

}  // namespace

db::TableDecl prkpTable() {
    return {.name = "prkp",
            .fields = {C("pkey", 10),
                       D("ddate"),
                       L("b1"),
                       L("b2"),
                       L("b3"),
                       L("b4"),
                       L("b5"),
                       L("b6"),
                       L("b7"),
                       C("txt1", 7),
                       C("cname", 254),
                       C("txt2", 10),
                       C("txt3", 7),
                       C("twn", 100),
                       C("addr", 100),
                       C("email", 100),
                       C("txt4", 5),
                       C("txt5", 5),
                       C("txt6", kTelephoneWidth),
                       C("txt7", kTelephoneWidth),
                       C("nname", 254),
                       C("txt8", 10),
                       N("n1", 11, 0),
                       N("n2", 12, 2),
                       N("n3", 11, 2),
                       N("n4", 5, 2),
                       N("n5", 11, 2),
                       N("n6", 11, 2),
                       N("n7", 11, 2),
                       N("n8", 11, 2),
                       N("n9", 11, 2),
                       C("txt9", 100)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"ddate"},
            .generatedKey = "pkey"};
}

void addPrkpTables(schema::ReportSchema& schema) { schema.add(prkpTable()); }

void fillPayer(db::Table& prkp, std::int64_t recno, const CommunalPayer& payer) {
    const auto row = prkp.get(recno);
    if (!row) return;
    db::FieldValues values = {{"txt2", payer.edrpou},   {"txt3", payer.kved},   {"addr", payer.address},
                              {"txt6", payer.phone},    {"txt7", payer.phone},  {"twn", payer.town},
                              {"txt4", payer.postcode}, {"txt8", payer.koatuu}, {"cname", payer.name}};
    // The test looks at the stored row, so a rate entered by hand survives every later call.
    if ((*row)["n2"].decimal().isZero()) values.emplace_back("n2", *db::Decimal::parse("17.00"));
    prkp.update(recno, values);
}

// With n1 = 10, n2 = 17.00 and n4 = 10, n3 is 170.00 and n5 is 17.00. If b3 is set and n6 is 0, n7
// is 17.00 and n9, five per cent of it, is 0.85.
void dosum(db::Table& prkp, std::int64_t recno) {
    const auto row = prkp.get(recno);
    if (!row) return;
    const auto n = [&](const char* field) { return (*row)[field].decimal(); };
    const db::Decimal n3 = two(n("n1") * n("n2"));
    // Works from the already rounded n3, so the stored rows agree with each other when
    // recalculated by hand.
    const db::Decimal n5 = two(db::Decimal::divide(n3 * n("n4"), db::Decimal(100), 2));
    // Without b3 these stay default values and are still written below, replacing whatever the row
    // held.
    db::Decimal n7, n8, n9;
    if ((*row)["b3"].logical()) {
        const db::Decimal n6 = n("n6");
        n7 = n5 > n6 ? two(n5 - n6) : n("n7");
        n8 = n6 > n5 ? two(n6 - n5) : n("n8");
        n9 = two(db::Decimal::divide(n7 * db::Decimal(5), db::Decimal(100), 2));
    }
    prkp.update(recno, {{"n3", n3}, {"n5", n5}, {"n7", n7}, {"n8", n8}, {"n9", n9}});
}

PeriodKind periodKind(const db::Record& calculation) {
    if (calculation["b5"].logical()) return PeriodKind::Month;
    if (calculation["b6"].logical()) return PeriodKind::Quarter;
    if (calculation["b7"].logical()) return PeriodKind::Year;
    return PeriodKind::None;
}

std::string periodMask(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Month:
            return "99/9999";
        case PeriodKind::Quarter:
            return "9кв9999";
        // Year and None share this mask, and periodZeros pairs them the same way; the two
        // functions have to change together.
        default:
            return "9999";
    }
}

std::string periodZeros(PeriodKind kind) {
    switch (kind) {
        case PeriodKind::Month:
            return "00/0000";
        case PeriodKind::Quarter:
            return "0кв0000";
        default:
            return "0000";
    }
}

// PeriodKind::None clears all three marks and leaves the text at "0000".
db::FieldValues choosePeriodKind(PeriodKind kind) {
    return {{"b5", kind == PeriodKind::Month},
            {"b6", kind == PeriodKind::Quarter},
            {"b7", kind == PeriodKind::Year},
            {"txt1", periodZeros(kind)}};
}

std::variant<Period, std::string> basePeriod(PeriodKind kind, std::string_view text) {
    // Positions are counted in characters, not bytes: each letter of "кв" takes two bytes, yet the
    // year starts at character 3 in both "03/2010" and "2кв2010".
    const std::vector<std::string> chars = characters(text);
    const std::string refused = "Невірно введено базовий період: " + std::string(text);
    std::optional<int> year, first, last;
    switch (kind) {
        case PeriodKind::None:
            return std::string("Не вибрано тривалість базового періоду!");
        case PeriodKind::Month:
            year = digits(chars, 3, 4);
            first = last = digits(chars, 0, 2);
            break;
        case PeriodKind::Quarter:
            year = digits(chars, 3, 4);
            if (const auto q = digits(chars, 0, 1); q && *q >= 1 && *q <= 4) {
                // Quarter 2 gives months 4 to 6, so "2кв2010" runs from 1 April to 30 June 2010. A
                // quarter outside 1 to 4 leaves first empty and is refused below.
                first = *q * 3 - 2;
                last = *q * 3;
            }
            break;
        case PeriodKind::Year:
            year = digits(chars, 0, 4);
            first = 1;
            last = 12;
            break;
    }
    // Only first is tested for presence because first and last are set together in every case. The
    // untouched zeros fail here too, as year 0 is below 1.
    if (!year || *year < 1 || !first || *first < 1 || *last > 12) return refused;
    return Period{{*year, *first, 1}, text::lastDayOfMonth({*year, *last, 1})};
}

ImportOutcome importStaff(db::Table& prkp, std::int64_t recno, const std::filesystem::path& vuzIni) {
    const auto row = prkp.get(recno);
    if (!row) return {};
    // The period is settled before the staff file is read, so a bad text is refused without
    // touching the file.
    const auto period = basePeriod(periodKind(*row), (*row)["txt1"].text());
    if (const auto* refusal = std::get_if<std::string>(&period)) return {std::string(kImportTitle), *refusal};
    const std::string_view aliases[] = {"stabn"};
    auto read = framework::imports::readPayrollTables(aliases, vuzIni);
    if (const auto* stop = std::get_if<ImportStop>(&read)) return {stop->title, stop->text};
    const DbfColumns& staff = std::get<framework::imports::PayrollTables>(read)["stabn"];
    const auto [from, to] = std::get<Period>(period);
    const auto start = framework::imports::ymd(from), end = framework::imports::ymd(to);
    const std::size_t vidr = staff.at("vidr"), hired = staff.at("datap"), left = staff.at("datay");
    std::int64_t count = 0;
    for (const dbf::Row& r : staff.table().rows) {
        if (r.deleted) continue;
        const std::int64_t kind = staff.whole(r, vidr);
        const auto in = staff.date(r, hired);
        const auto out = staff.date(r, left);
        // Both ends count: for March 2010, a row hired on 31 March or dismissed on 1 March is
        // included, one dismissed on 28 February is not. An empty datay means still employed; an
        // empty datap leaves the row out.
        if ((kind == 0 || kind == 1) && in && *in <= end && (!out || *out >= start)) ++count;
    }
    prkp.update(recno, {{"n1", db::Decimal(count)}});
    return {};
}

std::string monthAndYear(text::Date date) {
    if (date.isEmpty()) return {};
    return capitalised(framework::text::ukrmonth(date, 1)) + " " + std::to_string(date.year);
}

print::PrintTable prkpPrintCopy(const db::Table& prkp, const db::Record& calculation) {
    print::PrintTable copy = framework::record_set::printCopy(prkp, calculation);
    // Overwrites the last column of the copy, so it must run before the loops below append more
    // columns.
    copy.rows[0].back() = monthAndYear(framework::record_set::recordDate(calculation));
    for (int mark = 1; mark <= 7; ++mark) {
        // Field and value are appended in pairs; the position in rows[0] is what ties a value to
        // its field.
        copy.fields.push_back({"m" + std::to_string(mark), lotrix::MemoryType::Text});
        copy.rows[0].emplace_back(std::string(calculation["b" + std::to_string(mark)].logical() ? "X" : ""));
    }
    for (std::size_t i = 0; i < std::size(kQuarterWords); ++i) {
        copy.fields.push_back({"aQuarter" + std::to_string(i + 1), lotrix::MemoryType::Text});
        copy.rows[0].emplace_back(std::string(kQuarterWords[i]));
    }
    return copy;
}

}  // namespace pelt::reports::tax
