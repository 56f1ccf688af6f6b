#pragma once
// The window set of a dated document: the list window (create from year and quarter, edit, refresh,
// delete after confirmation), the part windows of its declaration, the settings window of its import, the
// totalling, the rounding and the print. The list window is the set's face: closing it ends the set, its
// hidden windows and its open report table.
#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/base/ui/vq_form_set.h"
#include "framework/params/ini_section.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/record_set/ui/settings_window.h"
#include "platform/text/date.h"

class QSpinBox;

namespace pelt::db {
class Container;
}

namespace pelt::framework::record_set {

using ImportAction =
    std::function<ImportReply(db::Table& table, std::int64_t recno, const std::vector<std::string>& values)>;

struct RecordSetHooks {
    std::filesystem::path repFolder;                       // the print layouts
    std::function<void(const std::string& html)> preview;  // shows one filled layout
    std::function<void(QWidget*)> place;                   // puts a window on the screen the first time
    const params::IniSectionDecl* settings = nullptr;      // the import's boxes; none: no import
    std::filesystem::path vuzIni;
    ImportAction import;
    int year = 0;  // preset of the year box
    // The plus and minus buttons, in place of the declaration's carry-over and totals (minus: true); a
    // set with it has minus buttons. Gives the totals' check message.
    std::function<std::string(RecordSet& set, std::int64_t recno, bool minus)> sum = {};
    // A set of reports by date: the list window takes a date ("На дату", today at first) and a number in
    // a box of this caption, in place of year and quarter, and hands them to `createDated`.
    std::string groupCaption = {};
    std::function<std::int64_t(db::Table& table, text::Date date, std::int64_t group)> createDated = {};
    // The list line of a record, in place of its date.
    std::function<std::string(const db::Record& record)> lineText = {};
    // The first page's import, run at once by its button (a set without a settings window).
    std::function<ImportReply(db::Table& table, std::int64_t recno)> importNow = {};
    // Deletes the report of the key and gives the report that becomes current, in place of leaving none.
    std::function<std::optional<std::int64_t>(RecordSet& set, std::string_view key)> remove = {};
    // The tables the prints run on, in place of the record's copy.
    std::function<std::vector<print::PrintTable>(const db::Table& table, const db::Record& record)>
        printTables = {};
};

class RecordSetWindows : public vqformset {
    Q_OBJECT
public:
    // Opens the report table `table` (declared as the report schema declares it) in the report database;
    // db::DbError when it cannot.
    RecordSetWindows(const RecordSetDecl& decl, const db::TableDecl& table,
                     std::shared_ptr<db::Container> reports, RecordSetHooks hooks);
    ~RecordSetWindows() override;

    // The set whose list window this is; null for any other window.
    static RecordSetWindows* of(const QWidget* listWindow);

    vqform* listWindow() const { return list_; }
    PartWindow* part(std::size_t index) const { return parts_.at(index); }
    SettingsWindow* settingsWindow() const { return settings_; }
    std::optional<std::int64_t> current() const { return current_; }
    RecordSet& records() { return *set_; }

    vqtextbox* txtDate = nullptr;
    QSpinBox* szpCV = nullptr;
    vqtextbox* txtGroup = nullptr;  // a set by date
    vqcommandbutton* cmdCreate = nullptr;
    vqlistbox* lstRepList = nullptr;
    vqcommandbutton* cmdEdit = nullptr;
    vqcommandbutton* cmdRefresh = nullptr;
    vqcommandbutton* cmdDel = nullptr;

    void dosum();
    void dominus();
    void printrep();
    // Shows every part window's record again.
    void redisplay();
    // Shows a window of the set, placed on the screen the first time.
    void showWindow(QWidget* window);

signals:
    // The part windows show the record again (or none): after a record became current, a totalling, an
    // import, a rounding or a print.
    void recordShown(std::optional<std::int64_t> recno);

private:
    void buildList();
    void create();
    void createDated();
    void edit();
    void refresh();
    void remove();
    void round();
    void runImport();
    // The current record as stored, or nothing.
    std::vector<db::Record> currentRecord() const;
    // What an import that ended filled in the current record, against the record `before` it.
    void sayImported(const std::vector<db::Record>& before);
    void showOnly(std::size_t part);
    void total(bool minus);
    void end();

    const RecordSetDecl& decl_;
    std::shared_ptr<db::Container> reports_;
    std::unique_ptr<db::Table> table_;
    std::unique_ptr<RecordSet> set_;
    RecordSetHooks hooks_;
    vqform* list_ = nullptr;
    // The windows close and go on their own (the main window may close them first).
    std::vector<QPointer<PartWindow>> parts_;
    QPointer<PartWindow> importFrom_;  // the part whose "import" showed the settings
    QPointer<SettingsWindow> settings_;
    std::vector<QWidget*> placed_;
    std::optional<std::int64_t> current_;
};

}  // namespace pelt::framework::record_set
