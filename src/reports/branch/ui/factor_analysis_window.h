#pragma once
// The factor analysis "Пофакторний аналіз": the year, the last month, the cost kinds of the book and the
// chosen ones with the four buttons moving them, and "Звіт", which runs the analysis and its sheets; and
// the picker "Показники+Фактори": the indicators, the factors of the cost, brand and labour books and
// the links between them, changing nothing.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "framework/base/ui/vq_form.h"
#include "platform/db/container.h"
#include "platform/text/date.h"
#include "reports/branch/factor_analysis.h"

namespace pelt::reports::branch::ui {

struct FactAnalysisHooks {
    // The organisation's name and its subordinates for a year and last month.
    std::function<FactAnalysisRequest(int year, int lastMonth)> request;
    std::function<void(const std::filesystem::path&)> run;
};

class FactAnalysisWindow : public framework::vqform {
    Q_OBJECT

public:
    FactAnalysisWindow(std::shared_ptr<db::Container> branch, text::Date today, FactAnalysisHooks hooks,
                       QWidget* parent = nullptr);

    QSpinBox* year = nullptr;
    QComboBox* month = nullptr;
    QListWidget* costs = nullptr;
    QListWidget* chosen = nullptr;
    QPushButton *add = nullptr, *remove = nullptr, *addAll = nullptr, *removeAll = nullptr, *report = nullptr;

    void runReport();

private:
    void showLists();

    std::shared_ptr<db::Container> branch_;
    CostChoice choice_;
    FactAnalysisHooks hooks_;
};

class FactLinksWindow : public framework::vqform {
    Q_OBJECT

public:
    explicit FactLinksWindow(std::shared_ptr<db::Container> branch, QWidget* parent = nullptr);

    QComboBox* indicator = nullptr;
    QComboBox* factor = nullptr;
    QTableWidget* links = nullptr;

private:
    std::shared_ptr<db::Container> branch_;
};

}  // namespace pelt::reports::branch::ui
