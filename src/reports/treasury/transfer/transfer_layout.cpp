#include "reports/treasury/transfer/transfer_layout.h"

#include <algorithm>
#include <array>

#include "framework/report/cells.h"

namespace pelt::reports::treasury::transfer {

namespace {

using framework::report::ReportIdentity;
using framework::report::wholeOf;
using framework::transfer::TransferAmount;
using framework::transfer::TransferDecl;

// The KEKV codes whose approved-for-the-period amount Form 2 hands over.
constexpr std::array<std::int64_t, 10> kForm2LimitKekv = {2110, 2120, 2220, 2230, 2270,
                                                          2281, 2282, 2700, 0,    5000};

std::vector<TransferAmount> sameNames(std::initializer_list<const char*> names) {
    std::vector<TransferAmount> out;
    for (const char* n : names) out.push_back({n, n});
    return out;
}

TransferDecl fileOf(TransferForm form, std::string prefix, std::vector<TransferAmount> amounts) {
    return {.prefix = std::move(prefix),
            .groupKey = {"kpk", "kekv"},
            .keyFields = {{"kpk", dbf::FieldType::Numeric, 7, 0}, {"kekv", dbf::FieldType::Numeric, 4, 0}},
            .amounts = std::move(amounts),
            .admit = [form](const db::Record& r) { return is_nstr_k(form, wholeOf(r["nstr"])); }};
}

TransferLayout form2() {
    return {
        TransferForm::Form2,
        "form2",
        {50,  60,  70,  90,  100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 220,
         230, 250, 260, 280, 290, 300, 320, 330, 340, 350, 380, 400, 410, 430, 440,
         460, 470, 480, 490, 500, 520, 530, 540, 550, 580, 590, 600, 620, 630, 640},
        true,
        fileOf(
            TransferForm::Form2, "F",
            {{"sum_zat", "sum_zat"},
             {"sum_lim", "sum_lim",
              [](const db::Record& r, const ReportIdentity&) {
                  return std::ranges::find(kForm2LimitKekv, wholeOf(r["kekv"])) != kForm2LimitKekv.end();
              }},
             {"sum_ostn", "sum_ostn"},
             {"sum_fin", "sum_fin"},
             {"sum_kas", "sum_kas"},
             {"sum_fak", "sum_fak", [](const db::Record&, const ReportIdentity& id) { return id.mk != 3; }},
             {"sum_ostk", "sum_ostkr"}})};
}

TransferLayout form2v() {
    return {TransferForm::Form2V,
            "form2_v",
            {40,  50,  60,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 200, 210, 220,
             230, 240, 250, 270, 280, 290, 310, 320, 340, 350, 360, 370, 400, 420, 430, 440, 460,
             470, 480, 500, 510, 520, 530, 540, 550, 570, 580, 590, 600, 620, 640, 650},
            true,
            fileOf(TransferForm::Form2V, "F",
                   sameNames({"sum_zat", "sum_lim", "sum_plan", "sum_ostn", "sum_fin", "sum_kas", "sum_fak",
                              "sum_ostk", "sum_zat_v", "sum_lim_v", "sum_plan_v", "sum_ostn_v", "sum_fin_v",
                              "sum_kas_v", "sum_fak_v", "sum_ostk_v", "sum_kur"}))};
}

TransferLayout form41() {
    return {TransferForm::Form41,
            "form41",
            {10,  20,  30,  40,  50,  60,  70,  110, 120, 130, 150, 160, 170, 180, 190, 200,
             220, 230, 240, 250, 260, 280, 290, 310, 320, 340, 350, 360, 380, 390, 400, 410,
             440, 460, 470, 490, 500, 520, 530, 540, 550, 560, 580, 590, 600, 610},
            false,
            fileOf(TransferForm::Form41, "RK",
                   {{"zat", "zat",
                     [](const db::Record& r, const ReportIdentity&) { return wholeOf(r["nstr"]) != 10; }},
                    {"zatvp", ""},
                    {"ostn", "ostn"},
                    {"pzal", "pzal"},
                    {"ozal", "zal"},
                    {"ndoch", "ndoch"},
                    {"finans", "finans"},
                    {"rasx", "rasx"},
                    {"kvpz", "kvpz"},
                    {"fakt", "fakt"},
                    {"faktz", "faktz"},
                    {"ostk", "ostkr"}})};
}

}  // namespace

const TransferLayout& transferLayout(TransferForm form) {
    static const std::array<TransferLayout, 3> layouts = {form2(), form2v(), form41()};
    return layouts[static_cast<std::size_t>(form)];
}

bool is_nstr_k(TransferForm form, std::int64_t nstr) {
    const auto& rows = transferLayout(form).rows;
    return std::binary_search(rows.begin(), rows.end(), nstr);
}

}  // namespace pelt::reports::treasury::transfer
