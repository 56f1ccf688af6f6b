/*
 * Builds the import's settings window from its declaration and the values in vuz.ini, and returns
 * it hidden, with the button's action left for the caller to set.
 */
#include "reports/tax/ui/ndsf_import_window.h"

#include "reports/tax/ndsf_import.h"

namespace pelt::reports::tax::ui {

framework::record_set::SettingsWindow* makeIncomeTaxImportWindow(const std::filesystem::path& vuzIni) {
    const auto& decl = incomeTaxImportDecl();
    auto* window =
        new framework::record_set::SettingsWindow(decl, framework::params::loadIniSection(decl, vuzIni));
    window->setObjectName(QStringLiteral("Vqform2"));
    window->setWindowTitle(QStringLiteral("З ворлен-Бухгалтерії"));
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->cmdClose->setText(QStringLiteral("Узяти з Ворлен-Бухгалтерії"));
    // The text is taken out before the mask is set and put back after it, since a new input mask
    // can change what the box holds.
    const QString month = window->box("mes1")->text();
    window->box("mes1")->setInputMask(QStringLiteral("99/99/9999"));
    window->box("mes1")->setText(month);
    window->hide();
    return window;
}

}  // namespace pelt::reports::tax::ui
