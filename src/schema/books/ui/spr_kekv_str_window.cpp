/*
 * Shows the zachto table as a grid whose rows and extra columns come from the book object, with
 * filter, new-line and mark commands around it. Each command changes book_ first, then reloads the
 * model, then calls showRow to put the cursor back. Row positions change with a reload, so a line
 * is carried across it by its record number. The info line under the grid follows the current line
 * through model and selection signals. The two tables behind the book must arrive in a fixed
 * order, which openSprKekvStr sets up.
 */
#include "schema/books/ui/spr_kekv_str_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/search_text.h"
#include "framework/base/ui/qt_text.h"
#include "schema/system_tables.h"
#include "shell/core/messages.h"
#include "shell/menu/toolbar_switches.h"

namespace pelt::schema::books::ui {

using framework::qText;
using shell::menu::ToolbarButton;

namespace {

// The four fixed columns take indexes 0 to 3 and the columns named by the book follow from index
// 4. The constructor's width loop starts at 4, so a fixed column added or removed here must change
// that number too.
std::vector<BookColumn> rowBookColumns(const KekvRowBook& book) {
    std::vector<BookColumn> columns = {{"kekv", QStringLiteral("КЕКВ")},
                                       {"cname", QStringLiteral("Наименование")},
                                       {"lbold", QStringLiteral("Жирная строка для форм Д, М")},
                                       {"cnamem", QStringLiteral("Наименование Memo")}};
    for (const std::string& column : book.rowColumns()) {
        const std::string header = book.GetHdr(column);
        columns.push_back({column, qText(header)});
    }
    return columns;
}

}  // namespace

// books_[0] is zachto and books_[1] is vuz_info. book_ is built from elements of books_, so books_
// must stay declared before it in the class.
SprKekvStrWindow::SprKekvStrWindow(OpenedBooks books, QWidget* parent)
    : vqform(parent), books_(std::move(books)), book_(books_[0], books_[1]) {
    setObjectName(QStringLiteral("spr_kekv_str"));
    setWindowTitle(QStringLiteral("Справочник Кекв-Строки"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Фильтр:"), this));
    cboVuz_ = new QComboBox(this);
    // The caption is what the user sees; the column name travels as item data and is what
    // do_filter reads.
    for (const FilterChoice& choice : book_.filterChoices())
        cboVuz_->addItem(qText(choice.caption), qText(choice.column));
    // Nothing is chosen at first. currentData() is then an invalid variant, so do_filter hands
    // setFilter an empty string.
    cboVuz_->setCurrentIndex(-1);
    top->addWidget(cboVuz_, 1);
    cmdNew_ = new QPushButton(style()->standardIcon(QStyle::SP_FileIcon), {}, this);
    cmdNew_->setToolTip(QStringLiteral("Новий рядок"));
    cmdDel_ = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), {}, this);
    cmdDel_->setToolTip(QStringLiteral("Позначити або зняти позначку вилучення"));
    top->addWidget(cmdNew_);
    top->addWidget(cmdDel_);
    layout->addLayout(top);

    model_ = new BookGridModel(
        books_[0], rowBookColumns(book_), [this] { return book_.lines(); }, this);
    // Whether a cell can be edited is decided by the book per column, not by the grid.
    model_->setEditableTest([this](const BookColumn& column) { return book_.editable(column.field); });
    grd_ = new QTableView(this);
    grd_->setModel(model_);
    grd_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grd_->setSelectionMode(QAbstractItemView::SingleSelection);
    grd_->horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    for (int i = 4; i < model_->columnCount(); ++i) grd_->setColumnWidth(i, 200);
    layout->addWidget(grd_, 1);

    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(QStringLiteral("Код економічноЇ класифікаціЇ видатків:"), this));
    lblCode_ = new QLabel(this);
    lblName_ = new QLabel(this);
    info->addWidget(lblCode_);
    info->addWidget(lblName_, 1);
    layout->addLayout(info);

    // The search runs over the table itself with no filter expression and takes in rows marked as
    // deleted, so a stop may be a record the grid does not hold at that moment.
    setSearchArea({.table = &books_[0],
                   .searchExpr = framework::gen_search_str(books_[0].decl()),
                   .filterExpr = {},
                   .rows = {.withDeleted = true}});
    // The selection model exists only once setModel has run, so this must come after it. A model
    // reset drops the current index without a currentChanged signal, and an edit in place moves no
    // index, hence the two further connections.
    connect(grd_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { RefreshInfo(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { RefreshInfo(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { RefreshInfo(); });
    connect(cmdNew_, &QPushButton::clicked, this, &SprKekvStrWindow::newLine);
    connect(cmdDel_, &QPushButton::clicked, this, &SprKekvStrWindow::toggleMark);
    RefreshInfo();
}

void SprKekvStrWindow::RefreshInfo() {
    const InfoLine info = KekvRowBook::infoLine(model_->rowAt(grd_->currentIndex().row()));
    lblCode_->setText(qText(info.code));
    lblName_->setText(qText(info.name));
}

// Without a number, or when the model does not hold it, row is -1 and the cursor stays where it
// is. After a reload there may be no current index, whose column is -1; max turns that into column
// 0, while a valid column such as 5 is kept.
void SprKekvStrWindow::showRow(std::optional<std::int64_t> recno) {
    const int row = recno ? model_->rowOf(*recno) : -1;
    if (row >= 0) grd_->setCurrentIndex(model_->index(row, std::max(0, grd_->currentIndex().column())));
    RefreshInfo();
    grd_->setFocus();
}

void SprKekvStrWindow::do_filter() {
    // A returned text means the filter was refused: it is shown, and the grid keeps its rows
    // because the reload is skipped.
    const auto refused = book_.setFilter(framework::utf8(cboVuz_->currentData().toString()));
    if (refused) {
        shell::messages().show(shell::MessageIcon::Information, kFilterTitle, *refused);
        cboVuz_->setFocus();
        return;
    }
    model_->reload();
    showRow(model_->rowCount() > 0 ? std::optional(model_->rowAt(0)->recno()) : std::nullopt);
}

void SprKekvStrWindow::do_clear_filter() {
    // Only the book's filter goes; the combo box keeps its choice, so do_filter can apply it
    // again.
    book_.clearFilter();
    model_->reload();
    showRow(model_->rowCount() > 0 ? std::optional(model_->rowAt(0)->recno()) : std::nullopt);
}

void SprKekvStrWindow::newLine() {
    // The new line's position is unknown until the reload, so its record number is what finds it.
    const std::int64_t recno = book_.newLine();
    model_->reload();
    showRow(recno);
}

void SprKekvStrWindow::toggleMark() {
    if (const db::Record* row = model_->rowAt(grd_->currentIndex().row())) {
        // The number is taken out first, because row comes from the model and the reload renews
        // the model's rows.
        const std::int64_t recno = row->recno();
        book_.toggleDeleted(recno);
        model_->reload();
        showRow(recno);
    }
    grd_->setFocus();
}

void SprKekvStrWindow::showFoundRow(const framework::SearchStop& stop) { showRow(stop.recno); }

void SprKekvStrWindow::switchToolbar(shell::menu::ToolbarSwitches& switches, bool enabled) {
    for (const ToolbarButton button : {ToolbarButton::cmdSearch, ToolbarButton::cmdFindBeg,
                                       ToolbarButton::cmdFilter, ToolbarButton::cmdClearFilter})
        switches.setEnabled(button, enabled);
}

void SprKekvStrWindow::enable_tbr(shell::menu::ToolbarSwitches& switches) { switchToolbar(switches, true); }
void SprKekvStrWindow::disable_tbr(shell::menu::ToolbarSwitches& switches) { switchToolbar(switches, false); }

framework::vqform* openSprKekvStr(QWidget* parent) {
    // The report tables come first and take() adds the system ones behind them, which gives the
    // constructor zachto at 0 and vuz_info at 1. The window is created only when both databases
    // have opened.
    auto report = openBooks(BookDatabase::Report, {{"zachto"}});
    if (!report) return nullptr;
    auto system = openBooks(BookDatabase::System, {{"vuz_info", vuz_info}});
    if (!system) return nullptr;
    report->take(std::move(*system));
    return new SprKekvStrWindow(std::move(*report), parent);
}

}  // namespace pelt::schema::books::ui
