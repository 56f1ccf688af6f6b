/*
 * Builds the report parameter dialog, reads the user's choices back and opens the report window
 * they lead to. openPreForm sets the form up from the books and shows the dialog; each OK goes
 * through readControls into form_, then preOk turns form_ into an opening and openOnce carries it
 * out. openOnce keeps one list of opened windows for the whole program, so a second dialog finds
 * the reports of the first.
 */
#include "framework/params/ui/pre_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "framework/base/ui/qt_text.h"
#include "framework/params/report_books.h"
#include "framework/params/ui/list_combo.h"

namespace pelt::framework::params {
namespace {

// Option captions with the value each stands for.
struct Option {
    std::string_view caption;
    int value;
};
// The values are those of PeriodKind, since readControls casts the checked button's id straight to
// it.
constexpr std::array<Option, 3> kPeriods = {{{"Квартальна", 1}, {"Місячна", 2}, {"Річна", 3}}};
constexpr std::array<Option, 4> kMaterials = {
    {{"Кошти", 1}, {"Матеріали", 2}, {"Підсумок", 3}, {"Валюта", 4}}};

// Each button's id in the group is its option's value, so checkedId gives the value back. Options
// past shown are hidden but still made: with shown 2 and value 3 the third button is checked
// unseen, and the value survives readControls.
template <std::size_t N>
QGroupBox* optionGroup(const std::array<Option, N>& options, std::size_t shown, int value,
                       QButtonGroup*& group, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    auto* layout = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        auto* button = new QRadioButton(qText(options[i].caption), box);
        button->setObjectName(QStringLiteral("opt%1").arg(options[i].value));
        button->setVisible(i < shown);
        button->setChecked(options[i].value == value);
        group->addButton(button, options[i].value);
        layout->addWidget(button);
    }
    return box;
}

// The report and values an opening stands for.
std::string openingKey(const ReportOpening& opening) {
    std::string key = opening.window;
    for (const shell::menu::MenuValue& value : opening.args)
        std::visit(
            [&key](const auto& v) {
                // The separator keeps neighbouring values apart: without it the arguments 1, 23
                // and 12, 3 would both add "123" and share a window.
                key += '\x1f';
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    key += v;
                else
                    key += std::to_string(v);
            },
            value);
    return key;
}

void bringForward(QWidget& window) {
    // Inside an MDI area the frame has to be made the active one; for other windows frame is null
    // and the calls below do the work.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    window.window()->raise();
    window.activateWindow();
    window.setFocus();
}

}  // namespace

void openOnce(const ReportOpener& opener, const ReportOpening& opening) {
    static std::map<std::string, QPointer<QWidget>> opened;
    // A window that was deleted or is merely hidden drops out first, so found->second below can be
    // dereferenced and a closed report opens anew.
    std::erase_if(opened,
                  [](const auto& entry) { return entry.second.isNull() || !entry.second->isVisible(); });
    const std::string key = openingKey(opening);
    if (const auto found = opened.find(key); found != opened.end()) {
        bringForward(*found->second);
        return;
    }
    // A null window is not recorded, so the same choices call the opener again next time.
    if (QWidget* window = opener(opening)) {
        opened[key] = window;
        bringForward(*window);
    }
}

PreDialog::PreDialog(PreForm form, ReportOpener opener, QWidget* parent)
    : QDialog(parent), form_(std::move(form)), opener_(std::move(opener)) {
    setWindowTitle(qText(form_.args.caption));
    setModal(false);

    auto* grid = new QGridLayout(this);
    auto* lblKpk = new QLabel(qText(form_.kpkLabel), this);
    lblKpk->setObjectName("lblKpk");
    cboKpk_ = new QComboBox(this);
    cboKpk_->setObjectName("cboKpk");
    fillCombo(*cboKpk_, form_.kpkList, form_.kpk);
    cboKpk_->setEnabled(form_.kpkEnabled);

    txtDate_ = new QLineEdit(this);
    txtDate_->setObjectName("txtDate");
    // With this mask an empty box reads as "//", not as empty text.
    txtDate_->setInputMask("99/99/9999");
    txtDate_->setText(qText(form_.dateText));

    cboAdiTp_ = new QComboBox(this);
    cboAdiTp_->setObjectName("cboAdiTp");
    fillCombo(*cboAdiTp_, form_.typeList, form_.type);

    chgKM_ = optionGroup(kPeriods, kPeriods.size(), static_cast<int>(form_.period), periods_, this);
    chgKM_->setObjectName("chgKM");
    chgKM_->setVisible(form_.periodVisible);
    chkOderg_ = new QCheckBox(QStringLiteral("Одержувачі"), this);
    chkOderg_->setObjectName("chkOderg");
    chkOderg_->setChecked(form_.recipients);
    chkOderg_->setVisible(form_.recipientsVisible);
    chgF4Mat_ = optionGroup(kMaterials, static_cast<std::size_t>(form_.materialOptions), form_.material,
                            materials_, this);
    chgF4Mat_->setObjectName("chgF4_MAT");
    chgF4Mat_->setVisible(form_.materialOptions > 0);

    auto* cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setAutoDefault(false);
    // Enter anywhere in the dialog presses OK.
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, [this] { performOk(); });

    grid->addWidget(lblKpk, 0, 0);
    grid->addWidget(cboKpk_, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Дата:"), this), 1, 0);
    grid->addWidget(txtDate_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Тип:"), this), 1, 2);
    grid->addWidget(cboAdiTp_, 1, 3);
    grid->addWidget(chgKM_, 2, 0, 1, 3);
    grid->addWidget(chkOderg_, 2, 3);
    grid->addWidget(chgF4Mat_, 3, 0, 1, 4);
    grid->addWidget(cmdOk, 4, 3);
    setMinimumWidth(520);
}

void PreDialog::readControls() {
    // A disabled list keeps the KPK it was given: when that KPK is not among the entries, the list
    // shows none and would hand back empty text.
    if (cboKpk_->isEnabled()) form_.kpk = comboValue(*cboKpk_);
    form_.type = comboValue(*cboAdiTp_);
    form_.dateText = utf8(txtDate_->text());
    // checkedId is -1 when no button is checked; the earlier value then stays.
    if (periods_->checkedId() > 0) form_.period = static_cast<PeriodKind>(periods_->checkedId());
    form_.recipients = chkOderg_->isChecked();
    if (materials_->checkedId() > 0) form_.material = materials_->checkedId();
}

bool PreDialog::performOk() {
    readControls();
    const auto result = preOk(form_);
    if (result.failure == PreOkFailure::NoDate) txtDate_->setFocus();
    if (!result.opening) return false;
    openOnce(opener_, *result.opening);
    return true;
}

QDialog* openPreForm(const shell::menu::FormValues& values, ReportOpener opener, QWidget* parent) {
    // The optional tells a finished set-up from books that could not be read, for which the empty
    // fallback is returned.
    auto setUp = withCurrentBooks(
        [&](ReportBooks& books) {
            return std::optional(
                preSetUp(PreArgs::from(values), OrgSettings::fromAppState(), books.kpk(), books.adiTp()));
        },
        std::optional<PreSetUp>());
    if (!setUp) return nullptr;
    // Has to come before the dialog is made, because that moves opener away. The dialog is shown
    // whether or not a report opens here.
    if (setUp->immediate && setUp->immediate->opening) openOnce(opener, *setUp->immediate->opening);
    auto* dialog = new PreDialog(std::move(setUp->form), std::move(opener), parent);
    // The dialog deletes itself on closing, so the returned pointer is good only until then.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

}  // namespace pelt::framework::params
