/*
 * Shows a register through the general report form, limited to the lines of one date. `open` must
 * come first: it stores the identity whose date `build` uses and sets the condition that
 * `do_round` works within.
 */
#include "framework/register/register_form.h"

#include "framework/consolidation/consolidation.h"
#include "framework/register/register_build.h"
#include "framework/report/column_operations.h"

namespace pelt::framework::reg {
namespace {

report::ReportFormDecl baseDecl(const RegisterDecl& decl) {
    return {.formName = decl.formName, .vuz_name = decl.table, .m = report::RowMode::Numbered};
}

}  // namespace

// The base class is initialised before the members, so `baseDecl` reads `decl` before it is moved
// into `register_`.
RegisterForm::RegisterForm(RegisterDecl decl, report::ReportTables tables, const db::Table& source,
                           report::ReportEnv env)
    : ReportForm(baseDecl(decl), tables, std::move(env)), register_(std::move(decl)), source_(source) {}

void RegisterForm::open(const report::ReportIdentity& id) {
    identity() = id;
    setUp();
    report::ReportCondition date;
    date.add("datvz", db::DateText{text::toStorageText(id.ddate)});
    if (!register_.builtByField.empty()) date.add(register_.builtByField, register_.formName);
    setCondition(date);
    // Evaluated after `setCondition`, since it is worked out from the rows that condition selects.
    l_uorg_sum = consolidation::is_uorg_sum(table(), condition());
}

int RegisterForm::build() { return buildRegister(table(), source_, register_, identity().ddate); }

void RegisterForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), register_.roundFields, decimals);
}

}  // namespace pelt::framework::reg
