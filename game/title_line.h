// The title screen's bouncing line: seeding and one frame of drift for its
// colour and endpoints, with the random draws in a fixed order.
#pragma once

#include "game/game.h"

namespace brenmoor {

// New colour, endpoints and steps, every step positive.
void SeedTitleLine(TitleLine& line, RandomSource& random);

// Moves each channel and coordinate by its step; one that would leave its range
// stays put for this frame and draws a new step pointing back.
void AdvanceTitleLine(TitleLine& line, RandomSource& random);

}  // namespace brenmoor
