// The window's place on the work area; its size is the shared rule's
// (tests/common/window_scale_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/win32/win32_window_geometry.h"

namespace brenmoor {
namespace {

struct CentreCase {
  const char* what;
  Rect work_area;
  Rect framed_client;
  Rect expected;
};

class CentredWindowTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentredWindowTest, PlacesTheWholeWindow) {
  const CentreCase& c = GetParam();
  Rect got = CentredWindow(c.work_area, c.framed_client);
  EXPECT_EQ(got.left, c.expected.left);
  EXPECT_EQ(got.top, c.expected.top);
  EXPECT_EQ(got.right, c.expected.right);
  EXPECT_EQ(got.bottom, c.expected.bottom);
}

// A 561 x 561 client in a frame 3 pixels wide with a 23-pixel caption is a
// 567 x 590 window; twice the client in a frame twice as thick, 1134 x 1180.
INSTANTIATE_TEST_SUITE_P(
    Cases, CentredWindowTest,
    testing::Values(
        CentreCase{"full-hd", {0, 0, 1920, 1040}, {-3, -26, 564, 564}, {676, 225, 1243, 815}},
        CentreCase{
            "taskbar-on-top", {0, 40, 1920, 1080}, {-3, -26, 564, 564}, {676, 265, 1243, 855}},
        CentreCase{"taskbar-on-left", {62, 0, 1366, 768}, {-3, -26, 564, 564}, {430, 89, 997, 679}},
        CentreCase{
            "enlarged-on-4k", {0, 0, 3840, 2100}, {-6, -52, 1128, 1128}, {1353, 460, 2487, 1640}},
        CentreCase{"larger-than-work-area",
                   {0, 30, 1024, 738},
                   {-6, -52, 1128, 1128},
                   {0, 30, 1134, 1210}}),
    [](const testing::TestParamInfo<CentreCase>& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace brenmoor
