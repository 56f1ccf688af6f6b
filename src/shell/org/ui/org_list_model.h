#pragma once
// The rows of an organisation list as a list model: the text of a row made only when a view asks for
// it (the rows painted), the organisation's key under Qt::UserRole. The model holds the list; its rows
// change only through setList and replaceRows, which tell the views.
#include <QAbstractListModel>

#include "shell/org/org_list.h"

namespace pelt::shell {

class OrgListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit OrgListModel(QObject* parent) : QAbstractListModel(parent) {}

    OrgList& list() { return list_; }
    const OrgList& list() const { return list_; }
    void setList(OrgList list);
    // New rows; the selection stays on its organisation (OrgList::replaceRows).
    void replaceRows(std::vector<OrgListRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    OrgList list_;
};

}  // namespace pelt::shell
