// Placeholder until the title screen lands.
#include "game/phases.h"
#include "platform/canvas.h"

namespace brenmoor {

void EnterTitle(Game& game) {
  game.canvas.pen.color = clBlack;
  game.canvas.brush.color = clNavy;
  game.canvas.Rectangle(0, 0, Canvas::kWidth, Canvas::kHeight);
  game.phase = TitlePhase;
}

void TitlePhase(Game&) {}

}  // namespace brenmoor
