#pragma once
// An annex form declared as data on the report-form declaration: its caption, report filter, buttons,
// seed rows, totals, consolidation, push-up, row insertion and prints. An annex is this declaration plus
// the hooks of what it cannot say.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/report/form_declaration.h"
#include "framework/report/report_form_decl.h"

namespace pelt::framework::annex {

// Which report keys select the rows of the open report; the date is compared in every kind.
enum class FilterKind {
    DateType,           // p_adi_tp and datvz
    DateTypeKpk,        // and kpk
    DateTypeKpkPeriod,  // and m_k
    DateOnly,           // datvz alone
};

// The base buttons the window shows and the ones it enables beside them.
struct ButtonProfile {
    bool insert = true;        // "Додати одну"
    bool deleteOne = true;     // "Видалити один запис"
    bool addList = true;       // "Додати списком"
    bool correct = false;      // "Коректувати", enabled
    bool svTotalStr = false;   // "СводСтр"
    bool kpkTotalStr = false;  // "СводКпк", shown
    bool uv = false;           // "Ув'язки"
    bool doSum = true;         // "+", enabled
};

// The rows a report is made of before anything is typed: the lines of the row book's column
// (c_str_name), or a declared list. Inserted on opening and after the delete-all button, where told;
// only the rows the report lacks (by nstr) are added.
struct Seeds {
    std::vector<db::FieldValues> rows = {};  // empty: the row book's lines
    bool onOpening = false;
    bool afterDeleteAll = false;
    std::string key = "nstr";  // the field that tells the seed rows apart
};

enum class TotalKind {
    None,
    ByName,     // one row found by its trimmed name (inserted as row 9999)
    ByNumber,   // one row found by row number 9999
    FixedRows,  // given rows receive the sums of other given rows
    Hook,       // the annex's own arithmetic only
    // One row per period kind: the row of the name whose d_m, m_k and oderg are the window's; every row
    // whose trimmed name begins with the name stays out of the sums.
    ByNamePerPeriod,
};

struct FixedTotal {
    std::int64_t row = 0;
    std::vector<std::int64_t> from = {};
    std::optional<std::int64_t> upTo =
        {};  // and every row numbered up to this one, the total itself excepted
    // Every row of the report but these and the total itself.
    std::optional<std::vector<std::int64_t>> allBut = {};
};

// A column every row of the report takes from others once the totals are in: the sum of `plus` less the
// sum of `minus`; with `ofPeriodKind` only the rows of the window's budget kind, period kind and
// recipients flag.
struct Balance {
    std::string field;
    std::vector<std::string> plus, minus = {};
    bool ofPeriodKind = false;
};

// The totals; the hook (FormHooks::totals) runs after them in every kind.
struct Totals {
    TotalKind kind = TotalKind::None;
    std::vector<std::string> fields = {};
    std::string name = "Усього";
    std::string nameField = "cname";  // the field holding the total row's name
    std::int64_t row = 9999;
    std::vector<FixedTotal> fixed = {};  // in the order they are computed
    bool onlyAboveZero = false;          // only amounts above 0 count (the ">0" rule)
    bool insertMissing = false;          // a total row the report lacks is inserted
    std::vector<Balance> balances = {};  // after the total rows, on every row, the total rows too
};

enum class ConsolidationKind {
    None,
    MergeFirst,      // each subordinate row into the first own row of its key
    MergeEvery,      // each subordinate row into every own row of its row number
    ListRenumbered,  // subordinates' rows appended, numbered step, 2*step, ... across subordinates
    ListKept,        // subordinates' rows appended with their own row numbers
};

struct Consolidation {
    ConsolidationKind kind = ConsolidationKind::None;
    std::vector<std::string> key = {"nstr"};  // merge: the fields that make two rows one
    bool seedWhenEmpty = false;               // merge into an empty report: its seeds go in first
    bool totalAfter = false;                  // the totals run once the subordinates are in
    std::string fromOrg = "uorg";             // list: the field recording the subordinate of a row
    std::int64_t step = 10;                   // ListRenumbered
    std::string namedBy = {};                 // list: a text field a row must fill to be appended
};

// When the empty report of an ancestor gets its seed rows in the push-up.
enum class EmptySeeding { BeforeParentLookup, AfterParentLookup };

// What closing the form after the delete-all button carries to the ancestors; unset: nothing.
struct PushUp {
    report::CarryUp carry;
    EmptySeeding seeding = EmptySeeding::AfterParentLookup;
};

// The order of the values after the report type that the parameter dialog hands over.
enum class OpeningOrder {
    BudgetThenPeriod,         // budget kind, period kind
    PeriodThenBudget,         // period kind, budget kind
    RowModeBudgetThenPeriod,  // the dialog's row mode, budget kind, period kind
};

enum class Insertion {
    Blank,           // report date and type
    BlankKpkPeriod,  // and KPK and, where the table has it, period kind
    NextRowNumber,   // and KPK, nstr one above the largest other than the total row
    Picker,          // the row book picker of the row mode
};

// The words of a print heading date.
enum class DateWords {
    NextDay,     // day, month and year of the day after the report date ("на 1 Жовтня 2026")
    ReportDate,  // the report date's day, month and year (the month a phrase "за ..." names)
};

// A line printed before the first row numbered from `from` to `to` ("у тому числі:" before a breakdown);
// its amounts hold -2, which the layouts leave blank.
struct PrintHeading {
    std::int64_t from = 0, to = 0;
    std::string text;
};

struct FormPrint {
    std::string layout;            // MY_SEPARAT 1, or the only layout
    std::string plainLayout = {};  // any other MY_SEPARAT; empty: `layout` always
    bool innerJoinKpk = false;     // rows whose KPK the book lacks are left out
    DateWords words = DateWords::NextDay;
    bool nominativeMonth = false;            // the month in the nominative
    std::vector<std::int64_t> leftOut = {};  // row numbers not printed
    bool asksPrintDate = false;  // the words count from a date the user gives, not the report date
    std::optional<PrintHeading> heading = {};
    bool ofReportType = false;  // only the rows of the report type, where the filter keeps every type
    std::string orderBy = {};   // a whole-number field the rows print in order of; empty: the row number
    bool byPeriodKind = false;  // `layout` for period kind 3, `plainLayout` for the others, over MY_SEPARAT
    std::string cursor = "rescur";             // the name of the rows' table
    std::vector<std::string> kpkAliases = {};  // further fields of the KPK code (kpk...) or name (ckpk...)
};

// A print with one line per row and subordinate, or per row and programme.
struct LinePrint {
    std::string layout;
    std::vector<std::string> amounts = {};
    std::vector<std::string> texts = {};
    std::vector<std::int64_t> leftOut = {};  // row numbers not printed
    std::string orderText = {};              // a text field the lines are ordered by; empty: nstr
    std::string radField = "cname";          // the row's name printed beside the organisation
    // A whole-number field printed with the lines and ordering them before the row number (or the
    // programme); empty: none.
    std::string orderNumber = {};
};

struct AnnexDeclaration {
    report::FormDeclaration form;
    std::string caption;
    std::string annualCaption = {};                // the caption for period kind 3, where it differs
    std::vector<std::string> readOnlyFields = {};  // grid columns the user cannot edit
    std::vector<std::string> annualHidden = {};    // grid columns not shown for period kind 3
    FilterKind filter = FilterKind::DateTypeKpk;
    // Values every row of the report holds besides the filter's keys (two annexes sharing one table).
    db::FieldValues fixedKey = {};
    // The row mode set on opening in place of the declared one (7: nothing of the base's).
    std::optional<report::RowMode> openingMode = {};
    OpeningOrder opening = OpeningOrder::BudgetThenPeriod;
    std::optional<std::int64_t> fixedBudgetKind = {};
    bool budgetKindFromSetting = false;  // G_OR_M_BUD in place of the dialog's budget kind
    // -1 is an amount like any other (else the cross mark, whether the annex places marks or not).
    bool minusOneIsAmount = false;
    bool allKpkOpening = false;  // a report of KPK -1 offers the all-programme total
    ButtonProfile buttons = {};
    Seeds seeds = {};
    Totals totals = {};
    Consolidation consolidation = {};
    std::optional<PushUp> pushUp = {};
    Insertion insertion = Insertion::Picker;
    FormPrint formPrint = {};
    std::optional<LinePrint> subordinatePrint = {};
    std::optional<LinePrint> kpkPrint = {};
};

}  // namespace pelt::framework::annex
