#pragma once
// The window of one dated note (annexes 15 and 21): its header texts, the grid of its rows, adding and
// deleting rows, and the print.
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/annex/note_rows.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/print/print_job.h"
#include "framework/report/report_host.h"
#include "framework/report/ui/report_window_shell.h"
#include "reports/annexes/kpk/notes.h"
#include "reports/annexes/ui/annex_window.h"

namespace pelt::reports::annexes::ui {

struct NoteWindowDecl {
    std::string formName, caption, headerTable, rowsTable;
    struct Box {
        std::string caption, field;
        bool multiline = false;
    };
    std::vector<Box> boxes;  // the header's texts
    std::vector<framework::GridColumnDecl> columns;
    std::string addCaption;
    std::string deleteAllTip, deleteAllTitle, deleteAllQuestion;
    std::function<void(db::Table& headers, const kpk::NoteKey&)> opened = {};
    // The note's rows: those whose `linesKey` holds the header's key, of its date and, where set, number.
    std::string linesKey = "pkey";
    std::optional<std::int64_t> number = {};
    bool deletes = true;  // the delete buttons
    // Texts of the settings file beside the grid, read on opening and written when left.
    struct Setting {
        std::string caption, section, key;
    };
    std::vector<Setting> settings = {};
    using RowsStep = std::function<void(db::Table& rows, const framework::annex::NoteRows&)>;
    RowsStep seed = {};    // on opening
    RowsStep add = {};     // in place of the blank row
    RowsStep totals = {};  // before every print; "+" too where `plusButton`
    bool plusButton = true;
    bool totalsAfterDelete = false;  // the totals after "Видалити одну", whatever the answer
    RowsStep copy = {};              // "Додати списком" where set
    std::function<print::PrintJob(const db::Record& header, const std::vector<db::Record>& rows,
                                  const kpk::NoteKey&, print::PrintRequisites)>
        print;
};

class NoteWindow : public framework::report::ui::ReportWindowShell {
    Q_OBJECT

public:
    // `host` holds the report database with the declaration's two tables.
    NoteWindow(NoteWindowDecl decl, std::unique_ptr<framework::report::ReportHost> host, kpk::NoteKey key,
               AnnexDialogs dialogs, QWidget* parent = nullptr);
    ~NoteWindow() override;

    framework::RowGridModel& model() { return *model_; }
    QTableView& grid() { return *grid_; }
    void addRow();
    void deleteRow();
    void deleteAll();
    void printNote();
    void totalNote();
    void copyNote();

private:
    void addCommands();
    QWidget* headerBox(const NoteWindowDecl::Box& box);
    void storeHeader(const std::string& field, const std::string& value);
    bool hasRows() const;

    NoteWindowDecl decl_;
    std::unique_ptr<framework::report::ReportHost> host_;
    std::unique_ptr<db::Table> headers_, rows_;
    kpk::NoteKey key_;
    framework::annex::NoteRows note_;
    AnnexDialogs dialogs_;
    framework::RowGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};

}  // namespace pelt::reports::annexes::ui
