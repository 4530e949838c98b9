// Resource numbers shared by the resource script and the code that loads them.
#pragma once

// The lowest-numbered icon is the one Explorer shows for the program.
#define BRENMOOR_ICON_ID 1
