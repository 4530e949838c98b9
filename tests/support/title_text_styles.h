// The title screen's text styles, for the tests that read its texts back.
#pragma once

#include "tests/support/canvas_probe.h"

namespace brenmoor::testing {

inline constexpr TextStyle TITLE_BANNER_STYLE = {24, clLime, clRed};
inline constexpr TextStyle COUNTER_STYLE = {12, Rgb(125, 225, 95), clGreen};
inline constexpr TextStyle HELP_STYLE = {11, Rgb(235, 220, 145), clOlive};

}  // namespace brenmoor::testing
