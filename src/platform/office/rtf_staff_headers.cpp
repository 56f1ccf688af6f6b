// Table headers of the staff schedules.
#include <fmt/format.h>

#include <algorithm>

#include "platform/office/rtf_file.h"
#include "platform/office/rtf_header_words.h"

namespace pelt::office {
namespace {

using rtf::lang;
using rtf::markers;
using rtf::TwoRowHeader;

// Day and month are padded to two digits, so day 5 of month 3 prints as "05.03." before the year.
std::string salaryDate(const RtfContext& c) {
    return fmt::format("{:02}.{:02}.{}", c.gmyday, c.gmymonth, c.gmyyear);
}

// The fund for the rest of the year: no blank before the Ukrainian month word, one before the Russian.
std::string restOfYearFund(const RtfContext& c, int mun, std::string_view uk, std::string_view ru) {
    // Month mun itself is counted: 9 gives 4 months and 1 gives the full 12.
    const int months = 13 - mun;
    return lang(c, fmt::format("{}{}міс. (грн.)", uk, months), fmt::format("{}{} мес. (грн.)", ru, months));
}

// Sub-captions of a group whose last `totals` columns give way to one "Всего:" cell and, past it,
// empty cells, so that the row keeps as many cells as its definition.
auto markersWithTotal(std::string_view prefix, int count, int totals) {
    // With count 5 and totals 2, indexes 0 to 2 give markers 1 to 3, index 3 gives "Всего:" and
    // index 4 an empty text. The lambda copies only the view of prefix, so its characters must
    // outlive the lambda; the callers here pass literals.
    return [=](int i) -> std::string {
        if (i < count - totals) return rtf::marker(prefix, i + 1);
        // The lower bound of 0 keeps the total cell in the first column when totals exceeds count.
        if (totals > 0 && i == std::max(count - totals, 0)) return "Всего:";
        return {};
    };
}

// The columns from the allowances on, common to the dated staff schedules.
void payColumns(TwoRowHeader& t, const RtfContext& c, double w, int nad, int dopl, int mun) {
    // Adds nad + dopl + 2 columns, all of width w. Callers put their fixed columns in first,
    // because the header is built from left to right.
    t.h(nad, w, "Надбавки (грн.)", markers("n_"));
    t.h(dopl, w, lang(c, "Доплати (грн.)", "Доплаты (грн.)"), markers("d_"));
    t.v(w, lang(c, "Фонд заробітної плати на місяць (грн.)", "Фонд заработной платы на месяц (грн.)"));
    t.v(w, restOfYearFund(c, mun, "Фонд заробітної плати на ", "Фонд заработной платы на "));
}

std::string dated(const RtfContext& c) {
    return lang(c, "Посадовий оклад (грн.)", "Должностной оклад (грн.)") + " на " + salaryDate(c);
}

// The staff schedule by structural unit with the dated salary, with or without the category column.
std::string datedSchedule(const RtfContext& c, int ij, int nad, int dopl, int mun, bool withCategory) {
    // Only builds the text; TovalRtfTable1 and TovalRtfTable2 write it out and differ just in the
    // category column.
    TwoRowHeader t;
    t.v(1, "№п/п");
    t.v(3, lang(c, "Назва структурного підрозділу і посад",
                "Наименование структурного подразделения и должностей"));
    if (withCategory) t.v(1, lang(c, "Категорія, розряд", "Категория, разряд"));
    t.v(1, lang(c, "Кіл-сть штатн. посад", "Кол-во штатн.дожн-ей"));
    t.v(1, dated(c));
    // ij must be above 4 for a usable width; ij 14 gives 2 cm for each allowance and fund column.
    payColumns(t, c, 20.0 / (ij - 4), nad, dopl, mun);
    return rtf::headerTable(t.rows());
}

}  // namespace

// Each column gets 14 / ij cm and the post column 3 cm more, so the table is 17 cm wide when ij is
// the real column count, 6 + nad_ + dopl_. With two allowances and two additional payments, ij is
// 10, the unit 1.4 cm and the post column 4.4 cm.
void CRtfFile::TovalRtfTable(const RtfContext& c, int ij, int nad_, int dopl_) {
    const double u = 14.0 / ij;
    TwoRowHeader t;
    t.v(u, "№п/п", false, false);
    t.v(3 + u, lang(c, "Найменування посад", "Наименование должностей"));
    t.v(u, lang(c, "Кількість штатних одиниць", "Количество штатных единиц"));
    t.v(u, lang(c, "Розряди", "Разряды"));
    t.v(u, lang(c, "Посадовий оклад (грн.)", "Должностной оклад (грн.)"));
    t.h(nad_, u, "Надбавки", markers("n_"));
    t.h(dopl_, u, lang(c, "Доплати", "Доплаты"), markers("d_"));
    t.v(u, lang(c, "Фонд з/пл на місяць", "Фонд з/пл на месяц"));
    line(rtf::headerTable(t.rows()));
}

void CRtfFile::TovalRtfTable1(const RtfContext& c, int ij, int nad_, int dopl_, int mun) {
    line(datedSchedule(c, ij, nad_, dopl_, mun, true));
}

void CRtfFile::TovalRtfTable2(const RtfContext& c, int ij, int nad_, int dopl_, int mun) {
    line(datedSchedule(c, ij, nad_, dopl_, mun, false));
}

// Unlike the other dated schedules, this one has a group of pov_ increases between the salary and
// the allowances, at the same width w as the columns after it.
void CRtfFile::TovalRtfTable3(const RtfContext& c, int ij, int pov_, int nad_, int dopl_, int mun) {
    const double w = 20.0 / (ij - 4);
    TwoRowHeader t;
    t.v(1, "№п/п");
    t.v(3, lang(c, "Назва структурного підрозділу та посада",
                "Наименование структурного подразделения и должность"));
    t.v(1, lang(c, "Розряд від посадового окладу", "Разряд от должностного оклада"));
    t.v(1, lang(c, "Кількість штатних посад", "Количество штатных должностей"));
    t.v(1, lang(c, "Посадовий оклад", "Должностной оклад"));
    t.h(pov_, w, lang(c, "Підвищення  (грн.)", "Повышение (грн.)"), markers("pov_"));
    payColumns(t, c, w, nad_, dopl_, mun);
    line(rtf::headerTable(t.rows()));
}

void CRtfFile::TovalRtfTable4(const RtfContext& c, int ij, int nad_, int dopl_, int mun,
                              std::string_view strel) {
    // Reads one character of strel as a count from 0 to 9. A position past the end or a character
    // that is not a digit counts as 0, which means no total cell.
    const auto digit = [&](std::size_t at) {
        return at < strel.size() && strel[at] >= '0' && strel[at] <= '9' ? strel[at] - '0' : 0;
    };
    const double w = 20.0 / (ij - 4);
    TwoRowHeader t;
    t.v(1, "№п/п");
    t.v(3, lang(c, "Назва посад", "Наименование должностей"));
    t.v(1, lang(c, "Кіл-сть штатн. один.", "Кол-во штатн. един."));
    t.v(1, lang(c, "Посадовий оклад (грн.)", "Должностной оклад (грн.)"));
    // Position 0 of strel says how many of the last allowance columns give way to the total, and
    // position 2 says the same for the additional payments; position 1 is not read.
    t.h(nad_, w, "Надбавки", markersWithTotal("n_", nad_, digit(0)));
    t.h(dopl_, w, lang(c, "Доплати", "Доплаты"), markersWithTotal("d_", dopl_, digit(2)));
    t.v(w, lang(c, "Фонд з/пл на місяць (грн.)", "Фонд з/пл на месяц (грн.)"));
    t.v(w, restOfYearFund(c, mun, "Фонд з/пл на ", "Фонд з/пл на "));
    line(rtf::headerTable(t.rows()));
}

}  // namespace pelt::office
