/*
 * Shows a check box for each report table and runs the emptying or the KPK clean-up on the ticked
 * ones. The constructor tries to take an exclusive hold on each table that exists; a box whose
 * table is missing or held elsewhere is disabled, with the reason as its tooltip. The holds last
 * as long as the window, and a click gathers the ticks afresh before the work starts.
 */
#include "schema/maintenance/ui/zap_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/maintenance/ui/report_database.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance::ui {

using framework::qText;

namespace {
constexpr std::string_view kHolder = "f_zap";
constexpr int kColumns = 2;
}  // namespace

ZapWindow::ZapWindow(std::unique_ptr<db::Container> report, std::int64_t codeSet, QWidget* parent)
    : vqform(parent), report_(std::move(report)), codeSet_(codeSet) {
    setObjectName(QStringLiteral("f_zap"));
    setWindowTitle(QStringLiteral("Зачистка таблиц (ZAP) & др."));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Adding 1 rounds up, which is right for two columns only: 14 boxes give 7 rows. Boxes fill
    // column by column, so index 6 lands in row 6 of column 0 and index 7 in row 0 of column 1.
    const int rows = static_cast<int>((kZapBoxes.size() + 1) / kColumns);
    for (std::size_t i = 0; i < kZapBoxes.size(); ++i) {
        const ZapBox& zap = kZapBoxes[i];
        auto* box = new QCheckBox(qText(zap.caption), this);
        std::string reason = zapBoxUnavailable(*report_, zap);
        if (reason.empty()) {
            auto hold = std::make_unique<db::ExclusiveHold>(report_->path(), std::string(zap.table), kHolder);
            // Only a successful hold is kept; a failed one is destroyed at the end of this block.
            if (hold->ok())
                holds_.push_back(std::move(hold));
            else
                reason = "Таблиця " + std::string(zap.table) + " відкрита іншим вікном";
        }
        if (!reason.empty()) {
            box->setEnabled(false);
            box->setToolTip(qText(reason));
        }
        boxes_[i] = box;
        grid->addWidget(box, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    zap_ = new QPushButton(QStringLiteral("<ZAP>"), this);
    clean_ = new QPushButton(QStringLiteral("Удалить КПК не входящие в КВК"), this);
    buttons->addWidget(zap_);
    buttons->addWidget(clean_);
    layout->addLayout(buttons);
    connect(zap_, &QPushButton::clicked, this,
            [this] { run([this] { return zapTables(*report_, ticks()); }); });
    connect(clean_, &QPushButton::clicked, this,
            [this] { run([this] { return cleanForeignKpk(*report_, ticks(), codeSet_); }); });
}

ZapTicks ZapWindow::ticks() const {
    // The result follows the kZapBoxes order, as `boxes_` does. A disabled box counts as unticked,
    // so a table without a hold is never passed on.
    ZapTicks ticked{};
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        ticked[i] = boxes_[i]->isEnabled() && boxes_[i]->isChecked();
    return ticked;
}

template <typename Run>
void ZapWindow::run(Run work) {
    try {
        // `work()` is evaluated inside the try, so its text is shown on success and its exception
        // becomes the error message below.
        shell::messages().show(shell::MessageIcon::None, "", work());
    } catch (const std::exception& error) {
        shell::messages().show(shell::MessageIcon::Stop, "Зачистка таблиц", error.what());
    }
}

framework::vqform* openZap(QWidget* parent) {
    auto report = openReportDatabase();
    if (!report) return nullptr;
    // CODE_SET is brought to a whole number once, at opening; the window keeps that value for
    // every clean-up.
    const auto code = shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa();
    return new ZapWindow(std::move(report), code, parent);
}

}  // namespace pelt::schema::maintenance::ui
