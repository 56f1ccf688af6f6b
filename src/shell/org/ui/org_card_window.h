#pragma once
// The organisation card "org_spr": pages "Данные организации", "Настройки" and, in the coal-branch
// edition, "Подписи"; "Применить" writes the edits back, "Отмена" or Esc drops them.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "framework/base/ui/vq_form.h"
#include "shell/org/org_card.h"
#include "shell/org/row_search.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace pelt::shell {

class SettingsCopyModel;

class OrgCardWindow : public framework::vqform {
    Q_OBJECT
public:
    // While the page "Настройки" is active, the search toolbar of `toolbars` (may be null) searches
    // the settings by description and value.
    OrgCardWindow(OrgCard card, menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~OrgCardWindow() override;

    // Of the shared toolbars the card drives only the two search buttons, while the settings page
    // of a found organisation is shown.
    void enable_tbr(menu::ToolbarSwitches& switches) override;
    void disable_tbr(menu::ToolbarSwitches& switches) override;
    // The search toolbar's "Пошук далі..." and "Пошук з початку документу" over the settings.
    void do_search() override;
    void do_new_search() override;

private:
    QWidget* dataPage();
    QWidget* settingsPage();
    QWidget* signaturesPage();
    void apply();
    void showFoundSetting(const SearchStop& stop);
    bool searchesSettings() const;

    OrgCard card_;
    std::map<std::string_view, QLineEdit*> edits_;
    std::array<QCheckBox*, kSignedReports.size() * kSignatories.size()> signs_{};
    QTabWidget* pages_ = nullptr;
    QTableView* grid_ = nullptr;
    SettingsCopyModel* model_ = nullptr;
    RowSearch settingsSearch_;
    // Also kept here: the card's own disable_tbr must run before the base window is destroyed.
    menu::ToolbarController* toolbars_;
};

// Opens the card of organisation `key`; a system database that cannot be read is reported and gives
// nullptr.
QWidget* createOrgCardWindow(const std::string& key, QWidget* parent, menu::ToolbarController* toolbars);

}  // namespace pelt::shell
