#include "shell/menu/menu_command.h"

namespace pelt::shell::menu {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // Clang 14 does not deduce aggregates

}  // namespace

FormValues preFormValues(const OpenReport& report, const MenuContext& context) {
    const bool passClass = report.adiTp && (!report.adiTpOnlyWithChk || context.CHK_ADI_TP() == 1);
    std::vector<std::optional<MenuValue>> given{
        text(report.form),
        text(report.caption),
        number(report.m),
        logical(report.allKpk),
        passClass ? std::optional(text(*report.adiTp)) : std::nullopt,
        report.budget ? std::optional(number(*report.budget)) : std::nullopt,
        std::nullopt,  // no bar asks the dialog to perform OK at once
        report.period ? std::optional(number(*report.period)) : std::nullopt,
    };
    while (!given.back()) given.pop_back();
    FormValues values;
    for (auto& value : given) values.push_back(value ? std::move(*value) : logical(false));
    return values;
}

std::optional<MenuCommand> commandFor(const Bar& bar, const MenuContext& context) {
    using Run = std::optional<std::variant<OpenForm, RunProcedure>>;
    Run run = std::visit(Overloaded{
                             [](const OpenForm& open) -> Run { return open; },
                             [](const RunProcedure& procedure) -> Run { return procedure; },
                             [&](const OpenReport& report) -> Run {
                                 return OpenForm{std::string(kPreForm), preFormValues(report, context)};
                             },
                             [](const auto&) -> Run { return std::nullopt; },
                         },
                         bar.action);
    if (!run) return std::nullopt;
    return MenuCommand{bar.assign, std::move(*run)};
}

}  // namespace pelt::shell::menu
