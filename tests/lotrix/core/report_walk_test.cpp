// The walk over a group's records: break levels, sums, counts and counters, deleted records, title items
// and texts outside the groups, checked on whole documents of text templates over in-memory sources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lotrix/core/host_recorder.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "lotrix/engine/sources/memory_source.h"

namespace lotrix {
namespace {

// The values of n in kRecords are powers of two, so a sum tells which records went into it: 7 is 1
// + 2 + 4, and 23 leaves out the deleted 8.
struct Record {
    std::string a;
    std::string b;
    std::string v;
    double n = 0;
    bool deleted = false;
};

// Record 4 is deleted: it neither breaks nor counts.
const std::vector<Record> kRecords = {
    {"a1", "b1", "r1", 1},       {"a1", "b1", "r2", 2},  {"a1", "b2", "r3", 4},
    {"a2", "b2", "r4", 8, true}, {"a2", "b3", "r5", 16},
};

// Serves the records under the name t. The lambda keeps its own copy and builds a new source at
// each call, so two groups of one template can both read t from its first record.
SourceProvider tableOf(std::vector<Record> records) {
    return namedSources({{"t", [records] {
                              auto source = std::make_unique<MemorySource>(
                                  std::vector<MemoryField>{{"a", MemoryType::Text},
                                                           {"b", MemoryType::Text},
                                                           {"v", MemoryType::Text},
                                                           {"n", MemoryType::Number}});
                              for (const Record& r : records) source->AddRow({r.a, r.b, r.v, r.n}, r.deleted);
                              return source;
                          }}});
}

std::string render(const std::string& bytes, std::vector<Record> records = kRecords,
                   std::uint32_t flags = 0) {
    const RenderedReport report =
        renderTemplate(bytes, TemplateKind::Text, tableOf(std::move(records)), flags);
    // This is not ASSERT_TRUE because a fatal assertion returns without a value, which does not
    // compile in a function that returns a string.
    EXPECT_TRUE(report.ok) << report.error;
    return report.document;
}

// In the expected text r4 is skipped, so b2 closes with r3 alone at 4.00. The change to a2 then
// closes a1 with 1 + 2 + 4 = 7.00, two runs of b and three records. The end of the data closes the
// open levels, and the group footer adds up to 7 + 16 = 23.00.
TEST(ReportWalk, WritesBreakFootersAndHeadersAroundChanges) {
    // Footers show the last record before a change, headers the first one after it; an outer change
    // closes the inner level too; the detail counter restarts after every footer.
    EXPECT_EQ(render("[<t]T[<a]A[a]|[<b]B[b]|[<Detal][CNTR:x]:[v];[Detal>]{b=[b] n=[SUM:n]}[b>]"
                     "<a=[a] n=[SUM:n] c=[CNT:b] r=[CNTR:x]>[a>]=[SUM:n][t>]"),
              "TAa1|Bb1|1:r1;2:r2;{b=b1 n=3.00}Bb2|1:r3;{b=b2 n=4.00}<a=a1 n=7.00 c=2 r=3>Aa2|Bb3|1:r5;"
              "{b=b3 n=16.00}<a=a2 n=16.00 c=1 r=1>=23.00");
}

TEST(ReportWalk, GroupShapesAndEdgeRecords) {
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<Record> records;
        std::string expected;
    };
    // "@" is what a break key holds before the first record, so a real "@" looks like no value yet
    // and the step to z closes nothing. 1.25 under %6.1f gives 1.3, the tie rounded up, and SUM
    // without a format shows two decimals. CNT in a footer restarts once written: a1 covers b1 and
    // b2, giving 2, then a2 covers b3 alone, giving 1.
    const std::vector<Case> cases = {
        {"only its own tokens: the body once, with the last record and the sums",
         "[<t]n=[SUM:n] v=[v][t>]",
         {{"a", "b", "r1", 1}, {"a", "b", "r2", 2}, {"a", "b", "r3", 4, true}},
         "n=3.00 v=r2"},
        {"no records: headers with empty values, no footers",
         "[<t]H[<a]A[a]|[<Detal]d[Detal>]F[a>]G[t>]",
         {},
         "HA|"},
        {"only deleted records: no footers", "[<t]H[<Detal]d[Detal>]F[t>]", {{"a", "b", "r", 1, true}}, "H"},
        {"title items from the first record; items outside groups stay",
         "Title [v] [<t][<Detal][v],[Detal>][t>] mid [v] [<t][<Detal][v][Detal>][t>] end [v]", kRecords,
         "Title r1 r1,r2,r3,r5, mid [v] r1r2r3r5 end [v]"},
        {"a break value \"@\" is no change from the first record",
         "[<t][<a][<Detal][v][Detal>]|[a>][t>]",
         {{"@", "", "x", 0}, {"z", "", "y", 0}, {"z", "", "w", 0}},
         "xyw|"},
        {"aggregates of the group header keep their first record's text, though they restart at once",
         "[<t]H[SUM:n] [CNTR:x] [CNT:b]|[<Detal][v][Detal>]F[SUM:n][t>]", kRecords,
         "H1.00 1 1|r1r2r3r5F23.00"},
        {"items asking the same share a reading, the others read their own",
         "[<t][<Detal][%6.1f:n]|[%.3f:n]|[%6.1f:n]|[SUM:n]|[%FS:n]|[CNT:a][a];[Detal>][t>]",
         {{"x", "b", "r", 1.25}, {"y", "b", "r", 2.5}},
         "   1.3|1.250|   1.3|1.25|1.250000|1x;   2.5|2.500|   2.5|3.75|2.500000|2y;"},
        {"a count in a footer counts runs of equal values since it was written",
         "[<t][<a][<Detal][Detal>][CNT:b],[a>][t>]", kRecords, "2,1,"},
        {"a footer's value and its count of the same field share one reading",
         "[<t][<a][<Detal][Detal>][b]:[CNT:b],[a>][t>]", kRecords, "b2:2,b3:1,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(render(c.bytes, c.records), c.expected);
    }
}

TEST(ReportWalk, ShowsProgressForLongTablesUnlessTold) {
    // The limit for showing the window lies between the two sizes: forty records bring it up,
    // thirty do not.
    const std::vector<Record> forty(40, Record{"a", "b", "v", 1});
    const std::vector<Record> thirty(30, Record{"a", "b", "v", 1});
    const std::string bytes = "[<t][<Detal]x[Detal>][t>][<t][<Detal]y[Detal>][t>]";
    {
        test::ScopedHostRecorder host;
        render(bytes, forty);
        // One window serves both groups. It opens once, each group sets its range, and the second
        // group's text, with its number and table name, follows its range.
        EXPECT_EQ(host->progress, (std::vector<std::string>{"open", "text Формирование отчета", "range 40",
                                                            "range 40", "text Формирование отчета 2:t"}));
        EXPECT_EQ(host->lastPosition, 40);
    }
    {
        test::ScopedHostRecorder host;
        render(bytes, thirty);
        EXPECT_TRUE(host->progress.empty());
    }
    {
        test::ScopedHostRecorder host;
        render(bytes, forty, kNoProgressWindow);
        EXPECT_TRUE(host->progress.empty());
    }
}

TEST(ReportWalk, MissingSourceStopsTheRunKeepingWhatWasWritten) {
    // renderTemplate is called directly because render expects success. The error comes back in
    // the report, naming the source in upper case. The four x are the live records of the first
    // group; " mid " is missing because the text before a group is not written when that group's
    // source fails to open.
    const RenderedReport report =
        renderTemplate("lead [<t][<Detal]x[Detal>][t>] mid [<other.dbf][<Detal]y[Detal>][other.dbf>] tail",
                       TemplateKind::Text, tableOf(kRecords));
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.error, "OTHER.DBF : Источник не может быть открыт!");
    EXPECT_EQ(report.document, "lead xxxx");
}

}  // namespace
}  // namespace lotrix
