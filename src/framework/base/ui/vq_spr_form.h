#pragma once
// A base window with the pages "Список", "Редактирование" and "Вставка", reached by Ctrl+L, Ctrl+E
// and Ctrl+I; Esc does not close it.
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"

namespace pelt::framework {

class vqsprform : public vqform {
    Q_OBJECT
public:
    explicit vqsprform(QWidget* parent = nullptr);

    vqpageframe* pgfSpr() const { return pages_; }
    QWidget* pagList() const { return pages_->widget(0); }
    QWidget* pagEdit() const { return pages_->widget(1); }
    QWidget* pagInsert() const { return pages_->widget(2); }

private:
    vqpageframe* pages_;
};

}  // namespace pelt::framework
