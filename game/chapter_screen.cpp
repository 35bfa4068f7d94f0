// What the chapter screen is built from, in order: the finished chapter's
// card leaves to the left under a burst of stars and its title, the next
// chapter's card comes in from the right.
#include "core/draw_order.h"
#include "game/every_screen.h"
#include "game/screen_builders.h"
#include "puzzle/chapter_card.h"
#include "puzzle/chapter_celebration.h"
#include "puzzle/win_panel.h"
#include "widgets/background.h"

namespace kv {

void buildChapterScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<Background>(0, 0);
    game.createAt<FinishedChapterCard>(kCentreX, 400, draw_order::kCard);
    game.createAt<ChapterCard>(kCentreX + 600, 400, draw_order::kCard);
    game.create<ChapterCardText>(0, 0);
    game.createAt<ChapterCelebration>(kCentreX, 400, draw_order::kCelebration);
    NextButton* next = game.create<NextButton>(kCentreX, 760);
    next->visible = false;  // until the card has settled
}

}  // namespace kv
