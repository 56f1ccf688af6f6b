#include "shell/org/ui/org_card_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/db/container.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_controller.h"
#include "shell/menu/toolbar_target.h"
#include "shell/org/ui/settings_copy_model.h"
#include "shell/org/ui/window_frame.h"

namespace pelt::shell {
namespace {

using menu::ToolbarButton;
using menu::ToolbarSwitches;

constexpr std::array kSearchButtons = {ToolbarButton::cmdSearch, ToolbarButton::cmdFindBeg};

// The card as the shared toolbars see it: it drives only the two search buttons.
class CardSearchTarget : public menu::ToolbarTarget {
public:
    explicit CardSearchTarget(OrgCardWindow& card) : card_(card) {}

    void enable_tbr(ToolbarSwitches& switches) override {
        for (auto button : kSearchButtons) switches.setEnabled(button, true);
    }
    void disable_tbr(ToolbarSwitches& switches) override {
        for (auto button : kSearchButtons) switches.setEnabled(button, false);
    }
    void do_search() override { card_.do_search(); }
    void do_new_search() override { card_.do_new_search(); }

    // Buttons the card leaves disabled; the toolbars never call them here.
    void do_filter() override {}
    void do_clear_filter() override {}
    void do_koshto_1() override {}
    void do_koshto_2() override {}
    void do_koshto_3() override {}
    void do_koshto_4() override {}
    void do_sum_for_all_kpk() override {}
    void do_sum_uorg(int) override {}
    void do_round(int) override {}
    void do_div_1000() override {}
    void set_null() override {}
    void DoCopyColBuf() override {}
    void DoCopyColTo() override {}
    void do_send_to_parus() override {}
    void do_send_to_k() override {}

private:
    OrgCardWindow& card_;
};

QLineEdit* textField(QWidget* parent, std::string_view name, const std::string& value, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(qText(name));
    const QString text = QString::fromStdString(value);
    // A stored value longer than the input limit is shown whole; the check on "Применить" refuses it
    // only when it is edited.
    edit->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    edit->setText(text);
    return edit;
}

std::optional<std::string> askSearchText(QWidget* parent, const QString& proposed) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent, QStringLiteral("Поиск"),
                                               QStringLiteral("Введите подстроку, которую нужно найти: "),
                                               QLineEdit::Normal, proposed, &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
}

}  // namespace

OrgCardWindow::OrgCardWindow(OrgCard card, menu::ToolbarController* toolbars, QWidget* parent)
    : QWidget(parent),
      card_(std::move(card)),
      toolbars_(toolbars),
      target_(std::make_unique<CardSearchTarget>(*this)) {
    setObjectName("org_spr");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(card_.caption()));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("pgf");
    pages_->addTab(dataPage(), qText(kPageData));
    pages_->addTab(settingsPage(), qText(kPageSettings));
    if (branchEdition()) pages_->addTab(signaturesPage(), qText(kPageSignatures));
    layout->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    auto* applyButton = textButton(this, "cmdApply", QStringLiteral("Применить"));
    auto* cancelButton = textButton(this, "cmdCancel", QStringLiteral("Отмена"));
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);

    connect(applyButton, &QPushButton::clicked, this, &OrgCardWindow::apply);
    closeOnCancel(this, cancelButton);
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        updateToolbar(true);
        if (pages_->currentIndex() == 1) grid_->setFocus();
    });
    setMinimumSize(560, 480);
}

OrgCardWindow::~OrgCardWindow() {
    if (toolbars_) toolbars_->deactivate(*target_);
}

QWidget* OrgCardWindow::dataPage() {
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const auto& field : kCardFields) {
        if (field.caption.empty()) continue;
        auto* edit = textField(page, field.field, card_.value(field.field), inputLength(field));
        if (field.written == Written::Number)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,6}"), edit));
        edit->setEnabled(card_.found());
        form->addRow(qText(field.caption), edit);
        edits_.emplace(field.field, edit);
    }
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

QWidget* OrgCardWindow::settingsPage() {
    grid_ = new QTableView;
    grid_->setObjectName("grd");
    model_ = new SettingsCopyModel(card_.settings(), grid_);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEnabled(card_.found());
    return grid_;
}

QWidget* OrgCardWindow::signaturesPage() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    int line = 0;
    layout->addWidget(new QLabel(QStringLiteral("Назва посади"), page), line, 1);
    layout->addWidget(new QLabel(QStringLiteral("П.І.Б."), page), line, 2, 1, 3);
    for (const auto& extra : kExtraSignatories) {
        ++line;
        layout->addWidget(new QLabel(qText(extra.caption), page), line, 0);
        for (const auto& [name, column] : {std::pair{extra.position, 1}, std::pair{extra.name, 2}}) {
            auto* edit = textField(page, name, card_.value(name), kSignatureFieldWidth);
            layout->addWidget(edit, line, column, 1, column == 1 ? 1 : 3);
            edits_.emplace(name, edit);
        }
    }
    line += 2;
    layout->addWidget(new QLabel(QStringLiteral("Назва звіту"), page), line, 0);
    layout->addWidget(new QLabel(QStringLiteral("Підпис:"), page), line - 1, 1);
    for (std::size_t j = 0; j < kSignatories.size(); ++j)
        layout->addWidget(new QLabel(qText(kSignatories[j]), page), line, static_cast<int>(j) + 1);
    for (std::size_t i = 0; i < kSignedReports.size(); ++i) {
        ++line;
        layout->addWidget(new QLabel(qText(kSignedReports[i]), page), line, 0);
        for (std::size_t j = 0; j < kSignatories.size(); ++j) {
            const int report = static_cast<int>(i) + 1;
            const int signatory = static_cast<int>(j) + 1;
            auto* box = new QCheckBox(page);
            box->setObjectName(QStringLiteral("s%1%2").arg(report).arg(signatory));
            box->setChecked(card_.signs(report, signatory));
            layout->addWidget(box, line, signatory);
            signs_[i * kSignatories.size() + j] = box;
        }
    }
    layout->setRowStretch(line + 1, 1);
    page->setEnabled(card_.found());
    return page;
}

void OrgCardWindow::apply() {
    for (const auto& [field, edit] : edits_) card_.setValue(field, edit->text().toStdString());
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        if (signs_[i] == nullptr) continue;
        card_.setSigns(static_cast<int>(i / kSignatories.size()) + 1,
                       static_cast<int>(i % kSignatories.size()) + 1, signs_[i]->isChecked());
    }
    try {
        db::Container system(appState().DB_SYS_PATH / kSystemDatabase);
        if (!card_.apply(system)) return;
    } catch (const std::exception& e) {
        messages().show(MessageIcon::Stop, kOrgBookTitle, e.what());
        return;
    }
    closeHostWindow(this);
}

void OrgCardWindow::do_search() {
    if (!card_.found()) return;
    const auto entered = askSearchText(this, QString::fromStdString(search_.lastText()));
    showFoundSetting(search_.search(card_.settingSearchTexts(), entered.value_or("")));
}

void OrgCardWindow::do_new_search() {
    if (!card_.found()) return;
    const auto entered = askSearchText(this, {});
    showFoundSetting(RowSearch::searchFromStart(card_.settingSearchTexts(), entered.value_or("")));
}

void OrgCardWindow::showFoundSetting(const SearchStop& stop) {
    if (!stop.moved) return;
    if (stop.row)
        grid_->setCurrentIndex(model_->index(static_cast<int>(*stop.row), 1));
    else
        grid_->setCurrentIndex({});
    grid_->setFocus();
}

bool OrgCardWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowActivate:
            updateToolbar(true);
            break;
        case QEvent::WindowDeactivate:
            updateToolbar(false);
            break;
        case QEvent::ParentChange:
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub != frame_) {
                frame_ = sub;
                connect(sub, &QMdiSubWindow::windowStateChanged, this,
                        [this](Qt::WindowStates, Qt::WindowStates now) {
                            updateToolbar(now & Qt::WindowActive);
                        });
            }
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

void OrgCardWindow::updateToolbar(bool windowActive) {
    if (!toolbars_) return;
    if (windowActive && pages_->currentIndex() == 1 && card_.found())
        toolbars_->activate(*target_);
    else
        toolbars_->deactivate(*target_);
}

QWidget* createOrgCardWindow(const std::string& key, QWidget* parent, menu::ToolbarController* toolbars) {
    try {
        db::Container system(appState().DB_SYS_PATH / kSystemDatabase, db::OpenMode::ReadOnly);
        return new OrgCardWindow(OrgCard::load(system, key), toolbars, parent);
    } catch (const std::exception& e) {
        messages().show(MessageIcon::Stop, kOrgBookTitle, e.what());
        return nullptr;
    }
}

}  // namespace pelt::shell
