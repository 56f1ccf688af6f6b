#pragma once
// The pension-fund report's chooser "Отчет" (heads by date; a head created, opened in the form it was
// given, deleted with its annex) and the annex window "Отчет" (part I on the head, part II the head's
// annex rows; added, deleted, printed).
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form.h"
#include "framework/print/print_job.h"
#include "framework/report/ui/report_window_shell.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::pension::ui {

// Opens the form `frm` on a head: its key and date.
using OpenHead = std::function<void(const std::string& frm, const std::string& key, text::Date date)>;

class PenPreForm : public framework::vqform {
    Q_OBJECT
public:
    PenPreForm(std::shared_ptr<db::Container> reports, std::string frm, OpenHead open,
               QWidget* parent = nullptr);

    QLineEdit* txtDate = nullptr;
    QPushButton* cmdCreate = nullptr;
    QListWidget* lstHeads = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QPushButton* cmdDel = nullptr;
    void buildList();

private:
    void create();
    void edit();
    void remove();

    std::shared_ptr<db::Container> reports_;
    db::Table heads_, annex_;
    std::string frm_;
    OpenHead open_;
};

// Renders the annex print's tables through a layout and shows it.
using AnnexPrint =
    std::function<void(const std::string& layout, const std::vector<print::PrintTable>& tables)>;

class PenDodWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT
public:
    // DbError when the head of `key` is not there.
    PenDodWindow(std::shared_ptr<db::Container> reports, std::string key, AnnexPrint print,
                 QWidget* parent = nullptr);
    // A box that loses the focus as the window goes stores nothing more.
    ~PenDodWindow() override;

    QTabWidget* pages = nullptr;
    std::map<std::string, QLineEdit*> boxes;  // part I, by field of the head
    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdDelAll = nullptr;
    QPushButton* cmdSum = nullptr;
    QPushButton* cmdRep = nullptr;
    QPushButton* cmdImport = nullptr;
    void printrep();
    bool finishEdit() override;

private:
    void leave(const std::string& field);
    void addRow();
    void deleteRow();
    void deleteAll();

    std::shared_ptr<db::Container> reports_;
    db::Table heads_, annex_;
    std::string key_;
    std::int64_t head_ = 0;
    AnnexPrint print_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::payroll::pension::ui
