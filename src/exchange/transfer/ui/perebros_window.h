#pragma once
// perebros "Переброс и взятие данных": the send and take of report transfer tables of one report date.
#include <functional>
#include <memory>
#include <vector>

#include "exchange/transfer/transfer_origin.h"
#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace pelt::exchange::transfer::ui {

struct PerebrosSetup {
    std::unique_ptr<db::Container> report;
    std::filesystem::path reportFolder;  // DB_R_PATH, shown
    std::filesystem::path folder;        // proposed transfer folder
    TransferOrigin origin;
    std::optional<db::Decimal> computer;  // COMP_N
};

class PerebrosWindow : public framework::vqform {
    Q_OBJECT
public:
    // Asks for the reports; the default opens perebros_wh.
    using Choose = std::function<std::vector<const TransferReport*>(PeriodKind)>;

    explicit PerebrosWindow(PerebrosSetup setup, QWidget* parent = nullptr);
    void setChooser(Choose choose) { choose_ = std::move(choose); }

    QLineEdit* folderBox() const { return folder_; }
    QLineEdit* dateBox() const { return date_; }
    QButtonGroup* kindGroup() const { return kind_; }
    void send();
    void take();

private:
    PeriodKind kind() const;
    // The month end of the typed date; nullopt after telling why (no folder, an invalid date).
    std::optional<text::Date> typedDate(std::string_view title, std::string_view noFolder);

    PerebrosSetup setup_;
    Choose choose_;
    QLineEdit* folder_;
    QLineEdit* date_;
    QButtonGroup* kind_;
};

// The window over the current organisation; null (after telling why) when its databases cannot open.
framework::vqform* openPerebros(QWidget* parent = nullptr);

}  // namespace pelt::exchange::transfer::ui
