/*
 * Declares the structure of the system tables as data, which the builder then applies to a
 * database. Each table function builds a fresh declaration of fields, primary tag and further
 * tags. The tables fall into two families: those with a generated ten-character pkey, and those
 * with an integer id that the writer supplies; hierarchy has neither and is tagged by its child.
 * Pairs of tables with the same shape come from one helper each, and systemTables gathers the
 * whole set.
 */
#include "schema/system_tables.h"

#include <fmt/format.h>

namespace pelt::schema {

using namespace db::fields;
using db::FieldDecl;
using db::TableDecl;

namespace {

// Ten characters is also the width of the fields that refer to such a key, p_vuz_info and p_child
// among them. Change one width and the others have to follow, or a key no longer fits where it is
// referred to.
FieldDecl newKey() { return C("pkey", 10); }

}  // namespace

TableDecl vuz_info() {
    return {.name = "vuz_info",
            .fields = {newKey(), C("c_tbl_name", 20), C("c_name", 254), C("c_frm_name", 50),
                       C("c_rad_name", 50), C("frx_mk_1", 254), C("frx_mk_2", 254), C("frx_mk_3", 254)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"c_tbl_name", "c_frm_name"},
            .generatedKey = "pkey"};
}

// p_vuz_info holds the pkey of a vuz_info row. The bounds are four digits wide without decimals,
// so 9999 is the largest value they take. A row that gives no period gets -1.
TableDecl corr_for_x() {
    return {.name = "corr_for_x",
            .fields = {newKey(), C("p_vuz_info", 10), C("c_col_n", 50), N("n_str_beg", 4, 0),
                       N("n_str_end", 4, 0), I("period").withDefault(-1)},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"p_vuz_info", "period"},
            .generatedKey = "pkey"};
}

TableDecl org() {
    // Collected in a vector first, because the loop below appends more fields before the
    // declaration is made. The default of iord, 999999, puts an organisation without a number of
    // its own behind the lower numbers in ascending order.
    std::vector<FieldDecl> f = {
        newKey(),
        C("napos", 120, "Организация"),
        C("naposk", 50),
        C("adres", 100, "Адрес организации"),
        C("codtown", 10, "Код ОКПО"),
        C("mfo", 9, "МФО"),
        C("bank", 80, "Банк"),
        C("gor", 32, "Город банка "),
        C("rs", 20, "Расчетный счет"),
        C("codpred", 6, "Индекс организации"),
        C("gorpredp", 32, "Город организации"),
        C("telef", 40, "Телефоны"),
        C("codnalog", 15, "Номер регистрации"),
        C("identif", 12, "Код налогоплательщика"),
        C("licensi", 20, "Лицензия"),
        C("kpp", 9),
        C("inn", 10),
        C("ogrn", 13),
        C("formap", 50, "форма предприятия (ооо, тов)"),
        I("iord", "Порядковый номер").withDefault(999999),
        C("pfu", 12),
        C("fadres", 150),
        C("mkod", 10),
        C("dolgn1", 254),
        C("fio1", 254),
        C("dolgn2", 254),
        C("fio2", 254),
    };
    // Appends 28 logical fields: s11 to s14 for report 1, and so on up to s71 to s74 for report 7.
    // Both counters stay below ten, so the two digits name one pair only.
    for (int report = 1; report <= 7; ++report)
        for (int signatory = 1; signatory <= 4; ++signatory)
            f.push_back(L(fmt::format("s{}{}", report, signatory)));
    return {.name = "org",
            .fields = std::move(f),
            .primaryTag = db::TagDecl("pkey"),
            .generatedKey = "pkey",
            // Start-up finds the current organisation's row by key.
            .keyed = {"pkey"}};
}

// The primary tag finds a row by its child, and the p_parent tag finds the children of one parent.
TableDecl hierarchy() {
    return {.name = "hierarchy",
            .fields = {C("p_parent", 10), C("p_child", 10)},
            .primaryTag = db::TagDecl("p_child"),
            .tags = {"p_parent"}};
}

// A blank p_child marks a template row. c_val is a character field whatever c_type says, so each
// value is kept as text of at most 254 characters.
TableDecl settings() {
    return {.name = "settings",
            .fields = {newKey(), C("p_child", 10, "Организация"), C("c_name", 50, "Имя"),
                       C("c_val", 254, "Значение"), C("c_type", 1, "Тип"), C("c_desc", 80, "Описание")},
            .primaryTag = db::TagDecl("pkey"),
            .tags = {"p_child"},
            .generatedKey = "pkey",
            // Start-up finds an organisation's rows and the folder rows of every organisation by key.
            .keyed = {"p_child", "c_name"}};
}

// The index on c_name also carries p_child and c_val, so a query by name that needs just these
// three columns is answered without touching the table rows. Reading a further column, such as
// c_type, would lose that.
db::KeyCovering settingsFolderCovering() { return {"c_name", {"p_child", "c_name", "c_val"}}; }

TableDecl frm() {
    return {.name = "frm",
            .fields = {I("id"), C("frm", 30), C("frm_name", 100)},
            .primaryTag = db::TagDecl("id")};
}

TableDecl fld() {
    return {
        .name = "fld",
        .fields = {I("id"), I("frm_id"), C("fld", 30, "Имя поля"),
                   C("fld_name", 254, "Человеческое название"),
                   L("prop_fld",
                     "Ключевое поле (т.е. поле по которому будет производиться поиск e.g. если для поля nstr "
                     "установим .T. то по этому полю будет выполняться поиск нужной записи)")},
        .primaryTag = db::TagDecl("id"),
        .tags = {"frm_id"}};
}

TableDecl svaz() {
    return {.name = "svaz",
            .fields = {I("id"), C("naz", 254, "Название увязки")},
            .primaryTag = db::TagDecl("id")};
}

namespace {

// One step of an expression that belongs to the svaz row in svaz_id. is_sign tells whether the
// step is a sign, held in c_sign, or a form field given by frm_id and fld_id; ord gives the order
// of evaluation.
TableDecl expression(const char* name, const char* signDescription) {
    return {.name = name,
            .fields = {I("id"), I("svaz_id"), L("is_sign", ".T. если это знак"), I("frm_id"), I("fld_id"),
                       C("c_sign", 1, signDescription), I("ord", "Порядок вычисления")},
            .primaryTag = db::TagDecl("id"),
            .tags = {"ord", "fld_id", "frm_id", "svaz_id"}};
}

// elementField is used twice, as a field and as a tag, so the two cannot drift apart. It names the
// reference to an expression row: ex1_id in prop1, ex2_id in prop2.
TableDecl keyValues(const char* name, const char* elementField) {
    return {.name = name,
            .fields = {I("id"), I("fld_id"), I(elementField), C("c_val", 254, "Значение для типа char")},
            .primaryTag = db::TagDecl("id"),
            .tags = {elementField, "fld_id"}};
}

}  // namespace

TableDecl ex1() { return expression("ex1", "Знак (+/- and so forth)"); }
TableDecl ex2() { return expression("ex2", "Знак вычисление (+/- and so on)"); }
TableDecl prop1() { return keyValues("prop1", "ex1_id"); }
TableDecl prop2() { return keyValues("prop2", "ex2_id"); }

// Tied to a field alone, unlike prop1 and prop2, which also refer to an expression row.
TableDecl prop() {
    return {.name = "prop",
            .fields = {I("id"), I("fld_id"), C("c_val", 254), C("c_name", 254)},
            .primaryTag = db::TagDecl("id"),
            .tags = {"fld_id"}};
}

// The builder creates only what is listed here, so a new table function has to be added to this
// list as well.
std::vector<TableDecl> systemTables() {
    return {vuz_info(), corr_for_x(), org(), hierarchy(), settings(), frm(), fld(),
            svaz(),     ex1(),        ex2(), prop1(),     prop2(),    prop()};
}

}  // namespace pelt::schema
