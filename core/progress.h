// The player's progress, as the save file keeps it: levels solved per
// category, score, credits and the review prompt's count; and the category
// and the prize of the level in play, which the save file leaves out.
#pragma once
#include <array>
#include <cstddef>

#include "core/game_limits.h"

namespace kv {

class Progress {
public:
    using LevelCounters = std::array<int, kCategories>;

    // The category chosen, as chosen; and as an index into the per-category
    // tables (a category outside 0-3 uses the nearest one's).
    int chosenCategory() const { return chosenCategory_; }
    int category() const {
        return chosenCategory_ < 0 ? 0 : chosenCategory_ >= kCategories ? kCategories - 1 : chosenCategory_;
    }
    void chooseCategory(int category) { chosenCategory_ = category; }

    // A category's level counter is the number of its levels solved, so also
    // the level in play there.
    const LevelCounters& levelCounters() const { return levels_; }
    int levelsSolved(int category) const { return levels_[static_cast<std::size_t>(category)]; }
    int level() const { return levels_[static_cast<std::size_t>(category())]; }
    void setLevelsSolved(int category, int levels) { levels_[static_cast<std::size_t>(category)] = levels; }
    void solveLevel() { ++current(); }
    // A replay plays the level just solved again.
    void unsolveLevel() { --current(); }
    // Past the category's last level: nothing is left to play there.
    void finishCategory() { current() = kLevelBound; }

    // The win's prize and the hint refund go to the score.
    int score() const { return score_; }
    int prize() const { return prize_; }
    void setScore(int score) { score_ = score; }
    void award(int prize, int hintRefund) {
        prize_ = prize;
        score_ += prize + hintRefund;
    }

    int credits() const { return credits_; }
    void setCredits(int credits) { credits_ = credits; }
    bool spendCredit() {
        if (credits_ < 1) return false;
        --credits_;
        return true;
    }

    // The review prompt's count: below 1 it is stopped; from 1 on it counts
    // the minutes played towards asking.
    int review() const { return review_; }
    void setReview(int review) { review_ = review; }
    void countReviewMinute() { ++review_; }

private:
    int& current() { return levels_[static_cast<std::size_t>(category())]; }

    int chosenCategory_ = 0;
    LevelCounters levels_{};
    int score_ = 0;
    int prize_ = 0;
    int credits_ = 0;
    int review_ = 0;
};

}  // namespace kv
