#include "reports/annexes/unused/regional_form.h"
#include "reports/annexes/unused/unused_annexes.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;

namespace {

const char* const kApproved = "Затверджено кошторисом на рік";
const char* const kOpening = "Залишок на початок року";
const char* const kTransferred = "Перераховано залишок";
const char* const kReceived = "Надійшло коштів";
const char* const kClosing = "Залишок на кінець звітного періоду";

// The closing balance of the general-fund, other-receipt and programme annexes.
Balance cashBalance(bool ofPeriodKind = false) {
    return {.field = "zal_k", .plus = {"zal", "nad"}, .minus = {"kas"}, .ofPeriodKind = ofPeriodKind};
}

}  // namespace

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
    annex.annualHidden = {"per_k"};
    return annex;
}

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
