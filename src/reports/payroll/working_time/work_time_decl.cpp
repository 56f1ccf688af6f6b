// The working-time report's window set as a declaration: the boxes of both sections, the totals, the layout.
#include <algorithm>
#include <span>

#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time {
namespace {

using framework::record_set::Box;

// `row` is both the number shown and the key from which cellField makes the field name.
struct RowCaption {
    int row;
    const char* caption;
};

// The order here is the order of the boxes on screen. Row 3040's caption states the sum that
// notWorked computes, so a row added to that range needs its number in kNotWorkedRows too.
constexpr RowCaption kSectionOne[] = {
    {3010, "Фонд робочого часу, всього (рядки 3020+3040)"},
    {3020, "Відпрацьовано, всього **"},
    {3030, "з них надурочно"},
    {3040, "Невідпрацьовано, всього (сума рядків з 3050 по 3150)"},
    {3050, "щорічні відпустки (основні та додаткові)"},
    {3060, "тимчасова непрацездатність"},
    {3070, "навчальні відпустки та інші неявки, передбачені законодавством"},
    {3080, "неявки у зв'язку з тимчасовим переводом для роботи на іншому підприємстві"},
    {3090, "неявки з дозволу адміністрації"},
    {3100, "відпустки за ініціативою адміністрації"},
    {3120, "неявки у зв'язку з переведенням на скорочений робочий день, тиждень"},
    {3130, "простої:"},
    {3140, "масові невиходи на роботу (страйки)"},
    {3150, "прогули"},
};

// The row numbers steer the layout: sectionOf picks the heading and hasCell the number of cells by
// range, so a new row has to fit those ranges.
constexpr RowCaption kSectionTwo[] = {
    {6010, "Кількість укладених колективних договорів, одиниць"},
    {6020, "з них зареєстрованих"},
    {6030, "Кількість працівників, які охоплені колективними договорами, осіб"},
    {6040,
     "Сума витрачених за звітний період коштів на запровадження непередбачених законодавством пільг та "
     "виплат працівникам і членам їх сімей, тис.грн. (з олним десятковим знаком)"},
    {6050, "у галузевій угоді"},
    {6060, "у колективному договорі"},
    {6070, "зайнятості"},
    {6080, "оплати праці"},
    {6090, "охорони праці"},
};

bool hasCell(int row, int column) {
    if (row >= 6000) return column == 1 || row >= 6070;
    if (column == 1) return true;
    return std::ranges::find(sectionOnePersonRows(), row) != sectionOnePersonRows().end();
}

// The heading a row stands under.
std::string sectionOf(int row) {
    // Rows 3010 to 3040 and 6010 to 6040 match none of the ranges and get no heading.
    if (row >= 3050 && row < 6000) return "у тому числі:";
    if (row >= 6050 && row < 6070)
        return "Розмір мінімальної місячної тарифної ставки (окладу), грн. (з двома десятковими знаками) "
               "встановлений:";
    if (row >= 6070)
        return "Кількість виконаних зобов'язань у колективному договорі, що підлягали виконанню на момент "
               "складання звіту, з питань:";
    return {};
}

// A line per row, its cells in columns 1 and 2; Section I shows "Х" where a row has no column-2 cell.
std::vector<Box> boxes(std::span<const RowCaption> rows) {
    std::vector<Box> out;
    for (const RowCaption& r : rows)
        for (int column : {1, 2}) {
            Box box{
                .section = sectionOf(r.row), .row = std::to_string(r.row), .caption = r.caption, .field = ""};
            box.column = column;
            if (hasCell(r.row, column))
                box.field = cellField(r.row, column);
            else if (r.row < 6000)
                box.caption = "Х";
            else
                continue;
            out.push_back(std::move(box));
        }
    return out;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const framework::record_set::RecordSetDecl& workTimeDecl() {
    static const framework::record_set::RecordSetDecl decl = [] {
        // The second date leads Section II; workTimePrintCopy prints this same field as Monthi1.
        std::vector<Box> two = {{.section = "", .row = "", .caption = "Станом на", .field = "ddate2"}};
        for (Box& b : boxes(kSectionTwo)) two.push_back(std::move(b));
        // Each part lists its title, its boxes and the headings of columns 1 and 2. openWorkTime
        // reaches the parts by position and puts the code boxes under the first, so their order
        // matters.
        return framework::record_set::RecordSetDecl{
            .table = "work_time",
            .listCaption = "Отчет",
            .createLabel = "На дату",
            .parts = {{"Первая часть отчета", boxes(kSectionOne), {"людино-години", "працівники, осіб"}},
                      {"Вторая часть отчета", std::move(two), {"Всього", "з них виконано"}}},
            .carried = {},
            .totals =
                [](db::Record& r) {
                    // The same function serves the sum button, and timesheetCells follows its
                    // arithmetic, so a change to the totals has to be made in both.
                    sectionOneTotals(r);
                    return std::string();
                },
            .layouts = {kWorkTimeLayout}};
    }();
    return decl;
}

}  // namespace pelt::reports::payroll::working_time
