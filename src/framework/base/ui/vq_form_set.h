#pragma once
// A set of forms sharing one set of open tables; its first form Vqform12 opens modal. The set ends
// when its last form is released. gen_form_add builds an add-or-edit window for any of its grids.
#include <QObject>
#include <QPointer>
#include <vector>

#include "framework/base/form_set_tables.h"
#include "framework/base/ui/vq_form.h"

namespace pelt::framework {

class vqformset : public QObject {
    Q_OBJECT
public:
    explicit vqformset(QObject* parent = nullptr);

    FormSetTables& tables() { return tables_; }
    vqform* Vqform12() const { return form(QStringLiteral("Vqform12")); }

    // Takes a form into the set under its object name, made unique when another form holds it; the
    // form is released (deleted) when it closes.
    void addForm(vqform* form);
    // Null for a name no form of the set holds.
    vqform* form(const QString& name) const;
    // The forms in the order they were taken; one that is being destroyed is left out.
    std::vector<vqform*> forms() const;

    // `gridPath` is "form.container.grid"; mode 1 appends a row linked to the main table's current
    // row, any other mode edits the grid's current row. The window shows at once and stays in the
    // set when "Применить" hides it. std::runtime_error, with nothing added, for a path that names
    // no grid over a table of the set or a grid without a current row to edit.
    vqform* gen_form_add(const QString& gridPath, int mode);

signals:
    // A window of gen_form_add wrote into a row of the table open under `alias`.
    void rowWritten(const QString& alias, qint64 recno);

private:
    void forget(QObject* form);

    FormSetTables tables_;
    // Held as plain objects: destroyed() comes when a form is already no vqform, and a pointer to one
    // must not be cast down then.
    std::vector<QPointer<QObject>> forms_;
};

}  // namespace pelt::framework
