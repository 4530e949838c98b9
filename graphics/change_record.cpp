// The change counts of an image's rows and the columns drawn on since the record started.
#include "graphics/change_record.h"

namespace brenmoor {

ChangeRecord::ChangeRecord(int width, int height)
    : width_(width),
      row_changes_(std::size_t(height), changes_),
      row_columns_(std::size_t(height), Span{0, width}) {}

bool ChangeRecord::RowsUnchangedSince(Span rows, std::uint64_t since) const {
  return std::all_of(row_changes_.begin() + rows.begin, row_changes_.begin() + rows.end,
                     [&](std::uint64_t change) { return change <= since; });
}

Span ChangeRecord::RowsChangedSince(std::uint64_t since) const {
  auto changed = [since](std::uint64_t change) { return change > since; };
  const auto first = std::find_if(row_changes_.begin(), row_changes_.end(), changed);
  if (first == row_changes_.end()) return {};
  const auto last = std::find_if(row_changes_.rbegin(), row_changes_.rend(), changed);
  return {int(first - row_changes_.begin()), int(row_changes_.rend() - last)};
}

Span ChangeRecord::ChangedColumns(int y, std::uint64_t since) const {
  if (RowChange(y) <= since) return {};
  if (since >= record_from_) return row_columns_[std::size_t(y)];
  return {0, width_};
}

// A row first drawn on since the record started forgets its older columns.
void ChangeRecord::Touch(Span rows, Span columns) {
  if (rows.empty()) return;
  ++changes_;
  for (auto y = std::size_t(rows.begin); y < std::size_t(rows.end); ++y) {
    Span& drawn = row_columns_[y];
    if (row_changes_[y] <= record_from_) drawn = {width_, 0};
    if (!columns.empty())
      drawn = {std::min(drawn.begin, columns.begin), std::max(drawn.end, columns.end)};
    row_changes_[y] = changes_;
  }
}

}  // namespace brenmoor
