// The home screen: what it is built from, in order, and what it does as it starts.
#include "core/draw_order.h"
#include "game/every_screen.h"
#include "game/screen_builders.h"
#include "options/options_panel.h"
#include "outreach/home_links.h"
#include "puzzle/chapter_card.h"
#include "puzzle/win_displays.h"
#include "widgets/back_button.h"
#include "widgets/background.h"

namespace kv {

namespace {
// Play opens again on the home screen, whatever closed it.
class HomeScreenStart : public Obj {
public:
    KV_KIND("controller_Map")
    void create() override;
};

void HomeScreenStart::create() {
    setDrawingDefaults(game());
    state().play.openGate();
}
}  // namespace

void buildHomeScreen(Game& game) {
    game.create<DeviceSetup>(0, 0);
    game.create<HomeScreenStart>(0, 0);
    game.create<Background>(0, 0);
    game.create<TitleTiles>(kCentreX, 145);
    game.createAt<ChapterCard>(kCentreX, 360, draw_order::kCard);
    game.create<ChapterCardText>(0, 0);
    game.create<PlayButton>(kCentreX, 640);
    game.create<OptionsGear>(522, OptionsGear::kRestY);
    game.create<BackButton>(58, OptionsGear::kRestY);
    game.create<ScoreBadge>(kCentreX, OptionsGear::kRestY);  // the score so far, between back and options
    game.create<SocialButton>(200, 800, SocialButton::kFacebook);
    game.create<SocialButton>(380, 800, SocialButton::kInstagram);
    game.create<PrivacyPolicyButton>(kCentreX, 930);
}

}  // namespace kv
