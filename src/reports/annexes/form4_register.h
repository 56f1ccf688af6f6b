#pragma once
// The register of Form 4 reports (form r_f_4): one line per special-fund report of forms 4-1 to 4-4 of a
// date, made from the report's row 10 and completed by its expenditure row, kept in r_form41.
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/register/register_decl.h"
#include "platform/db/table.h"
#include "platform/db/table_decl.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes {

db::TableDecl r_form41();

// The window's declaration (form r_f_4): its grid, rounding and own lines; the build and print below.
framework::reg::RegisterDecl form4Register();

struct Form4Sources {
    const db::Table& form41;
    const db::Table& form42;
    const db::Table& form43;
    const db::Table& form44;
    const db::Table& adiTp;
};

struct Form4Build {
    text::Date date;
    // The material kind listed from forms 4-1 and 4-2: 1 (funds) when F4_MAT offers no choice, else 3
    // (their total).
    int materialKind = 1;
    std::string builtBy;          // the form name of the window that builds; each window sees its own lines
    bool periodApproval = false;  // Form 4-3's lim goes into zatvp
    // When the closing row's zat replaces the approved amount: while row 10's is not 0 (forms 4-1 and
    // 4-2), or while its own is not 0 (Form 4-1 only).
    enum class ClosingZat { WhenMainNotZero, WhenClosingNotZero } closingZat = ClosingZat::WhenMainNotZero;
    std::vector<std::int64_t> leftOutClasses = {3};  // type classes never listed
};

// The material kind the register lists for the organisation's F4_MAT.
int form4MaterialKind(const std::string& f4Mat);

// Appends the lines of every Form 4-1, then 4-2, 4-3 and 4-4 report of the date, each group by type and
// KPK, numbered from 1, each completed by its own report's closing row, in one transaction; gives their
// number. Throws framework::reg::RegisterError and changes nothing when the window's register of the date
// already holds lines.
int buildForm4Register(db::Table& reg, const Form4Sources& sources, const Form4Build& build);

// The columns rounding takes; kvpz and faktz keep their decimals.
const std::vector<std::string>& form4RoundFields();

struct Form4PrintChoice {
    std::optional<int> qvartal;  // a number when opened from a quarterly entry
    bool r_f_4new = false;       // `is_r_f_4new` of that entry
    bool separated = false;      // MY_SEPARAT is 1
};

// The layout of the print: r_f_4k, r_f_4new or r_f_4, with a leading "_" unless the amounts are separated.
std::string form4RegisterLayout(const Form4PrintChoice& choice);

// A print over `layout`: "tmp" holds the window's lines ordered by frm, printed type, oderg and kpk,
// with `words` as MyDay, MyYear, MyQuarter and MyMonth, which "val" holds once; zatvp is a column of the
// band with periodApproval.
print::PrintJob form4RegisterJob(const db::Table& reg, const Form4Build& build,
                                 const std::vector<std::string>& words, std::string layout,
                                 print::PrintRequisites requisites);

// The print: "tmp" holds the window's lines of the date ordered by frm, tp_cname, oderg and kpk, with
// "Субвенції" as the type of KPK 3121000-3121999 and the date words; "val" holds the date words once.
print::PrintJob form4RegisterPrint(const db::Table& reg, const Form4Build& build,
                                   const Form4PrintChoice& choice, print::PrintRequisites requisites);

}  // namespace pelt::reports::annexes
