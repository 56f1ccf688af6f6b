#pragma once
// The organisation card "org_spr": pages "Данные организации", "Настройки" and, in the coal-branch
// edition, "Подписи"; "Применить" writes the edits back, "Отмена" or Esc drops them.
#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shell/org/org_card.h"
#include "shell/org/row_search.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QTableView;

namespace pelt::shell::menu {
class ToolbarController;
class ToolbarTarget;
}  // namespace pelt::shell::menu

namespace pelt::shell {

class SettingsCopyModel;

class OrgCardWindow : public QWidget {
    Q_OBJECT
public:
    // While the page "Настройки" is active, the search toolbar of `toolbars` (may be null) searches
    // the settings by description and value.
    OrgCardWindow(OrgCard card, menu::ToolbarController* toolbars, QWidget* parent = nullptr);
    ~OrgCardWindow() override;

    // The search toolbar's "Пошук далі..." and "Пошук з початку документу" over the settings.
    void do_search();
    void do_new_search();

protected:
    bool event(QEvent* event) override;

private:
    QWidget* dataPage();
    QWidget* settingsPage();
    QWidget* signaturesPage();
    void apply();
    void showFoundSetting(const SearchStop& stop);
    // The toolbar follows the settings page while the card is the active window.
    void updateToolbar(bool windowActive);

    OrgCard card_;
    std::map<std::string_view, QLineEdit*> edits_;
    std::array<QCheckBox*, kSignedReports.size() * kSignatories.size()> signs_{};
    QTabWidget* pages_ = nullptr;
    QTableView* grid_ = nullptr;
    SettingsCopyModel* model_ = nullptr;
    RowSearch search_;
    menu::ToolbarController* toolbars_;
    std::unique_ptr<menu::ToolbarTarget> target_;
    QPointer<QWidget> frame_;  // the MDI sub-window whose activation the card follows
};

// Opens the card of organisation `key`; a system database that cannot be read is reported and gives
// nullptr.
QWidget* createOrgCardWindow(const std::string& key, QWidget* parent, menu::ToolbarController* toolbars);

}  // namespace pelt::shell
