#pragma once
// A report form declared as data: its table, row numbers, grid columns, the column lists of each
// operation, the merge rule and the flags the base form reads.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/report/cell_rule.h"
#include "framework/report/column_operations.h"
#include "framework/report/report_form_decl.h"

namespace pelt::framework::report {

// One grid column: the report field, its header caption (ending in the column number), the number
// and a width in characters.
struct FormColumn {
    std::string field, caption;
    int number = 0;
    int width = 0;
};

struct FormDeclaration {
    std::string formName;    // 2_kd, d_16, ...
    std::string table;       // the report table
    std::string c_str_name;  // the zachto column of the report's row numbers
    RowMode rowMode = RowMode::NumberedKekv;
    std::vector<FormColumn> columns;
    std::vector<std::string> amountFields;  // every amount cell of the table
    // The columns each operation touches; a column outside its list is never written by it.
    std::vector<std::string> sumFields;     // totals
    std::vector<std::string> allKpkFields;  // all-KPK report
    std::vector<std::string> mergeFields;   // merge of a subordinate's row
    std::vector<std::string> roundFields, div1000Fields, nullFields;
    // Report columns of the four estimate commands; empty = command not offered.
    std::array<std::string, 4> estimateColumns{};
    bool crossMarks = false;  // the cross marks of corr_for_x are placed
    bool byMaterial = false;  // the report key holds the material kind tp
    // The all-programmes rows take the window's recipients flag at every report type, not up to type 3.
    bool alwaysRecipients = false;
    bool sendsToK = false;
    bool sendsToParus = false;
    bool allKpkEveryView = false;     // the all-KPK summation ("КПК+") is enabled in every view
    bool checks = false;              // "Ув'язки" and the check on closing
    std::optional<CarryUp> carryUp;   // how the ancestors' copies are rebuilt
    std::string printLayout;          // the form print's layout, rep/<printLayout>.txh
    CellRule cellRule;                // which grid cells accept typing; none: every amount cell
    std::string nameLabel = "cname";  // the field the information line shows as the row's name
    bool consolidates = true;         // false: adding the subordinates is never offered

    // The declaration the base report form reads.
    ReportFormDecl reportForm() const {
        return {.formName = formName,
                .vuz_name = table,
                .c_str_name = c_str_name,
                .m = rowMode,
                .c_koshto = estimateColumns,
                .l_corr_for_x = crossMarks,
                .l_sum_for_all_kpk = allKpkEveryView,
                .l_set_null = !nullFields.empty(),
                .is_send_to_k = sendsToK,
                .is_to_parus = sendsToParus,
                .checks = checks,
                .carryUp = carryUp,
                .nameLabel = nameLabel,
                .consolidates = consolidates};
    }
};

}  // namespace pelt::framework::report
