/*
 * Shows one organisation's card on tabbed pages and writes it back. The page builders fill the
 * widgets from card_ and register the text boxes in edits_ by field name; apply copies boxes and
 * check marks back into card_ before the card is written to the database. The two toolbar searches
 * run over the card's settings texts, and their buttons are enabled only while the settings page
 * is in front and the card was found.
 */
#include "shell/org/ui/org_card_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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
#include "shell/org/ui/settings_copy_model.h"
#include "shell/org/ui/window_frame.h"

namespace pelt::shell {
namespace {

constexpr std::array kSearchButtons = {menu::ToolbarButton::cmdSearch, menu::ToolbarButton::cmdFindBeg};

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

}  // namespace

OrgCardWindow::OrgCardWindow(OrgCard card, menu::ToolbarController* toolbars, QWidget* parent)
    : vqform(parent, Creation::Bare), card_(std::move(card)), toolbars_(toolbars) {
    setToolbars(toolbars);
    setObjectName("org_spr");
    // Qt deletes the window once it is closed, so whoever keeps a pointer to it must not use it
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(card_.caption()));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("pgf");
    pages_->addTab(dataPage(), qText(kPageData));
    // This page must stay at index 1: the page-change slot and searchesSettings test for that
    // number.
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
    connect(cancelButton, &QPushButton::clicked, this, &OrgCardWindow::release);
    // Connected after the pages are added, so the slot runs only for later page changes.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        // The switches are shared between windows, so they are touched only while this window is
        // the active one.
        if (toolbars_ && toolbars_->activeWindow() == this) enable_tbr(toolbars_->switches());
        if (pages_->currentIndex() == 1) grid_->setFocus();
    });
    setMinimumSize(560, 480);
}

OrgCardWindow::~OrgCardWindow() {
    if (toolbars_) toolbars_->deactivate(*this);
}

QWidget* OrgCardWindow::dataPage() {
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    for (const auto& field : kCardFields) {
        // A field without a caption gets no box and no entry in edits_, so the copy loop in apply
        // passes it by.
        if (field.caption.empty()) continue;
        auto* edit = textField(page, field.field, card_.value(field.field),
                               card_.boxLength(field.field, inputLength(field)));
        // Zero to six digits can be typed: an empty box and 000123 pass, -5 does not.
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
    // A view does not own the model given to setModel; the parent makes the model go with the
    // grid.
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
        // The position takes column 1 and the name spans columns 2 to 4, under the headings of row
        // 0.
        for (const auto& [name, column] : {std::pair{extra.position, 1}, std::pair{extra.name, 2}}) {
            auto* edit =
                textField(page, name, card_.value(name), card_.boxLength(name, kSignatureFieldWidth));
            layout->addWidget(edit, line, column, 1, column == 1 ? 1 : 3);
            edits_.emplace(name, edit);
        }
    }
    // Leaves a free row above the report headings for the signature caption: after three extra
    // signatories line goes from 3 to 5, the headings stand in row 5 and the caption in row 4.
    line += 2;
    layout->addWidget(new QLabel(QStringLiteral("Назва звіту"), page), line, 0);
    layout->addWidget(new QLabel(QStringLiteral("Підпис:"), page), line - 1, 1);
    for (std::size_t j = 0; j < kSignatories.size(); ++j)
        layout->addWidget(new QLabel(qText(kSignatories[j]), page), line, static_cast<int>(j) + 1);
    for (std::size_t i = 0; i < kSignedReports.size(); ++i) {
        ++line;
        layout->addWidget(new QLabel(qText(kSignedReports[i]), page), line, 0);
        for (std::size_t j = 0; j < kSignatories.size(); ++j) {
            // The card counts reports and signatories from 1, the arrays from 0: i = 2 and j = 1
            // give the box s32.
            const int report = static_cast<int>(i) + 1;
            const int signatory = static_cast<int>(j) + 1;
            auto* box = new QCheckBox(page);
            box->setObjectName(QStringLiteral("s%1%2").arg(report).arg(signatory));
            box->setChecked(card_.signs(report, signatory));
            layout->addWidget(box, line, signatory);
            // Stored report by report; apply turns the position back into the two numbers, so both
            // must use the same formula.
            signs_[i * kSignatories.size() + j] = box;
        }
    }
    // The empty row below the last report takes the spare height, which keeps the rows together at
    // the top.
    layout->setRowStretch(line + 1, 1);
    page->setEnabled(card_.found());
    return page;
}

// Collects the widgets first and writes second. When the write is refused or throws, the window
// stays open with the user's input still in the boxes.
void OrgCardWindow::apply() {
    for (const auto& [field, edit] : edits_) card_.setValue(field, edit->text().toStdString());
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        // Without the branch edition the signatures page is not built, so there is no box to read.
        if (signs_[i] == nullptr) continue;
        // With four signatories, position 9 would give report 9 / 4 + 1 = 3 and signatory 9 % 4 +
        // 1 = 2.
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
    // Reached only after the card accepted the write, and with the database object already
    // destroyed at the end of the try block.
    release();
}

void OrgCardWindow::do_search() {
    if (!card_.found()) return;
    const auto entered =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "),
                QString::fromStdString(settingsSearch_.lastText()));
    // A cancelled prompt becomes an empty text, for which the search reports that nothing moves.
    showFoundSetting(settingsSearch_.search(card_.settingSearchTexts(), entered.value_or("")));
}

void OrgCardWindow::do_new_search() {
    if (!card_.found()) return;
    const auto entered =
        askText(QStringLiteral("Поиск"), QStringLiteral("Введите подстроку, которую нужно найти: "), {});
    // Leaves settingsSearch_ alone: if do_search last hit row 7 and this search lands on row 2,
    // do_search with its old text still resumes at 8.
    showFoundSetting(RowSearch::searchFromStart(card_.settingSearchTexts(), entered.value_or("")));
}

void OrgCardWindow::showFoundSetting(const SearchStop& stop) {
    if (!stop.moved) return;
    // The row number indexes the search texts and is used directly as the model row, so both must
    // keep the same order.
    if (stop.row)
        grid_->setCurrentIndex(model_->index(static_cast<int>(*stop.row), 1));
    else
        grid_->setCurrentIndex({});
    grid_->setFocus();
}

bool OrgCardWindow::searchesSettings() const { return pages_->currentIndex() == 1 && card_.found(); }

void OrgCardWindow::enable_tbr(menu::ToolbarSwitches& switches) {
    for (auto button : kSearchButtons) switches.setEnabled(button, searchesSettings());
}

void OrgCardWindow::disable_tbr(menu::ToolbarSwitches& switches) {
    for (auto button : kSearchButtons) switches.setEnabled(button, false);
}

// Gives nullptr after showing the error, so the caller must check the result. The database opened
// here is closed again on return; apply opens its own for writing.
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
