// Writing the game state out for tools and tests, under the game's own names.
#include "core/game_state.h"

#include <string>

namespace kv {

namespace {
template <class A>
void list(std::ostream& out, const char* name, const A& values) {
    out << name << '=';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
    out << '\n';
}

// Variables the game documents that never change: the win form of the
// answer board is a creation argument now, every category's counter has the
// same bound and the same slots, and a developer switch is always off.
constexpr int kWinning = 0;
constexpr int kCategoryCount = kCategories;
constexpr std::array<int, kCategories> kLevelsPerCategory{kLevelBound, kLevelBound, kLevelBound, kLevelBound};
constexpr int kSlotCount = kSlots;
constexpr int kDeveloperLog = 0;
}  // namespace

void GameState::dump(std::ostream& out) const {
    auto one = [&](const char* name, int v) { out << name << '=' << v << '\n'; };
    one("Gcanplay", play.gateOpen() ? 1 : 0);
    one("Gwin", kWinning);
    one("Gcatno", kCategoryCount);
    one("Gtgcat", progress.chosenCategory());
    list(out, "Gcatlvl", progress.levelCounters());
    list(out, "Gimgno", kLevelsPerCategory);
    one("Glmax", kSlotCount);
    out << "Gmat=";
    const PlayState::Slots& slots = play.slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        out << (i ? "," : "") << (slots[i] ? std::to_string(slots[i]) : "none");
    out << '\n';
    out << "Ghat=";
    for (int c = 0; c < kCategories; ++c) {
        out << (c ? "/" : "");
        const PlayState::HintMarks& marks = play.hintMarks(c);
        for (std::size_t i = 0; i < marks.size(); ++i) out << (i ? "," : "") << marks[i];
    }
    out << '\n';
    one("Gscore", progress.score());
    one("Gprize", progress.prize());
    one("hinter", play.hintRefund());
    one("credits", progress.credits());
    one("sonido", player.sound());
    one("musica", player.music());
    one("review", progress.review());
    one("click", play.pictureOpen() ? 2 : 1);
    one("back", static_cast<int>(back.state()));
    one("pregunta", static_cast<int>(play.question()));
    one("image", play.picture());
    one("idioma", replay.wordLanguage());
    one("lastidioma", player.language());
    one("winr", static_cast<int>(replay.stage()));
    const char* const flags[kLanguages] = {"english", "spanish",  "portugues", "aleman",
                                           "frances", "italiano", "holanda"};
    for (int l = 0; l < kLanguages; ++l) one(flags[l], replay.completed(l) ? 1 : 0);
    one("GDPR", player.nonPersonalisedAds() ? 1 : 0);
    one("Glog", kDeveloperLog);
}

}  // namespace kv
