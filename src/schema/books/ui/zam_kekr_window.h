#pragma once
// The KEKV replacement window of one programme: two lists of KEKV rows, the add button, the grid of
// the programme's pairs by code and the delete button.
#include <QTableWidget>
#include <cstdint>
#include <optional>

#include "framework/base/ui/vq_form.h"
#include "schema/books/kekv_replacement.h"
#include "schema/books/ui/book_database.h"

class QComboBox;
class QPushButton;

namespace pelt::schema::books::ui {

class ZamKekrWindow : public framework::vqform {
    Q_OBJECT
public:
    ZamKekrWindow(OpenedBooks books, std::int64_t kpk, QWidget* parent = nullptr);

    QComboBox* replacedBox() const { return replaced_; }
    QComboBox* replacingBox() const { return replacing_; }
    QTableWidget* grid() const { return grid_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* deleteButton() const { return delete_; }

private:
    void rebuild();
    std::optional<KekvChoice> chosen(const QComboBox& box) const;

    OpenedBooks books_;
    KekvReplacement book_;
    std::vector<KekvChoice> choices_;
    QComboBox* replaced_;
    QComboBox* replacing_;
    QPushButton* add_;
    QTableWidget* grid_;
    QPushButton* delete_;
};

// zam_kekr for the KPK on the current organisation's report database; null when it cannot be opened.
framework::vqform* openZamKekr(std::int64_t kpk, QWidget* parent = nullptr);

}  // namespace pelt::schema::books::ui
