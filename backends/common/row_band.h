// A band of whole rows of the off-screen image, as presenting it updates them.
#pragma once

namespace brenmoor {

// Rows [top, bottom); empty when top == bottom.
struct RowBand {
  int top = 0;
  int bottom = 0;
};

}  // namespace brenmoor
