/*
 * Registers in the schema the tables in which these annexes keep their rows. The regional ones are
 * built from one shared head, a row name and their own amounts, so a change to the head reaches
 * each of them; the other tables spell out their fields, because their reports are picked by date,
 * type and KPK without budget or period kind. The fields are matched by name elsewhere, so a
 * column renamed here has to be renamed in the code of its annex too.
 */
#include "reports/annexes/unused/unused_annexes.h"

#include "schema/report_fields.h"

namespace pelt::reports::annexes::unused {

void addUnusedAnnexTables(schema::ReportSchema& schema) {
    using namespace db::fields;
    using namespace schema::report_fields;
    // Nine fields, shared by the regional() tables and by d_7 and d_25 below. The period kind
    // among them lets one table hold the reports of several periods.
    const Fields head = {key(),        reportDate(), kpkCode(),    reportType(),  rowNumber(),
                         budgetKind(), periodKind(), recipients(), consolidated()};
    // Puts the head first, then the row name, then the amounts: dod_26_j gets 9 + 1 + 6 = 16
    // fields.
    const auto regional = [&](std::string name, std::initializer_list<std::string_view> columns) {
        return keyed(std::move(name), join({head, {rowName()}, amounts(columns)}), {"nstr"});
    };
    schema.add(regional("dod_26_j", {"d_n", "d_z", "k_n", "k_z", "vsego", "kred"}));
    schema.add(regional("dod_19", {"zat", "zal", "nad", "kas", "fakt", "zal_k", "zat_p"}));
    schema.add(regional("dod_20",
                        {"z_n", "z_k", "per", "otr", "nar", "nad", "kas_u", "kas", "fakt_u", "fakt", "zal"}));
    schema.add(regional("dod_22", {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k", "per_k"}));
    // The columns go in pairs ending in _i and _g, except zat and cur. One pair is spelled nad_i
    // and nag_g, so code that builds a name from its partner's has to treat it apart.
    schema.add(regional("dod_24", {"zat", "zal_i", "zal_g", "per_i", "per_g", "nad_i", "nag_g", "cur",
                                   "kas_i", "kas_g", "fakt_i", "fakt_g", "zal_ik", "zal_gk"}));
    // The columns of dod_22 without per_k.
    schema.add(regional("dod_23", {"zat", "zal", "per", "nad", "kas", "fakt", "zal_k"}));
    // Both reason lists have one layout. num is three digits wide, so the total row's 9999 can
    // stand only in the row number, never in num.
    for (const char* reasons : {"dov_21", "dov_20"})
        schema.add(keyed(reasons,
                         {key(), reportDate(), reportType(), kpkCode(), N("num", 3, 0), rowName(),
                          amount("sum"), rowNumber(), consolidated(), kekvCode()},
                         {"nstr"}));
    schema.add(keyed("d_47",
                     join({{key(), reportDate(), reportType(), kpkCode(), rowName(), rowNumber(), kekvCode(),
                            consolidated()},
                           amounts({"otr", "pov", "p_z", "p_s", "zmen", "zal"})}),
                     {"nstr"}));
    // nstr is declared here at 18 digits instead of by rowNumber(), since it carries programme and
    // KEKV together: kBankDebtsOneProgrammeTotal, eighteen nines, fills it exactly.
    schema.add(
        keyed("dov_15",
              join({{key(), reportDate(), reportType(), kpkCode(), kekvCode(), N("nstr", 18, 0), rowName()},
                    amounts({"zab", "otr_k", "otr_m", "spus", "zal"}),
                    {consolidated()}}),
              {"nstr"}));
    schema.add(keyed("d_43",
                     join({{key(), reportDate(), reportType(), kpkCode(), rowName()},
                           amounts({"zat", "zal_p", "nad", "napr", "kas", "zal_k"}),
                           {rowNumber(), kekvCode(), consolidated()}}),
                     {"nstr"}));
    // Annual annex 15's closing turnovers: pkey is the header's.
    schema.add(plain("dod15", {key(), reportDate(), C("p1", 10), textField("p2"), C("p3", 20), C("p4", 20)},
                     {"pkey"}));
    // The one table here that is extended, not added: its other fields are declared elsewhere.
    schema.addField("zachto", N("rad_dod22", 6, 0));
    // The five sums and three percentages are declared alike, so nothing in the layout tells them
    // apart; rounding and division have to know the perc_ columns by name.
    schema.add(keyed("form_dod22",
                     join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), altName(),
                            N("kvk", 3, 0), consolidated()},
                           amounts({"sum_r_z", "sum_zp_z", "perc_r_p", "sum_r_p", "perc_zp_p", "sum_zp_p",
                                    "perc_zp_f", "sum_zp_f"})}),
                     {"nstr"}));
    schema.add(keyed("form_dod23",
                     {key(), reportDate(), reportType(), kpkCode(), N("kvk", 3, 0), rowName(), amount("sum"),
                      rowNumber(), consolidated(), C("uorg", 10)},
                     {"nstr"}));
    schema.add(keyed("d_7", join({head, {rowName()}, numberedAmounts("s", 1, 8)}), {"nstr"}));
    // Has no rowName(): the region's name, and the total row's label, stand in oblast.
    schema.add(keyed("d_25", join({head, {N("nomer", 4, 0), C("oblast", 254)}, numberedAmounts("f", 1, 13)}),
                     {"nstr"}));
}

}  // namespace pelt::reports::annexes::unused
