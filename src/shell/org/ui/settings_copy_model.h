#pragma once
// The card's settings grid: "Параметр" (the description, read-only) and "Значение" (the value).
#include <vector>

#include "framework/base/ui/row_grid_model.h"
#include "shell/org/org_card.h"

namespace pelt::shell {

class SettingsCopyModel : public framework::RowGridModel {
    Q_OBJECT
public:
    // `rows` must outlive the model.
    explicit SettingsCopyModel(std::vector<SettingCopy>& rows, QObject* parent = nullptr);
};

}  // namespace pelt::shell
