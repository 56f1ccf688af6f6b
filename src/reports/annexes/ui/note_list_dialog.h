#pragma once
// The list dialog of dated notes of one kind: "Создание нового" with the date box and "Создать";
// "Редактирование существующего" with the list (newest first), "Редактировать" (or a double click),
// "Обновить" and the delete button. It opens a note through the opener it is given.
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "framework/annex/note_list.h"
#include "framework/base/ui/dated_list.h"
#include "framework/base/ui/vq_form.h"

class QLineEdit;

namespace pelt::reports::annexes::ui {

using NoteOpener = std::function<void(const framework::annex::NoteKind&, const framework::annex::NoteEntry&)>;

class NoteListDialog : public framework::vqform {
    Q_OBJECT

public:
    NoteListDialog(std::unique_ptr<db::Container> reports, framework::annex::NoteKind kind,
                   const std::string& caption, text::Date workingDate, NoteOpener opener,
                   QWidget* parent = nullptr);
    ~NoteListDialog() override;

    QLineEdit* dateBox() const { return date_; }
    QListWidget* list() const { return list_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* deleteButton() const { return delete_; }

    void createNote();
    void editNote();
    void deleteNote();
    void requery();

private:
    std::string chosenKey() const;

    std::unique_ptr<db::Container> reports_;
    framework::annex::NoteList notes_;
    NoteOpener opener_;
    framework::DatedListControls controls_;
    QLineEdit* date_;
    QListWidget* list_;
    QPushButton *create_, *edit_, *refresh_, *delete_;
};

}  // namespace pelt::reports::annexes::ui
