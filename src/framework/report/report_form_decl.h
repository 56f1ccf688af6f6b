#pragma once
// What a report form declares about itself and the identity of the report it shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"

#include "platform/text/date.h"

namespace pelt::framework::report {

// Row modes: what the rows of a report are made of.
enum class RowMode : int {
    NumberedKekv = 0,    // KEKV rows with a row number, for one KPK
    KekvPerKpk = 1,      // KEKV rows per KPK, without row numbers
    Numbered = 2,        // numbered rows without code or KPK
    KekvOneKpk = 3,      // KEKV rows for one KPK, without row numbers
    NumberedOneKpk = 4,  // numbered rows for one KPK
    Grouped = 5,         // grouped rows in the order of nord
    Fixed = 6,           // fixed rows
    SetByForm = 7,       // left as the form's set-up made it
};

// How the carry-up makes an ancestor's copy of the report from its children's.
enum class CarryPolicy {
    Rebuild,  // rows re-created from the row book or the estimate by the row mode, children merged in
    Merge,    // rows by the key: the seed rows, or one per key the children hold; children merged in
    Append,   // every child's rows as they are, their row numbers kept (list annexes)
    Copy,     // every child's rows, numbered on from 1 (forms that copy their subordinates' rows)
};

struct CarryUp {
    CarryPolicy policy = CarryPolicy::Rebuild;
    // The fields that make two rows the same report row (Rebuild and Merge).
    std::vector<std::string> key = {};
    // Merge: the ancestor's fixed rows (key fields, caption); a child's row of another key is not added.
    std::vector<db::FieldValues> seed = {};
    // Rebuild, and Merge with a seed: a child's row of a key the starting rows lack gets a row of its
    // own, as Merge without a seed always does.
    bool rowsForNewKeys = false;
    // Row numbers of the children that are not carried (total rows the totals make).
    std::vector<std::int64_t> leftOut = {};
    // Row numbers from here on are rows the totals make after the report's rows; no policy carries
    // them (0: none).
    std::int64_t leftOutFrom = 0;
    // Append and Copy: the field recording the organisation each carried row came from, so the report's
    // own rows stay when the children's are taken out or carried again. Required: a list carry without
    // it is refused where the form is registered (requireCarryOrigin).
    std::string fromOrg = {};
    // Copy: the carried rows are numbered on by this step from the first multiple of it above the last
    // own number (1: 1 after the last own number).
    std::int64_t numberStep = 1;
    // Append and Copy: a text field a child's row must fill to be carried; empty: every row is carried.
    std::string namedBy = {};
    // Rebuild and Merge: a code field whose rows of one key stay apart. A row merges into the report row
    // of its key and code, else into one of its key without a code, which takes the code on adding;
    // adding a code no row of its key holds gives it a row of its own (one row per key and code). A row
    // without a code merges into the first row of its key.
    std::string codeApart = {};
};

struct ReportFormDecl {
    std::string formName = {};    // the form's name (2_kd, d_16, ...)
    std::string vuz_name = {};    // the report table
    std::string c_str_name = {};  // the zachto column of this report's row numbers
    RowMode m = RowMode::NumberedKekv;
    // Report columns of the four estimate commands; empty = command not offered.
    std::array<std::string, 4> c_koshto{};
    bool l_corr_for_x = false;
    bool l_sum_for_all_kpk = false;
    bool l_set_null = false;
    bool is_send_to_k = false;
    bool is_to_parus = false;
    bool is_plus = false;
    bool checks = false;  // "Ув'язки" and the check on closing, beside the tables the base checks itself
    // What the carry-up and the adding of subordinates take as one row; unset: the row mode's.
    std::optional<CarryUp> carryUp = {};
    std::string nameLabel = "cname";  // the field the information line shows as the row's name
    // False for a report that takes in nothing of its subordinates: adding them is never offered.
    bool consolidates = true;
};

struct ReportIdentity {
    text::Date ddate;
    std::int64_t nkpk = 0;
    std::int64_t naditp = 0;
    std::int64_t dm = 0;
    std::int64_t mk = 0;
    std::int64_t tp = 1;
    bool oderg = false;
};

// Values of the installation and the current organisation that the report forms read.
struct ReportEnv {
    int childCount = 0;       // P_CHILD_NUM
    int gOrMBud = 0;          // G_OR_M_BUD
    int planRepl = 1;         // FORM2_SUM_PLAN_REPL
    std::string f4Mat = {};   // F4_MAT
    std::string dcsNot = {};  // DCS_NOT of vuz.ini
    std::string formUv = {};  // FormUv of section CONF of vuz.ini
};

}  // namespace pelt::framework::report
