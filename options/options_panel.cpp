// Options panel.
#include "options/options_panel.h"

#include <iterator>

#include "content/interface_texts.h"
#include "core/draw_order.h"
#include "core/save_keys.h"
#include "widgets/button_captions.h"
#include "widgets/effects.h"

namespace kv {

namespace {
// One row per switch, in the panel's order: its kind, caption, place and
// indicator kinds, and the setting it reads and switches.
struct SwitchRow {
    const char* kind;
    const char* caption;
    double y;
    const char* onKind;
    const char* offKind;
    bool (*isOn)(const GameState& g);
    // Switches the value, saves it and puts it into effect.
    void (*toggle)(Game& game);
};

const SwitchRow kSwitchRows[] = {
    {"obj_sonido", "text3", 300, "obj_optionson1", "obj_optionsoff1",
     [](const GameState& g) { return g.player.soundOn(); },
     [](Game& game) {
         PlayerSettings& player = game.state.player;
         player.toggleSound();
         game.save().write(save_keys::kGlobals, save_keys::kSound, player.sound());
     }},
    {"obj_musica", "text19", 440, "obj_optionson2", "obj_optionsoff2",
     [](const GameState& g) { return g.player.musicOn(); },
     [](Game& game) {
         PlayerSettings& player = game.state.player;
         player.toggleMusic();
         // Only the gain changes: the music plays on the puzzle screen alone. On is full volume.
         game.audio().setGain("sound_background", player.musicOn() ? 1.0 : 0.0);
         game.save().write(save_keys::kGlobals, save_keys::kMusic, player.music());
     }},
};
static_assert(std::size(kSwitchRows) == OptionsSwitch::kMusic + 1, "a row for every setting, in its order");

void createSwitches(Game& game) {
    for (OptionsSwitch::Setting setting : {OptionsSwitch::kSound, OptionsSwitch::kMusic})
        game.createAt<OptionsSwitch>(kCentreX, kSwitchRows[setting].y, draw_order::kOptionsEntries, setting);
}

// The parts of the panel that a way out of it may leave standing.
enum PanelPart : unsigned { kBackdrop = 1, kPlate = 2, kShareEntry = 4 };
constexpr unsigned kWholePanel = kBackdrop | kPlate | kShareEntry;

// Removes the switches, the languages and win-credits entries and those of
// the parts asked for: the language grid keeps the plate and the backdrop,
// the credits dialog opens over the backdrop and the share entry.
void removePanel(Game& game, unsigned parts) {
    if (parts & kBackdrop) game.destroyAll<Backdrop>();
    if (parts & kPlate) {
        game.destroyAll<OptionsPanelPlate>();
        game.destroyAll<OptionsCloseButton>();
    }
    game.destroyAll<OptionsSwitch>();
    game.destroyAll<LanguagesEntry>();
    if (parts & kShareEntry) game.destroyAll<ShareEntry>();
    game.destroyAll<SwitchIndicator>();
    game.destroyAll<WinCreditsEntry>();
}

void closeOptionsSoon(Game& game) {
    game.each<OptionsGear>([](OptionsGear& o) { o.closeSoon(); });
}
}  // namespace

void OptionsGear::action() { open(); }

void OptionsGear::open() {
    Game& game = this->game();
    GameState& g = state();
    const bool home = game.onScreen(Screen::home);
    if (!home && !game.onScreen(Screen::puzzle)) return;
    if (home)
        g.back.open(BackState::optionsOverHome, closeOptionsSoon);
    else
        g.play.closeGate();
    y = kAwayY;
    game.createAt<OptionsPanelPlate>(kCentreX, 450, draw_order::kOptionsPlate);
    createSwitches(game);
    game.createAt<LanguagesEntry>(kCentreX, 580, draw_order::kOptionsEntries);
    game.createAt<ShareEntry>(kCentreX, 720, draw_order::kOptionsEntries);
    game.createAt<OptionsCloseButton>(kCentreX, OptionsCloseButton::kY, draw_order::kOptionsEntries);
    game.createAt<Backdrop>(0, 0, draw_order::kOptionsDim);
    if (home)
        game.hooks.homeButtonsActive(false);
    else
        g.back.open(BackState::optionsOverPuzzle, closeOptionsSoon);
    panelOpen_ = true;
}

void OptionsGear::close() {
    Game& game = this->game();
    GameState& g = state();
    y = kRestY;
    removePanel(game, kWholePanel);
    game.hooks.optionsClosed();
    panelOpen_ = false;
    if (game.onScreen(Screen::home)) {
        g.back.clear();
        game.hooks.homeButtonsActive(true);
    } else {
        g.play.openGate();
        g.back.toScreen();
    }
}

void OptionsGear::timer(int n) {
    StandardButton::timer(n);
    if (n == kClose) close();
}

void OptionsGear::heldAnywhere() {
    if (panelOpen_ && !inPanelArea(engine().pointerX(), engine().pointerY())) closeSoon();
}

void OptionsGear::describe(FieldWriter& out) const {
    StandardButton::describe(out);
    out.field("esp", panelOpen_ ? 2 : 0);
}

void OptionsPanelPlate::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawOutlinedText(canvas, game(), kCentreX, y - 295, interfaceText(game(), languageTitle ? "text4" : "text5"),
                     "font5", 4);
}

void OptionsEntry::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawPanelCaption(canvas, *this, x + captionDx_, y, interfaceText(game(), caption_), pressed, maxWidth_);
}

OptionsSwitch::OptionsSwitch(Setting setting)
    // Room for the caption left of the indicator.
    : OptionsEntry(kSwitchRows[setting].caption, -10, 150), setting_(setting) {
    silent = true;
}

const char* OptionsSwitch::kind() const { return kSwitchRows[setting_].kind; }

void OptionsSwitch::create() {
    OptionsEntry::create();
    makeIndicator();
}

void OptionsSwitch::makeIndicator() {
    const SwitchRow& row = kSwitchRows[setting_];
    const bool on = row.isOn(state());
    indicator_ = game().createAt<SwitchIndicator>(x + 112, y, depth - 1, on ? row.onKind : row.offKind, on)->serial();
}

void OptionsSwitch::setIndicatorScale(double s) {
    if (SwitchIndicator* shown = indicator()) shown->scale = s;
}

void OptionsSwitch::release() {
    const bool pressedInside = pressed && pointerInside();
    OptionsEntry::release();
    if (pressedInside) toggle();
}

void OptionsSwitch::toggle() {
    kSwitchRows[setting_].toggle(game());
    if (SwitchIndicator* old = indicator()) old->destroy();
    makeIndicator();
    // After the change, so that turning sound on is heard and turning it off is silent.
    game().playSound("sound_button");
}

void LanguagesEntry::action() {
    Game& game = this->game();
    removePanel(game, kShareEntry);
    game.hooks.optionsLanguageGrid();
    game.each<OptionsPanelPlate>([](OptionsPanelPlate& t) { t.languageTitle = true; });
}

std::string shareText(const Game& game) {
    return interfaceText(game, "text34") + " Android: " + game.settings.shareurl;
}

void ShareEntry::action() { game().device().shareText(shareText(game())); }

void OptionsCloseButton::action() { closeOptionsSoon(game()); }

void WinCreditsEntry::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawShadowCaption(canvas, *this, interfaceText(game(), "text23"), pressed);
}

void WinCreditsEntry::action() {
    Game& game = this->game();
    game.each<OptionsGear>([](OptionsGear& o) { o.forgetPanel(); });
    removePanel(game, kPlate);
    game.hooks.winCreditsDue();
}

}  // namespace kv
