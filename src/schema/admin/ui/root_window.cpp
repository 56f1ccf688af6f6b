#include "schema/admin/ui/root_window.h"

#include <QInputDialog>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/admin/ui/forms_window.h"
#include "schema/admin/ui/links_window.h"
#include "schema/books/ui/corr_for_x_window.h"
#include "shell/config/ui/root_key_dialog.h"

namespace pelt::schema::admin::ui {

namespace {

constexpr int kCodeRole = Qt::UserRole;

Operation opening(framework::vqform* (*open)(const ShowWindow&, QWidget*), const ShowWindow& show) {
    return [open, show] { showBeside(show, open(show, nullptr)); };
}

}  // namespace

AdminOperations withOwnWindows(AdminOperations ops, const ShowWindow& show) {
    if (!ops.xinterval) ops.xinterval = [show] { showBeside(show, books::ui::openCorrForX()); };
    if (!ops.do_frm_fld_prop) ops.do_frm_fld_prop = opening(openSysFrm, show);
    if (!ops.do_svazi) ops.do_svazi = opening(openSysSvaz, show);
    return ops;
}

imports::ImportContext interactiveContext(QWidget* parent) {
    return imports::ImportContext::fromAppState([parent](
                                                    std::string_view title, std::string_view text,
                                                    std::string_view proposed) -> std::optional<std::string> {
        bool ok = false;
        const QString answer = QInputDialog::getText(parent, framework::qText(title), framework::qText(text),
                                                     QLineEdit::Normal, framework::qText(proposed), &ok);
        if (!ok) return std::nullopt;
        return framework::utf8(answer);
    });
}

RootWindow::RootWindow(AdminOperations ops, std::function<imports::ImportContext()> context, QWidget* parent)
    : vqform(parent), ops_(std::move(ops)), context_(std::move(context)) {
    setWindowTitle("ОПАСНЫЙ РЕЖИМ");
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    lst_ = new QListWidget(this);
    for (const AdminItem& item : adminItems()) {
        auto* row = new QListWidgetItem(framework::qText(item.caption), lst_);
        row->setData(kCodeRole, static_cast<int>(item.code));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lst_);
    setDesignedSize({560, 520});
    setMinimumSize(560, 520);  // never smaller than designed; the layout keeps the list's margins
    connect(lst_, &QListWidget::itemDoubleClicked, this, [this] { runSelected(); });
    refreshItems();
}

void RootWindow::refreshItems() {
    const imports::ImportContext ctx = context_();
    const AdminRun run{ops_, ctx};
    for (int i = 0; i < lst_->count(); ++i) {
        QListWidgetItem* row = lst_->item(i);
        const AdminItem* item = findAdminItem(static_cast<AdminAction>(row->data(kCodeRole).toInt()));
        const auto reason = itemUnavailable(*item, run);
        row->setFlags(reason ? row->flags() & ~Qt::ItemIsEnabled : row->flags() | Qt::ItemIsEnabled);
        row->setToolTip(reason ? framework::qText(*reason) : QString());
    }
}

std::optional<AdminAction> RootWindow::value() const {
    const QList<QListWidgetItem*> selected = lst_->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return static_cast<AdminAction>(selected.front()->data(kCodeRole).toInt());
}

bool RootWindow::runSelected() {
    const auto code = value();
    if (!code) return false;
    const imports::ImportContext ctx = context_();
    return runAdminItem(*findAdminItem(*code), {ops_, ctx});
}

RootWindow* enterAdministratorMode(const shell::config::AccessCodeStore& store, const AdminOperations& ops,
                                   const ShowWindow& show, QWidget* parent) {
    if (!shell::config::ui::askAccessCode(store, shell::config::AccessCode::DangerousMode, parent))
        return nullptr;
    auto* window = new RootWindow(withOwnWindows(ops, show), [parent] { return interactiveContext(parent); });
    showBeside(show, window);
    return window;
}

}  // namespace pelt::schema::admin::ui
