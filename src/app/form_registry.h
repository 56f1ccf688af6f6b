#pragma once
// Maps a form name ("2_kd", "pre_form", "bal_spr") to the factory that opens its window, so that
// the menus stay declarations.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/report/form_declaration.h"
#include "shell/menu/menu_value.h"

class QWidget;

namespace pelt::app {

// Opens the window with the values the menu hands over; returns the window it opened, or nullptr
// when it ran a modal dialog that has closed again.
using FormFactory = std::function<QWidget*(const shell::menu::FormValues& values, QWidget* parent)>;
// Runs a modal dialog that hands its result back when it closes; nullopt when it was cancelled.
using DialogFactory = std::function<std::optional<shell::menu::MenuValue>(
    const shell::menu::FormValues& values, QWidget* parent)>;

class FormRegistry {
public:
    // Throws std::invalid_argument for an empty name, an empty factory or a name registered before.
    void registerForm(std::string name, FormFactory factory);
    // A report form with its declaration, kept for declaredForms(); refused as registerForm refuses, and
    // when its carry-up lists rows without naming their origin field (report::requireCarryOrigin).
    void registerForm(const framework::report::FormDeclaration& decl, FormFactory factory);
    // The same for a dialog whose result its caller waits for (the period of energo_month).
    void registerDialog(std::string name, DialogFactory factory);
    bool isRegistered(std::string_view name) const;
    // The declarations of the report forms registered with one, by form name.
    const std::map<std::string, framework::report::FormDeclaration, std::less<>>& declaredForms() const {
        return declared_;
    }
    // Throws std::out_of_range when no factory is registered under name.
    QWidget* open(std::string_view name, const shell::menu::FormValues& values, QWidget* parent) const;
    // Throws std::out_of_range when no dialog is registered under name.
    std::optional<shell::menu::MenuValue> ask(std::string_view name, const shell::menu::FormValues& values,
                                              QWidget* parent) const;

private:
    void checkNew(const std::string& name, bool hasFactory) const;

    std::map<std::string, FormFactory, std::less<>> factories_;
    std::map<std::string, DialogFactory, std::less<>> dialogs_;
    std::map<std::string, framework::report::FormDeclaration, std::less<>> declared_;
};

// Every form name that the menus of both editions open, the report forms behind the parameter
// dialog and the windows of their procedures included.
std::span<const std::string_view> menuFormCatalogue();

}  // namespace pelt::app
