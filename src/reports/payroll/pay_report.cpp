/*
 * Opens one staff-pay report and turns the parameter dialog's values into the identity it is
 * opened on. The constructor goes from the host to the row book to the form, each step using the
 * one before, and a missing table declaration or book stops it with an exception.
 */
#include "reports/payroll/pay_report.h"

#include <variant>

#include "schema/report_schema.h"

namespace pelt::reports::payroll {
namespace {

namespace report = framework::report;

const db::TableDecl& declOf(const std::string& table) {
    const db::TableDecl* decl = schema::reportSchema().find(table);
    if (decl == nullptr) throw report::ReportOpenError("Таблицю «" + table + "» не оголошено.");
    return *decl;
}

// Null both when the list is too short and when the value at `i` holds another type, so
// payIdentity needs one test for either case.
template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<T>(&values[i]) : nullptr;
}

}  // namespace

PayReport::PayReport(const PayDeclaration& declaration, const report::ReportIdentity& id,
                     report::ReportEnv env, report::ReportPlaces places)
    : host_(declOf(declaration.formName), std::move(places)) {
    if (!host_.reports().hasTable(declaration.book))
        throw report::ReportOpenError("У базі звітів немає довідника «" + declaration.book + "».");
    // The form keeps working with `*book_`, so the book is made before it and, being declared
    // earlier in the class, is destroyed after it.
    book_ = std::make_unique<db::Table>(db::Table::stored(host_.reports(), declaration.book));
    form_ = std::make_unique<PayForm>(declaration, host_.tables(), std::move(env), *book_);
    form_->open(id);
}

std::optional<report::ReportIdentity> payIdentity(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    const int* kpk = valueAt<int>(values, 1);
    const int* type = valueAt<int>(values, 2);
    if (date == nullptr || kpk == nullptr || type == nullptr) return std::nullopt;
    const std::optional<text::Date> parsed = text::parseDayMonthYear(*date);
    if (!parsed) return std::nullopt;
    return report::ReportIdentity{.ddate = *parsed, .nkpk = *kpk, .naditp = *type};
}

}  // namespace pelt::reports::payroll
