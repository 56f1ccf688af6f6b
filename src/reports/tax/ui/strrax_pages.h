#pragma once
// The social-insurance page set of the payroll pad's bar "Соцстрах": fifteen pages "Page1" to "Page15",
// the first with sixteen boxes bound to nothing and a "/" label. It opens no table; Esc closes it.
#include <QTabWidget>

#include "framework/base/ui/vq_form.h"

namespace pelt::reports::tax::ui {

class StrraxPages : public framework::vqform {
    Q_OBJECT
public:
    explicit StrraxPages(QWidget* parent = nullptr);
    QTabWidget* pages = nullptr;
};

}  // namespace pelt::reports::tax::ui
