// A last report when a sanitizer ends the process; nothing in a build without one.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace brenmoor::soak {

inline void OnSanitizerDeath([[maybe_unused]] void (*report)()) {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(report);
#endif
}

}  // namespace brenmoor::soak
