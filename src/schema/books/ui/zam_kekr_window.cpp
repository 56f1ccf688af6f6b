/*
 * Lets the user pair one KEKV row with another for a single programme and lists the pairs made so
 * far. The choices are read once at construction and fill both combo boxes, so a box index is also
 * a position in choices_. Adding and deleting go through book_, after which rebuild reads the
 * pairs again and fills the whole grid.
 */
#include "schema/books/ui/zam_kekr_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/reference_books.h"

namespace pelt::schema::books::ui {

using framework::qText;

// books_[0] is zam_kekv and books_[1] is zachto, as openZamKekr lists them. book_ and choices_ are
// both built from books_, so the class must keep books_ declared ahead of them.
ZamKekrWindow::ZamKekrWindow(OpenedBooks books, std::int64_t kpk, QWidget* parent)
    : vqform(parent),
      books_(std::move(books)),
      book_(books_[0], books_[1], kpk),
      choices_(kekvChoices(books_[1])) {
    setObjectName(QStringLiteral("zam_kekr"));
    setWindowTitle(QStringLiteral("Замена КЕКРов"));
    auto* layout = new QVBoxLayout(this);
    auto* pick = new QHBoxLayout;
    replaced_ = new QComboBox(this);
    replacing_ = new QComboBox(this);
    // Both boxes get the items in the order of choices_; sorting or filtering a box would break
    // the lookup in chosen().
    for (QComboBox* box : {replaced_, replacing_}) {
        for (const KekvChoice& choice : choices_) box->addItem(qText(choice.caption), qText(choice.key));
        box->setCurrentIndex(-1);
    }
    pick->addWidget(replaced_, 1);
    pick->addWidget(new QLabel(QStringLiteral("на"), this));
    pick->addWidget(replacing_, 1);
    add_ = new QPushButton(QStringLiteral("Добавить"), this);
    pick->addWidget(add_);
    layout->addLayout(pick);

    grid_ = new QTableWidget(0, 2, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("КЕКР"), QStringLiteral("КЕКР")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid_, 1);
    auto* below = new QHBoxLayout;
    below->addStretch();
    delete_ = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), {}, this);
    below->addWidget(delete_);
    layout->addLayout(below);

    connect(add_, &QPushButton::clicked, this, [this] {
        // A box without a choice passes nullopt on to add(), so the decision about an incomplete
        // pair lies with the book.
        book_.add(chosen(*replaced_), chosen(*replacing_));
        rebuild();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        // An empty grid has current row -1, for which item() gives null, and the click then does
        // nothing.
        const QTableWidgetItem* item = grid_->item(grid_->currentRow(), 0);
        if (item == nullptr) return;
        book_.remove(framework::utf8(item->data(Qt::UserRole).toString()));
        rebuild();
    });
    rebuild();
}

std::optional<KekvChoice> ZamKekrWindow::chosen(const QComboBox& box) const {
    const int index = box.currentIndex();
    // An index of -1 means no choice. The upper bound keeps the access inside choices_: with 3
    // choices, indexes 0 to 2 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= choices_.size()) return std::nullopt;
    return choices_[static_cast<std::size_t>(index)];
}

void ZamKekrWindow::rebuild() {
    const std::vector<PairLine> pairs = book_.pairs();
    grid_->setRowCount(static_cast<int>(pairs.size()));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        auto* first = new QTableWidgetItem(qText(pairs[i].replaced));
        // The pair's key is kept on the item of column 0 only, which is where the delete button
        // looks for it. setItem hands the item to the grid, which frees the one it replaces.
        first->setData(Qt::UserRole, qText(pairs[i].pkey));
        grid_->setItem(static_cast<int>(i), 0, first);
        grid_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(qText(pairs[i].replacing)));
    }
    // The first pair becomes current after every rebuild, so a delete does not leave the cursor on
    // the neighbouring line.
    if (!pairs.empty()) grid_->setCurrentCell(0, 0);
}

framework::vqform* openZamKekr(std::int64_t kpk, QWidget* parent) {
    auto books = openBooks(BookDatabase::Report, {{"zam_kekv", zam_kekv}, {"zachto"}});
    if (!books) return nullptr;
    return new ZamKekrWindow(std::move(*books), kpk, parent);
}

}  // namespace pelt::schema::books::ui
