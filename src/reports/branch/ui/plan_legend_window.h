#pragma once
// The legend "Минулі роки" of the previous-year codes of the brand row book's formulas: a framed read-only
// list, without maximise and minimise buttons; each opening is a window of its own.
#include <QListWidget>

#include "framework/base/ui/vq_form.h"

namespace pelt::reports::branch::ui {

class PlanLegendWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit PlanLegendWindow(QWidget* parent = nullptr);

    QListWidget& list() { return *list_; }

private:
    QListWidget* list_;
};

}  // namespace pelt::reports::branch::ui
