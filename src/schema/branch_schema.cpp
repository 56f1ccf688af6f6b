/*
 * Declares the dated value tables of the branch database and joins them with the books into one
 * list. A value row has its own key, a date in datvz, the key of a book row, its figures and an
 * is_sum flag. The value tables are private to this code, so branchTables is the way to reach
 * their declarations. Four of them also have an own_q memo, which keeps a row's own figures while
 * a computed mean stands in their place.
 */
#include "schema/branch_schema.h"

#include "schema/branch_books.h"

#include <string>

#include <fmt/format.h>

namespace pelt::schema {

using namespace db::fields;
using db::FieldDecl;
using db::TableDecl;

namespace {

// The ten figures have the names of the f_ fields of zatr_spr without the prefix: psum_all beside
// f_psum_all. The row keeps its own nstr and zatr_gr next to the zatr_spr key, so it can be
// ordered and grouped by tags of this table alone. The date has a field but no tag here, unlike in
// marka_vuz. At width 17 with 2 decimals the point takes one place, which leaves 14 digits for the
// whole part.
TableDecl zatr_vuz() {
    return {.name = "zatr_vuz",
            .fields =
                {
                    C("pkey", 10),
                    C("zatr_spr", 10),
                    C("zatr_gr", 10),
                    D("datvz"),
                    N("psum_all", 17, 2),
                    N("psum_zmin", 17, 2),
                    N("pproc_zmin", 17, 2),
                    N("psum_post", 17, 2),
                    N("pproc_post", 17, 2),
                    N("fsum_all", 17, 2),
                    N("fsum_zmin", 17, 2),
                    N("fproc_zmin", 17, 2),
                    N("fsum_post", 17, 2),
                    N("fproc_post", 17, 2),
                    N("nstr", 4, 0),
                    L("is_del"),
                    L("is_sum"),
                },
            .tags = {"nstr", "zatr_gr", "zatr_spr", "pkey"},
            .generatedKey = "pkey"};
}

// The first tag is named apart from its field: zatr_plan_ is zatr_plan_id cut to ten characters,
// so a seek must use the short name. factory_id has exactly ten and needs no such pair. Figures
// have three decimals here, against two in the other value tables, which leaves 13 digits before
// the point. own_n1 has the width and decimals of n1, so a figure moved from one to the other and
// back is not rounded; the two must be changed together.
TableDecl zatr_plan_vuz() {
    return {.name = "zatr_plan_vuz",
            .fields =
                {
                    C("pkey", 10),
                    D("datvz"),
                    L("is_del"),
                    L("is_sum"),
                    C("zatr_plan_id", 10),
                    N("n1", 17, 3),
                    N("n2", 17, 3),
                    N("n3", 17, 3),
                    I("nstr"),
                    C("factory_id", 10),
                    C("edizm", 10),
                    N("own_n1", 17, 3),  // an averaged row's own n1 while the subordinates' mean stands in it
                    M("own_q"),          // a weighted row's own figures while the weighted mean stands
                },
            .tags = {{"zatr_plan_", {"zatr_plan_id"}}, "is_del", "datvz", "pkey", "nstr", "factory_id"},
            .generatedKey = "pkey"};
}

// A value field and its formula in marka_spr are matched by name, the formula having an f in
// front: t_p_cin goes with ft_p_cin. Positions do not match, since this table begins with
// v_p_obsyag and the formula list with fp_f_obsyag, so pairing by index would mix up the figures.
// The twelve fields from v_plan_obsyag to p_fakt_zol have no formula of such a name. In the other
// direction, six formulas have no field here: the fvtv_ ones ending in vartt, vpluss and vprocc. A
// renamed field needs the same change in kBrandFormulas.
TableDecl marka_vuz() {
    return {.name = "marka_vuz",
            .fields =
                {
                    C("pkey", 10),
                    I("nstr"),
                    C("marka_spr", 10),
                    D("datvz"),
                    N("v_p_obsyag", 17, 2),
                    N("v_p_vaga", 17, 2),
                    N("v_f_obsyag", 17, 2),
                    N("v_f_vaga", 17, 2),
                    N("v_p_zol", 17, 2),
                    N("v_f_zol", 17, 2),
                    N("p_p_obsyag", 17, 2),
                    N("p_p_vaga", 17, 2),
                    N("p_f_obsyag", 17, 2),
                    N("p_f_vaga", 17, 2),
                    N("p_p_zol", 17, 2),
                    N("p_f_zol", 17, 2),
                    N("t_p_obsyag", 17, 2),
                    N("t_p_vaga", 17, 2),
                    N("t_f_obsyag", 17, 2),
                    N("t_f_vaga", 17, 2),
                    N("t_p_zol", 17, 2),
                    N("t_f_zol", 17, 2),
                    N("t_p_sirka", 17, 2),
                    N("t_f_sirka", 17, 2),
                    N("t_p_vol", 17, 2),
                    N("t_f_vol", 17, 2),
                    N("t_p_kal", 17, 2),
                    N("t_f_kal", 17, 2),
                    N("t_p_plus", 17, 2),
                    N("t_f_plus", 17, 2),
                    N("t_p_proc", 17, 2),
                    N("t_f_proc", 17, 2),
                    N("t_p_cin", 17, 2),
                    N("t_f_cin", 17, 2),
                    N("t_p_vplus", 17, 2),
                    N("t_f_vplus", 17, 2),
                    N("t_p_vproc", 17, 2),
                    N("t_f_vproc", 17, 2),
                    N("t_p_vart", 17, 2),
                    N("t_p_vvaga", 17, 2),
                    N("t_f_vart", 17, 2),
                    N("t_f_vvaga", 17, 2),
                    N("t_p_vvplus", 17, 2),
                    N("t_p_vvproc", 17, 2),
                    N("t_f_vvplus", 17, 2),
                    N("t_f_vvproc", 17, 2),
                    N("vtv_p_obsyag", 17, 2),
                    N("vtv_f_obsyag", 17, 2),
                    N("vtv_p_plus", 17, 2),
                    N("vtv_f_plus", 17, 2),
                    N("vtv_p_proc", 17, 2),
                    N("vtv_f_proc", 17, 2),
                    N("vtv_p_vart", 17, 2),
                    N("vtv_f_vart", 17, 2),
                    N("vtv_p_vplus", 17, 2),
                    N("vtv_f_vplus", 17, 2),
                    N("vtv_p_vproc", 17, 2),
                    N("vtv_f_vproc", 17, 2),
                    N("d_p_bal", 17, 2),
                    N("d_f_bal", 17, 2),
                    N("d_p_vuh", 17, 2),
                    N("d_f_vuh", 17, 2),
                    N("d_f_ost", 17, 2),
                    N("d_f_shaht", 17, 2),
                    N("d_f_fabr", 17, 2),
                    N("d_f_ostt", 17, 2),
                    N("d_f_shahtt", 17, 2),
                    N("d_f_fabrr", 17, 2),
                    L("is_sum"),
                    N("v_plan_obsyag", 17, 2),
                    N("v_plan_vaga", 17, 2),
                    N("v_fakt_obsyag", 17, 2),
                    N("v_fakt_vaga", 17, 2),
                    N("v_plan_zol", 17, 2),
                    N("v_fakt_zol", 17, 2),
                    N("p_plan_obsyag", 17, 2),
                    N("p_plan_vaga", 17, 2),
                    N("p_fakt_obsyag", 17, 2),
                    N("p_fakt_vaga", 17, 2),
                    N("p_plan_zol", 17, 2),
                    N("p_fakt_zol", 17, 2),
                    N("v_vip_plus", 17, 2),
                    N("v_vip_proc", 17, 2),
                    N("v_vif_plus", 17, 2),
                    N("v_vif_proc", 17, 2),
                    N("v_vipp_plus", 17, 2),
                    N("v_viff_plus", 17, 2),
                    N("p_vip_plus", 17, 2),
                    N("p_vip_proc", 17, 2),
                    N("p_vif_plus", 17, 2),
                    N("p_vif_proc", 17, 2),
                    N("p_vipp_plus", 17, 2),
                    N("p_viff_plus", 17, 2),
                    N("vtv_vip_plus", 17, 2),
                    N("vtv_vip_proc", 17, 2),
                    N("vtv_vif_plus", 17, 2),
                    N("vtv_vif_proc", 17, 2),
                    N("vtv_pvip_plus", 17, 2),
                    N("vtv_fvip_plus", 17, 2),
                    N("vtv_pvipp_plus", 17, 2),
                    N("vtv_fvipp_plus", 17, 2),
                    N("vtv_pvi_plus", 17, 2),
                    N("vtv_fvi_plus", 17, 2),
                    N("v_p_sirka", 17, 2),
                    N("v_f_sirka", 17, 2),
                    N("v_p_v1", 17, 2),
                    N("v_f_v1", 17, 2),
                    N("v_p_vol", 17, 2),
                    N("v_f_vol", 17, 2),
                    N("v_p_v2", 17, 2),
                    N("v_f_v2", 17, 2),
                    N("p_p_sirka", 17, 2),
                    N("p_f_sirka", 17, 2),
                    N("p_p_v1", 17, 2),
                    N("p_f_v1", 17, 2),
                    N("p_p_vol", 17, 2),
                    N("p_f_vol", 17, 2),
                    N("p_p_v2", 17, 2),
                    N("p_f_v2", 17, 2),
                    N("g_p_obsyag", 17, 2),
                    N("g_p_vaga", 17, 2),
                    N("g_f_obsyag", 17, 2),
                    N("g_f_vaga", 17, 2),
                    N("g_p_v1", 17, 2),
                    N("g_p_v2", 17, 2),
                    N("g_f_v1", 17, 2),
                    N("g_f_v2", 17, 2),
                    N("g_p_zol", 17, 2),
                    N("g_f_zol", 17, 2),
                    N("g_p_v3", 17, 2),
                    N("g_f_v3", 17, 2),
                    N("g_p_sirka", 17, 2),
                    N("g_f_sirka", 17, 2),
                    N("g_p_p4", 17, 2),
                    N("g_f_v4", 17, 2),
                    N("g_p_vol", 17, 2),
                    N("g_f_vol", 17, 2),
                    N("g_p_v5", 17, 2),
                    N("g_f_v5", 17, 2),
                    N("g_p_cin", 17, 2),
                    N("g_f_cin", 17, 2),
                    N("g_p_v6", 17, 2),
                    N("g_p_v7", 17, 2),
                    N("g_f_v6", 17, 2),
                    N("g_f_v7", 17, 2),
                    N("g_p_vart", 17, 2),
                    N("g_p_vvaga", 17, 2),
                    N("g_f_vart", 17, 2),
                    N("g_f_vvaga", 17, 2),
                    N("g_p_v8", 17, 2),
                    N("g_p_v9", 17, 2),
                    N("g_f_v8", 17, 2),
                    N("g_f_v9", 17, 2),
                    N("vtv_p_zol", 17, 2),
                    N("vtv_f_zol", 17, 2),
                    N("vtv_p_v1", 17, 2),
                    N("vtv_f_v1", 17, 2),
                    N("vtv_p_sirka", 17, 2),
                    N("vtv_f_sirka", 17, 2),
                    N("vtv_p_v2", 17, 2),
                    N("vtv_f_v2", 17, 2),
                    N("vtv_p_vol", 17, 2),
                    N("vtv_f_vol", 17, 2),
                    N("vtv_p_v3", 17, 2),
                    N("vtv_f_v3", 17, 2),
                    N("vtv_p_cin", 17, 2),
                    N("vtv_f_cin", 17, 2),
                    N("vtv_p_v4", 17, 2),
                    N("vtv_p_v5", 17, 2),
                    N("vtv_f_v4", 17, 2),
                    N("vtv_f_v5", 17, 2),
                    M("own_q"),  // the own qualities while the mean with the subordinates' stands
                },
            .tags = {"datvz", "nstr", "marka_spr", "pkey"},
            .generatedKey = "pkey"};
}

// Eleven figures pair with the f_ fields of tep_spr, zal being the last of them although it stands
// apart after the line number. A row refers to two books, tep_spr and vid_marka_spr. The tag on
// the second is called vid_marka_, its field name cut to ten characters, while tep_spr is short
// enough for tag and field to share the name. As in zatr_vuz, the date is not tagged.
TableDecl tep_zvit() {
    return {.name = "tep_zvit",
            .fields =
                {
                    C("pkey", 10),
                    C("tep_spr", 10),
                    N("sum_plan", 17, 2),
                    N("sum_zvit", 17, 2),
                    N("ppyt_vaga", 17, 2),
                    N("zpyt_vaga", 17, 2),
                    D("datvz"),
                    L("is_sum"),
                    N("vp_p", 17, 2),
                    N("vp_a", 17, 2),
                    N("vp_v", 17, 2),
                    N("vr_p", 17, 2),
                    N("vr_a", 17, 2),
                    N("vr_v", 17, 2),
                    N("nstr", 4, 0),
                    C("vid_marka_spr", 10),
                    N("zal", 17, 2),
                    M("own_q"),  // the own price of a tonne while the weighted mean stands
                },
            .tags = {"nstr", {"vid_marka_", {"vid_marka_spr"}}, "tep_spr", "pkey"},
            .generatedKey = "pkey"};
}

// Holds five pairs of plan and fact figures: one without a number, then numbers 1 to 4, with the
// date and the flag standing between the first pair and the rest. There is no nstr in these rows;
// the line number is in the work_spr book. The table has no own_q memo either.
TableDecl work_zvit() {
    return {.name = "work_zvit",
            .fields =
                {
                    C("pkey", 10),
                    C("work_spr", 10),
                    N("sum_plan", 17, 2),
                    N("sum_fakt", 17, 2),
                    D("datvz"),
                    L("is_sum"),
                    N("sum_plan1", 17, 2),
                    N("sum_fakt1", 17, 2),
                    N("sum_plan2", 17, 2),
                    N("sum_fakt2", 17, 2),
                    N("sum_plan3", 17, 2),
                    N("sum_fakt3", 17, 2),
                    N("sum_plan4", 17, 2),
                    N("sum_fakt4", 17, 2),
                },
            .tags = {"datvz", "work_spr", "pkey"},
            .generatedKey = "pkey"};
}

// Three blocks of 58 plan values: pvg 1-26, per 1-2, gtv 1-30, each with its block digit.
TableDecl marka_plan_vuz() {
    // Four leading fields, 174 plan values and two closing fields make 180. Block 2 has no gap
    // here: f_pvg2_19 exists although marka_plan has no pvg2_19, so this table has one value more
    // than marka_plan has formulas. Code that walks both tables by number must allow for that.
    std::vector<FieldDecl> fields = {C("pkey", 10), I("nstr"), C("marka_plan_id", 10), D("datvz")};
    // The loops run block by block, then part by part, so the values go from f_pvg1_1 to
    // f_gtv3_30. In this table the f_ prefix marks the value and the bare name the formula of
    // marka_plan, the reverse of zatr_spr and tep_spr. The first pair is spelled out as std::pair
    // because it gives the list its element type; the two others take it over.
    for (int block = 1; block <= 3; ++block)
        for (const auto& [part, count] : {std::pair{"pvg", 26}, {"per", 2}, {"gtv", 30}})
            for (int i = 1; i <= count; ++i)
                fields.push_back(N(fmt::format("f_{}{}_{}", part, block, i), 17, 2));
    // Added after the loops, since the order of the calls is the order of the fields.
    fields.push_back(L("is_sum"));
    fields.push_back(M("own_q"));  // the own qualities while the mean with the subordinates' stands
    // The tag marka_plan is the field marka_plan_id cut to ten characters and happens to equal the
    // name of the book table; here it means the index, not the table.
    return {.name = "marka_plan_vuz",
            .fields = std::move(fields),
            .tags = {"datvz", {"marka_plan", {"marka_plan_id"}}, "pkey", "nstr"},
            .generatedKey = "pkey"};
}

}  // namespace

// Returns 19 declarations, the 13 books and the 6 value tables, built anew on each call, so a
// caller that needs them repeatedly should keep the result. A table declared above or in the books
// but not added to this list does not reach the callers of this function.
std::vector<TableDecl> branchTables() {
    return {zatr_gr_spr(), zatr_spr(),   zatr_vuz(),       tep_spr(),       tep_zvit(), work_spr(),
            work_zvit(),   marka_vuz(),  marka_spr(),      vid_marka_spr(), fact_spr(), zatr_plan_vuz(),
            zatr_plan(),   marka_plan(), marka_plan_vuz(), is_connect(),    c1(),       c2(),
            factory()};
}

}  // namespace pelt::schema
