#pragma once
// The report choice of a transfer (perebros_wh, perebros_org_wh): one box per given report, those the period
// kind does not offer disabled; "OK", Esc and the close box all close it, and the caller reads the boxes as
// they stand.
#include <QDialog>
#include <vector>

#include "exchange/transfer/transfer_reports.h"

class QCheckBox;

namespace pelt::exchange::transfer::ui {

class ReportChoiceDialog : public QDialog {
    Q_OBJECT
public:
    ReportChoiceDialog(PeriodKind kind, const std::vector<ChoiceBox>& boxes, const QString& name,
                       QWidget* parent = nullptr);

    std::vector<const TransferReport*> chosen() const;
    QCheckBox* box(std::string_view caption) const;

private:
    std::vector<std::pair<ChoiceBox, QCheckBox*>> boxes_;
};

}  // namespace pelt::exchange::transfer::ui
