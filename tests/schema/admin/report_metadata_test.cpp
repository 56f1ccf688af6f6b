/*
 * Checks ReportMetadata directly on a new database with its six tables. The adds return nothing on
 * success and a refusal text otherwise, and removal only marks a row, so its number stays in use.
 * Expressions are built from operands and signs in one running order, and operands keep their
 * property values in a separate table.
 */
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/admin/report_metadata.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::schema::admin {
namespace {

// Members are built in the order declared: the folder, the database inside it, then the metadata.
// The last is created in the constructor body because the tables must exist first; destruction
// runs the other way round.
class ReportMetadataTest : public ::testing::Test {
protected:
    ReportMetadataTest() : db_(dir_ / "data_sys.db", db::OpenMode::Create) {
        for (const auto& decl : {frm(), fld(), svaz(), ex1(), prop1(), prop()}) db::ensureTable(db_, decl);
        meta_ = std::make_unique<ReportMetadata>(db_);
    }

    // Marked rows are included unless the caller asks otherwise, in the order fetch returns them.
    std::vector<std::int64_t> ids(const db::Table& table, bool withDeleted = true) const {
        std::vector<std::int64_t> out;
        for (const auto& row : table.fetch({.withDeleted = withDeleted})) out.push_back(row["id"].integer());
        return out;
    }

    test::TempDir dir_;
    db::Container db_;
    std::unique_ptr<ReportMetadata> meta_;
};

TEST_F(ReportMetadataTest, AddsRefuseMissingOrTakenNumbersAndNamesAndStoreNothing) {
    ASSERT_EQ(meta_->addForm(5, " Форма 2 ", " form2 "), std::nullopt);
    ASSERT_EQ(meta_->addField(5, 3, "Рядок", "nstr", true), std::nullopt);
    ASSERT_EQ(meta_->addLink(2, "Перевірка"), std::nullopt);
    meta_->removeForm(5);
    // Form 5 and field 3 are now marked for deletion while link 2 stays live, so the refusals
    // below cover both kinds of taken number.
    meta_->fields().markDeleted(meta_->fields().fetch().front().recno());

    struct Case {
        const char* what;
        std::optional<std::string> refusal;
    };
    const std::string missing(kMissingData);
    // All five adds run while this list is being built, before the first check. A table name of
    // spaces alone counts as missing, because names are trimmed.
    for (const Case& c : {
             Case{"form number 0", meta_->addForm(0, "Ф", "t")},
             Case{"form without table", meta_->addForm(6, "Ф", "   ")},
             Case{"field without column", meta_->addField(5, 4, "Сума", "", false)},
             Case{"field number 0", meta_->addField(5, 0, "Сума", "sum", false)},
             Case{"link number 0", meta_->addLink(0, "x")},
         }) {
        EXPECT_EQ(c.refusal, missing) << c.what;
    }
    // A number held by a row marked for deletion stays taken.
    EXPECT_TRUE(meta_->addForm(5, "Інша", "other").has_value());
    // Field 3 belonged to form 5 and is refused for form 7 too: field numbers are unique across
    // forms.
    EXPECT_TRUE(meta_->addField(7, 3, "Інше", "other", false).has_value());
    EXPECT_TRUE(meta_->addLink(2, "Інша").has_value());
    EXPECT_EQ(meta_->forms().count({.withDeleted = true}), 1);
    EXPECT_EQ(meta_->fields().count({.withDeleted = true}), 1);
    EXPECT_EQ(meta_->links().count({.withDeleted = true}), 1);

    const auto form = meta_->forms().fetch({.withDeleted = true}).front();
    EXPECT_EQ(form["frm"].text(), "form2");
    EXPECT_EQ(form["frm_name"].text(), "Форма 2");
    // The next number is one above the highest, marked rows included, so marked form 5 gives 6. An
    // empty table starts at 1.
    EXPECT_EQ(ReportMetadata::nextId(meta_->forms()), 6);
    EXPECT_EQ(ReportMetadata::nextId(meta_->expressionRows()), 1);
}

TEST_F(ReportMetadataTest, CommonPropertiesAreAlwaysPropertyFieldsAndGetOneValueRowEach) {
    // The property flag is passed as false, yet fields of form 0 are stored as properties.
    ASSERT_EQ(meta_->addField(0, 1, "Дата", "datvz", false), std::nullopt);
    ASSERT_EQ(meta_->addField(0, 2, "Тип", "p_adi_tp", false), std::nullopt);
    ASSERT_EQ(meta_->addForm(4, "Форма 2", "form2"), std::nullopt);
    EXPECT_EQ(meta_->fieldsTitle(0), "Общие свойства");
    EXPECT_EQ(meta_->fieldsTitle(4), "Поля :: Форма 2");
    for (const auto& field : meta_->fieldsOf(0)) EXPECT_TRUE(field["prop_fld"].logical());

    // A value row whose field 77 does not exist. Its id 9 also sets where the numbering goes on,
    // so the two real rows get 10 and 11.
    meta_->commonValues().insert({{"id", 9}, {"fld_id", 77}, {"c_name", "Зникле"}});
    meta_->insert_prop();
    const auto firstValue = meta_->commonValues().fetch({.where = "fld_id = 1"}).front();
    meta_->commonValues().update(firstValue.recno(), {{"c_val", "2024-03-31"}});
    // The value is filled in and the field renamed between the two calls of insert_prop. The
    // second call must refresh the name in the existing row and keep the value the user entered.
    meta_->fields().update(meta_->fieldsOf(0).front().recno(), {{"fld_name", "Дата звіту"}});
    meta_->insert_prop();

    const auto values = meta_->commonValues().fetch();
    ASSERT_EQ(values.size(), 3u);  // the orphan row is left alone, no second row per field
    EXPECT_EQ(ids(meta_->commonValues()), (std::vector<std::int64_t>{9, 10, 11}));
    const auto date = meta_->commonValues().fetch({.where = "fld_id = 1"});
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date.front()["c_name"].text(), "Дата звіту");
    EXPECT_EQ(date.front()["c_val"].text(), "2024-03-31");
}

TEST_F(ReportMetadataTest, ExpressionKeepsOrderPropertiesAndHidesMarkedRows) {
    ASSERT_EQ(meta_->addForm(1, "Форма 2", "form2"), std::nullopt);
    ASSERT_EQ(meta_->addForm(2, "Без ключів", "plain"), std::nullopt);
    ASSERT_EQ(meta_->addField(1, 10, "Рядок", "nstr", true), std::nullopt);
    ASSERT_EQ(meta_->addField(1, 11, "КПК", "kpk", true), std::nullopt);
    ASSERT_EQ(meta_->addField(1, 12, "Сума", "sum1", false), std::nullopt);
    ASSERT_EQ(meta_->addField(2, 20, "Графа", "g1", false), std::nullopt);
    ASSERT_EQ(meta_->addLink(1, "Перша"), std::nullopt);
    ASSERT_EQ(meta_->addLink(2, "Друга"), std::nullopt);

    // Only the field that is not a property counts as a column; the other two come back from
    // propertiesOf.
    EXPECT_EQ(meta_->columnsOf(1).size(), 1u);
    auto properties = meta_->propertiesOf(1);
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0].p, "Рядок");
    properties[0].v = "100";
    // The orders run 1 for this operand, 2 for the sign and 3 for the operand of form 2, so the
    // sign of link 2 gets 4.
    const std::int64_t operand = meta_->addOperand(1, 1, 12, properties);
    meta_->addSign(1, '+');
    meta_->addOperand(1, 2, 20, meta_->propertiesOf(2));
    EXPECT_EQ(meta_->operandValueRows().count(), 2);  // the form without properties adds none

    // Order follows every link: the first row of link 2 starts after link 1's rows.
    meta_->addSign(2, '-');
    EXPECT_EQ(meta_->expression(2).front().ord, 4);

    // Moving the operand from 1 to 7 leaves the orders 2, 3 and 7, so the sign becomes the first
    // row and the operand the last.
    meta_->setOrder(operand, 7);
    const auto rows = meta_->expression(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].sign, "+");
    EXPECT_TRUE(rows[0].isSign);
    EXPECT_EQ(rows[0].form, "");
    EXPECT_EQ(rows[1].form, "Без ключів");
    EXPECT_EQ(rows[2].id, operand);
    EXPECT_EQ(rows[2].column, "Сума");
    EXPECT_EQ(rows[2].ord, 7);
    const auto values = meta_->operandValues(operand);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].property, "Рядок");
    EXPECT_EQ(values[0].value, "100");
    // A property left blank still gets its value row, with empty text.
    EXPECT_EQ(values[1].value, "");

    meta_->removeExpressionRow(operand);
    meta_->removeForm(1);
    // The sign and the operand of form 2 remain; only the removed operand is gone from the list.
    EXPECT_EQ(meta_->expression(1).size(), 2u);
    EXPECT_EQ(meta_->operandValueRows().count(), 2);  // an operand's values outlive it
    EXPECT_EQ(meta_->fieldsOf(1).size(), 3u);         // and a form's fields outlive the form
    // With the row of order 7 marked, the highest order left is 4, held by link 2, so the next is
    // 5. Numbers from nextId differ in this: there marked rows do count.
    EXPECT_EQ(meta_->nextOrder(), 5);                 // the marked row no longer counts
    EXPECT_EQ(meta_->linkText(2), "Друга");
    // An unknown link gives no value at all, which keeps it apart from a link whose text is empty.
    EXPECT_EQ(meta_->linkText(3), std::nullopt);
}

}  // namespace
}  // namespace pelt::schema::admin
