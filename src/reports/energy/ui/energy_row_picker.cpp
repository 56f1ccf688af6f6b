/*
 * Offers the book's rows as a tick list and returns the keys of those left ticked. The constructor
 * stores each row's key behind its list item, and result() collects the keys from there after the
 * dialog has closed, so the visible text can change without affecting the outcome.
 */
#include "reports/energy/ui/energy_row_picker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"

namespace pelt::reports::energy::ui {

EnergyRowPicker::EnergyRowPicker(const db::Table& book, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Розрахунок енергоносіїв");
    setWindowFlags(windowFlags() & ~Qt::WindowMinMaxButtonsHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Оберіть які КЕКРи друкувати", this));
    list_ = new QListWidget(this);
    // Rows marked as deleted are fetched too, so they can be picked as well.
    std::vector<db::Record> rows = book.fetch({.withDeleted = true});
    // The stable sort keeps rows with equal nstr in the order they were fetched.
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["nstr"].decimal() < b["nstr"].decimal();
    });
    for (const db::Record& r : rows) {
        auto* item = new QListWidgetItem(framework::qText(r["kod"].decimal().toString(0) + " " +
                                                          std::string(text::trimBlanks(r["cname"].text()))),
                                         list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows a tick box only once its check state has been set.
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole, framework::qText(r["pkey"].text()));
    }
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::string EnergyRowPicker::result() const {
    // QDialog has its own result(), hidden by this one, so the qualified call is needed to read
    // the dialog code.
    if (this->QDialog::result() != QDialog::Accepted) return {};
    std::string keys;
    // Keys come in list order: with rows a, b and c and b unticked, the text is "a,c,".
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            keys += framework::utf8(list_->item(i)->data(Qt::UserRole).toString()) + ",";
    return keys;
}

}  // namespace pelt::reports::energy::ui
