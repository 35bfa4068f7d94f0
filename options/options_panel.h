// The options panel over the home or the puzzle screen: sound and music
// switches, saved at once, the language grid and sharing the game. It
// closes with its close button, the back key or when the pointer is held
// outside its area.
#pragma once
#include <cstdint>
#include <string>

#include "widgets/standard_button.h"

namespace kv {

// The gear: opens the panel and closes it again.
class OptionsGear : public StandardButton {
public:
    KV_KIND("obj_options")
    OptionsGear() {
        sprite = "spr_option";
        hitImage = "spr_option";
        gated = gatedLeave = true;
        timerCount = 1;
    }
    void timer(int n) override;
    void heldAnywhere() override;
    void describe(FieldWriter& out) const override;
    // Closes the panel one frame from now.
    void closeSoon() { startTimer(kClose, 1); }
    // The panel it opened is open.
    bool panelOpen() const { return panelOpen_; }
    // Another dialog took the panel's place: holding the pointer outside no longer closes it.
    void forgetPanel() { panelOpen_ = false; }

    static constexpr double kRestY = 64, kAwayY = -200;
    static constexpr int kClose = 1;
    // Holding the pointer outside this area closes the panel (bounds included).
    static bool inPanelArea(double px, double py) { return px >= 69 && px <= 511 && py >= 36 && py <= 980; }

protected:
    void action() override;

private:
    void open();
    void close();
    bool panelOpen_ = false;
};

// The panel's plate and title: "Options", or "Language" over the grid.
class OptionsPanelPlate : public Obj {
public:
    KV_KIND("obj_optionsc")
    OptionsPanelPlate() { sprite = "obj_optionsc"; }
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("text", languageTitle ? 2 : 1); }

    bool languageTitle = false;  // "Language" over the grid instead of "Options"
};

// An entry of the panel: the plate button with its caption.
class OptionsEntry : public StandardButton {
public:
    void draw(Canvas& canvas) override;

protected:
    // The caption stands captionDx from the centre and keeps within maxWidth.
    OptionsEntry(std::string caption, double captionDx, double maxWidth)
        : caption_(std::move(caption)), captionDx_(captionDx), maxWidth_(maxWidth) {
        sprite = "spr_boton";
        hitImage = "spr_boton";
    }

private:
    std::string caption_;
    double captionDx_, maxWidth_;
};

// The on or off mark beside a switch, one kind per switch and state.
class SwitchIndicator : public Obj {
public:
    SwitchIndicator(const char* kind, bool on) : kind_(kind) {
        sprite = "spr_onoff";
        frame = on ? 1 : 0;
    }
    const char* kind() const override { return kind_; }

private:
    const char* kind_;
};

// A switch of a setting: its indicator stands 112 to its right and gives
// under a press with it. A tap switches the value, saves it and clicks.
class OptionsSwitch : public OptionsEntry {
public:
    enum Setting { kSound, kMusic };
    explicit OptionsSwitch(Setting setting);
    const char* kind() const override;
    void create() override;
    void release() override;
    Setting setting() const { return setting_; }
    SwitchIndicator* indicator() { return game().resolve<SwitchIndicator>(indicator_); }

protected:
    void onPressed() override { setIndicatorScale(0.9); }
    void onRestored() override { setIndicatorScale(1); }

private:
    void toggle();
    void makeIndicator();
    void setIndicatorScale(double s);
    Setting setting_;
    std::uint64_t indicator_ = 0;
};

// Turns the panel into the grid of languages.
class LanguagesEntry : public OptionsEntry {
public:
    KV_KIND("obj_idiomas")
    LanguagesEntry() : OptionsEntry("text4", 0, 300) { timerCount = 5; }

protected:
    void action() override;
};

// Shares the game's title and store address.
class ShareEntry : public OptionsEntry {
public:
    KV_KIND("obj_share")
    ShareEntry() : OptionsEntry("text35", 0, 300) { timerCount = 5; }

protected:
    void action() override;
};

// The panel's own way out, below its plate: a tap closes the panel, as the
// back key and a hold outside it do, for a player who knows neither.
class OptionsCloseButton : public StandardButton {
public:
    KV_KIND("obj_options_close")
    OptionsCloseButton() {
        sprite = "spr_back";
        hitImage = "spr_back";
        timerCount = 1;
    }
    static constexpr double kY = 840;

protected:
    void action() override;
};

// Win Credits: opens the credits dialog. Credits can only be won by watching
// adverts and the game shows none, so the panel does not show this entry.
class WinCreditsEntry : public StandardButton {
public:
    KV_KIND("obj_credit")
    WinCreditsEntry() {
        sprite = "spr_boton";
        hitImage = "spr_boton";
    }
    void draw(Canvas& canvas) override;

protected:
    void action() override;
};

// The text the share entry hands to the device.
std::string shareText(const Game& game);

}  // namespace kv
