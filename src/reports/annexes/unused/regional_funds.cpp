/*
 * Describes five regional annexes on budget funds as data for regionalDeclaration, which fills in
 * the shared behaviour. Each function gives its columns, its amounts and the formula for the
 * closing balance; two of them adjust the finished declaration before returning it. Field names
 * tie these parts together, so a renamed column must also change in the amounts and balances. The
 * columns carry number 0 because regionalDeclaration numbers them by position.
 */
#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

namespace {

// Captions shared by several annexes, so an edit here changes the heading in each of them. Those
// kept as std::string are the ones loans extends with a currency suffix by `+`.
const char* const kApproved = "Затверджено кошторисом на рік";
const std::string kOpening = "Залишок на початок року";
const std::string kTransferred = "Перераховано залишок";
const char* const kReceived = "Надійшло коштів";
const std::string kClosing = "Залишок на кінець звітного періоду";

// The closing balance of the general-fund, other-receipt and programme annexes.
Balance cashBalance(bool ofPeriodKind = false) {
    // Opening balance plus receipts minus cash spending: zal 100, nad 40 and kas 30 give zal_k
    // 110. An annex using this must have all four fields.
    return {.field = "zal_k", .plus = {"zal", "nad"}, .minus = {"kas"}, .ofPeriodKind = ofPeriodKind};
}

}  // namespace

// The form is named d_19_j but its rows live in dod_19, so the two names are not interchangeable.
// The columns run from zat as 2 to zal_k as 8, after the region's name as 1; the order of
// `amounts` has no effect on that.
AnnexDeclaration generalFund(std::int64_t mk) {
    return regionalDeclaration({.formName = "d_19_j",
                                .table = "dod_19",
                                .caption = "Додаток 20",
                                .annualCaption = "Додаток 35",
                                .columns = {{"zat", kApproved, 0, 14},
                                            {"zat_p", "Затверджено на відповідний період", 0, 14},
                                            {"zal", "Залишок коштів  на початок року", 0, 14},
                                            {"nad", "Надійшло коштів за звітній період", 0, 14},
                                            {"kas", "Касові видатки", 0, 14},
                                            {"fakt", "Фактичні видатки", 0, 14},
                                            {"zal_k", kClosing, 0, 14}},
                                .amounts = {"zat", "zal", "nad", "kas", "fakt", "zal_k", "zat_p"},
                                .layout = "d_19_j",
                                .kpkAliases = {"ckpk_j"},
                                .balances = {cashBalance()}},
                               mk);
}

// Here zal is the closing balance and z_n the opening one, unlike the annexes where zal opens and
// zal_k closes; that is why cashBalance does not fit. With z_n 100, otr 20, nad 50, per 30 and
// kas_u 60 the balance is 170 - 90 = 80. Only the spending total kas_u is subtracted: kas is a
// part of it and would be counted twice. The total row is named "Всього" in place of the default.
AnnexDeclaration serviceFees(std::int64_t mk) {
    return regionalDeclaration(
        {.formName = "dod_20",
         .table = "dod_20",
         .caption = "Довідка 21",
         .annualCaption = "Додаток 36",
         .columns = {{"z_k", kApproved, 0, 14},
                     {"z_n", kOpening, 0, 14},
                     {"per", kTransferred, 0, 14},
                     {"otr", "Отримано залишок", 0, 14},
                     {"nar", "Нараховано доходів", 0, 14},
                     {"nad", kReceived, 0, 14},
                     {"kas_u", "Касові видатки: усього", 0, 14},
                     {"kas", "Касові видатки: спрямовано на погашення заборгованості заг. фонду", 0, 14},
                     {"fakt_u", "Фактичні видатки: усього", 0, 14},
                     {"fakt", "Фактичні видатки: проведені за видатками заг. фонду", 0, 14},
                     {"zal", kClosing, 0, 14}},
         .amounts = {"z_n", "z_k", "per", "otr", "nar", "nad", "kas_u", "kas", "fakt_u", "fakt", "zal"},
         .total = "Всього",
         .layout = "dod_20",
         .balances = {{.field = "zal", .plus = {"z_n", "otr", "nad"}, .minus = {"per", "kas_u"}}}},
        mk);
}

// The table and form are dod_22 while the layout is dod_22_k, which makes the other layout
// "_dod_22_k". `allKpk` names the same eight fields as `amounts` in column order, so the
// all-programme build covers every amount.
AnnexDeclaration otherReceipts(std::int64_t mk) {
    AnnexDeclaration annex =
        regionalDeclaration({.formName = "dod_22",
                             .table = "dod_22",
                             .caption = "Додаток 23",
                             .annualCaption = "Додаток 38",
                             .columns = {{"zat", kApproved, 0, 14},
                                         {"per_k", "Затверджено на відповідний період", 0, 14},
                                         {"zal", kOpening, 0, 14},
                                         {"per", kTransferred, 0, 14},
                                         {"nad", kReceived, 0, 14},
                                         {"kas", "Касові видатки - усього", 0, 14},
                                         {"fakt", "Фактичні видатки - усього", 0, 14},
                                         {"zal_k", kClosing, 0, 14}},
                             .amounts = {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k", "per_k"},
                             .allKpk = {"zat", "per_k", "zal", "per", "nad", "kas", "fakt", "zal_k"},
                             .layout = "dod_22_k",
                             .balances = {cashBalance()}},
                            mk);
    // Concerns the column for the amount approved for the period, in the annual report. The field
    // remains among the amounts, so its place in the totals and merges does not depend on this.
    annex.annualHidden = {"per_k"};
    return annex;
}

// Keeps foreign currency and hryvnias in paired columns, each pair with the same caption and a
// different suffix. There are two closing balances, and neither mixes the two: 10 + 5 - 3 gives 12
// in zal_ik, while 500 + 200 - 150 gives 550 in zal_gk. The hryvnia receipts field is spelled
// nag_g in the columns, the amounts and the balance alike, and the three must agree.
AnnexDeclaration loans(std::int64_t mk) {
    const std::string currency = ": ін.валюта", hryvnias = ": грн.";
    AnnexDeclaration annex = regionalDeclaration(
        {.formName = "d_24_j",
         .table = "dod_24",
         .caption = "Додаток 25",
         .annualCaption = "Додаток 40",
         .columns = {{"zat", kApproved, 0, 14},
                     {"zal_i", kOpening + currency, 0, 14},
                     {"zal_g", kOpening + hryvnias, 0, 14},
                     {"per_i", kTransferred + currency, 0, 14},
                     {"per_g", kTransferred + hryvnias, 0, 14},
                     {"nad_i", "Надійшло коштів за звітній період" + currency, 0, 14},
                     {"nag_g", "Надійшло коштів за звітній період" + hryvnias, 0, 14},
                     {"cur", "Курсова різниця" + hryvnias, 0, 14},
                     {"kas_i", "Касові видатки" + currency, 0, 14},
                     {"kas_g", "Касові видатки" + hryvnias, 0, 14},
                     {"fakt_i", "Фактичні видатки" + currency, 0, 14},
                     {"fakt_g", "Фактичні видатки" + hryvnias, 0, 14},
                     {"zal_ik", kClosing + currency, 0, 14},
                     {"zal_gk", kClosing + hryvnias, 0, 14}},
         .amounts = {"zat", "zal_i", "zal_g", "per_i", "per_g", "nad_i", "nag_g", "cur", "kas_i", "kas_g",
                     "fakt_i", "fakt_g", "zal_ik", "zal_gk"},
         .layout = "d_24_j",
         .kpkAliases = {"ckpk_j"},
         .balances =
             {{.field = "zal_ik", .plus = {"zal_i", "nad_i"}, .minus = {"kas_i"}, .ofPeriodKind = true},
              {.field = "zal_gk", .plus = {"zal_g", "nag_g"}, .minus = {"kas_g"}, .ofPeriodKind = true}}},
        mk);
    // The annual report prints on the layout with the underscore, the others on the plain one.
    std::swap(annex.formPrint.layout, annex.formPrint.plainLayout);
    // The checks and the uv button are turned on for this annex alone among the five;
    // regionalDeclaration sets neither, so it has to be done on its result.
    annex.form.checks = true;
    annex.buttons.uv = true;
    return annex;
}

// Uses the same balance formula as generalFund and otherReceipts, but passes true, so the balance
// is marked ofPeriodKind as both balances of loans are.
AnnexDeclaration programmes(std::int64_t mk) {
    return regionalDeclaration({.formName = "dod_23",
                                .table = "dod_23",
                                .caption = "Додаток 24",
                                .annualCaption = "Додаток 39",
                                .columns = {{"zat", kApproved, 0, 14},
                                            {"zal", kOpening, 0, 14},
                                            {"per", kTransferred, 0, 14},
                                            {"nad", kReceived, 0, 14},
                                            {"kas", "Касові видатки - усього", 0, 14},
                                            {"fakt", "Фактичні видатки - усього", 0, 14},
                                            {"zal_k", kClosing, 0, 14}},
                                .amounts = {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k"},
                                .layout = "dod_23",
                                .balances = {cashBalance(true)}},
                               mk);
}

}  // namespace pelt::reports::annexes::unused
