#include "reports/treasury/transfer/transfer_layout.h"

#include <algorithm>

namespace pelt::reports::treasury::transfer {

namespace {

std::vector<TransferAmount> sameNames(std::initializer_list<const char*> names) {
    std::vector<TransferAmount> out;
    for (const char* n : names) out.push_back({n, n});
    return out;
}

const TransferLayout kLayouts[] = {
    {TransferForm::Form2,
     "form2",
     "F",
     {50,  60,  70,  90,  100, 110, 120, 130, 140, 160, 170, 180, 190, 200, 220,
      230, 250, 260, 280, 290, 300, 320, 330, 340, 350, 380, 400, 410, 430, 440,
      460, 470, 480, 490, 500, 520, 530, 540, 550, 580, 590, 600, 620, 630, 640},
     {{"sum_zat", "sum_zat"},
      {"sum_lim", "sum_lim"},
      {"sum_ostn", "sum_ostn"},
      {"sum_fin", "sum_fin"},
      {"sum_kas", "sum_kas"},
      {"sum_fak", "sum_fak"},
      {"sum_ostk", "sum_ostkr"}},
     true},
    {TransferForm::Form2V,
     "form2_v",
     "F",
     {40,  50,  60,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 200, 210, 220,
      230, 240, 250, 270, 280, 290, 310, 320, 340, 350, 360, 370, 400, 420, 430, 440, 460,
      470, 480, 500, 510, 520, 530, 540, 550, 570, 580, 590, 600, 620, 640, 650},
     sameNames({"sum_zat", "sum_lim", "sum_plan", "sum_ostn", "sum_fin", "sum_kas", "sum_fak", "sum_ostk",
                "sum_zat_v", "sum_lim_v", "sum_plan_v", "sum_ostn_v", "sum_fin_v", "sum_kas_v", "sum_fak_v",
                "sum_ostk_v", "sum_kur"}),
     true},
    {TransferForm::Form41,
     "form41",
     "RK",
     {10,  20,  30,  40,  50,  60,  70,  110, 120, 130, 150, 160, 170, 180, 190, 200,
      220, 230, 240, 250, 260, 280, 290, 310, 320, 340, 350, 360, 380, 390, 400, 410,
      440, 460, 470, 490, 500, 520, 530, 540, 550, 560, 580, 590, 600, 610},
     {{"zat", "zat"},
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
      {"ostk", "ostkr"}},
     false},
};

}  // namespace

const TransferLayout& transferLayout(TransferForm form) { return kLayouts[static_cast<int>(form)]; }

bool is_nstr_k(TransferForm form, std::int64_t nstr) {
    const auto& rows = transferLayout(form).rows;
    return std::binary_search(rows.begin(), rows.end(), nstr);
}

std::vector<dbf::Field> transferFields(const TransferLayout& layout) {
    std::vector<dbf::Field> fields = {{"kpk", dbf::FieldType::Numeric, 7, 0},
                                      {"kekv", dbf::FieldType::Numeric, 4, 0}};
    for (const TransferAmount& a : layout.amounts)
        fields.push_back({a.field, dbf::FieldType::Numeric, 16, 2});
    return fields;
}

}  // namespace pelt::reports::treasury::transfer
