// Options panel.
#include "options/options_panel.h"

#include "content/interface_texts.h"
#include "core/layers.h"
#include "core/save_keys.h"
#include "widgets/button_captions.h"
#include "widgets/effects.h"

namespace kv {

namespace {
void removeSwitches(Game& game) {
    game.destroyAll<OptionsSwitch>();
    game.destroyAll<SwitchIndicator>();
}

// Everything the panel made, whichever way it was left.
void removePanel(Game& game) {
    game.destroyAll<Backdrop>();
    game.destroyAll<OptionsPanelPlate>();
    game.destroyAll<OptionsEntry>();
    game.destroyAll<SwitchIndicator>();
    game.destroyAll<WinCreditsEntry>();
    game.hooks.optionsClosed();
}

void closeOptionsSoon(Game& game) {
    game.each<OptionsGear>([](OptionsGear& o) { o.closeSoon(); });
}
}  // namespace

void OptionsGear::action() { open(); }

void OptionsGear::open() {
    Game& game = this->game();
    GameState& g = G();
    const bool home = game.onScreen(Screen::lvlMap);
    if (!home && !game.onScreen(Screen::lvl0)) return;
    if (home)
        g.back.open(BackState::optionsOverHome, closeOptionsSoon);
    else
        g.play.closeGate();
    y = kAwayY;
    game.createAt<OptionsPanelPlate>(kCentreX, 450, layer::kOptionsPlate);
    game.createAt<SoundSwitch>(kCentreX, 300, layer::kOptionsEntries);
    game.createAt<MusicSwitch>(kCentreX, 440, layer::kOptionsEntries);
    game.createAt<LanguagesEntry>(kCentreX, 580, layer::kOptionsEntries);
    game.createAt<ShareEntry>(kCentreX, 720, layer::kOptionsEntries);
    game.createAt<Backdrop>(0, 0, layer::kOptionsDim);
    if (home)
        game.hooks.homeButtonsActive(false);
    else
        g.back.open(BackState::optionsOverPuzzle, closeOptionsSoon);
    esp = 2;
}

void OptionsGear::close() {
    Game& game = this->game();
    GameState& g = G();
    y = kRestY;
    removePanel(game);
    esp = 0;
    if (game.onScreen(Screen::lvlMap)) {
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
    if (esp == 2 && !inPanelArea(engine().pointerX(), engine().pointerY())) closeSoon();
}

void OptionsGear::describe(FieldWriter& out) const {
    StandardButton::describe(out);
    out.field("esp", esp);
}

void OptionsPanelPlate::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawOutlinedText(canvas, game(), kCentreX, y - 295, interfaceText(game(), text == 2 ? "text4" : "text5"), "font5",
                     4);
}

void OptionsEntry::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawPanelCaption(canvas, *this, x + captionDx_, y, interfaceText(game(), caption_), go == 1, maxWidth_);
}

void OptionsSwitch::create() {
    OptionsEntry::create();
    indicator_ = makeIndicator(isOn())->serial();
}

void OptionsSwitch::replaceIndicator(bool on) {
    if (Obj* old = game().resolve<Obj>(indicator_)) old->destroy();
    indicator_ = makeIndicator(on)->serial();
}

void OptionsSwitch::setIndicatorScale(double s) {
    if (Obj* indicator = game().resolve<Obj>(indicator_)) indicator->scale = s;
}

void OptionsSwitch::release() {
    const bool pressedInside = go == 1 && pointerInside();
    OptionsEntry::release();
    if (pressedInside) toggle();
}

Obj* SoundSwitch::makeIndicator(bool on) {
    const int d = depth - 1;
    if (on) return game().createAt<obj_optionson1>(x + 112, y, d);
    return game().createAt<obj_optionsoff1>(x + 112, y, d);
}

void SoundSwitch::toggle() {
    GameState& g = G();
    g.player.toggleSound();
    replaceIndicator(g.player.soundOn());
    // Turning sound on is heard at once; turning it off is silent.
    if (g.player.soundOn()) game().playSound("sound_button");
    game().save().write(save_keys::kGlobals, save_keys::kSound, g.player.sound());
}

Obj* MusicSwitch::makeIndicator(bool on) {
    const int d = depth - 1;
    if (on) return game().createAt<obj_optionson2>(x + 112, y, d);
    return game().createAt<obj_optionsoff2>(x + 112, y, d);
}

void MusicSwitch::toggle() {
    GameState& g = G();
    game().playSound("sound_button");
    g.player.toggleMusic();
    replaceIndicator(g.player.musicOn());
    // Only the gain changes: the music plays on the puzzle screen alone. On is full volume.
    game().audio().setGain("sound_background", g.player.musicOn() ? 1.0 : 0.0);
    game().save().write(save_keys::kGlobals, save_keys::kMusic, g.player.music());
}

void LanguagesEntry::action() {
    Game& game = this->game();
    game.destroyAll<ShareEntry>();
    removeSwitches(game);
    game.destroyAll<WinCreditsEntry>();
    game.hooks.optionsLanguageGrid();
    game.each<OptionsPanelPlate>([](OptionsPanelPlate& t) { t.text = 2; });
    destroy();
}

std::string shareText(const Game& game) {
    return interfaceText(game, "text34") + " Android: " + game.settings.shareurl;
}

void ShareEntry::action() { game().device().shareText(shareText(game())); }

void WinCreditsEntry::draw(Canvas& canvas) {
    drawSelf(canvas);
    drawShadowCaption(canvas, *this, interfaceText(game(), "text23"), go == 1);
}

void WinCreditsEntry::action() {
    Game& game = this->game();
    game.each<OptionsGear>([](OptionsGear& o) { o.esp = 0; });
    removeSwitches(game);
    game.destroyAll<OptionsPanelPlate>();
    game.destroyAll<LanguagesEntry>();
    game.hooks.winCreditsDue();
    destroy();
}

}  // namespace kv
