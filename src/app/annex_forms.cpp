/*
 * Registers the openers of the annex reports, registers and notes under their form names and
 * builds the window each one returns. An opener turns the menu values into an identity or a key,
 * opens the report tables at the places the application state gives at that moment, and hands the
 * loaded report to a new window. Values that don't decode and tables that don't open end in a
 * message and a null pointer, so callers must test the result. The openers share one wiring of
 * toolbars, dialogs and a show callback, and the note lists go back through the registry to open a
 * chosen note.
 */
#include "app/annex_forms.h"

#include <QInputDialog>
#include <QLineEdit>
#include <memory>

#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/annex/regional_annex.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "framework/transfer/sent_notice.h"
#include "platform/db/db_error.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "reports/annexes/annex12.h"
#include "reports/annexes/annex13_file.h"
#include "reports/annexes/annex13_start.h"
#include "reports/annexes/annex14.h"
#include "reports/annexes/annex20_note.h"
#include "reports/annexes/annex22.h"
#include "reports/annexes/annex28.h"
#include "reports/annexes/annex_inval.h"
#include "reports/annexes/annex_opening.h"
#include "reports/annexes/annexes.h"
#include "reports/annexes/form4_register.h"
#include "reports/annexes/kpk/activity_text.h"
#include "reports/annexes/kpk/annex16.h"
#include "reports/annexes/kpk/annex20.h"
#include "reports/annexes/kpk/annex24.h"
#include "reports/annexes/kpk/annex27.h"
#include "reports/annexes/kpk/annex29.h"
#include "reports/annexes/kpk/annex31.h"
#include "reports/annexes/kpk/annexes14_30.h"
#include "reports/annexes/kpk/form4_register_kpk.h"
#include "reports/annexes/kpk/fund_estimate_annex.h"
#include "reports/annexes/kpk/list_annexes.h"
#include "reports/annexes/kpk/registers_by_kpk.h"
#include "reports/annexes/notes.h"
#include "reports/annexes/registers.h"
#include "reports/annexes/registers_form7.h"
#include "reports/annexes/ui/annex20_note_window.h"
#include "reports/annexes/ui/annex_notes.h"
#include "reports/annexes/ui/form4_register_parts.h"
#include "reports/annexes/ui/form7_register_parts.h"
#include "reports/annexes/ui/note_list_dialog.h"
#include "reports/annexes/ui/register_window.h"
#include "reports/annexes/unused/unused_annexes.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::app {
namespace {

namespace annexes = reports::annexes;

// Annex 13's start-of-year balances and its treasury file.
annexes::ui::AnnexExtras annex13Extras(QWidget* parent) {
    annexes::ui::AnnexExtras extras;
    extras.moreCaption = "На початок року";
    extras.more = [](annexes::AnnexReport& report) {
        auto& form = report.form();
        // Without the stored table there is nothing to take balances from, so the action ends
        // silently and the annex rows stay as they are.
        if (!report.host().reports().hasTable("form_dod32y")) return;
        const db::Table annex19 = db::Table::stored(report.host().reports(), "form_dod32y");
        annexes::fillStartOfYear(form.table(), form.condition(), annex19, form.identity());
    };
    // Runs from the open window, after the opener has returned, so it keeps `parent` for the
    // folder dialog. `thousands` starts as true, goes through that dialog and ends up in the
    // options of the file.
    extras.sendToK = [parent](annexes::AnnexReport& report) {
        bool thousands = true;
        const std::string folder = exchange::form_dialogs::ui::path_send_to_k(parent, thousands);
        // A blank folder name ends the action here, before the fund is asked for and before
        // anything is written.
        if (text::trimBlanks(folder).empty()) return;
        const annexes::Fund fund =
            shell::messages().ask("Какой фонд?",
                                  "Необходимо указать фонд: Да - загальний фонд, Нет - Спеціальний фонд")
                ? annexes::Fund::General
                : annexes::Fund::Special;
        // The code setting, the file writing and the notice all sit in the try, so a standard
        // exception from one of them becomes a message and doesn't escape into the window's event
        // handling.
        try {
            const std::int64_t code = annexes::annex13Code(report.host().currentSetting("CODE_SET"));
            // Lives to the end of the try block. When an exception leaves the block, this scope is
            // destroyed before the handler runs, so the error message comes up after the wait has
            // ended.
            shell::WaitScope wait;
            framework::transfer::announceSent(annexes::writeAnnex13File(
                report.form().table(), report.form().identity().ddate, fund,
                {.code = code, .thousands = thousands}, std::filesystem::path(folder)));
        } catch (const std::exception& e) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        }
    };
    return extras;
}

// `more` adds the parts of a register that lists several report tables.
QWidget* openRegisterWindow(const framework::reg::RegisterDecl& decl, const shell::menu::FormValues& values,
                            QWidget* parent, const AnnexWiring& wiring,
                            const std::function<void(annexes::ui::RegisterParts&)>& more = {}) {
    // Decoded before any table is touched: values that give no identity cost only a message.
    const auto id = annexes::annexOpening(values);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        annexes::ui::RegisterParts parts;
        // `decl.table` must name a table of the report schema, because the result of the lookup is
        // dereferenced at once.
        parts.host = std::make_unique<framework::report::ReportHost>(*schema::reportSchema().find(decl.table),
                                                                     framework::report::currentPlaces(state));
        // Checked here so that a missing source table is reported by name. The exception is caught
        // at the end of this function and shown like any other failure to open.
        if (!parts.host->reports().hasTable(decl.source))
            throw framework::report::ReportOpenError("Немає таблиці звітів " + decl.source + ".");
        // The host and the source table are held through pointers, so their addresses stay the
        // same when `parts` is moved into the window, and what the form was given from them
        // remains valid.
        parts.source = std::make_unique<db::Table>(db::Table::stored(parts.host->reports(), decl.source));
        parts.form = std::make_unique<framework::reg::RegisterForm>(decl, parts.host->tables(), *parts.source,
                                                                    framework::report::currentEnv(state));
        // The form must be open before `more` runs, since the additions are made to parts that
        // already carry an opened form.
        parts.form->open(*id);
        parts.qvartal = state.qvartal;
        // The last step before the parts are moved away. It is called within this function and not
        // stored, so a caller may pass a lambda that refers to its own locals.
        if (more) more(parts);
        auto* window = new annexes::ui::RegisterWindow(std::move(parts), wiring.dialogs, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const framework::report::ReportOpenError& e) {
        // Only a ReportOpenError becomes a message and a null result here; an exception of another
        // type goes on to the caller.
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// Gives a new container on each call, owned by the caller. The path is taken from the application
// state at that moment, so a window opened earlier keeps the database it was opened with.
std::unique_ptr<db::Container> currentReportDb() {
    return std::make_unique<db::Container>(framework::report::currentPlaces(shell::appState()).reportDb);
}

// Expects two strings: the name of the note kind, then the caption. The size is tested before each
// element is read, and an element of another type gives null. With one value the caption is null,
// so the call ends in the message even if the kind is known.
QWidget* openNoteList(const shell::menu::FormValues& values, QWidget* parent, const FormRegistry& forms,
                      const AnnexWiring& wiring) {
    const auto* kindName = values.empty() ? nullptr : std::get_if<std::string>(&values[0]);
    const auto* caption = values.size() < 2 ? nullptr : std::get_if<std::string>(&values[1]);
    const framework::annex::NoteKind* kind = kindName ? annexes::referenceNoteKind(*kindName) : nullptr;
    if (!kind || !caption) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невідомий вид довідки.");
        return nullptr;
    }
    // Given to the dialog and used after this function has returned. `show` is therefore copied,
    // while the registry is held by reference and must outlive the dialog.
    const annexes::ui::NoteOpener opener = [&forms, parent, show = wiring.show](
                                               const framework::annex::NoteKind& noteKind,
                                               const framework::annex::NoteEntry& note) {
        // A kind whose form is not registered opens nothing and gives no message;
        // isNoteKindAvailable lets a caller test for this beforehand.
        if (!forms.isRegistered(noteKind.form)) return;
        QWidget* opened = forms.open(noteKind.form, framework::annex::noteFormValues(noteKind, note), parent);
        // The opened form may be null, as when its own opener has already reported an error, and
        // the show callback may be unset. Only a real window is passed on.
        if (opened && show) show(opened);
    };
    // No report host is made here, so the failure to expect is a database error from the container
    // or the dialog.
    try {
        auto* dialog = new annexes::ui::NoteListDialog(
            currentReportDb(), *kind, *caption, shell::appState().settingDate("CUR_DATE"), opener, parent);
        dialog->setToolbars(wiring.toolbars);
        return dialog;
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// Expects the note's key and its date, both as strings. A date that doesn't parse and one that
// parses to an empty date are refused alike; the order of the tests matters, because the date may
// be looked into only once it is known to exist.
QWidget* openAnnex20Note(const shell::menu::FormValues& values, QWidget* parent, const AnnexWiring& wiring) {
    const auto* key = values.empty() ? nullptr : std::get_if<std::string>(&values[0]);
    const auto* dateText = values.size() < 2 ? nullptr : std::get_if<std::string>(&values[1]);
    const auto date = dateText ? text::parseDayMonthYear(*dateText) : std::nullopt;
    if (!key || !date || date->isEmpty()) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри довідки.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        auto reports = currentReportDb();
        // Built on the container before the container is moved into the window. The move passes on
        // the pointer only, so the database the note was made with stays at the same address.
        auto note =
            std::make_unique<annexes::Annex20Note>(*reports, *key, *date, state.settingText("R_NAME"));
        // The date is formatted anew from the parsed value, so the requisites get it in one form
        // however the menu value was written.
        auto requisites = print::requisitesFromSettings(
            [&state](std::string_view name) { return state.settingText(name); }, text::toDayMonthYear(*date));
        auto* window = new annexes::ui::Annex20NoteWindow(
            std::move(reports), std::move(note), std::move(requisites), wiring.dialogs.preview, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const std::exception& e) {
        // Wider than in the other openers of this file: each standard exception from the note, the
        // requisites or the window is shown as a message.
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// Takes the declaration by value because the window takes it over in the end. The key comes from
// the values alone, so a wrong call is refused before the header and row tables are looked at.
QWidget* openNoteWindow(annexes::ui::NoteWindowDecl decl, const shell::menu::FormValues& values,
                        QWidget* parent, const AnnexWiring& wiring) {
    const auto key = annexes::kpk::noteOpening(values);
    if (!key) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри довідки.");
        return nullptr;
    }
    try {
        auto host = std::make_unique<framework::report::ReportHost>(
            decl.headerTable, framework::report::currentPlaces(shell::appState()));
        // The host is opened on the header table; the table of the rows needs this separate test,
        // which names it in the message.
        if (!host->reports().hasTable(decl.rowsTable))
            throw framework::report::ReportOpenError("Немає таблиці звітів " + decl.rowsTable + ".");
        // The declaration is moved from here, so its table names must be read before this point.
        auto* window =
            new annexes::ui::NoteWindow(std::move(decl), std::move(host), *key, wiring.dialogs, parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

}  // namespace

// Makes the same two tests as the note list and its opener: the kind is known and its form is
// registered. The answer depends on the registry's present content, so it is of use only after the
// forms have been registered; before that a known kind also gives false.
bool isNoteKindAvailable(const FormRegistry& forms, std::string_view kind) {
    const framework::annex::NoteKind* found = annexes::referenceNoteKind(kind);
    return found && forms.isRegistered(found->form);
}

// The common way to open an annex. `hooks` go into the report and so take part from its
// construction on, while `extras` go to the window around it. Both are moved, and empty ones give
// the plain annex.
QWidget* openAnnexWindow(const framework::annex::AnnexDeclaration& annex,
                         const shell::menu::FormValues& values, QWidget* parent, const AnnexWiring& wiring,
                         annexes::ui::AnnexExtras extras, framework::annex::AnnexHooks hooks) {
    // The annex's own opening rule takes part in the decoding, so the same values may be accepted
    // for one annex and refused for another.
    const auto id = annexes::annexOpening(values, annex.opening);
    if (!id) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", "Невірні параметри звіту.");
        return nullptr;
    }
    const shell::AppState& state = shell::appState();
    try {
        // The report is built completely before the window exists, so a failure to open leaves no
        // half-made window behind.
        auto report =
            std::make_unique<annexes::AnnexReport>(annex, *id, framework::report::currentEnv(state),
                                                   framework::report::currentPlaces(state), std::move(hooks));
        auto* window =
            new annexes::ui::AnnexWindow(std::move(report), wiring.dialogs, std::move(extras), parent);
        window->setToolbars(wiring.toolbars);
        return window;
    } catch (const framework::report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

// Both callbacks keep the pointer to the main window as the parent of what they show, so they must
// not be called after it is gone.
annexes::ui::AnnexDialogs annexDialogs(QWidget* mainWindow) {
    return {.preview =
                [mainWindow](const std::string& html) {
                    print::previewHtml(QString::fromStdString(html), mainWindow);
                },
            .askText = [mainWindow](const std::string& title, const std::string& prompt,
                                    const std::string& given) -> std::optional<std::string> {
                // Tells a cancelled dialog from an empty answer: Cancel gives no value, while OK
                // on an empty line gives an empty string, which the caller can take as a
                // deliberate clearing.
                bool ok = false;
                const QString answer = QInputDialog::getText(
                    mainWindow, QString::fromStdString(title), QString::fromStdString(prompt),
                    QLineEdit::Normal, QString::fromStdString(given), &ok);
                if (!ok) return std::nullopt;
                return answer.toStdString();
            }};
}

// Stores one opener per form name; no table is opened until an opener is called. Declarations that
// depend on a month or year are registered with a placeholder argument and declared again with the
// real one on opening. `forms` is also captured by the note lists, so it must stay in place as
// long as they can be opened.
void registerAnnexForms(FormRegistry& forms, AnnexWiring wiring) {
    // One constant copy of the wiring, owned jointly by the openers, so it lives until the last of
    // them is dropped and the caller's struct may go at once.
    auto shared = std::make_shared<const AnnexWiring>(std::move(wiring));
    // The note lists of annexes 20 and 21 and of annex 15.
    for (const char* list : {"dovidka_pre", "dod17_pre"})
        forms.registerForm(list, [shared, &forms](const shell::menu::FormValues& values, QWidget* parent) {
            // Both names lead to the same opener: the list shown depends on the kind in the first
            // value, not on the form name.
            return openNoteList(values, parent, forms, *shared);
        });
    forms.registerForm("dovidka", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnex20Note(values, parent, *shared);
    });
    forms.registerForm("r_f_2", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openRegisterWindow(annexes::form2Register(), values, parent, *shared);
    });
    forms.registerForm("r_f_4", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openRegisterWindow(
            annexes::form4Register(), values, parent, *shared, [](annexes::ui::RegisterParts& parts) {
                // The setting is read at each opening, so a change to it shows in the next
                // register opened and not in one already on screen.
                annexes::ui::addForm4RegisterParts(parts, shell::appState().settingText("F4_MAT"));
            });
    });
    forms.registerForm("r_f_4k", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openRegisterWindow(
            annexes::kpk::form4KpkRegister(), values, parent, *shared, [](annexes::ui::RegisterParts& parts) {
                annexes::ui::addForm4KpkRegisterParts(parts, shell::appState().settingText("F4_MAT"));
            });
    });
    // What differs between the registers that list report lines: the declaration, the lines and
    // the way they are printed. The loop below turns each such set into one registered form.
    struct LinesRegister {
        framework::reg::RegisterDecl decl;
        annexes::ReportLines lines;
        annexes::ui::LinesPrints prints;
    };
    // Fits a function that prints one document to the type that returns several: the result is
    // wrapped in a list of one, and the bool argument is dropped. `print` is captured by value
    // because the returned callable outlives this call. The KPK registers have functions that
    // already match and are passed without it.
    const auto single = [](auto print) -> annexes::ui::LinesPrints {
        return [print](const db::Table& reg, const db::Table& adiTp, const annexes::RegisterRun& run, bool,
                       const print::PrintRequisites& requisites) {
            return std::vector{print(reg, adiTp, run, requisites)};
        };
    };
    for (LinesRegister r :
         {LinesRegister{annexes::form7Register(), annexes::form7Lines(), single(annexes::form7RegisterPrint)},
          LinesRegister{annexes::form71Register(), annexes::form71Lines(),
                        single(annexes::form71RegisterPrint)},
          LinesRegister{annexes::kpk::form7KpkRegister(), annexes::kpk::form7KpkLines(),
                        annexes::kpk::form7KpkPrints},
          LinesRegister{annexes::kpk::form71KpkRegister(), annexes::kpk::form71KpkLines(),
                        annexes::kpk::form71KpkPrints}}) {
        const std::string name = r.decl.formName;
        // Each opener holds its own copy of the set, since the loop's copy is gone after the step.
        forms.registerForm(name, [shared, r](const shell::menu::FormValues& values, QWidget* parent) {
            return openRegisterWindow(r.decl, values, parent, *shared,
                                      [&r](annexes::ui::RegisterParts& parts) {
                                          annexes::ui::addReportLinesParts(parts, r.lines, r.prints);
                                      });
        });
    }
    // These annexes have no hooks and no month or year in their declaration, so one loop serves
    // them. The list lives only as long as the loop, which is why each opener captures its annex
    // by value.
    for (const framework::annex::AnnexDeclaration& annex :
         {annexes::annex13(), annexes::annex25(), annexes::annex26(), annexes::annex34(), annexes::annex35(),
          annexes::annex38(), annexes::kpk::annex32(), annexes::kpk::annex17(), annexes::kpk::annex27()}) {
        forms.registerForm(framework::annex::annexFormDeclaration(annex),
                           [annex, shared](const shell::menu::FormValues& values, QWidget* parent) {
                               // Only the form name of annex 13 brings the extra actions; the
                               // other annexes of the loop get empty extras.
                               return openAnnexWindow(annex, values, parent, *shared,
                                                      annex.form.formName == annexes::annex13().form.formName
                                                          ? annex13Extras(parent)
                                                          : annexes::ui::AnnexExtras{});
                           });
    }
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::foreignCurrencyNote()),
                       [shared](const shell::menu::FormValues& values, QWidget* parent) {
                           // The empty braces stand for no extras. The declaration and the hooks
                           // are made anew at each opening, so no two windows share them through
                           // this opener.
                           return openAnnexWindow(annexes::foreignCurrencyNote(), values, parent, *shared, {},
                                                  annexes::foreignCurrencyNoteHooks());
                       });
    forms.registerForm(
        framework::annex::annexFormDeclaration(annexes::annex12()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
            return openAnnexWindow(annexes::annex12(), values, parent, *shared, {}, annexes::annex12Hooks());
        });
    forms.registerForm(
        framework::annex::annexFormDeclaration(annexes::annex14()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
            return openAnnexWindow(annexes::annex14(), values, parent, *shared, {}, annexes::annex14Hooks());
        });
    for (const annexes::unused::RegionalAnnex& regional : annexes::unused::regionalAnnexes()) {
        // Registered under the declaration for 1 and declared again for the real `mk` on opening.
        // This works only while the form name is the same for each `mk`, because the registry
        // knows just the one from here.
        forms.registerForm(framework::annex::annexFormDeclaration(regional.declare(1)), [regional, shared](
                                                                  const shell::menu::FormValues& values,
                                                                  QWidget* parent) {
            // Decoded only to choose the declaration: an `mk` of 3 gives declare(3), and values
            // that don't decode give declare(1). openAnnexWindow then decodes them again and shows
            // the message if they are wrong.
            const auto id = annexes::annexOpening(values);
            annexes::ui::AnnexExtras extras;
            // An annex with no year-end columns gets neither the caption nor the action.
            if (!regional.yearEnd.empty()) {
                extras.moreCaption = "проставить на начало";
                // The columns are copied into the action because it runs from the window, long
                // after this opener has returned.
                extras.more = [columns = regional.yearEnd](annexes::AnnexReport& report) {
                    auto& form = report.form();
                    annexes::unused::takeYearEnd(form.table(), form.condition(), form.identity(), columns);
                };
            }
            return openAnnexWindow(regional.declare(id ? id->mk : 1), values, parent, *shared,
                                   std::move(extras), framework::annex::regionalHooks());
        });
    }
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::payablesReasons()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnexWindow(annexes::unused::payablesReasons(), values, parent, *shared, {},
                               annexes::unused::payablesReasonsHooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::credits()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        // Taken once per opening and copied into the callbacks, so the window reads and writes the
        // same file until it closes, even if the path in the application state changes.
        const std::filesystem::path vuzIni = shell::appState().lcfileini;
        // Reads the file at each call and gives an empty text if the entry is missing.
        const auto basis = [vuzIni] { return text::ReadFileIni(vuzIni, "d_47", "Pidstava").value_or(""); };
        annexes::ui::AnnexExtras extras;
        extras.headerText = annexes::ui::AnnexExtras::HeaderText{
            .label = "Підстава отримання кредиту",
            .text = basis(),
            .save = [vuzIni](const std::string& before, const std::string& now) {
                // An unchanged text counts as saved without touching the file: "A" before and "A"
                // now gives true at once. A changed text gives the result of the write.
                return now == before || text::WriteFileIni(vuzIni, "d_47", "Pidstava", now);
            }};
        // Calls `basis` again at print time, so the print carries the text now in the file and not
        // the one read as the window opened.
        extras.formPrint = [basis](annexes::AnnexReport& report) {
            return annexes::unused::withBasis(report.formPrint(), basis());
        };
        return openAnnexWindow(annexes::unused::credits(), values, parent, *shared, std::move(extras),
                               annexes::unused::creditsHooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::bankDebts(0)), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        // The declaration depends on the year of the report: a date in 2010 gives bankDebts(2010).
        // Values that don't decode give 0, the same argument as at registration, and are left for
        // openAnnexWindow to judge.
        const auto id = annexes::annexOpening(values);
        return openAnnexWindow(annexes::unused::bankDebts(id ? id->ddate.year : 0), values, parent, *shared,
                               {}, annexes::unused::bankDebtsHooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::specialFund()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnexWindow(annexes::unused::specialFund(), values, parent, *shared);
    });
    // The old annexes 22 and 23: no menu opens them.
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::normsAnnex()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnexWindow(annexes::unused::normsAnnex(), values, parent, *shared, {},
                               annexes::unused::normsAnnexHooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::programmeTransfers()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        annexes::ui::AnnexExtras extras;
        // Runs when the user inserts rows in the open window, so `parent` must still exist then.
        extras.insert = [parent](annexes::AnnexReport& report) { insertProgrammeRows(report, parent); };
        return openAnnexWindow(annexes::unused::programmeTransfers(), values, parent, *shared,
                               std::move(extras));
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::unused::receivablesReasons()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnexWindow(annexes::unused::receivablesReasons(), values, parent, *shared, {},
                               annexes::unused::receivablesReasonsHooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::annex22(1)), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        // As with the regional annexes, the identity is needed here only to pick the declaration,
        // and 1 stands in when there is none.
        const auto id = annexes::annexOpening(values);
        return openAnnexWindow(annexes::annex22(id ? id->mk : 1), values, parent, *shared, {},
                               annexes::annex22Hooks());
    });
    forms.registerForm(
        framework::annex::annexFormDeclaration(annexes::annex28()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
            return openAnnexWindow(annexes::annex28(), values, parent, *shared, {}, annexes::annex28Hooks());
        });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex24()),
                       [shared](const shell::menu::FormValues& values, QWidget* parent) {
                           return openAnnexWindow(annexes::kpk::annex24(), values, parent, *shared, {},
                                                  annexes::kpk::annex24Hooks());
                       });
    // Its menu bars stay disabled: nothing opens it but a call by name.
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::fundEstimateAnnex()),
                       [shared](const shell::menu::FormValues& values, QWidget* parent) {
                           annexes::ui::AnnexExtras extras;
                           // Date and `mk` are read from the open form when the sheets are asked
                           // for, so they belong to the report that is being printed.
                           extras.sheets = [](annexes::AnnexReport& report) {
                               const auto& id = report.form().identity();
                               return annexes::kpk::fundSheets(report.formPrint(), id.ddate, id.mk);
                           };
                           return openAnnexWindow(annexes::kpk::fundEstimateAnnex(), values, parent, *shared,
                                                  std::move(extras));
                       });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex29()),
                       [shared](const shell::menu::FormValues& values, QWidget* parent) {
                           return openAnnexWindow(annexes::kpk::annex29(), values, parent, *shared, {},
                                                  annexes::kpk::annex29Hooks());
                       });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex20(1)), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        // The variant comes from the application state at opening, not from the menu values. Only
        // 2 selects the second one; 0, 1 or 3 all give the first.
        return openAnnexWindow(annexes::kpk::annex20(shell::appState()._dk == 2 ? 2 : 1), values, parent,
                               *shared);
    });
    // Annexes 14 and 30: registered, though no menu entry opens them.
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex14()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        const std::filesystem::path vuzIni = shell::appState().lcfileini;
        annexes::ui::AnnexExtras extras;
        // The text is read once as the window opens. Saving passes both the old and the new text
        // on, so whether a write is needed is decided in saveActivityText.
        extras.headerText = annexes::ui::AnnexExtras::HeaderText{
            .label = "Вид діяльності",
            .text = annexes::kpk::readActivityText(vuzIni),
            .save = [vuzIni](const std::string& before, const std::string& now) {
                return annexes::kpk::saveActivityText(vuzIni, before, now);
            }};
        return openAnnexWindow(annexes::kpk::annex14(), values, parent, *shared, std::move(extras));
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex30()), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openAnnexWindow(annexes::kpk::annex30(), values, parent, *shared, {},
                               annexes::kpk::annex30Hooks());
    });
    // The notes of annexes 15 and 21, opened by their note lists with a header's key and date.
    forms.registerForm("dovidka5", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openNoteWindow(annexes::ui::annex21NoteWindow(shell::appState().settingText("R_NAME")), values,
                              parent, *shared);
    });
    forms.registerForm("dod17", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openNoteWindow(annexes::ui::annex15NoteWindow(), values, parent, *shared);
    });
    // The plain notes that left the reporting set; "dod15_n_old" has no menu entry.
    forms.registerForm("dod15", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openNoteWindow(annexes::ui::turnoversNoteWindow(), values, parent, *shared);
    });
    forms.registerForm("dod15_n_old", [shared](const shell::menu::FormValues& values, QWidget* parent) {
        return openNoteWindow(annexes::ui::overdueNoteWindow(), values, parent, *shared);
    });
    for (const char* name : {"dovidka4_08", "dovidka6_08"})
        forms.registerForm(name, [shared, name](const shell::menu::FormValues& values, QWidget* parent) {
            // The third value is optional: null stands for a shorter list as well as for a value
            // that is not an int.
            const auto* number = values.size() > 2 ? std::get_if<int>(&values[2]) : nullptr;
            // The form name is compared as text, not as a pointer. "dovidka6_08" gives note 6
            // whatever the third value is. "dovidka4_08" serves two notes: a third value of 5
            // gives note 5, while 4, another number or no number gives note 4.
            const std::int64_t note = std::string_view(name) == "dovidka6_08" ? 6
                                      : number && *number == 5                ? 5
                                                                              : 4;
            return openNoteWindow(annexes::ui::referenceNoteWindow(note), values, parent, *shared);
        });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex16(1)), [shared](const shell::menu::FormValues& values, QWidget* parent) {
        // The same two-step opening as annex 22: an `mk` of 2 declares annex16(2), and the
        // fallback of 1 only lets the common opener reach its own check.
        const auto id = annexes::annexOpening(values);
        return openAnnexWindow(annexes::kpk::annex16(id ? id->mk : 1), values, parent, *shared, {},
                               annexes::kpk::annex16Hooks());
    });
    forms.registerForm(framework::annex::annexFormDeclaration(annexes::kpk::annex31()),
                       [shared](const shell::menu::FormValues& values, QWidget* parent) {
                           return openAnnexWindow(annexes::kpk::annex31(), values, parent, *shared, {},
                                                  annexes::kpk::kvkHooks());
                       });
}

}  // namespace pelt::app
