#include "framework/base/ui/vq_form_set.h"

#include <QTableView>
#include <stdexcept>

#include "framework/base/cell_text.h"
#include "framework/base/form_add_layout.h"
#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/table_grid_model.h"

namespace pelt::framework {
namespace {

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(utf8(what)); }

// Binds a text box to one field of one row: the text shows the stored value, and every edit that is
// a value of the field is written at once; other text stays in the box, marked, and writes nothing.
void bindBox(vqtextbox& box, db::Table& table, std::int64_t recno, const db::FieldDecl& field,
             std::function<void()> written) {
    const auto row = table.get(recno);
    box.setText(qText(row ? cellText(field, (*row)[field.name]) : std::string()));
    QObject::connect(
        &box, &QLineEdit::textEdited, &box,
        [&box, &table, recno, field, written = std::move(written)](const QString& text) {
            const CellRead read = readCell(field, utf8(text));
            const auto& value = read.value;
            box.setProperty("invalid", !value.has_value());
            box.setToolTip(
                value ? QString()
                      : QStringLiteral("Невірне значення: %1").arg(QString::fromStdString(read.refusal)));
            box.setStyleSheet(value ? QString() : QStringLiteral("color: red"));
            if (!value) return;
            table.update(recno, {{field.name, *value}});
            written();
        });
}

}  // namespace

vqformset::vqformset(QObject* parent) : QObject(parent) {
    auto* first = new vqform(nullptr, vqform::Creation::Bare);
    first->setObjectName(QStringLiteral("Vqform12"));
    first->setWindowModality(Qt::ApplicationModal);
    addForm(first);
}

void vqformset::addForm(vqform* form) {
    QString name = form->objectName().isEmpty() ? QStringLiteral("Form") : form->objectName();
    const QString stem = name;
    for (int n = 1; this->form(name); ++n) name = stem + QString::number(n);
    form->setObjectName(name);
    form->setAttribute(Qt::WA_DeleteOnClose);
    forms_.emplace_back(form);
    connect(form, &QObject::destroyed, this, &vqformset::forget);
}

void vqformset::forget(QObject* form) {
    std::erase_if(forms_, [form](const QPointer<QObject>& f) { return f.isNull() || f == form; });
    if (forms_.empty()) deleteLater();
}

std::vector<vqform*> vqformset::forms() const {
    std::vector<vqform*> live;
    for (const QPointer<QObject>& f : forms_)
        if (auto* form = qobject_cast<vqform*>(f.data())) live.push_back(form);
    return live;
}

vqform* vqformset::form(const QString& name) const {
    for (vqform* f : forms())
        if (f->objectName() == name) return f;
    return nullptr;
}

vqform* vqformset::gen_form_add(const QString& gridPath, int mode) {
    const QStringList parts = gridPath.split(u'.');
    vqform* owner = parts.size() == 3 ? form(parts[0]) : nullptr;
    QWidget* container = owner ? owner->findChild<QWidget*>(parts[1]) : nullptr;
    auto* grid = container ? container->findChild<QTableView*>(parts[2]) : nullptr;
    auto* model = grid ? qobject_cast<TableGridModel*>(grid->model()) : nullptr;
    if (!model) fail(QStringLiteral("Таблицю «%1» не знайдено у наборі форм").arg(gridPath));
    const std::string& alias = model->alias();
    db::Table& table = model->table();

    std::int64_t recno = 0;
    if (mode == 1) {
        recno = appendLinkedRow(tables_, alias);
    } else if (const auto current = tables_.current(alias); current && table.get(*current)) {
        recno = *current;
    } else {
        fail(QStringLiteral("У таблиці «%1» немає поточного запису").arg(qText(alias)));
    }

    auto* window = new vqform(owner);
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    window->setObjectName(QStringLiteral("FormAdd"));
    addForm(window);
    window->setWindowTitle(qText(mode == 1 ? kFormAddCaption : kFormEditCaption));

    std::vector<GridColumn> columns;
    const auto* header = grid->model();
    for (int i = 0; i < header->columnCount(); ++i)
        columns.push_back({utf8(header->headerData(i, Qt::Horizontal).toString()), grid->columnWidth(i)});
    const std::vector<FormAddField> fields = layoutFormAdd(columns);
    int right = 0;
    int bottom = 25;
    const QString aliasText = qText(alias);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FormAddField& place = fields[i];
        auto* label = new vqlabel(window);
        label->setText(qText(columns[i].caption));
        label->setGeometry(place.label.left, place.label.top, place.label.width, place.label.height);
        auto* box = new vqtextbox(window);
        box->setObjectName(qText(model->columns()[i].field));
        box->setGeometry(place.box.left, place.box.top, place.box.width, place.box.height);
        bindBox(*box, table, recno, table.decl().field(model->columns()[i].field),
                [this, aliasText, recno] { emit rowWritten(aliasText, recno); });
        right = std::max(right, place.box.right());
        bottom = place.box.top + place.box.height;
    }
    auto* save = new cbsave(window);
    save->setObjectName(QStringLiteral("cbsave"));
    save->adjustSize();
    save->move(25, bottom + 12);
    window->setDesignedSize({std::max(right, 25 + save->width()) + 25, save->y() + save->height() + 12});
    vqform::cascade(*window);
    window->show();
    return window;
}

}  // namespace pelt::framework
