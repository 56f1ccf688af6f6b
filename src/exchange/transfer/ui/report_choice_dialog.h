#pragma once
// perebros_wh: one box per transferable report, those the period kind does not offer disabled; "OK", Esc
// and the close box all close it, and the caller reads the boxes as they stand.
#include <QDialog>
#include <vector>

#include "exchange/transfer/transfer_reports.h"

class QCheckBox;

namespace pelt::exchange::transfer::ui {

class ReportChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportChoiceDialog(PeriodKind kind, QWidget* parent = nullptr);

    std::vector<const TransferReport*> chosen() const;
    QCheckBox* box(std::string_view caption) const;

private:
    std::vector<std::pair<const TransferReport*, QCheckBox*>> boxes_;
};

}  // namespace pelt::exchange::transfer::ui
