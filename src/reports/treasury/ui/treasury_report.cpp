/*
 * Ties one report's tables to its form and brings the form to a usable state. The constructor
 * opens the host's tables, builds the form over them and hands it the identity, report types and
 * settings lookup; open() then has to run to set the form up, read the currency option and make
 * the computed rows.
 */
#include "reports/treasury/ui/treasury_report.h"

#include <cstdlib>

#include "framework/consolidation/consolidation.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::treasury {
namespace {

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

constexpr std::string_view kValutaSection = "OTHER";

}  // namespace

TreasuryReport::TreasuryReport(const TreasuryLayout& layout, const framework::report::ReportIdentity& id,
                               framework::report::ReportEnv env, TreasuryPlaces places)
    : host_(layout.tableDecl, std::move(places)) {
    // The form works on host_'s tables, so host_ is declared first: it's built before the form and
    // destroyed after it.
    form_ = std::make_unique<TreasuryForm>(layout, host_.tables(), std::move(env));
    form_->identity() = id;
    // Comes after the identity is assigned, which would otherwise overwrite the layout's fixed tp.
    if (layout.materialKind) form_->identity().tp = *layout.materialKind;
    form_->setReportTypes(&host_.reportTypes());
    form_->setValutaIni(host_.places().vuzIni);
    // The lookup captures this, so the report must stay at its address; the deleted copy
    // operations also rule out moves.
    form_->setSettings([this](std::string_view name) { return currentSetting(name); });
}

void TreasuryReport::open() {
    TreasuryForm& f = *form_;
    f.setUp();
    f.l_uorg_sum = framework::consolidation::is_uorg_sum(f.table(), f.condition());
    if (f.layout().currencyOption) {
        const std::string& key = f.layout().valutaKey;
        const auto stored = text::ReadFileIni(host_.places().vuzIni, kValutaSection, key);
        // A missing key is written as 1, so the next opening finds it. Stored text is trimmed and
        // read as a number: " 2 " gives 2, and text without leading digits gives 0.
        if (!stored) {
            text::WriteFileIni(host_.places().vuzIni, kValutaSection, key, "1");
            f.setValutaOption(1);
        } else {
            f.setValutaOption(std::atoi(trimmed(*stored).c_str()));
        }
    }
    // Runs last, when the currency option is already set.
    framework::report::makeComputedRows(f);
}

bool TreasuryReport::replacesKekv() const { return host_.settingIsOne("ZAM_K"); }

bool TreasuryReport::groupsKpk() const { return host_.settingIsOne("KPKSUM"); }

}  // namespace pelt::reports::treasury
