#include "framework/params/pre_form.h"

#include <charconv>

#include "framework/params/pre_lists.h"
#include "framework/text/last_day.h"
#include "platform/text/date.h"
#include "shell/core/messages.h"

namespace pelt::framework::params {
namespace {

using shell::MessageIcon;

int integerOf(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

bool isMaterialForm(std::string_view frmName) { return frmName == "4_1_kd" || frmName == "4_2_kd"; }

// An untouched date mask ("  /  /    ") counts as no date.
bool isBlankDate(std::string_view text) { return text.find_first_not_of(" /.") == std::string_view::npos; }

PreOkResult failed(PreOkFailure failure, MessageIcon icon, std::string_view title, std::string_view text) {
    shell::messages().show(icon, title, text);
    return {.failure = failure};
}

}  // namespace

PreOkResult preOk(const PreForm& form) {
    if (form.kpk.empty()) return failed(PreOkFailure::NoKpk, MessageIcon::Stop, "Увага!", "Оберіть КПК!");
    if (form.type.empty()) return failed(PreOkFailure::NoType, MessageIcon::Stop, "Увага!", "Оберіть Тип!");
    if (isBlankDate(form.dateText))
        return failed(PreOkFailure::NoDate, MessageIcon::Information, "Открытие отчета",
                      "Пожалуйста введите дату отчета!");
    if (!text::last_day(form.dateText)) return {.failure = PreOkFailure::BadDate};
    const auto date = *pelt::text::parseDayMonthYear(form.dateText);

    const ReportChoice choice{.date = pelt::text::toDayMonthYear(date),
                              .kpk = integerOf(form.kpk),
                              .type = integerOf(form.type),
                              .budgetKind = form.budgetKind,
                              .period = form.period,
                              .recipients = form.recipients,
                              .material = form.material};
    auto opening = reportOpening(form.args.frmName, form.args.callKind, choice);
    if (opening.periodCheck && !dateFitsPeriod(date, form.period))
        return failed(PreOkFailure::DateOutsidePeriod, MessageIcon::Exclamation, "Внимание!",
                      "Дата отчета не соответствует выбранному периоду!");
    return {.opening = std::move(opening)};
}

PreSetUp preSetUp(const PreArgs& args, const OrgSettings& settings, const db::Table& kpk,
                  const db::Table& adiTp) {
    PreSetUp result{.form = {.args = args, .settings = settings}};
    PreForm& f = result.form;
    f.dateText = pelt::text::toDayMonthYear(settings.curDate);
    if (settings.gOrMBud == 1) f.kpkLabel = "КФК";
    if (isMaterialForm(args.frmName))
        f.materialOptions = settings.f4Mat == "1" ? 3 : settings.f4Mat == "2" ? 4 : 0;
    f.period = periodOfMonth(settings.curDate.month);

    auto types = preTypeList(adiTp, args.tp);
    f.typeList = std::move(types.entries);
    f.type = std::move(types.preselected);

    // A caller that gives no budget kind gets the organisation's own.
    f.budgetKind = args.budgetKind.value_or(settings.gOrMBud + 1);
    f.periodVisible = f.recipientsVisible = args.budgetKind.has_value();

    if (args.callKind == 1) {
        f.kpk = "-1";
        f.kpkEnabled = false;
    }
    f.kpkList = preKpkList(kpk, settings, args.sumForAllKpk);
    // The fixed programme shows in the box also where the book has no row of it.
    if (args.callKind == 1 && indexOfValue(f.kpkList, "-1") < 0)
        f.kpkList.insert(f.kpkList.begin(), {"По всем", "-1"});

    if (args.isNow) result.immediate = preOk(f);
    if (args.fixedPeriod) {
        f.period = static_cast<PeriodKind>(*args.fixedPeriod);
        f.periodVisible = f.recipientsVisible = false;
    }
    return result;
}

}  // namespace pelt::framework::params
