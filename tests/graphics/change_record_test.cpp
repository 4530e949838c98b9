// The change record: which rows each drawing call changed, and which of their columns since
// the record started, on a small image of 10 x 4 pixels.
#include "graphics/change_record.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace brenmoor {
namespace {

// Drives a record through Touch, Widen and NewColumnRecord and checks what it reports back. Rows
// and columns are half-open spans, and a new record stands at change count 1 with its rows filled.
// Touching at least one row raises the count by one and stamps it on those rows. A query passes an
// earlier count as `since` and learns what changed after it. Columns are kept exactly only from
// the last NewColumnRecord onwards, so queries reaching further back get whole rows.
constexpr int WIDTH = 10;
constexpr int HEIGHT = 4;

// Compares both ends exactly, so it suits spans that hold columns; the tests check empty answers
// with empty() instead, which leaves their position open.
void ExpectColumns(const ChangeRecord& record, int y, std::uint64_t since, Span expected) {
  const Span columns = record.ChangedColumns(y, since);
  EXPECT_EQ(columns.begin, expected.begin) << "row " << y << " since " << since;
  EXPECT_EQ(columns.end, expected.end) << "row " << y << " since " << since;
}

TEST(ChangeRecordCounts, StartAtOneForTheFirstFillOfEveryRow) {
  const ChangeRecord record(WIDTH, HEIGHT);
  EXPECT_EQ(record.changes(), 1u);
  for (int y = 0; y < HEIGHT; ++y) {
    EXPECT_EQ(record.RowChange(y), 1u) << "row " << y;
    ExpectColumns(record, y, 0, {0, WIDTH});
    EXPECT_TRUE(record.ChangedColumns(y, 1).empty()) << "row " << y;
  }
}

// The touches get counts 2 and 3. Row 2 lies in both and keeps the later one, while row 0 stays at
// the first fill's 1.
TEST(ChangeRecordCounts, GiveEachChangeTheNextCountOnItsRowsOnly) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({1, 3}, {2, 5});
  record.Touch({2, 4}, {0, 1});
  EXPECT_EQ(record.changes(), 3u);
  EXPECT_EQ(record.RowChange(0), 1u);
  EXPECT_EQ(record.RowChange(1), 2u);
  EXPECT_EQ(record.RowChange(2), 3u);
  EXPECT_EQ(record.RowChange(3), 3u);
}

// Both an empty span and a reversed one, {3, 1}, must leave the count alone.
TEST(ChangeRecordCounts, IgnoreAChangeOfNoRows) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({2, 2}, {0, WIDTH});
  record.Touch({3, 1}, {0, WIDTH});
  EXPECT_EQ(record.changes(), 1u);
}

TEST(ChangeRecordCounts, TellWhetherRowsChangedSince) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({2, 3}, {4, 5});
  EXPECT_TRUE(record.RowsUnchangedSince({0, 2}, 1));
  // Row 2 was stamped 2, and one changed row is enough to fail the whole span.
  EXPECT_FALSE(record.RowsUnchangedSince({1, 3}, 1));
  EXPECT_TRUE(record.RowsUnchangedSince({0, HEIGHT}, 2));
}

TEST(ChangeRecordCounts, SpanTheRowsChangedSince) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({1, 2}, {0, WIDTH});
  record.Touch({3, 4}, {0, WIDTH});
  // Rows 1 and 3 changed after count 1, and the answer is one span, so the untouched row 2 between
  // them is included.
  const Span since_fill = record.RowsChangedSince(1);
  EXPECT_EQ(since_fill.begin, 1);
  EXPECT_EQ(since_fill.end, 4);
  const Span since_first = record.RowsChangedSince(2);
  EXPECT_EQ(since_first.begin, 3);
  EXPECT_EQ(since_first.end, 4);
  EXPECT_TRUE(record.RowsChangedSince(3).empty());
  EXPECT_EQ(record.RowsChangedSince(0).end, HEIGHT);
}

TEST(ChangeRecordColumns, JoinEveryChangeSinceTheRecordStarted) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.NewColumnRecord();
  record.Touch({1, 2}, {2, 5});
  record.Touch({1, 3}, {7, 8});
  ExpectColumns(record, 1, 1, {2, 8});
  ExpectColumns(record, 2, 1, {7, 8});
  // Only {7, 8} was touched after count 2, but the columns are joined per row and not per change,
  // so the answer is still {2, 8}.
  ExpectColumns(record, 1, 2, {2, 8});
  EXPECT_TRUE(record.ChangedColumns(0, 1).empty());
}

TEST(ChangeRecordColumns, ForgetWhatWasDrawnBeforeTheRecordStarted) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({0, 1}, {0, 3});
  record.NewColumnRecord();
  record.Touch({0, 1}, {6, 7});
  ExpectColumns(record, 0, 2, {6, 7});
}

TEST(ChangeRecordColumns, AreTheWholeRowSinceBeforeTheRecordStarted) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.Touch({3, 4}, {0, 1});
  const std::uint64_t since = record.changes();
  record.Touch({0, 1}, {2, 3});
  record.NewColumnRecord();
  record.Touch({0, 2}, {6, 7});
  // Here `since` is 2 and the record started at count 3. Row 1 changed only in {6, 7} after that,
  // yet it too is reported whole, because the columns cannot vouch for changes before the start.
  ExpectColumns(record, 0, since, {0, WIDTH});
  ExpectColumns(record, 1, since, {0, WIDTH});
  EXPECT_TRUE(record.ChangedColumns(2, since).empty());
}

TEST(ChangeRecordColumns, OfAChangeWithoutColumnsAreThePixelsWidened) {
  ChangeRecord record(WIDTH, HEIGHT);
  record.NewColumnRecord();
  // The empty span stamps rows 1 to 3 without naming columns, and Widen(x, y) then adds single
  // pixels. Pixels 5 and 3 on row 1 join into {3, 6}; row 3 gets none and stays empty despite its
  // new count.
  record.Touch({1, 4}, {});
  record.Widen(5, 1);
  record.Widen(3, 1);
  record.Widen(9, 2);
  ExpectColumns(record, 1, 1, {3, 6});
  ExpectColumns(record, 2, 1, {9, 10});
  EXPECT_EQ(record.RowChange(3), 2u);
  EXPECT_TRUE(record.ChangedColumns(3, 1).empty());
}

}  // namespace
}  // namespace brenmoor
