// The options panel over the home or the puzzle screen: sound and music
// switches, saved at once, the language grid and sharing the game. It
// closes with the back key or when the pointer is held outside its area.
#pragma once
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

    int esp = 0;  // 2 while the panel it opened is open

    static constexpr double kRestY = 64, kAwayY = -200;
    static constexpr int kClose = 1;
    // Holding the pointer outside this area closes the panel (bounds included).
    static bool inPanelArea(double px, double py) { return px >= 69 && px <= 511 && py >= 36 && py <= 980; }

protected:
    void action() override;

private:
    void open();
    void close();
};

// The panel's plate and title: "Options", or "Language" over the grid.
class OptionsPanelPlate : public Obj {
public:
    KV_KIND("obj_optionsc")
    OptionsPanelPlate() { sprite = "obj_optionsc"; }
    void draw(Canvas& canvas) override;
    void describe(FieldWriter& out) const override { out.field("text", text); }

    int text = 1;  // 1 "Options", 2 "Language"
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

// The on and off marks beside the two switches.
class SwitchIndicator : public Obj {
protected:
    explicit SwitchIndicator(bool on) {
        sprite = "spr_onoff";
        frame = on ? 1 : 0;
    }
};
class obj_optionson1 : public SwitchIndicator {
public:
    KV_KIND("obj_optionson1")
    obj_optionson1() : SwitchIndicator(true) {}
};
class obj_optionsoff1 : public SwitchIndicator {
public:
    KV_KIND("obj_optionsoff1")
    obj_optionsoff1() : SwitchIndicator(false) {}
};
class obj_optionson2 : public SwitchIndicator {
public:
    KV_KIND("obj_optionson2")
    obj_optionson2() : SwitchIndicator(true) {}
};
class obj_optionsoff2 : public SwitchIndicator {
public:
    KV_KIND("obj_optionsoff2")
    obj_optionsoff2() : SwitchIndicator(false) {}
};

// A switch: its indicator stands 112 to its right and gives under a press with it.
class OptionsSwitch : public OptionsEntry {
public:
    void create() override;
    void release() override;

protected:
    // Room for the caption left of the indicator.
    explicit OptionsSwitch(std::string caption) : OptionsEntry(std::move(caption), -10, 150) { silent = true; }
    void onPressed() override { setIndicatorScale(0.9); }
    void onRestored() override { setIndicatorScale(1); }
    virtual bool isOn() const = 0;
    // Switches the value, saves it and makes the matching indicator.
    virtual void toggle() = 0;
    void replaceIndicator(bool on);

private:
    void setIndicatorScale(double s);
    virtual Obj* makeIndicator(bool on) = 0;
    std::uint64_t indicator_ = 0;
};

class SoundSwitch : public OptionsSwitch {
public:
    KV_KIND("obj_sonido")
    SoundSwitch() : OptionsSwitch("text3") {}

protected:
    bool isOn() const override { return G().player.soundOn(); }
    void toggle() override;

private:
    Obj* makeIndicator(bool on) override;
};

class MusicSwitch : public OptionsSwitch {
public:
    KV_KIND("obj_musica")
    MusicSwitch() : OptionsSwitch("text19") {}

protected:
    bool isOn() const override { return G().player.musicOn(); }
    void toggle() override;

private:
    Obj* makeIndicator(bool on) override;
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
