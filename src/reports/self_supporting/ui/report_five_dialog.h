#pragma once
// "Отчет", the way into the parts of annual report No. 5: a new header made of the typed date and the
// chosen KPK, or a listed one, opens the part window the menu named; the delete button removes a
// header with its parts' rows.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "reports/self_supporting/report_five_headers.h"

namespace pelt::reports::self_supporting::ui {

// Opens the part window for the header.
using OpenPart = std::function<void(const ReportFiveHeader&)>;

class ReportFiveDialog : public QDialog {
    Q_OBJECT

public:
    // `reports` holds g_vuz and kpk; DbError when it does not.
    ReportFiveDialog(std::shared_ptr<db::Container> reports, OpenPart openPart, QWidget* parent = nullptr);

    QLineEdit* txtDate = nullptr;
    QComboBox* cboKpk = nullptr;
    QPushButton* cmdCreate = nullptr;
    QListWidget* lstHeaders = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDelete = nullptr;

    // "Обновить".
    void refreshHeaders();

private:
    void create();
    void edit();
    void remove();
    std::string chosenKey() const;

    std::shared_ptr<db::Container> reports_;
    db::Table headers_;
    OpenPart openPart_;
};

}  // namespace pelt::reports::self_supporting::ui
