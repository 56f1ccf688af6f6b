#pragma once
// The estimate editor's work on koshto: the rows of one report type, report and year in KPK and KEKV
// order, a new row, the deletion marks and the annual totals.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "reports/estimate/estimate_choice.h"

namespace pelt::reports::estimate {

inline constexpr std::string_view kNoTypeMessage = "Введите пожалуйста тип отчета!";
inline constexpr std::string_view kNoTypeTitle = "Ввод данных";
inline constexpr std::string_view kDeleteAllQuestion = "Вы действительно хотите удалить ВСЕ записи?";
inline constexpr std::string_view kDeleteTitle = "Удаление";
inline constexpr std::string_view kKpkKekvOrder = "kpk_kekv";

// The three "Посчитать сумму на год" buttons: summe, summel or summep from its twelve months.
enum class AnnualSum { Estimate, Limits, Plan };

// The report type code as a number (0 when it is none).
std::int64_t typeNumber(std::string_view type);

// The condition of one estimate: uid_adi_tp, vuz_ and myear (type and year as numbers).
framework::report::ReportCondition estimateCondition(const EstimateChoice& choice);

class EstimateEditor {
public:
    EstimateEditor(db::Table& koshto, EstimateChoice choice);

    const EstimateChoice& choice() const { return choice_; }
    // A new type, report or year shows that estimate again after clearFilter().
    void setType(std::string type) {
        choice_.type = std::move(type);
        wholeTable_ = false;
    }
    void setReport(std::string report) {
        choice_.report = std::move(report);
        wholeTable_ = false;
    }
    void setYear(int year) {
        choice_.year = year;
        wholeTable_ = false;
    }
    // Shows every row of every estimate until a type, report or year is chosen again.
    void clearFilter() { wholeTable_ = true; }

    // Rows marked deleted are shown until the editor is switched to hiding them.
    bool showsDeleted() const { return showDeleted_; }
    void hideDeleted() { showDeleted_ = false; }

    // The query of the rows in view, in KPK and KEKV order.
    db::Query viewQuery() const;
    std::vector<db::Record> rowsInView() const;
    // is_sum of the first stored row of the estimate (the table in its report-type order).
    bool isUorgSum() const;

    // A row of the editor's type, report and year with every other field blank; nullopt, after the
    // message, when no type is chosen.
    std::optional<std::int64_t> newRow();
    // Marks the row deleted, or recalls it when it is marked.
    void toggleMark(std::int64_t recno);
    // After the question, marks every row of the type, report and year deleted; false on No.
    bool deleteAll();
    // The annual field of every row in view becomes the sum of its twelve months.
    void annualTotal(AnnualSum sum);

    db::Table& table() const { return *koshto_; }

private:
    db::Table* koshto_;
    EstimateChoice choice_;
    bool showDeleted_ = true;
    bool wholeTable_ = false;
};

}  // namespace pelt::reports::estimate
