#pragma once
// The add and delete buttons ("Добавить" and "Удалить" unless the book names them) and the grid under a
// book window's entry boxes.
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <string_view>

#include "framework/base/ui/row_grid_model.h"

namespace pelt::framework::rowbook {

QTableView* bookGrid(QWidget* owner, QVBoxLayout* layout, RowGridModel* model,
                     const std::function<void()>& add, const std::function<void()>& toggle,
                     std::string_view addCaption = "Добавить", std::string_view deleteCaption = "Удалить");

// The record number of the grid's current row; nullopt for none.
std::optional<std::int64_t> currentOf(const QTableView& grid, const RowGridModel& model);

}  // namespace pelt::framework::rowbook
