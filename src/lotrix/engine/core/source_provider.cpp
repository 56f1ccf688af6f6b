/*
 * Builds the functions that WriteReport calls for each group's source. Each returned function owns
 * its connection text or source list, so it can outlive the caller's arguments.
 */
#include "lotrix/engine/core/source_provider.h"

#include "lotrix/engine/core/template_kind.h"
#include "lotrix/engine/core/upper_text.h"
#include "lotrix/engine/sources/dbf_source.h"
#include "lotrix/engine/sources/document_source.h"
#include "lotrix/engine/sources/line_file_source.h"
#include "lotrix/engine/sources/sql_source.h"
#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"

namespace lotrix {

SourceProvider fileSources(std::string connectionText) {
    return [connectionText =
                std::move(connectionText)](const SourceRequest& request) -> std::unique_ptr<DataSource> {
        const std::string upper = upperText(request.path.string());
        // The whole path is searched, folder names included, and the first match decides:
        // "a.dbf.sql" becomes a DbfSource.
        if (containsAfterFirst(upper, ".DBF")) return std::make_unique<DbfSource>();
        if (containsAfterFirst(upper, ".LMK")) return std::make_unique<LineFileSource>();
        if (containsAfterFirst(upper, ".SQL") || containsAfterFirst(upper, ".CON"))
            return std::make_unique<SqlSource>(connectionText);
        return std::make_unique<DocumentSource>();
    };
}

SourceProvider namedSources(std::vector<NamedSource> sources) {
    return [sources = std::move(sources)](const SourceRequest& request) -> std::unique_ptr<DataSource> {
        // Converted first, since the list holds UTF-8 names. Of two sources whose names differ
        // only in case, the earlier one is made.
        const std::string name = pelt::text::fromCp1251(request.name);
        for (const NamedSource& source : sources)
            if (pelt::text::equalsIgnoreCase(source.name, name)) return source.make();
        return nullptr;
    };
}

}  // namespace lotrix
