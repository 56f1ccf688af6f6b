/*
 * Builds the list of table declarations once and hands it out by reference or as a copy. Small
 * functions each return one declaration, and layouts shared by several tables come from builders
 * that take the name and, where needed, a column count, a flag, the columns or the tags.
 * buildOwnedTables gathers the results; the functions sit in an unnamed namespace, so a table left
 * out of that list cannot be reached from elsewhere. The static list in ownedTableList is the only
 * state, and nothing here opens a database.
 */
#include "schema/owned_tables.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "schema/report_fields.h"

namespace pelt::schema {

using namespace db::fields;
using namespace report_fields;
using db::FieldDecl;
using db::TableDecl;
using db::TagDecl;

namespace {

// ---- Treasury forms 4-2 to 7.1 ----

TableDecl form42() {
    // The tags nstr and p_adi_tp name fields that treasuryHead supplies, not fields spelled out
    // here, so a rename in that helper has to be carried into the tag lists of this group.
    return keyed(
        "form42",
        join({treasuryHead({.altName = true, .materialKind = true}),
              amounts({"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "fakt", "ostkr", "ostk", "kvpz"})}),
        {"nstr", "p_adi_tp"});
}

// Has the ten amounts of form42 plus lim, but in another order: ndoch is fourth there and last
// here. Rows moved between the two tables must be matched by field name, not by position.
TableDecl form43() {
    return keyed("form43",
                 join({treasuryHead({}), amounts({"zat", "lim", "ostn", "pzal", "finans", "rasx", "fakt",
                                                  "ostkr", "ostk", "kvpz", "ndoch"})}),
                 {"nstr", "kpk"});
}

// Six amounts come in pairs, the one ending in _c first: ostn_c and ostn, pzal_c and pzal, and so
// on to ostk_c, where ostkr stands between it and ostk. zat and rate_odd have no partner, which
// makes fifteen amounts.
TableDecl form431() {
    return keyed("form431",
                 join({treasuryHead({}),
                       {N("nkodval", 3, 0)},
                       amounts({"zat", "ostn_c", "ostn", "pzal_c", "pzal", "finans_c", "finans", "rate_odd",
                                "rasx_c", "rasx", "fakt_c", "fakt", "ostk_c", "ostkr", "ostk"})}),
                 {"nstr", "kpk"});
}

// f7r stands before f7, so the eighth amount is f7, and a loop that builds the names f1 to f7
// would miss f7r.
TableDecl form44() {
    return keyed("form44",
                 join({treasuryHead({.materialKind = true}),
                       amounts({"f1", "f2", "f3", "f4", "f5", "f6", "f7r", "f7"})}),
                 {"nstr", "p_adi_tp"});
}

TableDecl form45() {
    return keyed("form45",
                 join({treasuryHead({.altName = true, .materialKind = true}),
                       amounts({"sum_zat", "sum_lim", "sum_fin", "sum_kas", "sum_fak", "sum_ostkr",
                                "sum_ostn", "sum_plan", "sum_ostk"})}),
                 {"nstr", "kpk"});
}

// numberedAmounts covers a run of numbered names, here f1 to f15 and ff1 to ff3; f2r and f9r break
// the pattern and are added by hand at the end, giving twenty amounts.
TableDecl form7kd() {
    return keyed("form7kd",
                 join({treasuryHead({}), numberedAmounts("f", 1, 15), numberedAmounts("ff", 1, 3),
                       amounts({"f2r", "f9r"})}),
                 {"nstr", "kpk"});
}

TableDecl form7km() {
    return keyed(
        "form7km",
        join({treasuryHead({}), amounts({"begin_d", "now_d", "discard_d", "total1_k", "budget1_k",
                                         "ne_budget1_k", "other1_k", "total2_k", "budget2_k", "ne_budget2_k",
                                         "other2_k", "discard_k", "unfit_k", "ne_term_k"})}),
        {"nstr", "kpk"});
}

// Form 7.1: the monthly table and its quarterly twin share one layout.
TableDecl form71(std::string name) {
    // The caller supplies the name alone, so a change of fields or tags reaches form7km_1 and
    // form7kd_1 together. Here f2r and f4r follow the field they are named after, whereas form7kd
    // has f2r near the end.
    return keyed(std::move(name),
                 join({treasuryHead({.altName = true, .materialKind = true}),
                       amounts({"f1", "f2", "f2r", "f3", "f4", "f4r", "f5", "f6"})}),
                 {"nstr", "kpk"});
}

TableDecl form7km_1() { return form71("form7km_1"); }
TableDecl form7kd_1() { return form71("form7kd_1"); }

// ---- Annual estimate ----

TableDecl koshto() {
    Fields head = {key(),
                   N("myear", 4, 0),
                   N("uid_adi_tp", 10, 0),
                   C("vuz_", 10),
                   kpkCode(),
                   kekvCode(),
                   N("zminflag", 1, 0),
                   C("cnum", 20),
                   D("dataiz"),
                   textField("pidstava"),
                   N("kode_set", 1, 0),
                   N("num", 6, 0),
                   N("fond", 1, 0),
                   consolidated()};
    // Each of summe, summel and summep has an unnumbered amount and sixteen numbered ones, 51 in
    // all, but the numbers are split: summe runs to 13 and the other two to 12 before the rest
    // follow in a second round. The field after summep12 is therefore summe14, so a column must be
    // found by name and not by counting from summe.
    return keyed("koshto",
                 join({head,
                       {amount("summe")},
                       numberedAmounts("summe", 1, 13),
                       {amount("summel")},
                       numberedAmounts("summel", 1, 12),
                       {amount("summep")},
                       numberedAmounts("summep", 1, 12),
                       numberedAmounts("summe", 14, 16),
                       numberedAmounts("summel", 13, 16),
                       numberedAmounts("summep", 13, 16)}),
                 {"uid_adi_tp", kpkKekvTag()});
}

// ---- Balance and the annual financial-statement annexes ----

TableDecl bal_type() { return keyed("bal_type", {key(), N("a_p", 1, 0), textField("ctype")}, {"a_p"}); }

TableDecl bal_spr() {
    return keyed("bal_spr",
                 {key(), C("p_bal_type", 10), bookRowNumber(), rowName(), L("is_group"), reportType(),
                  textField("formula"), bold()},
                 {"nstr"});
}

// Unlike pbalance below, it has no row number field: it is tagged by nord and by p_bal_spr, the
// reference to a line of bal_spr.
TableDecl balance() {
    return keyed(
        "balance",
        {key(), C("p_bal_spr", 10), reportType(), kpkCode(), reportDate(), amount("beg"), amount("endr"),
         amount("end"), consolidated(), L("is_del"), N("nord", 6, 0), bold(), computer()},
        {"nord", "p_bal_spr"});
}

TableDecl pbalance() {
    return keyed("pbalance",
                 join({{key(), rowNumber(), rowName(), altName()},
                       amounts({"f1", "f2", "f3", "f4r", "f4"}),
                       {kpkCode(), reportDate(), reportType(), consolidated(), computer()}}),
                 {"nstr"});
}

TableDecl form_dod32y() {
    return keyed("form_dod32y",
                 join({{key(), rowNumber(), rowName(), altName(), kpkCode(), reportDate(), reportType(),
                        consolidated()},
                       amounts({"d_b", "k_b", "d_e", "k_e", "d_er", "k_er"}),
                       {kekvCode(), bold(), computer()}}),
                 {"nstr"});
}

TableDecl form_dod30() {
    return keyed("form_dod30",
                 join({{key(), rowNumber(), rowName(), kekvCode(), kpkCode(), reportDate(), reportType(),
                        budgetKind(), periodKind(), consolidated()},
                       amounts({"sum_zat", "fin", "fin_out_p", "total", "all_k", "zf_k", "sf_k", "all_zah",
                                "self_fin", "not_kzf"}),
                       {bold(), computer()}}),
                 {"nstr"});
}

TableDecl form_dod2y() {
    return keyed(
        "form_dod2y",
        {key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName(), altName(), amount("sumr"),
         amount("sum"), textField("formula"), textField("formula2"), consolidated(), computer()},
        {"nstr"});
}

// The amounts are not in numeric order: c7 is third and c4 last. Reading them as c1 to c7 by
// position would put c7 in the place of c3.
TableDecl dod_groshi_y() {
    return keyed("dod_groshi_y",
                 join({{key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName(), altName()},
                       amounts({"c1", "c2", "c7", "c3", "c5", "c6", "c4"}),
                       {consolidated(), kekvCode(), bold(), computer()}}),
                 {"nstr"});
}

TableDecl form_dod232y() {
    return keyed("form_dod232y",
                 join({{key(), reportDate(), reportType(), kpkCode(), kekvCode(), longRowNumber(), rowName()},
                       numberedAmounts("c", 1, 8),
                       {consolidated(), computer()}}));
}

// The KPK and KEKV tag stands alone here, while the otherwise similar dod_akb is tagged by nstr as
// well. c5r follows c5 directly and is added by hand, since its name does not fit the numbered
// run.
TableDecl dod_akb_y() {
    return keyed("dod_akb_y",
                 join({{key(), reportDate(), reportType(), kpkCode(), kekvCode(), longRowNumber(), rowName()},
                       numberedAmounts("c", 1, 5),
                       {amount("c5r"), textField("bank"), consolidated()}}),
                 {kpkKekvTag()});
}

// Row books of annual Forms 5, 6, 9, 14 and 15, and of Forms 3 and 4 of the self-supporting
// statements: a row number, its name, the import formula and the row formula.
TableDecl formulaBook(std::string name, std::vector<TagDecl> tags) {
    // The seven books built here hold no key of their own, so a line is told by its row number.
    // The tag list is a parameter because f3_spr and f4_spr pass an empty one; the others pass
    // nstr.
    return plain(std::move(name), {bookRowNumber(), rowName(), textField("formula"), textField("formula2")},
                 std::move(tags));
}

TableDecl d_14y_spr() { return formulaBook("d_14y_spr", {"nstr"}); }
TableDecl d_15y_spr() { return formulaBook("d_15y_spr", {"nstr"}); }

// ---- Annual forms 5, 6, 9, 14 and 15 ----

TableDecl form_dod14y_1() {
    return keyed("form_dod14y_1",
                 join({{key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName()},
                       amounts({"sum_b", "sum_er", "sum_e", "sum_e_gr"}),
                       {textField("formula"), textField("formula2"), consolidated(), computer()}}),
                 {"nstr"});
}

// Part 2 of Forms 5 and 6: one amount per row.
TableDecl secondPart(std::string name, std::vector<TagDecl> tags) {
    return keyed(std::move(name),
                 {key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName(), amount("sum"),
                  textField("formula"), textField("formula2"), consolidated(), computer()},
                 std::move(tags));
}

TableDecl form_dod14y_2() { return secondPart("form_dod14y_2", {"nstr"}); }

// The two formula fields come before the amounts here and after them in form_dod14y_1, so code
// that handles both first parts has to go by field name.
TableDecl form_dod15y_1() {
    return keyed("form_dod15y_1",
                 join({{key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName(),
                        textField("formula"), textField("formula2")},
                       amounts({"zal_b", "zal_e", "vitr", "zal_er", "zal_e_gr"}),
                       {consolidated(), computer()}}),
                 {"nstr"});
}

TableDecl form_dod15y_2() { return secondPart("form_dod15y_2", {"nstr"}); }

TableDecl form_dod22y() {
    return keyed("form_dod22y",
                 {key(), reportDate(), kpkCode(), rowNumber(), rowName(), altName(), reportType(),
                  budgetKind(), consolidated(), amount("pred_y"), amount("now_y"), textField("formula"),
                  textField("formula2"), computer()},
                 {"nstr"});
}

TableDecl d_26y_n() {
    return keyed("d_26y_n",
                 {key(), reportDate(), kpkCode(), rowNumber(), rowName(), altName(), reportType(),
                  consolidated(), amount("n1"), textField("formula"), textField("formula2"), computer()},
                 {"nstr"});
}

TableDecl form_dod3y() {
    return keyed("form_dod3y",
                 {key(), reportDate(), reportType(), kpkCode(), rowNumber(), C("num", 20),
                  textField("cname_kaz"), amount("sum_z"), consolidated(), periodClass(), computer()},
                 {"nstr", "p_adi_tp"});
}

TableDecl form_dod4y() {
    return keyed("form_dod4y",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), consolidated(),
                        periodClass(), rowName()},
                       amounts({"sum_1_z", "sum_1_s", "sum_2_z", "sum_2_s"}),
                       {computer()}}),
                 {"nstr", "p_adi_tp"});
}

// The older annual annexes: deposit operations on the zachto lines of rad_dod28y, and the allocations
// transferred to programme executors.
TableDecl form_dod28y() {
    // Five amounts and five texts share the numbers 1 to 5, so sum_3 goes with doc_3. form_dod20
    // has the same amounts but calls its texts c_doc_1 to c_doc_5, and it lacks the p_adi_tp tag.
    return keyed("form_dod28y",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), altName()},
                       numberedAmounts("sum_", 1, 5),
                       numberedTexts("doc_", 1, 5),
                       {consolidated(), computer()}}),
                 {"nstr", "p_adi_tp"});
}

TableDecl form_dod29y() {
    return keyed("form_dod29y",
                 {key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), N("kvk", 3, 0),
                  amount("sum"), consolidated(), computer()},
                 {"nstr", "p_adi_tp"});
}

TableDecl d_22y_spr() { return formulaBook("d_22y_spr", {"nstr"}); }
TableDecl d_26y_n_spr() { return formulaBook("d_26y_n_spr", {"nstr"}); }
TableDecl d_2y_spr() { return formulaBook("d_2y_spr", {"nstr"}); }

// ---- Quarterly annexes and report registers ----

TableDecl dod_29() {
    // The key is the eleventh field, not the first as in the tables around it. Code that takes the
    // first field for the key would read the report date instead; dod_18 is laid out in a similar
    // way, with its key tenth.
    return keyed("dod_29",
                 {reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), C("nrax", 14), amount("sum"),
                  textField("dgerelo"), textField("primitka"), consolidated(), key(), computer()},
                 {"nstr"});
}

TableDecl form_dod20() {
    return keyed("form_dod20",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), altName()},
                       numberedAmounts("sum_", 1, 5),
                       numberedTexts("c_doc_", 1, 5),
                       {consolidated(), computer()}}),
                 {"nstr"});
}

TableDecl dod_34() {
    return keyed("dod_34",
                 {key(), reportDate(), reportType(), kpkCode(), periodKind(), budgetKind(), recipients(),
                  rowNumber(), rowName(), amount("n1"), amount("n2"), consolidated(), computer()},
                 {"nstr"});
}

TableDecl dov_10() {
    return keyed("dov_10",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowName()},
                       amounts({"zat_k", "zat_p", "zal_p", "nad_r", "nad_z", "kas", "zal_k"}),
                       {rowNumber(), kekvCode(), consolidated()}}),
                 {"nstr"});
}

TableDecl dovidka15_n() {
    return keyed(
        "dovidka15_n",
        {key(), reportDate(), kpkCode(), reportType(), periodKind(), rowNumber(), C("cnstr", 10), M("pokaz"),
         amount("sum_min"), amount("sum_pot"), consolidated(), budgetKind(), recipients(), computer(),
         // the older overdue-receivables note: its header's key (pkey keys the rows), reason and amount
         C("vuz_head", 10), N("nomer", 2, 0), amount("summa")},
        {"nstr"});
}

TableDecl d_16() {
    return keyed(
        "d_16",
        {key(), reportDate(), reportType(), rowNumber(), C("nsub", 10), amount("sum_b"), amount("sum_e"),
         rowName(), N("n", 20, 0), D("d"), textField("prich"), kpkCode(), consolidated(), computer()},
        {"nstr"});
}

TableDecl dod_akb() {
    return keyed("dod_akb",
                 join({{key(), reportDate(), reportType(), kpkCode(), kekvCode(), longRowNumber(), rowName()},
                       numberedAmounts("c", 1, 5),
                       {consolidated()}}),
                 {"nstr", kpkKekvTag()});
}

TableDecl dod_38() {
    // KEKV is spelled out with a width of 8 rather than taken from kekvCode(); form_d4n does the
    // same, while roz1 and ch1 use a width of 4. Compare the declarations before putting the
    // helper in their place.
    return keyed("dod_38",
                 {key(), reportDate(), kpkCode(), reportType(), periodKind(), rowNumber(), N("kekv", 8, 0),
                  rowName(), amount("sum_narah"), amount("sum_fakt"), consolidated(), computer()},
                 {"nstr"});
}

TableDecl d_21_2004_1() {
    return keyed("d_21_2004_1",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName()},
                       amounts({"b_d", "b_k", "e_d", "e_k"}),
                       {consolidated()}}),
                 {"nstr"});
}

TableDecl dod_21() {
    return keyed("dod_21",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), budgetKind(),
                        periodKind(), recipients(), consolidated()},
                       amounts({"zat", "zal", "per", "nad", "kas", "fakt", "zal_k"}),
                       {computer()}}),
                 {"nstr"});
}

TableDecl d_inval() {
    return keyed("d_inval",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), altName(),
                        kekvCode(), consolidated()},
                       numberedAmounts("f", 1, 11),
                       {computer()}}),
                 {"nstr"});
}

// Annex 12 by programme: only the common report row is known so far.
TableDecl form_dod21() {
    return keyed("form_dod21", {key(), reportDate(), kpkCode(), kekvCode(), rowNumber(), rowName(),
                                reportType(), budgetKind(), periodKind(), consolidated(), computer()});
}

// Reference notes: a header per note, and lines that carry their header's key.
TableDecl noteHeader(std::string name) {
    // The header and its lines divide the numbered fields between them: p1 to p3 are here, p4 to
    // p6 in noteLines. Each builder serves two tables, so a change reaches both d_dovidka_y and
    // d_dovidka_y5, or both of their line tables.
    return keyed(std::move(name),
                 {key(), reportDate(), textField("p1"), textField("p2"), textField("p3"), computer()});
}

TableDecl noteLines(std::string name) {
    // Built with plain() since pkey does not single out a row here: a header with three lines has
    // three rows with one pkey. Treating it as the row's own key would mix the lines up.
    return plain(std::move(name),
                 {key(), reportDate(), textField("p4"), amount("p5"), textField("p6"), computer()});
}

TableDecl d_dovidka_y() { return noteHeader("d_dovidka_y"); }
TableDecl d_dovidka_yg() { return noteLines("d_dovidka_yg"); }

// Annex 4, 5 and 6 notes: headers told apart by their note number, rows carrying their header's key.
TableDecl numberedNoteHeader(std::string name) {
    return keyed(std::move(name), {key(), reportDate(), N("n_vuz", 2, 0), computer()});
}

// A numbered note's rows: the header's key, the row number (9999 the total), the spending unit, the
// note's columns and the subordinate a copied row came from.
TableDecl numberedNoteRows(std::string name, Fields columns) {
    // The rows have a pkey of their own and hold the header's in vuz_head, unlike noteLines, where
    // pkey is the header's. The vuz_head tag therefore serves to gather one note's rows. The
    // caller's columns go between the name and prum, while uorg and the computer field stay last.
    // Because 9999 marks the total, ordinary rows need numbers below it to stay ahead of the total
    // in nstr order.
    return keyed(std::move(name),
                 join({{key(), C("vuz_head", 10), reportDate(), N("n_vuz", 2, 0), N("nstr", 6, 0),
                        N("kvk", 3, 0), rowName()},
                       std::move(columns),
                       {textField("prum"), C("uorg", 10), computer()}}),
                 {"vuz_head", "nstr"});
}

// ---- Annex forms for quarterly and annual reporting ----

TableDecl dod17_n() {
    return keyed("dod17_n",
                 {key(), reportDate(), reportType(), kpkCode(), periodKind(), rowNumber(), C("nomer", 3),
                  textField("pokaz"), amount("sum_min"), amount("sum_pot"), consolidated(), budgetKind(),
                  recipients(), computer()},
                 {"nstr"});
}

TableDecl dod17_pre() { return keyed("dod17_pre", {key(), reportDate(), M("komment"), computer()}); }

// The headers of annual annex 15's reports and of the older overdue-receivables note.
TableDecl dod15_pre() { return keyed("dod15_pre", {key(), reportDate(), computer()}); }
TableDecl dovidka15_pre() { return keyed("dovidka15_pre", {key(), reportDate(), computer()}); }

TableDecl dod17() {
    // Built with plain(), so the pkey tag has to be listed by hand; no keyed() table in this list
    // names pkey among its tags.
    return plain("dod17",
                 {key(), reportDate(), C("opis", 100), textField("organ"), N("chisl", 6, 0), C("primit", 25),
                  rowName(), computer()},
                 {"pkey"});
}

TableDecl dod_18() {
    return keyed("dod_18",
                 {reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), amount("ssum"),
                  textField("pidstava"), textField("vuna"), consolidated(), key(), computer(), C("uorg", 10)},
                 {"nstr"});
}

TableDecl d_dovidka_y5() { return noteHeader("d_dovidka_y5"); }
TableDecl d_dovidka_yg5() { return noteLines("d_dovidka_yg5"); }

TableDecl d_28y() {
    return keyed("d_28y",
                 join({{key(), reportDate(), kpkCode(), reportType(), periodKind(), rowNumber(), rowName(),
                        N("kvk", 3, 0)},
                       numberedAmounts("n", 1, 4),
                       {kekvCode(), consolidated(), computer()}}),
                 {"nstr", "kvk"});
}

TableDecl d_29y_n() {
    // c1 to c4 are not amounts here, unlike c1 to c5 in dod_akb, so code that sums fields by a
    // name starting with c must not be turned on this table.
    return keyed("d_29y_n",
                 {key(), reportDate(), kpkCode(), reportType(), periodKind(), rowNumber(), rowName(),
                  textField("c1"), C("c2", 50), D("d1"), textField("c3"), textField("c4"), amount("n1"),
                  amount("n2"), kekvCode(), consolidated(), computer(), C("uorg", 10)},
                 {"nstr"});
}

// n1 is declared by hand with no decimals while n2 and n3 are amounts, so the three cannot be
// treated as one series.
TableDecl d_17() {
    return keyed("d_17",
                 {key(), reportDate(), kpkCode(), reportType(), rowNumber(), rowName(), N("n1", 10, 0),
                  D("d1"), textField("s1"), textField("s2"), amount("n2"), amount("n3"), kekvCode(),
                  consolidated(), computer(), C("uorg", 10)},
                 {"nstr"});
}

// Annex 16: payables by KEKV; the total row's number is eighteen nines.
TableDecl d_30y_n() {
    // Row number 999999999999999999 needs the full width of 18, so nstr is declared here and not
    // through rowNumber(). The value fits a 64-bit integer but not a double, which would round it
    // to 1000000000000000000; compare it as an integer.
    return keyed("d_30y_n",
                 {key(), reportDate(), kpkCode(), reportType(), kekvCode(), N("nstr", 18, 0), rowName(),
                  amount("n1"), D("d1"), textField("c1"), amount("n2"), textField("c2"), amount("n3"),
                  amount("n4"), amount("n4r"), consolidated()},
                 {"nstr", "kekv"});
}

// Annexes 20 and 21 on one table, told apart by the debt kind dk.
TableDecl d_21() {
    // The tag is on nstr alone, so a reader of one annex has to filter by dk as well, or it gets
    // the rows of both.
    return keyed("d_21",
                 {key(), reportDate(), N("dk", 1, 0), kpkCode(), reportType(), kekvCode(), rowNumber(),
                  amount("n1"), amount("n2"), amount("n3"), textField("s1"), rowName(), consolidated()},
                 {"nstr"});
}

// Annex 14: payables by creditor, one list of every programme.
TableDecl d_31() {
    return keyed("d_31",
                 {key(), reportDate(), kpkCode(), kekvCode(), rowNumber(), rowName(), reportType(),
                  consolidated(), textField("c1"), amount("n1"), textField("c2"), textField("c3"), D("d1"),
                  textField("c4"), C("uorg", 10)},
                 {"nstr"});
}

// Annex 30: lending less repayment on the row book's lines.
TableDecl form_dod30y() {
    return keyed("form_dod30y",
                 join({{key(), reportDate(), kpkCode(), kekvCode(), rowNumber(), rowName(), reportType(),
                        consolidated()},
                       amounts({"zf", "sf", "all", "v1", "v2", "v"})}),
                 {"nstr"});
}

TableDecl dod_16() {
    return keyed("dod_16",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), N("num", 6, 0),
                        textField("cnameu"), rowName()},
                       amounts({"vsego", "zfall", "zd", "zm", "sfall", "s1", "s2", "grant", "inw", "poz"}),
                       {textField("pidst"), consolidated(), computer(), C("uorg", 10)}}),
                 {"nstr"});
}

TableDecl dod_akb_2006() {
    return keyed("dod_akb_2006",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowName(), rowNumber()},
                       numberedAmounts("c", 1, 5),
                       {altName(), consolidated()}}),
                 {"nstr"});
}

// ---- Self-supporting institutions' statements ----

TableDecl m_1_spr() {
    return keyed("m_1_spr",
                 {key(), C("p_bal_type", 10), bookRowNumber(), rowName(), L("is_group"), reportType(),
                  textField("formula")},
                 {"nstr"});
}

// The formula field holds the book entry's while the rows are totalled.
TableDecl m_1() {
    // nord is the sole tag; balance, the similar table, is tagged by p_bal_spr too. There is no
    // endr amount and no bold mark here, so code written for balance cannot be reused unchanged.
    return keyed("m_1",
                 {key(), C("p_bal_spr", 10), reportDate(), reportType(), kpkCode(), N("nord", 6, 0),
                  amount("beg"), amount("end"), L("is_del"), consolidated(), textField("formula")},
                 {"nord"});
}

TableDecl f_2_tp() { return keyed("f_2_tp", {key(), rowName()}); }

TableDecl f_2_spr() {
    return plain("f_2_spr", {C("tp", 10), bookRowNumber(), rowName(), textField("formula")}, {"nstr"});
}

TableDecl m_2_spr() { return plain("m_2_spr", {bookRowNumber(), rowName(), textField("formula")}, {"nstr"}); }

// Forms 2 and 2-m: the amounts of the reporting and the previous period. Form 2-m keeps no formula of
// its own; the field holds the book's while the rows are totalled.
TableDecl financialResults(std::string name, bool withType) {
    // The fields up to the name are common; tp goes in before the formula when asked for, so the
    // formula is the eighth field in f_2 and the seventh in m_2. Here tp is a text field, whereas
    // f_2_spr declares it with a width of 10.
    Fields fields = {key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName()};
    if (withType) fields.push_back(textField("tp"));
    fields.insert(fields.end(), {textField("formula"), amount("n_p_now"), amount("n_p_pre"), consolidated()});
    return keyed(std::move(name), std::move(fields), {"nstr"});
}
TableDecl f_2() { return financialResults("f_2", true); }
TableDecl m_2() { return financialResults("m_2", false); }

// Row books of annual report No. 5, parts 1 to 4: a name and a row number, in stored order.
TableDecl nameBook(std::string name) { return plain(std::move(name), {rowName(), rowNumber()}, {"nstr"}); }

// There is one book for each row table of parts 1 to 4, named after it with _spr added: g_1 has
// g_1_spr, g3_2 has g3_2_spr. A page added to reportFivePages therefore needs an entry here too.
// Part 5 is absent because g5_spr has a further field, tp.
constexpr std::string_view kNameBooks[] = {"g_1_spr",  "g_2_spr",  "g3_1_spr", "g3_2_spr",
                                           "g3_3_spr", "g3_4_spr", "g3_5_spr", "g4_1_spr",
                                           "g4_2_spr", "g4_3_spr", "g4_4_spr", "g4_5_spr"};

// Annual report No. 5: one header per report; each part's rows carry the header's key, date and KPK.
TableDecl g_vuz() { return keyed("g_vuz", {key(), D("ddate"), kpkCode()}); }

TableDecl reportFivePart(std::string name, int lastColumn) {
    // The numbered columns start at 3, not 1: g_1 gets col3 to col15, thirteen amounts, and g_2
    // gets col3 to col19, seventeen. The second argument is thus the number of the last column and
    // not a count.
    return keyed(std::move(name),
                 join({{key(), C("g_vuz", 10), D("ddate"), kpkCode(), rowNumber(), rowName()},
                       numberedAmounts("col", 3, lastColumn),
                       {consolidated(), reportType()}}),
                 {"nstr"});
}
TableDecl g_1() { return reportFivePart("g_1", 15); }
TableDecl g_2() { return reportFivePart("g_2", 19); }

// Parts 3 and 4 of annual report No. 5: a table per page with the page's amounts.
TableDecl reportFivePage(std::string name, std::vector<std::string> amounts) {
    // The parameter amounts hides the helper of the same name inside this function, so each column
    // is added with amount() in a loop. The columns land between the name and the closing pair of
    // fields, and moving the strings is allowed because the vector is the function's own.
    Fields fields = {key(), C("g_vuz", 10), D("ddate"), kpkCode(), rowNumber(), rowName()};
    for (std::string& field : amounts) fields.push_back(amount(std::move(field)));
    fields.insert(fields.end(), {consolidated(), reportType()});
    return keyed(std::move(name), std::move(fields), {"nstr"});
}
std::vector<TableDecl> reportFivePages() {
    // Gives the names from col1 to the given last one, so columns(3) is col1, col2, col3. The part
    // 4 pages thus count from 1, unlike g_1 and g_2; the part 3 pages have names of their own and
    // list them.
    const auto columns = [](int last) {
        std::vector<std::string> out;
        for (int c = 1; c <= last; ++c) out.push_back("col" + std::to_string(c));
        return out;
    };
    return {reportFivePage("g3_1", {"r", "e"}), reportFivePage("g3_2", {"y", "ed", "ep"}),
            reportFivePage("g3_3", {"d", "v"}), reportFivePage("g3_4", {"k"}),
            reportFivePage("g3_5", {"ex"}),     reportFivePage("g4_1", columns(7)),
            reportFivePage("g4_2", columns(3)), reportFivePage("g4_3", columns(4)),
            reportFivePage("g4_4", columns(1)), reportFivePage("g4_5", columns(1))};
}

// id has the same width of 4 as tp in g5_spr and g5; a wider number here needs the same change in
// both.
TableDecl g5_tp() { return plain("g5_tp", {N("id", 4, 0), rowName()}, {"id"}); }

TableDecl g5_spr() { return plain("g5_spr", {N("tp", 4, 0), bookRowNumber(), rowName()}, {"nstr"}); }

// Part 5 of annual report No. 5: typed rows of one amount each.
TableDecl g5() {
    return keyed("g5",
                 {key(), C("g_vuz", 10), D("ddate"), kpkCode(), N("tp", 4, 0), C("tpname", 100), rowNumber(),
                  rowName(), amount("sum"), consolidated(), reportType()},
                 {"nstr"});
}

// Declared without tags, so a reader that wants the lines in row-number order cannot count on an
// nstr tag, as it can for the other formula books.
TableDecl f3_spr() { return formulaBook("f3_spr", {}); }
TableDecl f4_spr() { return formulaBook("f4_spr", {}); }

// Forms 3 and 4: the book's formulas are kept with the rows; the totals follow fixed rules.
TableDecl fixedRuleStatement(std::string name, int amountCount) {
    return keyed(std::move(name),
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(),
                        textField("formula"), textField("formula2")},
                       numberedAmounts("f", 1, amountCount),
                       {consolidated()}}),
                 {"nstr"});
}
TableDecl f3() { return fixedRuleStatement("f3", 4); }
TableDecl f4() { return fixedRuleStatement("f4", 9); }

// Annex 6 to the annual statements: each row's part in `formula`, its formula in `formula2`, the
// reporting and the previous year of six segments, the unallocated items and the total.
TableDecl form_d1s() {
    // Sixteen amounts are eight columns, namely six segments, the unallocated items and the total,
    // times two years. A further segment would add two amounts, one for each year.
    return keyed("form_d1s",
                 join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(),
                        textField("formula"), textField("formula2")},
                       numberedAmounts("n", 1, 16),
                       {consolidated()}}),
                 {"nstr"});
}

// The template import copies this book from its second field on, so its first field is a key of
// its own.
TableDecl d1s_spr() {
    // formulaBook cannot serve here: it has no key, so its first field is the row number, and an
    // import that starts at the second field would lose it.
    return keyed("d1s_spr", {key(), bookRowNumber(), rowName(), textField("formula"), textField("formula2")},
                 {"nstr"});
}

// Form 4-n: the volumes of research works by fund and their totals; its second table the staff numbers.
TableDecl form_d4n() {
    return keyed(
        "form_d4n",
        join({{key(), reportDate(), reportType(), kpkCode(), rowNumber(), rowName(), N("kekv", 8, 0)},
              numberedAmounts("n", 1, 6),
              {consolidated()}}),
        {"nstr"});
}
TableDecl form_d4n2() {
    return keyed("form_d4n2",
                 join({{key(), reportDate(), kpkCode(), rowNumber(), rowName()}, numberedAmounts("n", 1, 3)}),
                 {"nstr"});
}

// ---- Staff pay and headcount reports ----

TableDecl roz1_spr() {
    // roz1_spr and ch1_spr hold the same four fields in a different order, formula last here and
    // kekv last there; a copy by position would swap them.
    return plain("roz1_spr", {bookRowNumber(), rowName(), N("kekv", 4, 0), textField("formula")}, {"nstr"});
}

TableDecl ch1_spr() {
    return plain("ch1_spr", {bookRowNumber(), rowName(), textField("formula"), N("kekv", 4, 0)}, {"nstr"});
}

TableDecl d_5_spr() {
    return plain("d_5_spr",
                 {bookRowNumber(), C("kod", 7), rowName(), textField("form1"), textField("form"), L("bstr"),
                  N("type_id", 1, 0)},
                 {"nstr"});
}

// Row books of Annex 5.1, Annex 6 and their breakdowns: a payment kind, its formula and the bold mark.
TableDecl payBook(std::string name, bool withCode, std::vector<TagDecl> tags) {
    // The code, when there is one, comes second, right after the row number. d_6_spr alone has it,
    // and d_6 declares kod with the same width. The breakdown books dr_5_1_spr and dr_6_spr are
    // tagged by nstr; d_5_1_spr and d_6_spr have no tag.
    Fields f = {bookRowNumber()};
    if (withCode) f.push_back(C("kod", 7));
    f.insert(f.end(), {rowName(), textField("formula"), L("bstr")});
    return plain(std::move(name), std::move(f), std::move(tags));
}

TableDecl d_5_1_spr() { return payBook("d_5_1_spr", false, {}); }
TableDecl dr_5_1_spr() { return payBook("dr_5_1_spr", false, {"nstr"}); }
TableDecl d_6_spr() { return payBook("d_6_spr", true, {}); }
TableDecl dr_6_spr() { return payBook("dr_6_spr", false, {"nstr"}); }

// The report head of the staff-pay forms: a row of one report with its row number, caption,
// formula and bold mark.
Fields payHead() {
    // These nine fields open each of the seven row tables of this section, d_5 to ch1, so a field
    // added here widens all of them.
    return {key(),     reportDate(),         reportType(), kpkCode(),     rowNumber(),
            rowName(), textField("formula"), L("bstr"),    consolidated()};
}

TableDecl d_5() {
    // kod, form1 and type_id have the same declarations as in d_5_spr, so a book line's values fit
    // the row; a width changed in one has to change in the other.
    return keyed("d_5",
                 join({payHead(),
                       {C("kod", 7), textField("form1"), N("type_id", 1, 0), amount("n1"), amount("n2"),
                        textField("vid1"), textField("vid2"), textField("vid3")}}),
                 {"nstr"});
}

// Annexes 5.1 and 6: staff categories of three cells each, their totals and the estimate amounts.
TableDecl categoryAnnex(std::string name, int cells, bool withCode) {
    // The cells argument counts amounts, not categories: 18 makes six categories of three in
    // d_5_1, and 12 makes four in d_6. kod goes in front of the first amount, and sum1 to sum3
    // close the row, so d_5_1 has 9 + 18 + 3 = 30 fields and d_6 has 9 + 1 + 12 + 3 = 25.
    Fields extra = numberedAmounts("n", 1, cells);
    if (withCode) extra.insert(extra.begin(), C("kod", 7));
    for (auto sum : {"sum1", "sum2", "sum3"}) extra.push_back(amount(sum));
    return keyed(std::move(name), join({payHead(), extra}), {"nstr"});
}

TableDecl d_5_1() { return categoryAnnex("d_5_1", 18, false); }
TableDecl d_6() { return categoryAnnex("d_6", 12, true); }
TableDecl dr_5_1() { return keyed("dr_5_1", join({payHead(), numberedAmounts("n", 1, 4)}), {"nstr"}); }
TableDecl dr_6() { return keyed("dr_6", join({payHead(), numberedAmounts("n", 1, 3)}), {"nstr"}); }

TableDecl roz1() {
    return keyed("roz1", join({payHead(), {N("kekv", 4, 0)}, numberedAmounts("f", 1, 3)}), {"nstr"});
}

TableDecl ch1() {
    return keyed("ch1", join({payHead(), {N("kekv", 4, 0)}, numberedAmounts("f", 1, 10)}), {"nstr"});
}

// ---- Labour statistics and pension reports ----

TableDecl spr_koef() {
    return plain("spr_koef", {N("ngrp", 3, 0), C("cname", 20), N("nmonth", 2, 0), N("summe1", 12, 2),
                              N("summe2", 12, 2)});
}

TableDecl trud() {
    TableDecl decl =
        plain("trud", {C("rad", 5), C("what", 254), N("razdel", 1, 0), N("sum_mon", 14, 2), N("summe", 14, 2),
                       N("fot", 14, 2), N("sr_kol", 14, 2), N("chas", 14, 2), N("kol", 14, 2),
                       N("sumall", 14, 2), N("sum_bu", 14, 2), N("sum_nbu", 14, 2), C("monthi", 30)});
    // The strings must match two of the field names declared above. The other seven amounts keep
    // the two decimals declared for them, while summe and fot may have another number of decimals
    // in a stored table.
    decl.userDecimals = {"summe", "fot"};  // the quarterly report's dialog chooses them
    return decl;
}

TableDecl spr_pred() { return plain("spr_pred", {N("num", 2, 0), N("summe", 12, 2)}); }

TableDecl pen_tp() { return plain("pen_tp", {N("id", 1, 0), rowName(), textField("ccomment")}, {"id"}); }

TableDecl pen_spr() {
    return plain("pen_spr",
                 {N("pen_tp", 1, 0), C("cnum", 10), M("cname"), textField("formula"), textField("formula1"),
                  rowNumber(), L("lerr")},
                 {"nstr"});
}

// ---- Tax declarations ----

TableDecl nds_spr() {
    return keyed("nds_spr",
                 {key(), C("cnum", 10), N("rozdil", 1, 0), rowName(), C("col1", 20), C("col2", 20)});
}

TableDecl ndsf_spr() {
    return plain("ndsf_spr", {C("nstr", 10), N("gr", 1, 0), rowName(), textField("vval")});
}

TableDecl bol_spr() { return plain("bol_spr", {C("nstr", 10), rowName()}); }

// ---- Energy carriers and communal services ----

// Value fields of the layout to October 2010 in the order of their formula letters a to ab; the
// number of institutions and the tariff follow as ac and ad.
constexpr std::string_view kEnergyValues2010[] = {"z_d",  "z_k",  "p_f",   "p_v",   "p_z",   "p_s",  "pr_f",
                                                  "pr_v", "pr_z", "pr_s",  "pk_f",  "pk_v",  "pk_z", "pk_s",
                                                  "f_f",  "f_t",  "prz_v", "prz_p", "prz_m", "r",    "s_d",
                                                  "s_k",  "zm_d", "zm_k",  "zf_m",  "zf_kz", "zf_d", "zf_k"};

FieldDecl energyValue(std::string name) { return N(std::move(name), 17, 3); }

Fields energyKeys() {
    // kpk_kod and nstr are spelled out, not taken from kpkCode() and rowNumber(); energo_spr
    // declares nstr with the same width of 4. Both layouts start with these seven fields.
    return {key(),           C("energo_spr", 10), reportDate(), N("kpk_kod", 8, 0),
            N("nstr", 4, 0), consolidated(),      computer()};
}

TableDecl energo_zvit() {
    // The number of institutions is declared ahead of the values although its letter, ac, comes
    // after theirs. A letter therefore maps to a position in kEnergyValues2010 and not in the
    // record: t, the twentieth letter, is r, and ab, the twenty-eighth, is zf_k.
    Fields f = energyKeys();
    f.push_back(N("kol", 7, 0));
    for (auto v : kEnergyValues2010) f.push_back(energyValue(std::string(v)));
    f.push_back(energyValue("fakt"));
    f.push_back(energyValue("own_fakt"));  // the own tariff while the subordinates' mean stands in fakt
    f.push_back(energyValue("own_r"));  // the own level of settlements while the recomputed one stands in r
    return keyed("energo_zvit", std::move(f));
}

TableDecl energo_zvit_new() {
    Fields f = energyKeys();
    for (int i = 1; i <= 39; ++i) {
        auto name = fmt::format("n{}", i);
        // Field 35 is the one text among the 39 numbered fields, so a loop that sums or compares
        // n1 to n39 has to leave it out.
        f.push_back(i == 35 ? textField(name) : energyValue(name));
    }
    f.push_back(energyValue("own_n6"));  // the own tariff while the subordinates' mean stands in n6
    return keyed("energo_zvit_new", std::move(f));
}

TableDecl energo_spr() {
    Fields f = {key(), N("nstr", 4, 0), N("kod", 4, 0), rowName()};
    // Each value field of the older layout gets a formula field with f_ in front: z_d gives f_z_d,
    // and f_f gives f_f_f. Since the names come from the shared array, a value added there appears
    // in energo_zvit and in this book at once.
    for (auto v : kEnergyValues2010) f.push_back(textField(fmt::format("f_{}", v)));
    // kol and fakt are not in the array, so their formula fields are added by hand; own_fakt,
    // own_r and own_n6 have none.
    f.push_back(textField("f_kol"));
    f.push_back(textField("f_fakt"));
    // One book serves both layouts, so the formula fields f_n1 to f_n39 of the newer one follow.
    // f_n35 exists too, although n35 is a text field.
    for (auto& formulaField : numberedTexts("f_n", 1, 39)) f.push_back(std::move(formulaField));
    return keyed("energo_spr", std::move(f));
}

std::vector<TableDecl> buildOwnedTables() {
    // A new table function has no effect until its result is added to this list. The braces copy
    // each declaration, as an initializer list does, a cost paid once because ownedTableList keeps
    // the result.
    std::vector<TableDecl> out = {
        form42(),        form43(),        form431(),       form44(),     form45(),        form7kd(),
        form7km(),       form7kd_1(),     form7km_1(),     koshto(),     bal_type(),      bal_spr(),
        balance(),       pbalance(),      form_dod32y(),   form_dod30(), form_dod2y(),    dod_groshi_y(),
        form_dod232y(),  dod_akb_y(),     d_14y_spr(),     d_15y_spr(),  form_dod14y_1(), form_dod14y_2(),
        form_dod15y_1(), form_dod15y_2(), form_dod22y(),   d_26y_n(),    form_dod3y(),    form_dod4y(),
        d_22y_spr(),     d_26y_n_spr(),   d_2y_spr(),      dod_29(),     form_dod20(),    dod_34(),
        dov_10(),        dovidka15_n(),   d_16(),          dod_akb(),    dod_38(),        d_21_2004_1(),
        form_dod21(),    d_dovidka_y(),   d_dovidka_yg(),  dod17_n(),    dod17_pre(),     dod17(),
        dod_18(),        d_dovidka_y5(),  d_dovidka_yg5(), d_28y(),      d_29y_n(),       dod_16(),
        dod_akb_2006(),  m_1_spr(),       m_1(),           f_2_tp(),     f_2_spr(),       m_2_spr(),
        f_2(),           m_2(),
    };
    out.insert(out.end(), {dod15_pre(), dovidka15_pre(), form_dod28y(), form_dod29y()});
    out.push_back(d_17());
    out.push_back(dod_21());
    out.push_back(d_inval());
    // The vuz_4 and vuz_6 tables have no functions of their own: the shared builders are called
    // here with the name and, for the rows, the note's columns.
    for (const char* header : {"vuz_4_head", "vuz_6_head"}) out.push_back(numberedNoteHeader(header));
    out.push_back(numberedNoteRows(
        "vuz_4", {amount("vsego"), textField("cotr"), textField("cvid_otr"), textField("cdoc")}));
    out.push_back(numberedNoteRows("vuz_6", amounts({"v244", "depozit", "deponent", "kol7", "kol8"})));
    for (TableDecl& page : reportFivePages()) out.push_back(std::move(page));
    out.push_back(d_30y_n());
    out.push_back(d_21());
    out.push_back(d_31());
    out.push_back(form_dod30y());
    for (auto name : kNameBooks) out.push_back(nameBook(std::string(name)));
    out.insert(out.end(),
               {g5_tp(),      g5_spr(),      f3_spr(),          f4_spr(),     d1s_spr(),  roz1_spr(),
                ch1_spr(),    d_5_spr(),     d_5_1_spr(),       dr_5_1_spr(), d_6_spr(),  dr_6_spr(),
                d_5(),        d_5_1(),       dr_5_1(),          d_6(),        dr_6(),     roz1(),
                ch1(),        f3(),          f4(),          form_d1s(),   form_d4n(), form_d4n2(),
                g_vuz(),      g_1(),         g_2(),         g5(),
                spr_koef(),   pen_tp(),      pen_spr(),         nds_spr(),    ndsf_spr(), bol_spr(),
                energo_spr(), energo_zvit(), energo_zvit_new()});
    out.push_back(trud());
    out.push_back(spr_pred());
    return out;
}

}  // namespace

const std::vector<TableDecl>& ownedTableList() {
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls build nothing. The language guarantees that first calls from several threads
    // still build it once.
    static const std::vector<TableDecl> owned = buildOwnedTables();
    return owned;
}

// Gives the caller a copy it may change without touching the shared list; for reading,
// ownedTableList avoids copying every declaration.
std::vector<TableDecl> ownedTables() { return ownedTableList(); }

}  // namespace pelt::schema
