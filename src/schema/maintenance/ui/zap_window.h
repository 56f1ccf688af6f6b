#pragma once
// f_zap: the 14 report tables with a check box each, emptied or cleaned of foreign KPK rows. The window
// holds its tables for itself while it is open.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/db/table_access.h"
#include "schema/maintenance/report_zap.h"

class QCheckBox;
class QPushButton;

namespace pelt::schema::maintenance::ui {

class ZapWindow : public framework::vqform {
    Q_OBJECT
public:
    ZapWindow(std::unique_ptr<db::Container> report, std::int64_t codeSet, QWidget* parent = nullptr);

    QCheckBox* box(std::size_t index) const { return boxes_[index]; }
    QPushButton* zapButton() const { return zap_; }
    QPushButton* cleanButton() const { return clean_; }

private:
    ZapTicks ticks() const;
    template <typename Run>
    void run(Run work);

    std::unique_ptr<db::Container> report_;
    std::int64_t codeSet_;
    std::vector<std::unique_ptr<db::ExclusiveHold>> holds_;
    std::array<QCheckBox*, kZapBoxes.size()> boxes_{};
    QPushButton* zap_;
    QPushButton* clean_;
};

// f_zap on the current organisation's report database; null (after telling why) when it cannot open.
framework::vqform* openZap(QWidget* parent = nullptr);

}  // namespace pelt::schema::maintenance::ui
