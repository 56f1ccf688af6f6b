/*
 * Declares the structure of the branch database's books, one function per table, each returning a
 * newly built declaration. Short tables are written out as literals, while zatr_spr, marka_spr and
 * marka_plan collect their fields in a vector because runs of names follow a pattern or a list.
 * Fields are declared in the order they are added. Value tables elsewhere refer to these rows by
 * ten-character keys and repeat many field names, so a width or name changed here has a
 * counterpart to change there.
 */
#include "schema/branch_books.h"

#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace pelt::schema {

using namespace db::fields;
using db::FieldDecl;
using db::TableDecl;

namespace {

// The formula fields of marka_spr, in the order of a created table: "f" and the value field of marka_vuz
// it computes, and six fields that compute nothing.
constexpr std::array<std::string_view, 160> kBrandFormulas = {
    "fp_f_obsyag",    "fp_f_vaga",      "fp_f_zol",        "fp_p_obsyag",     "fp_p_vaga",
    "fp_p_zol",       "fv_f_obsyag",    "fv_f_vaga",       "fv_f_zol",        "fv_p_obsyag",
    "fv_p_vaga",      "fv_p_zol",       "ft_p_obsyag",     "ft_p_vaga",       "ft_f_obsyag",
    "ft_f_vaga",      "ft_p_zol",       "ft_f_zol",        "ft_p_sirka",      "ft_f_sirka",
    "ft_p_vol",       "ft_f_vol",       "ft_p_kal",        "ft_f_kal",        "ft_p_plus",
    "ft_f_plus",      "ft_p_proc",      "ft_f_proc",       "ft_p_cin",        "ft_f_cin",
    "ft_p_vplus",     "ft_f_vplus",     "ft_p_vproc",      "ft_f_vproc",      "ft_p_vart",
    "ft_f_vart",      "ft_p_vvaga",     "ft_f_vvaga",      "ft_p_vvplus",     "ft_p_vvproc",
    "ft_f_vvplus",    "ft_f_vvproc",    "fvtv_p_obsyag",   "fvtv_f_obsyag",   "fvtv_p_plus",
    "fvtv_p_proc",    "fvtv_f_plus",    "fvtv_f_proc",     "fvtv_p_vart",     "fvtv_f_vart",
    "fvtv_p_vplus",   "fvtv_f_vplus",   "fvtv_p_vproc",    "fvtv_f_vproc",    "fd_p_bal",
    "fd_f_bal",       "fd_p_vuh",       "fd_f_vuh",        "fd_f_ost",        "fd_f_shaht",
    "fd_f_fabr",      "fd_f_ostt",      "fd_f_shahtt",     "fd_f_fabrr",      "fv_vip_plus",
    "fv_vip_proc",    "fv_vif_plus",    "fv_vif_proc",     "fv_vipp_plus",    "fv_viff_plus",
    "fp_vip_plus",    "fp_vip_proc",    "fp_vif_plus",     "fp_vif_proc",     "fp_vipp_plus",
    "fp_viff_plus",   "fvtv_vip_plus",  "fvtv_vip_proc",   "fvtv_vif_plus",   "fvtv_vif_proc",
    "fvtv_pvip_plus", "fvtv_fvip_plus", "fvtv_pvipp_plus", "fvtv_fvipp_plus", "fvtv_pvi_plus",
    "fvtv_fvi_plus",  "fv_p_sirka",     "fv_f_sirka",      "fv_p_v1",         "fv_f_v1",
    "fv_p_vol",       "fv_f_vol",       "fv_p_v2",         "fv_f_v2",         "fp_p_sirka",
    "fp_f_sirka",     "fp_p_v1",        "fp_f_v1",         "fp_p_vol",        "fp_f_vol",
    "fp_p_v2",        "fp_f_v2",        "fg_p_obsyag",     "fg_p_vaga",       "fg_f_obsyag",
    "fg_f_vaga",      "fg_p_v1",        "fg_p_v2",         "fg_f_v1",         "fg_f_v2",
    "fg_p_zol",       "fg_f_zol",       "fg_p_v3",         "fg_f_v3",         "fg_p_sirka",
    "fg_f_sirka",     "fg_p_p4",        "fg_f_v4",         "fg_p_vol",        "fg_f_vol",
    "fg_p_v5",        "fg_f_v5",        "fg_p_cin",        "fg_f_cin",        "fg_p_v6",
    "fg_p_v7",        "fg_f_v6",        "fg_f_v7",         "fg_p_vart",       "fg_p_vvaga",
    "fg_f_vart",      "fg_f_vvaga",     "fg_p_v8",         "fg_p_v9",         "fg_f_v8",
    "fg_f_v9",        "fvtv_p_zol",     "fvtv_f_zol",      "fvtv_p_v1",       "fvtv_f_v1",
    "fvtv_p_sirka",   "fvtv_f_sirka",   "fvtv_p_v2",       "fvtv_f_v2",       "fvtv_p_vol",
    "fvtv_f_vol",     "fvtv_p_v3",      "fvtv_f_v3",       "fvtv_p_cin",      "fvtv_f_cin",
    "fvtv_p_v4",      "fvtv_p_v5",      "fvtv_f_v4",       "fvtv_f_v5",       "fvtv_p_vartt",
    "fvtv_f_vartt",   "fvtv_p_vpluss",  "fvtv_p_vprocc",   "fvtv_f_vpluss",   "fvtv_f_vprocc"};

// One block of the production-plan formulas: pvg 1-26 (block 2 without 19), per 1-2, gtv 1-30.
void planBlock(std::vector<FieldDecl>& fields, int block, bool memo, bool gtvMemo) {
    // Adds one field, either as a memo or as text of 254 characters. Names carry the block digit
    // before the underscore, so i = 7 in block 3 gives pvg3_7.
    const auto add = [&](const std::string& name, bool asMemo) {
        fields.push_back(asMemo ? M(name) : C(name, 254));
    };
    // In block 2 the numbers jump from pvg2_18 to pvg2_20, which leaves 25 fields there against 26
    // in blocks 1 and 3. The later names keep their numbers and do not close the gap.
    for (int i = 1; i <= 26; ++i)
        if (block != 2 || i != 19) add(fmt::format("pvg{}_{}", block, i), memo);
    for (int i = 1; i <= 2; ++i) add(fmt::format("per{}_{}", block, i), memo);
    // The gtv part has a flag of its own because block 2 mixes the kinds: its pvg and per fields
    // are memos while its gtv fields are text.
    for (int i = 1; i <= 30; ++i) add(fmt::format("gtv{}_{}", block, i), gtvMemo);
}

}  // namespace

// Rows of zatr_spr and zatr_vuz carry a zatr_gr field of the same width as this pkey.
TableDecl zatr_gr_spr() {
    return {.name = "zatr_gr_spr",
            .fields = {C("pkey", 10), C("cname", 50), N("tp", 1, 0), N("nstr", 4, 0)},
            .tags = {"nstr", "pkey"},
            .generatedKey = "pkey"};
}

TableDecl zatr_spr() {
    std::vector<FieldDecl> fields = {C("pkey", 10), C("zatr_gr", 10), C("cname", 254), N("nstr", 4, 0)};
    // Each name becomes a field with f_ in front, such as f_psum_all, and the bare name is a value
    // field of zatr_vuz. The ten names stand in the same order in both tables.
    for (const char* value : {"psum_all", "psum_zmin", "pproc_zmin", "psum_post", "pproc_post", "fsum_all",
                              "fsum_zmin", "fproc_zmin", "fsum_post", "fproc_post"})
        fields.push_back(C(std::string("f_") + value, 200));
    fields.push_back(L("lbold"));
    fields.push_back(L("is_group"));
    fields.push_back(C("np", 10, "№ по порядку"));
    return {.name = "zatr_spr",
            .fields = std::move(fields),
            .tags = {"nstr", "zatr_gr", "pkey"},
            .generatedKey = "pkey"};
}

// Eleven fields start with f_, and the rest of each name is a value field of tep_zvit: f_sum_plan
// goes with sum_plan, f_vr_a with vr_a. Renaming one side alone breaks the match.
TableDecl tep_spr() {
    return {.name = "tep_spr",
            .fields =
                {
                    C("pkey", 10),
                    C("cname", 254),
                    C("edizm", 10),
                    C("f_sum_plan", 200),
                    C("f_sum_zvit", 200),
                    C("f_ppyt_vaga", 200),
                    C("f_zpyt_vaga", 200, "Формула "),
                    N("nstr", 4, 0),
                    C("kod", 10),
                    C("f_vp_p", 200),
                    C("f_vp_a", 200),
                    C("f_vp_v", 200),
                    C("f_vr_p", 200),
                    C("f_vr_a", 200),
                    C("f_vr_v", 200),
                    I("tp"),
                    C("f_zal", 200),
                },
            .tags = {"nstr", "tp", "pkey"},
            .generatedKey = "pkey"};
}

// Has no f_ fields, unlike the zatr_spr and tep_spr books. The work_spr field of work_zvit is as
// wide as this key.
TableDecl work_spr() {
    return {.name = "work_spr",
            .fields = {C("pkey", 10), C("cname", 254), N("nstr", 4, 0), C("edizm", 10), C("num", 5)},
            .tags = {"nstr", "pkey"},
            .generatedKey = "pkey"};
}

TableDecl marka_spr() {
    // Two line numbers are kept, nstr and nstr_plan, each with its own tag, so the brands can be
    // read in either order.
    std::vector<FieldDecl> fields = {C("pkey", 10), C("cname", 254), N("nstr", 4, 0), N("nstr_plan", 4, 0)};
    // Adds 160 memos after the four plain fields, 164 in all, in the order of the list. The array
    // size is written out by hand: dropping a name without lowering it leaves an empty entry at
    // the end, which would become a field without a name.
    for (const auto name : kBrandFormulas) fields.push_back(M(std::string(name)));
    return {.name = "marka_spr",
            .fields = std::move(fields),
            .tags = {"nstr", "pkey", "nstr_plan"},
            .generatedKey = "pkey"};
}

// The key is the primary tag here and is therefore not repeated among the ordinary tags.
TableDecl vid_marka_spr() {
    return {.name = "vid_marka_spr",
            .fields = {C("pkey", 10), I("nstr"), C("kod", 5), C("cname", 254)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"nstr"},
            .generatedKey = "pkey"};
}

// A row ties a pokaz to a fact; both are tagged, so the links can be followed from either side.
TableDecl fact_spr() {
    return {.name = "fact_spr",
            .fields = {C("pkey", 10), C("pokaz", 10), C("fact", 10)},
            .tags = {"fact", "pokaz", "pkey"},
            .generatedKey = "pkey"};
}

// The line number is five digits wide here against four in zatr_spr. zatr_plan_vuz refers to these
// rows through zatr_plan_id.
TableDecl zatr_plan() {
    return {.name = "zatr_plan",
            .fields = {C("pkey", 10), N("nstr", 5, 0), C("num", 5), C("cname", 254), C("f1", 254),
                       C("f2", 254), C("f3", 254), C("edizm", 10), L("bold")},
            .tags = {"pkey", "nstr"},
            .generatedKey = "pkey"};
}

TableDecl marka_plan() {
    std::vector<FieldDecl> fields = {C("pkey", 10), I("nstr"), C("cname", 254)};
    // Block 1 is all memos (58 fields), block 2 has 27 memos and 30 text fields, block 3 is all
    // text (58). With the three leading fields that makes 176. The calls must stay in block order,
    // as they set the field order.
    planBlock(fields, 1, true, true);
    planBlock(fields, 2, true, false);
    planBlock(fields, 3, false, false);
    return {
        .name = "marka_plan", .fields = std::move(fields), .tags = {"nstr", "pkey"}, .generatedKey = "pkey"};
}

// Both expressions are memos, so their length is not bound by the 254 characters of a text field.
TableDecl is_connect() {
    return {.name = "is_connect",
            .fields = {C("pkey", 10), M("expr1"), M("expr2"), C("desc", 254)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

// The key is unique here, as the primary tag demands, while c2 may repeat it over several rows.
TableDecl c1() {
    return {.name = "c1",
            .fields = {C("pkey", 10), C("cname", 100), C("desc", 100)},
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey"};
}

// The key is its c1 row's and repeats: no generated key.
TableDecl c2() {
    // The tag on pkey is an ordinary one, since a primary tag would refuse the second row of the
    // same c1 key.
    return {.name = "c2", .fields = {C("pkey", 10), C("col", 100), C("desc", 100)}, .tags = {"pkey"}};
}

// The key field is called id, not pkey as in the other books, so both the primary tag and the
// generated key name it. zatr_plan_vuz holds it as factory_id.
TableDecl factory() {
    return {.name = "factory",
            .fields = {C("id", 10), C("cname", 254), L("isp"), I("nstr")},
            .primaryTag = db::TagDecl("id"),
            .tags = {"nstr"},
            .generatedKey = "id"};
}

}  // namespace pelt::schema
