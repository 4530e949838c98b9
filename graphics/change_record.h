// Which rows of an image each drawing call changed, and which of their columns since the
// frame loop last presented: a present reads it to copy only what changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/geometry.h"

namespace brenmoor {

class ChangeRecord {
 public:
  // The record of an image of `width` x `height` pixels, all of them changed by its first fill.
  ChangeRecord(int width, int height);

  // Counts the drawing calls that changed the image, from 1 for its first
  // fill; each row keeps the count of the last call that may have changed it,
  // so a reader learns which rows changed since it last looked.
  std::uint64_t changes() const { return changes_; }
  std::uint64_t RowChange(int y) const { return row_changes_[std::size_t(y)]; }
  bool RowsUnchangedSince(Span rows, std::uint64_t since) const;
  // The rows changed since change count `since`, and those between them; empty when none.
  Span RowsChangedSince(std::uint64_t since) const;

  // The columns of row y drawn on since change count `since`: none when the row
  // has not changed since; exactly those drawn on when `since` is no earlier
  // than the start of the column record; else the whole row.
  Span ChangedColumns(int y, std::uint64_t since) const;
  // Starts the column record afresh: the frame loop does after each present.
  void NewColumnRecord() { record_from_ = changes_; }

  // Counts a change to these columns of these rows, all within the image. A
  // change that names no columns adds its pixels one by one with Widen.
  void Touch(Span rows, Span columns);
  // Adds a pixel to the columns of its row touched by the current change.
  // Inline: a line calls it for every pixel it draws.
  void Widen(std::int64_t x, std::int64_t y) {
    Span& columns = row_columns_[std::size_t(y)];
    columns = {std::min(columns.begin, int(x)), std::max(columns.end, int(x) + 1)};
  }

 private:
  int width_;
  std::uint64_t changes_ = 1;
  std::vector<std::uint64_t> row_changes_;
  // Per row, the columns drawn on since record_from_, if it changed since then.
  std::vector<Span> row_columns_;
  std::uint64_t record_from_ = 0;
};

}  // namespace brenmoor
