// The state of the level in play: the gate that lets input through, the
// answer slots, the letters hints revealed, and what is open over the board.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_limits.h"

namespace kv {

// What the credits dialog says, under the numbers `pregunta` shows.
enum class CreditsQuestion : int {
    none = 0,          // the dialog has not opened since the game started
    creditTotal = 1,   // the credits left, with the offer of a video for more (from the options panel)
    noCreditLeft = 2,  // the paid hint needs a credit, with the same offer
    noVideo = 3,       // the answer to Yes: no video can be shown
};

class PlayState {
public:
    using Slots = std::array<std::uint64_t, kSlots>;
    using HintMarks = std::array<int, kSlots>;

    // The board, pictures and play buttons take input only while the gate is open.
    bool gateOpen() const { return gateOpen_; }
    void openGate() { gateOpen_ = true; }
    void closeGate() { gateOpen_ = false; }

    // A fresh start: gate open, no slots, no hint marks, no picture open.
    void startAfresh() {
        gateOpen_ = true;
        slots_.fill(0);
        for (auto& marks : hintMarks_) marks.fill(0);
        pictureOpen_ = false;
    }

    // The answer slots in word order, as element serials (0: none).
    const Slots& slots() const { return slots_; }
    void setSlot(std::size_t i, std::uint64_t serial) { slots_[i] = serial; }

    // The letters of a category's word revealed by hints (1: revealed).
    const HintMarks& hintMarks(int category) const { return hintMarks_[static_cast<std::size_t>(category)]; }
    void markHint(int category, std::size_t slot) { hintMarks_[static_cast<std::size_t>(category)][slot] = 1; }
    void clearHintMarks(int category) { hintMarks_[static_cast<std::size_t>(category)].fill(0); }

    // What the letters bought with credits during this visit give back at the win.
    int hintRefund() const { return hintRefund_; }
    void addHintRefund(int points) { hintRefund_ += points; }
    void clearHintRefund() { hintRefund_ = 0; }

    // A picture may be opened only while none is; `picture` stays the last one opened.
    bool pictureOpen() const { return pictureOpen_; }
    int picture() const { return picture_; }
    void holdPicture() { pictureOpen_ = true; }
    void openPicture(int picture) {
        picture_ = picture;
        pictureOpen_ = true;
    }
    void closePicture() { pictureOpen_ = false; }

    // The question the credits dialog asks, then its answer.
    CreditsQuestion question() const { return question_; }
    void ask(CreditsQuestion question) { question_ = question; }

    // A category's own picture strip; empty: the one the game ships.
    const std::string& pictureStrip(int category) const { return pictureStrips_[static_cast<std::size_t>(category)]; }
    void setPictureStrip(int category, std::string strip) {
        pictureStrips_[static_cast<std::size_t>(category)] = std::move(strip);
    }

private:
    bool gateOpen_ = true;
    Slots slots_{};
    std::array<HintMarks, kCategories> hintMarks_{};
    int hintRefund_ = 0;
    bool pictureOpen_ = false;
    int picture_ = 0;
    CreditsQuestion question_ = CreditsQuestion::none;
    std::array<std::string, kCategories> pictureStrips_{};
};

}  // namespace kv
