/*
 * Holds fixed tables that tie installed layout names to the tests that render them, and lets a
 * running test compare what it rendered with its own entry. A test gathers the names it rendered
 * in a set and passes it to expectListedLayouts(), which asks GoogleTest for the name of the
 * running test, looks that name up in renderingTests() and compares the two sets in both
 * directions. The lists of unprinted and not yet rendered layouts play no part in that comparison.
 * The tables are constants built on first use, so the only outside state the lookup depends on is
 * which test is running.
 */
#pragma once
// Which test renders each layout installed in rep/ and each report generator template of SAB/, and the
// installed layouts that no print of the program uses. The walk over the installed folders fails on a
// layout in none of the lists, so that a new layout cannot go untested; each rendering test checks that
// it renders exactly the layouts listed for it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::test {

// One row of the table, filled by position: the test's name first, then the braced list of its
// layouts. Both fields are views that own no text, which works because the rows are written with
// string literals, and these live as long as the program. A name built at run time would need
// storage that outlasts the table.
struct RenderingTest {
    // Compared whole and letter for letter with the running test's name, so renaming a test or its
    // suite means changing this string too. Otherwise the test finds no row, and each layout it
    // renders is reported as unlisted.
    std::string_view test;  // "Suite.Name" of the test that renders the layouts
    // Names as the rendering test records them, with case and leading underscores significant:
    // "_a2" and "a2" are two layouts. Report generator templates keep their extension, as
    // filledTemplateLines() records the whole file name, so "roz1" and "roz1.sab" are separate
    // entries, here rendered by different tests.
    std::vector<std::string_view> layouts;
};

// Gives a reference to one shared table, valid until the program's static objects are destroyed,
// so callers can loop over it without copying.
inline const std::vector<RenderingTest>& renderingTests() {
    // Being a static inside an inline function, the table is built once, at the first call, and is
    // the same object in each source file that includes this header. It also cannot be read before
    // it is built, even from another static's initialiser. The order of the rows does not matter
    // to the lookup, which goes through them all.
    static const std::vector<RenderingTest> tests = {
        {"InstalledLayouts.EveryAnnexFormPrintsItsRowsAndTheHeadingsDate",
         {
             "_d_19_j",      "_d_21_2004_1",  "_d_232y_2010",
             "_d_24_j",      "_d_28y_n_2010", "_d_29y_n_2010",
             "_d_30y_n",     "_d_akb",        "_d_akb_2010",
             "_dod17_km",    "_dod20_km",     "_dod21_km",
             "_dod_20",      "_dod_21",       "_dod_22_k",
             "_dod_23",      "_dod_25",       "_dod_29_2010",
             "_dov_10",      "_dov_15",       "_obl",
             "d_16_2010",    "d_18",          "d_19_j",
             "d_20_2010",    "d_21_2004_1",   "d_24_j",
             "d_30_2010",    "d_30y",         "d_30y_n",
             "d_31y_n",      "d_32y_2010",    "d_34",
             "d_38",         "d_43",          "d_47",
             "d_akb",        "d_akb_y",       "d_groshi_y_2010",
             "dod15_n_2010", "dod17_km",      "dod17_n_2010",
             "dod20_km",     "dod21_km",      "dod_16_2010",
             "dod_20",       "dod_21",        "dod_22_k",
             "dod_23",       "dod_25",        "dov_10",
             "dov_15",       "obl",           "_d_inval",
             "_dov_20",      "_dov_21",       "d_22",
             "d_23",         "d_7",           "d_inval",
             "dov_20",       "dov_21",
         }},
        {"InstalledLayouts.EveryAnnexSubordinatesPrintPrintsItsLinesAndTheHeadingsDate",
         {
             "ad_16_2010",
             "ad_20_2010",
             "ad_21_2004_1",
             "ad_232y_2010",
             "ad_25",
             "ad_28y_n_2010",
             "ad_29y_n_2010",
             "ad_30_2010",
             "ad_34",
             "ad_38",
             "ad_akb_2010",
             "adod15_n_2010",
             "adod17_n_2010",
             "adod_16_2010",
             "adod_29_2010",
             "adov_10",
             "d_32y_svod",
             "dod_groshi_y_svod",
         }},
        {"LabourLayouts.EachSelectionPrintsEveryRow",
         {
             "Grad",
             "NoGrad",
             "chisl_fot",
             "chisl_frv",
             "otp_boln",
             "sovm",
             "trud1_mes_list",
             "trud_back",
         }},
        {"LabourReportLayouts.EachSectionOfNumbers67And62PrintsEveryRow",
         {
             "trud1",
             "trud1_mes",
             "trud2",
             "trud2_mes",
             "trud3",
             "trud4",
         }},
        {"FundLayouts.EveryFundReportPrintsItsRowsAndTheQuartersPeriod",
         {"strax", "strax1", "straxx", "strrax", "strrax1"}},
        {"WorkTimeLayout.TheReportPrintsItsRowsTheMonthAndTheDayAfter", {"work_time"}},
        {"Pension.EachAnnexLayoutPrintsPartOneEveryRowAndTheHeadsMonth", {"dod23a", "dod23a2007"}},
        {"VatInstalledLayouts.TheDeclarationAndAnnexFivePrintTheirRowsAndThePeriod",
         {"nal5_1", "nal5_2", "nds"}},
        {"OtherTaxLayouts.TheBenefitApplicationPrintsEveryRowInItsLayoutsAndTemplates",
         {"bol1", "bol2", "boln.sab", "boln.sbx", "boln1.sab", "boln2.sab", "boln_rus.sbx"}},
        {"OtherTaxLayouts.TheIncomeTaxAndCommunalTaxPrintsShowTheirRowsPeriodAndWholeTelephone",
         {"ndsf", "prkp"}},
        {"TreasuryInstalledLayouts.EveryFormPrintsItsRowsAndTheHeadingsDate",
         {
             "2kd_v",         "7kd_1",       "7km",           "7km_1",          "_2kd_v",
             "_2km_2010",     "_4_1km_2010", "_4_2km_n_2010", "_4_3kd_1_n2010", "_4_3km_2010",
             "_4_4kd_n_2010", "_4_5km_2010", "_7km",          "_7km_1_2010",    "_7km_nk_2010",
             "a2kd",          "a4_1kd",      "a4_2kd",        "a4_3kd",         "a4_3kd_1",
             "a4_4kd",        "a4_5kd",      "a7kd",          "a7km",           "a7km_1",
         }},
        {"RegisterWorkbookTemplate.ShowsEveryInvoiceTheTotalsAndThePeriod",
         {
             "excel.sbx",
         }},
        {"InfPrint.TheInstalledTemplateShowsEveryRowAndThePeriod",
         {
             "inf_kekv.sbx",
         }},
        {"ExplanatoryNoteFile.TheInstalledTemplatesShowTheRequisitesAndThePeriod",
         {
             "dod14.sab", "dod14y.sab",
         }},
        {"PayInstalledTemplates.EveryDocumentTemplateShowsItsRowsAndTheDate",
         {
             "ch1.sab", "roz1.sab",
         }},
        {"BranchInstalledTemplates.EveryPlanTemplateShowsItsRowsAndThePeriod",
         {
             "marka_plan.sbx", "marka_plan_no.sbx", "marka_plan_svod1.sab",
             "marka_plan_svod2.sab", "marka_plan_svod3.sab",
         }},
        {"BranchInstalledTemplates.EveryBrandTemplateShowsItsRowsAndThePeriod",
         {
             "marka.sbx", "marka_no.sbx", "marka_svod.sbx",
             "marka_svod_no.sbx",
         }},
        {"BranchInstalledTemplates.EveryCostTemplateShowsItsRowsAndThePeriod",
         {
             "zatr.sab", "zatr_no.sab", "zatr_svod.sab",
             "zatr_plan.sab", "zatr_plan_no.sab", "zatr_plan_svod.sab",
         }},
        {"BranchInstalledTemplates.EveryIndicatorsTemplateShowsItsRowsAndThePeriod",
         {
             "plat1_no.sab", "plat2_no.sab", "plat3.sab",
             "plat3_no.sab", "tep_svod.sab",
         }},
        {"TreasuryInstalledSheets.EverySheetShowsItsRowsAndTheCaption",
         {
             "4_1km.sbx", "4_2km.sbx", "4_3_1km.sbx",
             "4_3km.sbx", "4_4km.sbx", "7km.sbx",
         }},
        {"EnergyInstalledTemplates.EveryReportAndGroupTemplateShowsItsRowsAndThePeriod",
         {
             "energo1.sab", "energo1_new.sab", "energo2.sab",
             "energo2_new.sab", "energo2_tarif.sab", "energo_ne.sbx",
             "energo_new.sbx",
         }},
        {"EnergyInstalledTemplates.EveryCarrierTemplateShowsTheSubordinatesLinesAndThePeriod",
         {
             "energo_new1_sv2270.sbx", "energo_new1_sv2271.sbx", "energo_new1_sv2272.sbx",
             "energo_new1_sv2273.sbx", "energo_new1_sv2274.sbx", "energo_new1_sv2275.sbx",
             "energo_new1_svod2270.sbx", "energo_new1_svod2271.sbx", "energo_new1_svod2272.sbx",
             "energo_new1_svod2273.sbx", "energo_new1_svod2274.sbx", "energo_new1_svod2275.sbx",
             "energo_new_sv2270.sbx", "energo_new_sv2271.sbx", "energo_new_sv2272.sbx",
             "energo_new_sv2273.sbx", "energo_new_sv2274.sbx", "energo_new_sv2275.sbx",
             "energo_new_svod2270.sbx", "energo_new_svod2271.sbx", "energo_new_svod2272.sbx",
             "energo_new_svod2273.sbx", "energo_new_svod2274.sbx", "energo_new_svod2275.sbx",
         }},
        {"PayInstalledLayouts.EveryReportPrintsItsRowsAndTheHeadingsDate",
         {
             "_a2",      "_d_5",   "_d_5_1",      "_d_6",  "_dr_5_1",    "_dr_6",    "a2",
             "aa2",      "aroz1",  "d_5",         "d_5_1", "d_5_1_svod", "d_5_svod", "d_6",
             "d_6_svod", "dr_5_1", "dr_5_1_svod", "dr_6",  "dr_6_svod",  "roz1",
         }},
        {"BalanceInstalledLayouts.EveryBalancePrintShowsItsRowsAndTheHeadingsDate",
         {
             "a_balance",
             "balance",
             "balanceM",
             "balance_2",
             "obor13_2",
             "obor13_22",
             "poza_balance",
         }},
        {"EstimateInstalledLayouts.EveryPlanAndBookPrintShowsItsLines",
         {
             "aobsh",
             "azmin",
             "gotivka",
             "k",
             "knigaAsig",
             "knigaAsigH",
             "knigaAsigH1",
             "koshto",
             "zminsmeta",
         }},
        {"AnnualInstalledLayouts.EveryFormPrintsItsRowsAndTheHeadingsDate",
         {
             "ad_14y_1",
             "ad_14y_2",
             "ad_15y_1",
             "ad_15y_2",
             "ad_22y",
             "ad_26y_n",
             "d_14y_1",
             "d_14y_2",
             "d_15y_1",
             "d_15y_2",
             "d_22y",
             "d_26y_n",
             "d_2y",
             "d_28y",
             "d_29y",
             "d_2y_svod",
             "d_3y",
             "d_4y",
         }},
        {"RegisterLayouts.EveryRegisterPrintShowsItsLinesAndThePeriod",
         {"_r_f_2", "_r_f_4", "_r_f_4k", "_r_f_4new", "_r_f_7_1new", "_r_f_7_1new_sum", "r_f_2",
          "r_f_2knew_2010", "r_f_4", "r_f_4_k_2010", "r_f_4k", "r_f_4new", "r_f_7_1new", "r_f_7_1new_sum",
          "r_f_7_2_2007", "r_f_7_new", "r_f_7_new1", "r_f_7_new1k", "r_f_7_new1zk"}},
        {"TaxRegisterLayouts.EveryRegisterPrintShowsItsDocumentsAndThePeriod",
         {"nal2_2", "nal5_12", "t_1_new", "t_2_new"}},
        {"StatementInstalledLayouts.EveryStatementPrintsItsRowsAndTheHeadingsDate",
         {"2_f", "d1s", "d1s_2", "d_4n", "f3", "f4", "g1", "g2", "g5", "m_2"}},
        {"NoteInstalledLayouts.EveryNotePrintsItsRowsAndTheHeadingsDate",
         {"dod15", "dod15_n", "dovidka", "dovidka4_08", "dovidka5", "dovidka6_08", "poyas_17"}},
        {"ServiceInstalledLayouts.EveryServicePrintShowsItsLinesAndTheHeadingsDate",
         {"err", "is_okpo", "org_zvit", "otr_perebros", "prot_rep", "rs"}},
        {"BatchPrint.TheCatalogueLayoutPrintsEveryRowAndTheHeadingsDate", {"vuz_print"}},
        {"StatementPrintTest.FormOneMsLayoutPrintsEveryLineAndTheHeadingsDate", {"m_1"}},
        {"LabourPeriodPrint.TheListsLayoutPrintsEveryRowAndTheHeadingsDate", {"a_work_zvit"}},
        {"ReportFivePagesTest.EachPartsLayoutPrintsTheRowsOfItsPages", {"g3", "g4"}},
    };
    return tests;
}

// An installed layout with the reason no print uses it.
struct UnprintedLayout {
    // The layout's name, a view of text that must outlive the list, as in RenderingTest.
    std::string_view layout;
    // Free text for the reader; nothing in this header interprets it.
    std::string_view reason;
};
// An entry here does not excuse a layout from a rendering test that lists it:
// expectListedLayouts() never consults this list.
inline const std::vector<UnprintedLayout>& unprintedLayouts() {
    // Empty, so no layout is currently declared as unused by the prints. An entry takes two
    // strings in the order of the fields, the layout and then the reason.
    static const std::vector<UnprintedLayout> layouts = {};
    return layouts;
}

// Installed layouts that a print uses but no test renders yet, named so that the walk reports them.
inline const std::vector<std::string_view>& layoutsNotYetRendered() {
    // Empty as well. A layout that gains a rendering test belongs in that test's row of
    // renderingTests(), since a name held here is not seen by layoutsListedForThisTest().
    static const std::vector<std::string_view> layouts = {};
    return layouts;
}

// The layouts listed for the running test.
inline std::set<std::string> layoutsListedForThisTest() {
    // GoogleTest gives null here when no test is running, and the next line reads through the
    // pointer, so this may be called only while a test runs, not from a global initialiser or from
    // main().
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Builds the same "Suite.Name" form the table uses, for example "InfPrint" and
    // "TheInstalledTemplateShowsEveryRowAndThePeriod" joined by a dot. The suite alone would not
    // do: BranchInstalledTemplates has several tests, each with its own row.
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Owned strings in a set, so the result can be compared directly with the names a test
    // collected, and a name written twice in a row counts once.
    std::set<std::string> out;
    // The loop does not stop at a match, so if two rows carried the same test name their layouts
    // would be merged. With no match the set stays empty.
    for (const RenderingTest& t : renderingTests())
        if (t.test == name) out.insert(t.layouts.begin(), t.layouts.end());
    return out;
}

// The running test rendered exactly the layouts listed for it.
inline void expectListedLayouts(const std::set<std::string>& rendered) {
    // `rendered` has to be the test's complete set by now. A call made after only part of the
    // rendering would report the remaining layouts as not rendered.
    const std::set<std::string> listed = layoutsListedForThisTest();
    // Differences are gathered as text, not checked name by name, so that one failure shows them
    // all. For a test listed with "ch1.sab" and "roz1.sab" that rendered "ch1.sab" and "x.sab",
    // `unlisted` becomes " x.sab" and `unrendered` " roz1.sab".
    std::string unlisted, unrendered;
    // This direction catches a layout the test renders without having it in its row, which would
    // leave the table understating what is covered.
    for (const std::string& l : rendered)
        if (!listed.contains(l)) unlisted += " " + l;
    // The opposite direction catches a row that promises more than the test does, such as a listed
    // layout whose print was dropped from the test.
    for (const std::string& l : listed)
        if (!rendered.contains(l)) unrendered += " " + l;
    // EXPECT, not ASSERT, so that the second check still runs and both kinds of difference appear
    // in one run. Empty text means the sets agree in that direction.
    EXPECT_EQ(unlisted, "") << "rendered, not listed for the test";
    EXPECT_EQ(unrendered, "") << "listed for the test, not rendered";
}

}  // namespace pelt::test
