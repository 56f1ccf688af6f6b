#pragma once
// What a report form declares about itself and the identity of the report it shows.
#include <array>
#include <cstdint>
#include <string>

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
