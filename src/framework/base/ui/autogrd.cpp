/*
 * Shows one table of a form set in a grid and runs the buttons that add, edit and delete its rows.
 * The set holds the current record of each table; followCurrent copies the grid's row there, and
 * refresh goes the other way, finding the set's record again after a reload. Until setRecordSource
 * has supplied a model, the buttons and refresh do nothing.
 */
#include "framework/base/ui/autogrd.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <array>
#include <exception>

#include "framework/base/ui/button_picture.h"
#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/vq_form_set.h"
#include "platform/db/db_error.h"

namespace pelt::framework {
namespace {

struct ButtonDecl {
    const char* name;
    const char* caption;
    const char* picture;  // in the res folder
    const char* tooltip;
};

// The constructor ties actions to these entries by position, so a change of order here needs the
// same change there.
constexpr std::array kButtons = {
    ButtonDecl{"cmdAd", "Ad", nullptr, nullptr},
    ButtonDecl{"cmdEdi", "Edi", nullptr, nullptr},
    ButtonDecl{"cmdDelete", "Видалити", "delete.bmp", "Видалити один запис"},
    ButtonDecl{"cmdDeleteAll", "Видалити всі", "delete_all.bmp", "Видалення УСІХ записив"},
};

bool askYesNo(const QString& question) {
    return QMessageBox::question(nullptr, QStringLiteral("Удаление"), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

autogrd::autogrd(vqformset& set, QWidget* parent)
    : QFrame(parent), set_(set), grid_(new vqgrid(this)), confirm_(askYesNo) {
    grid_->setObjectName(QStringLiteral("grid"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    std::array<vqcommandbutton*, kButtons.size()> made{};
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonDecl& decl = kButtons[i];
        made[i] = new vqcommandbutton(decl.picture ? QString() : QString::fromUtf8(decl.caption), this);
        made[i]->setObjectName(QString::fromLatin1(decl.name));
        if (decl.picture)
            showPictureOrText(*made[i], QString::fromLatin1(decl.picture), QString::fromUtf8(decl.caption));
        if (decl.tooltip) made[i]->setToolTip(QString::fromUtf8(decl.tooltip));
        buttons->addWidget(made[i]);
    }
    made[0]->setAction([this] { formAdd(1); });
    made[1]->setAction([this] { formAdd(0); });
    made[2]->setAction([this] { remove(false); });
    made[3]->setAction([this] { remove(true); });
    // A row written elsewhere in the set reloads this grid only when it belongs to the table
    // shown.
    connect(&set_, &vqformset::rowWritten, this, [this](const QString& alias) {
        if (model_ && qText(model_->alias()) == alias) refresh();
    });
}

// The lookup and the new model come before any change to the grid, so a failure leaves the former
// table on show.
void autogrd::setRecordSource(const std::string& alias, std::vector<GridColumnDecl> columns) {
    db::Table* table = set_.tables().table(alias);
    if (!table) throw db::DbError("Таблицю «" + alias + "» не відкрито");
    auto* model = new TableGridModel(alias, *table, std::move(columns), this);
    grid_->setModel(model);
    // The old model goes only after the grid has let go of it.
    delete model_;
    model_ = model;
    for (std::size_t i = 0; i < model_->columns().size(); ++i)
        grid_->setColumnWidth(static_cast<int>(i), model_->columns()[i].width);
    // setModel gives the grid a new selection model, so this connection has to be made again after
    // each change of model.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &autogrd::followCurrent);
    refresh();
}

// The window and this container need their object names set by the caller; only the grid's own is
// set here.
QString autogrd::gridPath() const {
    return window()->objectName() + u'.' + objectName() + u'.' + grid_->objectName();
}

void autogrd::refresh() {
    if (!model_) return;
    // Taken before the reload, while the set still names the row to return to.
    const auto current = set_.tables().current(model_->alias());
    model_->reload();
    int row = current ? model_->rowOf(*current) : -1;
    // When that row no longer shows, the first one becomes current.
    if (row < 0 && model_->rowCount() > 0) row = 0;
    // The column is kept; with no current cell it is -1, which becomes 0.
    if (row >= 0) grid_->setCurrentIndex(model_->index(row, std::max(grid_->currentIndex().column(), 0)));
    // The signal comes only on a change of row, so the set is also updated directly, for instance
    // when the grid is empty.
    followCurrent();
}

void autogrd::followCurrent() {
    if (!model_) return;
    set_.tables().setCurrent(model_->alias(), model_->recnoAt(grid_->currentIndex().row()));
}

// Mode 1 adds and 0 edits. An error is shown to the user, and the grid is reloaded either way.
void autogrd::formAdd(int mode) {
    if (!model_) return;
    try {
        set_.gen_form_add(gridPath(), mode);
    } catch (const std::exception& error) {
        QMessageBox::warning(window(), QStringLiteral("Помилка"), QString::fromUtf8(error.what()));
    }
    refresh();
}

void autogrd::remove(bool all) {
    if (!model_) return;
    db::Table& table = model_->table();
    const auto current = set_.tables().current(model_->alias());
    // Even deleting all rows needs a current one.
    if (table.count() > 0 && current) {
        const QString question = all ? QStringLiteral("Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")
                                     : QStringLiteral("Удалить?");
        if (confirm_(question)) {
            if (all)
                table.markDeleted(db::Query{});
            else
                table.markDeleted(*current);
        }
    }
    refresh();
}

}  // namespace pelt::framework
