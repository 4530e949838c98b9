// The picture's label: it names the state painted and gives back the drawer's tools while
// the picture stays at the change count it was labelled at.
#include "graphics/picture_label.h"

#include <gtest/gtest.h>

namespace brenmoor {
namespace {

// Labels a picture with a state, a change count and three tools, then asks for them back under
// matching and differing conditions. Recall hands the tools over only when both the state and the
// count match and the state is not empty; in the other cases it returns false and leaves the
// caller's tools alone. The label's tools and the held ones differ in the compared fields, so each
// check can tell which set it sees.
constexpr Pen LABEL_PEN{Rgb(1, 2, 3)};
constexpr Brush LABEL_BRUSH{Rgb(4, 5, 6)};
constexpr Font LABEL_FONT{Rgb(7, 8, 9), 14};

// What the drawer holds when it asks to recall.
constexpr Pen HELD_PEN{clRed};
constexpr Brush HELD_BRUSH{clLime};
constexpr Font HELD_FONT{clNavy, 30};

// Starts out with the held tools, so a Recall that writes nothing leaves them visible.
struct Tools {
  Pen pen = HELD_PEN;
  Brush brush = HELD_BRUSH;
  Font font = HELD_FONT;
};

void ExpectTools(const Tools& tools, const Pen& pen, const Brush& brush, const Font& font) {
  EXPECT_EQ(tools.pen.color, pen.color);
  EXPECT_EQ(tools.brush.color, brush.color);
  EXPECT_EQ(tools.font.color, font.color);
  EXPECT_EQ(tools.font.size, font.size);
}

// Puts the one state the tests share, \"level 3\", at the given count.
PictureLabel LabelledAt(std::uint64_t changes) {
  PictureLabel label;
  label.Put("level 3", changes, LABEL_PEN, LABEL_BRUSH, LABEL_FONT);
  return label;
}

TEST(PictureLabelHolds, NothingBeforeItIsPut) {
  const PictureLabel label;
  // An empty string stands for no label.
  EXPECT_EQ(label.Labelled(1), "");
  Tools tools;
  EXPECT_FALSE(label.Recall("level 3", 1, tools.pen, tools.brush, tools.font));
  ExpectTools(tools, HELD_PEN, HELD_BRUSH, HELD_FONT);
}

TEST(PictureLabelHolds, ItsStateOnlyAtTheCountItWasPutAt) {
  const PictureLabel label = LabelledAt(5);
  EXPECT_EQ(label.Labelled(5), "level 3");
  // One more change to the picture is enough to end the label.
  EXPECT_EQ(label.Labelled(6), "");
}

TEST(PictureLabelRecall, GivesBackTheToolsOfTheSameStateUnchanged) {
  const PictureLabel label = LabelledAt(5);
  Tools tools;
  EXPECT_TRUE(label.Recall("level 3", 5, tools.pen, tools.brush, tools.font));
  ExpectTools(tools, LABEL_PEN, LABEL_BRUSH, LABEL_FONT);
}

// One way to miss. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct MissCase {
  const char* name;
  const char* state;
  std::uint64_t changes;
};

class PictureLabelMiss : public testing::TestWithParam<MissCase> {};

TEST_P(PictureLabelMiss, LeavesTheToolsAsTheyAre) {
  // Put at count 5, so each case fails on a single point: the state, the count or the empty state.
  const PictureLabel label = LabelledAt(5);
  Tools tools;
  EXPECT_FALSE(
      label.Recall(GetParam().state, GetParam().changes, tools.pen, tools.brush, tools.font));
  ExpectTools(tools, HELD_PEN, HELD_BRUSH, HELD_FONT);
}

INSTANTIATE_TEST_SUITE_P(Recall, PictureLabelMiss,
                         testing::Values(MissCase{"AnotherState", "level 4", 5},
                                         MissCase{"AChangedPicture", "level 3", 6},
                                         MissCase{"NoState", "", 5}),
                         [](const testing::TestParamInfo<MissCase>& info) {
                           return info.param.name;
                         });

// State and count both match here, and Recall must still refuse, since an empty state cannot be
// told from having no label.
TEST(PictureLabelRecall, NeverGivesBackAnEmptyState) {
  PictureLabel label;
  label.Put("", 5, LABEL_PEN, LABEL_BRUSH, LABEL_FONT);
  Tools tools;
  EXPECT_FALSE(label.Recall("", 5, tools.pen, tools.brush, tools.font));
}

}  // namespace
}  // namespace brenmoor
