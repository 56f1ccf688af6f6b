/*
 * Turns a register's declared columns into a numbered-row form declaration, consulting the stored
 * table to tell which of them are amounts.
 */
#include "framework/register/register_print.h"

namespace pelt::framework::reg {

report::FormDeclaration printDeclaration(const RegisterDecl& decl, const db::TableDecl& table) {
    report::FormDeclaration form{
        .formName = decl.formName, .table = decl.table, .rowMode = report::RowMode::Numbered};
    int number = 0;
    for (const RegisterDecl::Column& c : decl.columns) {
        // The number grows only past this check, so skipped columns leave no gap: type column
        // second of three, the others get 1 and 2.
        if (c.typeName || c.field.empty()) continue;
        form.columns.push_back({c.field, c.header, ++number});
        const db::FieldDecl* field = table.find(c.field);
        // A field the table lacks keeps its heading but is not listed as an amount.
        if (field != nullptr && field->isScaled() && field->decimals > 0)
            form.amountFields.push_back(c.field);
    }
    return form;
}

}  // namespace pelt::framework::reg
