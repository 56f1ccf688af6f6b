/*
 * Builds the hidden settings window of a payroll import from one ini section; the income-tax
 * variant takes that window and adds a date mask.
 */
#include "reports/tax/ui/import_window.h"

#include "framework/base/ui/qt_text.h"
#include "reports/tax/ndsf_import.h"

namespace pelt::reports::tax::ui {

framework::record_set::SettingsWindow* makeImportWindow(const framework::params::IniSectionDecl& decl,
                                                        const std::filesystem::path& vuzIni,
                                                        const std::string& caption) {
    auto* window =
        new framework::record_set::SettingsWindow(decl, framework::params::loadIniSection(decl, vuzIni));
    window->setWindowTitle(framework::qText(caption));
    // CustomizeWindowHint switches off the default title-bar buttons, so naming the title alone
    // leaves no close box.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->cmdClose->setText(QStringLiteral("Узяти з Ворлен-Бухгалтерії"));
    window->hide();
    return window;
}

framework::record_set::SettingsWindow* makeIncomeTaxImportWindow(const std::filesystem::path& vuzIni) {
    auto* window = makeImportWindow(incomeTaxImportDecl(), vuzIni, "З ворлен-Бухгалтерії");
    window->setObjectName(QStringLiteral("Vqform2"));
    // The month is read before the mask is set and put back afterwards, so that it is laid out in
    // the mask from the text as loaded.
    const QString month = window->box("mes1")->text();
    window->box("mes1")->setInputMask(QStringLiteral("99/99/9999"));
    window->box("mes1")->setText(month);
    return window;
}

}  // namespace pelt::reports::tax::ui
