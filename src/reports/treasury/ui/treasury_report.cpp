#include "reports/treasury/ui/treasury_report.h"

#include <fmt/format.h>

#include <cstdlib>

#include "framework/consolidation/consolidation.h"
#include "platform/text/app_conf.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"

namespace pelt::reports::treasury {
namespace {

std::unique_ptr<db::Container> openDatabase(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw TreasuryOpenError(fmt::format("Не знайдено базу даних {}", file.string()));
    return std::make_unique<db::Container>(file);
}

void requireTable(const db::Container& container, std::string_view table) {
    if (!container.hasTable(table))
        throw TreasuryOpenError(fmt::format("У базі даних немає таблиці {}", table));
}

std::unique_ptr<db::Table> storedTable(db::Container& container, std::string_view table) {
    requireTable(container, table);
    return std::make_unique<db::Table>(db::Table::stored(container, table));
}

std::unique_ptr<db::Table> optionalTable(db::Container& container, db::TableDecl decl) {
    if (!container.hasTable(decl.name)) return nullptr;
    return std::make_unique<db::Table>(container, std::move(decl));
}

db::TableDecl reportDecl(TreasuryKind kind) {
    switch (kind) {
        case TreasuryKind::Form2:
            return form2();
        case TreasuryKind::Form2V:
            return form2_v();
        case TreasuryKind::Form41:
            return form41();
    }
    return form2();
}

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// Setting names are ASCII.
std::string upperTrimmed(std::string_view s) {
    std::string out = trimmed(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

constexpr std::string_view kValutaSection = "OTHER";
constexpr std::string_view kValutaKey = "4_1_valuta";

}  // namespace

TreasuryPlaces currentPlaces(const shell::AppState& state) {
    return {.reportDb = shell::reportDatabaseOf(state.DB_R_PATH),
            .systemDb = state.DB_SYS_PATH / shell::kSystemDatabase,
            .vuzIni = state.lcfileini,
            .currentOrg = state.CURRENT_ORG};
}

framework::report::ReportEnv currentEnv(const shell::AppState& state) {
    const auto whole = [&](std::string_view name) {
        return static_cast<int>(state.settingNumber(name).rescaled(0).mantissa());
    };
    return {.childCount = state.P_CHILD_NUM,
            .gOrMBud = whole("G_OR_M_BUD"),
            .planRepl = whole("FORM2_SUM_PLAN_REPL"),
            .f4Mat = state.settingText("F4_MAT"),
            .dcsNot = text::GetAppConf(state.lcfileini, "DCS_NOT"),
            .formUv = text::ReadFileIni(state.lcfileini, "CONF", "FormUv").value_or("")};
}

TreasuryReport::TreasuryReport(TreasuryKind kind, const framework::report::ReportIdentity& id,
                               framework::report::ReportEnv env, TreasuryPlaces places)
    : places_(std::move(places)) {
    reportDb_ = openDatabase(places_.reportDb);
    systemDb_ = openDatabase(places_.systemDb);
    const db::TableDecl decl = reportDecl(kind);
    requireTable(*reportDb_, decl.name);
    report_ = std::make_unique<db::Table>(*reportDb_, decl);
    zachto_ = storedTable(*reportDb_, "zachto");
    adiTp_ = storedTable(*reportDb_, "adi_tp");
    if (reportDb_->hasTable("koshto")) koshto_ = storedTable(*reportDb_, "koshto");
    vuzInfo_ = optionalTable(*systemDb_, schema::vuz_info());
    corrForX_ = optionalTable(*systemDb_, schema::corr_for_x());
    settings_ = optionalTable(*systemDb_, schema::settings());
    form_ = std::make_unique<TreasuryForm>(
        kind,
        framework::report::ReportTables{.report = *report_,
                                        .zachto = *zachto_,
                                        .vuzInfo = corrForX_ ? vuzInfo_.get() : nullptr,
                                        .corrForX = vuzInfo_ ? corrForX_.get() : nullptr,
                                        .koshto = koshto_.get()},
        std::move(env));
    form_->identity() = id;
    form_->setReportTypes(adiTp_.get());
    form_->setValutaIni(places_.vuzIni);
}

void TreasuryReport::open() {
    TreasuryForm& f = *form_;
    f.setUp();
    f.l_uorg_sum = framework::consolidation::is_uorg_sum(f.table(), f.condition());
    if (f.kind() == TreasuryKind::Form41) {
        const auto stored = text::ReadFileIni(places_.vuzIni, kValutaSection, kValutaKey);
        if (!stored) {
            text::WriteFileIni(places_.vuzIni, kValutaSection, kValutaKey, "1");
            f.setValutaOption(1);
        } else {
            f.setValutaOption(std::atoi(trimmed(*stored).c_str()));
        }
    }
    if (f.identity().nkpk == -1) {
        f.init_sum_for_all_kpk();
        f.insert_list();
        f.do_sum_for_all_kpk();
    }
    if (f.identity().naditp == 3) {
        f.insert_list();
        f.DoSum();
    }
}

void TreasuryReport::finishClosing() {
    const framework::report::ReportIdentity& id = form_->identity();
    if (id.nkpk != -1 && id.naditp != 3) return;
    db::Table& t = form_->table();
    t.markDeleted(form_->condition().toQuery(t.decl()));
}

std::string TreasuryReport::currentSetting(std::string_view name) const {
    if (!settings_) return {};
    std::string value;
    for (const db::Record& r : settings_->fetch())
        if (r["p_child"].text() == places_.currentOrg && upperTrimmed(r["c_name"].text()) == name)
            value = trimmed(r["c_val"].text());
    return value;
}

bool TreasuryReport::settingIsOne(std::string_view name) const {
    const auto value = db::Decimal::parse(currentSetting(name));
    return value && *value == db::Decimal(1);
}

bool TreasuryReport::replacesKekv() const { return settingIsOne("ZAM_K"); }

bool TreasuryReport::groupsKpk() const { return settingIsOne("KPKSUM"); }

}  // namespace pelt::reports::treasury
