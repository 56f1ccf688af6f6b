#pragma once
// The pages of the declaration's and annex 5's window sets: a header page whose boxes are bound to the
// fields of the current head (written as each is left), and a section page with an editable grid over
// the current document's rows. Esc and "Закрыть" hide a page.
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/ui/plain_controls.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/styled_controls.h"
#include "framework/base/ui/vq_form.h"
#include "framework/base/ui/vq_form_set.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::tax::ui {

// What the window sets take from the running program.
struct TaxHooks {
    std::function<void(QWidget*)> place;                   // puts a window on the screen the first time
    std::function<void(const std::string& html)> preview;  // shows one filled layout
    std::filesystem::path repFolder;                       // the print layouts
    std::filesystem::path vuzIni;                          // of the start folder
    std::filesystem::path systemDatabase;                  // data_sys.db of the installation
    std::filesystem::path workFolder;                      // where the workbooks are written
    std::filesystem::path startFolder;                     // where the exports propose their files
    std::string org;                                       // CURRENT_ORG
    std::string edrpou, rName, boss, buh, buhName;         // its settings
    int currentYear = 0;
    // Keeps a written workbook where the user's documents stay, with the date it is of in its name, and
    // opens it; without it the workbook opens from the work folder.
    std::function<void(const std::filesystem::path& written, const text::Date& date)> keepDocument = {};
};

using framework::vqcheckbox;
using framework::vqcommandbutton;
using framework::vqtextbox;

enum class BoxKind { Text, Check, Date };

struct HeadBox {
    std::string field;
    std::string caption = {};  // beside the box; empty for none
    BoxKind kind = BoxKind::Text;
    int width = 0;      // characters the box takes; 0: the field's width
    bool wide = false;  // takes the room its line leaves the other boxes
};

struct HeadLine {
    std::string code;
    std::string caption;
    std::vector<HeadBox> boxes;
};

// A page of a window set that hides on Esc, "Закрыть" and the close box, until its set ends.
class TaxPage : public framework::vqform {
    Q_OBJECT
public:
    explicit TaxPage(const std::string& caption, QWidget* parent = nullptr);
    vqcommandbutton* addButton(const std::string& caption, std::function<void()> action);
    void setEnding() { ending_ = true; }
    // The first showing maximises the page, which cannot then be made smaller than its designed size.
    void setOpensMaximised() { opensMaximised_ = true; }
    bool opensMaximised() const { return opensMaximised_; }
    // Called each time the page is shown or becomes the active window.
    std::function<void()> onActivated;
    // Esc, in place of hiding the page.
    std::function<void()> onEscape;

protected:
    QHBoxLayout* buttons_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool ending_ = false;
    bool opensMaximised_ = false;
};

// Ends a window set: its pages close for good, its list window last.
void endSet(framework::vqformset& set);

// Shows a hidden page (and its frame in the main window's area) and brings it to the front.
void showPage(QWidget& page);
void hidePage(QWidget& page);

// The pages of a window set shown one at a time; a page shown for the first time is placed first (and
// maximised when it opens so).
class PageShow {
public:
    explicit PageShow(std::function<void(QWidget*)> place) : place_(std::move(place)) {}
    // Shows `page` (none: hides them all) and hides every other of `pages`.
    void showOnly(const std::vector<QWidget*>& pages, QWidget* page);

private:
    std::function<void(QWidget*)> place_;
    std::vector<QWidget*> placed_;
};

struct HeadLine;
struct HeadBox;
// A line of a page: its code, its caption and the box `make` gives for each of its fields, with the
// fields' own captions.
void addLine(QGridLayout& grid, int row, QWidget* parent, const HeadLine& line,
             const std::function<QWidget*(const HeadBox&)>& make);

class HeadPage : public TaxPage {
    Q_OBJECT
public:
    HeadPage(const std::string& caption, const std::string& title, db::Table& heads,
             std::vector<HeadLine> lines, QWidget* parent = nullptr);

    // Shows the head's values; none: the boxes empty and disabled.
    void showHead(std::optional<std::int64_t> recno);
    std::optional<std::int64_t> head() const { return recno_; }
    vqtextbox* box(const std::string& field) const;
    vqcheckbox* check(const std::string& field) const;
    // The check boxes after one was clicked: the fields to write and their new states.
    std::function<std::map<std::string, bool>(const std::string& field, bool checked)> checkRule;
    // Puts further controls above the boxes.
    void addAbove(QWidget* widget);

private:
    void leave(const std::string& field);
    void clicked(const std::string& field, bool checked);

    db::Table& heads_;
    std::map<std::string, vqtextbox*> boxes_;
    std::map<std::string, vqcheckbox*> checks_;
    std::optional<std::int64_t> recno_;
    QVBoxLayout* above_ = nullptr;
};

class SectionPage : public TaxPage {
    Q_OBJECT
public:
    // The rows of `rows` whose `ownerField` holds the current document's key, in stored order.
    // `where` narrows them further (a condition over the table's fields, no outside text).
    SectionPage(const std::string& caption, db::Table& rows, std::string ownerField,
                std::vector<framework::GridColumnDecl> columns, std::string where = {},
                QWidget* parent = nullptr);

    void showDocument(const std::string& key);
    const std::string& document() const { return key_; }
    std::optional<std::int64_t> currentRow() const;
    framework::RowGridModel& model() { return model_; }
    framework::vqgrid* grid() const { return grid_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    db::Table& rows_;
    std::string owner_;
    std::string where_;
    std::string key_;
    framework::RowGridModel model_;
    framework::vqgrid* grid_ = nullptr;
};

}  // namespace pelt::reports::tax::ui
