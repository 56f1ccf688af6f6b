/*
 * Opens the databases and tables behind a report window, turns application state and dialog values
 * into the structures a form needs, and fills or clears computed reports. Both public constructors
 * delegate to the private one, which opens the databases, and then open the report table and the
 * books. tables() hands out a reference and pointers into the host's own members, so the host must
 * outlive the form using them. makeComputedRows and removeComputedRows act on the same two cases,
 * KPK -1 and report type 3.
 */
#include "framework/report/report_host.h"

#include <fmt/format.h>

#include <variant>
#include "framework/report/org_settings_rows.h"

#include "platform/text/app_conf.h"
#include "platform/text/date.h"
#include "platform/text/ini_file.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::report {
namespace {

std::unique_ptr<db::Container> openDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as missing and
    // ends in the ReportOpenError below.
    if (!std::filesystem::is_regular_file(file, ec))
        throw ReportOpenError(fmt::format("Не знайдено базу даних {}", file.string()));
    return std::make_unique<db::Container>(file);
}

void requireTable(const db::Container& container, std::string_view table) {
    if (!container.hasTable(table))
        throw ReportOpenError(fmt::format("У базі даних немає таблиці {}", table));
}

std::unique_ptr<db::Table> storedTable(db::Container& container, std::string_view table) {
    requireTable(container, table);
    return std::make_unique<db::Table>(db::Table::stored(container, table));
}

// Absence is no error here: the null pointer travels on to the users of the table, which have to
// test it.
std::unique_ptr<db::Table> optionalTable(db::Container& container, db::TableDecl decl) {
    if (!container.hasTable(decl.name)) return nullptr;
    return std::make_unique<db::Table>(container, std::move(decl));
}

}  // namespace

ReportPlaces currentPlaces(const shell::AppState& state) {
    return {.reportDb = shell::reportDatabaseOf(state.DB_R_PATH),
            .systemDb = state.DB_SYS_PATH / shell::kSystemDatabase,
            .vuzIni = state.lcfileini,
            .currentOrg = state.CURRENT_ORG};
}

ReportEnv currentEnv(const shell::AppState& state) {
    const auto whole = [&](std::string_view name) {
        return static_cast<int>(state.settingNumber(name).rescaled(0).mantissa());
    };
    // A missing FormUv becomes empty text, which ReportForm::close() reads as no check on closing.
    return {.childCount = state.P_CHILD_NUM,
            .gOrMBud = whole("G_OR_M_BUD"),
            .planRepl = whole("FORM2_SUM_PLAN_REPL"),
            .f4Mat = state.settingText("F4_MAT"),
            .dcsNot = text::GetAppConf(state.lcfileini, "DCS_NOT"),
            .formUv = text::ReadFileIni(state.lcfileini, "CONF", "FormUv").value_or("")};
}

ReportHost::ReportHost(ReportPlaces places) : places_(std::move(places)) {
    reportDb_ = openDatabase(places_.reportDb);
    systemDb_ = openDatabase(places_.systemDb);
}

ReportHost::ReportHost(const db::TableDecl& decl, ReportPlaces places) : ReportHost(std::move(places)) {
    // The delegated constructor has already opened reportDb_, so the table can be tested before a
    // db::Table is built on it.
    requireTable(*reportDb_, decl.name);
    report_ = std::make_unique<db::Table>(*reportDb_, decl);
    openBooks();
}

ReportHost::ReportHost(std::string_view table, ReportPlaces places) : ReportHost(std::move(places)) {
    report_ = storedTable(*reportDb_, table);
    openBooks();
}

// Needs both containers open. zachto and adi_tp go through storedTable and throw when absent; the
// remaining members simply stay null.
void ReportHost::openBooks() {
    zachto_ = storedTable(*reportDb_, "zachto");
    adiTp_ = storedTable(*reportDb_, "adi_tp");
    if (reportDb_->hasTable("koshto")) koshto_ = storedTable(*reportDb_, "koshto");
    vuzInfo_ = optionalTable(*systemDb_, schema::vuz_info());
    corrForX_ = optionalTable(*systemDb_, schema::corr_for_x());
    settings_ = optionalTable(*systemDb_, schema::settings());
}

namespace {

// A list that is too short and a value of another type both give nullptr, so callers need a single
// test.
template <typename T>
const T* valueAt(const shell::menu::FormValues& values, std::size_t i) {
    return i < values.size() ? std::get_if<T>(&values[i]) : nullptr;
}

}  // namespace

std::optional<ReportIdentity> openingIdentity(const shell::menu::FormValues& values) {
    const auto* date = valueAt<std::string>(values, 0);
    if (date == nullptr) return std::nullopt;
    const std::optional<text::Date> parsed = text::parseDayMonthYear(*date);
    const int* kpk = valueAt<int>(values, 1);
    const int* type = valueAt<int>(values, 2);
    const int* dm = valueAt<int>(values, 3);
    const int* mk = valueAt<int>(values, 4);
    const bool* oderg = valueAt<bool>(values, 5);
    const int* tp = valueAt<int>(values, 6);
    if (!parsed || kpk == nullptr || type == nullptr || dm == nullptr || mk == nullptr || oderg == nullptr)
        return std::nullopt;
    // Tells a missing seventh value from a wrong one: six values give tp 1, seven with a
    // non-integer last give no identity at all.
    if (values.size() > 6 && tp == nullptr) return std::nullopt;
    // Designated initialisers must follow the member order of ReportIdentity, hence tp before
    // oderg.
    return ReportIdentity{.ddate = *parsed,
                          .nkpk = *kpk,
                          .naditp = *type,
                          .dm = *dm,
                          .mk = *mk,
                          .tp = tp != nullptr ? *tp : 1,
                          .oderg = *oderg};
}

// vuz_info and corr_for_x are useful only together: if either is missing both pointers are null,
// and setUp loads no cross-mark rules.
ReportTables ReportHost::tables() {
    return {.report = *report_,
            .zachto = *zachto_,
            .vuzInfo = corrForX_ ? vuzInfo_.get() : nullptr,
            .corrForX = vuzInfo_ ? corrForX_.get() : nullptr,
            .koshto = koshto_.get()};
}

std::string ReportHost::currentSetting(std::string_view name) const {
    // Without a settings table the answer is the same empty text as for a setting that is not
    // there.
    return settings_ ? orgSetting(*settings_, places_.currentOrg, name) : std::string();
}

bool ReportHost::settingIsOne(std::string_view name) const {
    return settings_ && orgSettingIsOne(*settings_, places_.currentOrg, name);
}

// Rows come before totals, since the totals work on rows already in the table. A report of type 3
// with KPK -1 passes through both branches; insert_list fills only an empty report, so the second
// call does not double the rows. Call it after setUp, which would reset the buttons switched on
// here.
void makeComputedRows(ReportForm& form) {
    if (form.identity().nkpk == -1) {
        form.init_sum_for_all_kpk();
        form.insert_list();
        form.do_sum_for_all_kpk();
    }
    if (form.identity().naditp == 3) {
        form.insert_list();
        form.DoSum();
    }
}

// The rows are found through condition(), so the identity must still be the one they were made
// under. Ordinary reports return early and keep their rows.
void removeComputedRows(ReportForm& form) {
    const ReportIdentity& id = form.identity();
    if (id.nkpk != -1 && id.naditp != 3) return;
    db::Table& t = form.table();
    t.markDeleted(form.condition().toQuery(t.decl()));
}

}  // namespace pelt::framework::report
