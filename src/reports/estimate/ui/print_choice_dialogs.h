#pragma once
// "Тип отчета" (k_print), the kind of estimate print, and "Отчет в формате Ворлен-бухгалтерия"
// (k_kpk_select), the KPK, year and the values kept in section KPKSEL of vuz.ini.
#include <QDialog>
#include <cstdint>
#include <filesystem>

#include "framework/params/list_entry.h"
#include "reports/estimate/kpk_select.h"

class QDateEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace pelt::reports::estimate::ui {

// 1 to 6 for the print kinds, 0 for "Отмена" or Esc.
int runPrintChoice(QWidget* parent);

class KpkSelectDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `selKpk` and `selYear`; every close stores the four KPKSEL keys of `ini`.
    KpkSelectDialog(const framework::params::ListEntries& kpks, std::int64_t& selKpk, int& selYear,
                    std::filesystem::path ini, QWidget* parent = nullptr);

private:
    void store();

    std::int64_t& selKpk_;
    int& selYear_;
    std::filesystem::path ini_;
    framework::params::ListEntries kpks_;
    QListWidget* list_;
    QSpinBox* year_;
    QPlainTextEdit* dlg_;
    QPlainTextEdit* zatver_;
    QDateEdit* datz_;
};

}  // namespace pelt::reports::estimate::ui
