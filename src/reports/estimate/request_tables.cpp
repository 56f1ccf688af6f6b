#include "reports/estimate/request_tables.h"

#include <string>

#include "schema/report_fields.h"

namespace pelt::reports::estimate {

using namespace db::fields;
using namespace schema::report_fields;

namespace {

// The amounts of columns 3 to 13 of sections I and II, with their printed widths.
Fields sectionAmounts(char prefix) {
    static constexpr int kWidths[] = {11, 11, 9, 11, 11, 11, 9, 9, 10, 11, 11};
    Fields out;
    for (int i = 0; i < 11; ++i)
        out.push_back(N(std::string(1, prefix) + std::to_string(i + 2), kWidths[i], 2));
    return out;
}

Fields rowHead(const char* number) { return {C("vuz_head", 10), N("nrec", 6, 0), C(number, 10)}; }

Fields texts(std::initializer_list<const char*> names) {
    Fields out;
    for (const char* n : names) out.push_back(textField(n));
    return out;
}

}  // namespace

db::TableDecl vuz_head() {
    return keyed("vuz_head", {key(), D("vuz_data"), textField("rahunok")}, {"vuz_data"});
}

db::TableDecl vuz1() {
    return plain(
        "vuz1",
        join({rowHead("nomer2"),
              {textField("s1")},
              sectionAmounts('s'),
              texts({"udk", "n_check"}),
              numberedTexts("d_", 1, 8),
              texts({"n_rach_group", "den",      "mesaz",      "god",        "rozporadnik", "gol_roz",
                     "acc",          "nomer_k",  "meta",       "pererah_s",  "gotivka_v",   "meta_v",
                     "check_v",      "fio",      "passport_s", "passport_n", "passport_d",  "passport_v",
                     "zaborg_m",     "zaborg_g", "zaborg_s"})}),
        {"vuz_head"});
}

db::TableDecl vuz2() {
    return plain("vuz2",
                 join({rowHead("nomer1"), {textField("n1")}, sectionAmounts('n'), texts({"mesaz", "god"})}),
                 {"vuz_head"});
}

db::TableDecl vuz3() {
    return plain("vuz3",
                 join({rowHead("nomer3"),
                       {textField("k1")},
                       numberedAmounts("k", 2, 7),
                       texts({"fio1", "z_m", "z_g", "z_s", "z_m1", "z_g1", "z_s1"})}),
                 {"vuz_head"});
}

db::TableDecl vuz4() {
    return plain("vuz4", join({rowHead("nomer4"), texts({"m1", "m2"}), amounts({"m3", "m4"})}), {"vuz_head"});
}

void addRequestTables(schema::ReportSchema& schema) {
    for (auto decl : {vuz_head(), vuz1(), vuz2(), vuz3(), vuz4()}) schema.add(std::move(decl));
}

}  // namespace pelt::reports::estimate
