#pragma once

/// The size of the field, in cells. The cell in column c and row r, counted from the top, has the position (c, -r).
namespace quillon::FieldHelper {

inline constexpr int RowCount = 12;
inline constexpr int ColumnCount = 12;

}  // namespace quillon::FieldHelper
