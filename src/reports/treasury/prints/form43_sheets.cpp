/*
 * Sets up the generator sheets of three forms, each a static built on the first call and handed
 * out by reference afterwards. They share headingOf(), so their blank codes and late signature
 * fields stay alike, and differ in the template, the number of the heading line, the row's fields
 * and, for the last, the caption and periodicity words. writeSheetData() takes such a sheet and
 * turns it into a data table.
 */
#include "reports/treasury/prints/centred_rows.h"
#include "reports/treasury/prints/generator_sheet.h"

namespace pelt::reports::treasury::prints {

namespace {

// Forms 4-2, 4-3 and 4-3.1: blank codes 254 blanks wide, the signatures after the row's fields.
SheetHeading headingOf(std::string stateNumber, std::string localNumber,
                       SheetCaption caption = SheetCaption::monthDate,
                       const std::array<std::array<std::string_view, 3>, 3>& periods = kQuarterlyPeriods) {
    // fundTexts keeps its default false. Setting it here would change nothing, as leadingTexts()
    // returns before the fund texts once signaturesAfterCells is set.
    return {.stateNumber = std::move(stateNumber),
            .localNumber = std::move(localNumber),
            .caption = caption,
            .periods = periods,
            .wideBlankCodes = true,
            .signaturesAfterCells = true};
}

}  // namespace

const GeneratorSheet& form42Sheet() {
    static const GeneratorSheet sheet{
        .form = form42Layout(),
        .templateName = "4_2km.sbx",
        .heading = headingOf("№4-2д", "№4-2м"),
        .subRow = 61,
        .rowFields =
            centredRowFields({.fields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostkr"},
                              .partRow = 70,
                              .form = &form42Layout(),
                              .secondName = true,
                              .subZerosOnNl1 = true})};
    return sheet;
}

const GeneratorSheet& form43Sheet() {
    static const GeneratorSheet sheet{
        .form = form43Layout(),
        .templateName = "4_3km.sbx",
        .heading = headingOf("№4-3д", "№4-3м"),
        .subRow = 11,
        .rowFields = centredRowFields(
            {.fields = {"zat", "ostn", "pzal", "ostk", "finans", "rasx", "fakt", "ostkr", "lim"},
             .partRow = 20,
             .form = &form43Layout(),
             .limitField = "lim",
             .subZerosOnNl1 = true})};
    return sheet;
}

const GeneratorSheet& form431Sheet() {
    // SheetCaption::period takes ZVIT_PERIOD even for a monthly report, unlike the two sheets
    // above. The periodicity words are arranged so that p2 names the report's own period: kind 1
    // gives "квартальна, ", kind 2 "місячна,", kind 3 "річна", with the other periods in p1 and
    // p3.
    static const GeneratorSheet sheet{
        .form = form431Layout(),
        .templateName = "4_3_1km.sbx",
        .heading = headingOf("№4-3д.1", "№4-3м.1", SheetCaption::period,
                             {{{"місячна, ", "квартальна, ", "річна"},
                               {"", "місячна,", "квартальна, річна"},
                               {"місячна, квартальна, ", "річна", ""}}}),
        .subRow = 11,
        .rowFields = centredRowFields(
            {.fields = {"zat", "ostn", "ostn_c", "pzal", "pzal_c", "ostk", "ostk_c", "finans", "finans_c",
                        "rasx", "rasx_c", "fakt", "fakt_c", "ostkr", "rate_odd", "nkodval"},
             .partRow = 20,
             .form = &form431Layout(),
             .subZerosOnNl1 = true})};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
