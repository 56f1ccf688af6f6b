#pragma once
// A grid over a table of a form set with add, edit, delete and delete-all buttons. The grid table
// needs the key field `pkey`, and the set must have its main table open ("bol_spr" -> "bol_main").
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/table_grid_model.h"

namespace pelt::framework {

class vqformset;
class vqcommandbutton;

class autogrd : public QFrame {
    Q_OBJECT
public:
    // `set` must outlive the container.
    explicit autogrd(vqformset& set, QWidget* parent = nullptr);

    vqgrid* grid() const { return grid_; }
    // Shows the table open in the set under `alias`; DbError when it is not open or lacks a field.
    void setRecordSource(const std::string& alias, std::vector<GridColumnDecl> columns);
    // "form.container.grid", the name gen_form_add takes.
    QString gridPath() const;
    // Reads the rows again, keeping the current row where it still shows.
    void refresh();

    // The question before deleting; tests answer it themselves.
    void setConfirm(std::function<bool(const QString& question)> confirm) { confirm_ = std::move(confirm); }

private:
    void formAdd(int mode);
    void remove(bool all);
    void followCurrent();

    vqformset& set_;
    vqgrid* grid_;
    TableGridModel* model_ = nullptr;
    std::function<bool(const QString&)> confirm_;
};

}  // namespace pelt::framework
