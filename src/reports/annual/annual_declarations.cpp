#include "reports/annual/annual_declarations.h"

#include <vector>

#include "platform/text/case_fold.h"
#include "reports/annual/form14.h"
#include "reports/annual/form15.h"
#include "reports/annual/form5.h"
#include "reports/annual/form6.h"
#include "reports/annual/form9.h"

namespace pelt::reports::annual {

const framework::report::FormDeclaration* annualDeclarationOf(std::string_view table) {
    static const std::vector<framework::report::FormDeclaration> all = [] {
        std::vector<framework::report::FormDeclaration> out = {form9Declaration(), form14Declaration(),
                                                               form15Declaration()};
        for (const auto& parts : {form5Parts(), form6Parts()})
            for (const auto& part : parts) out.push_back(part.form);
        return out;
    }();
    for (const auto& decl : all)
        if (text::equalsIgnoreCase(decl.table, table)) return &decl;
    return nullptr;
}

}  // namespace pelt::reports::annual
