// Writing the game state out for tools and tests.
#include "core/game_state.h"

namespace kv {

namespace {
// Writes the state as plain text, one name=value line after another, and picks the completion flag
// for a language. Scalars go through a small lambda and flat arrays through this template, while
// Gmat and Ghat are written by hand because their entries need a different form. Nothing in the
// dump changes the state.
template <class A>
void list(std::ostream& out, const char* name, const A& values) {
    out << name << '=';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << values[i];
    out << '\n';
}
}  // namespace

int& GameState::completionFlag(int language) {
    // The result is a reference, so assigning to it sets the flag itself. An unlisted code such as
    // 9 lands on english, and a write through it marks English.
    switch (language) {
        case kSpanish:
            return spanish;
        case kPortuguese:
            return portugues;
        case kGerman:
            return aleman;
        case kFrench:
            return frances;
        case kItalian:
            return italiano;
        case kDutch:
            return holanda;
        default:
            return english;
    }
}

void GameState::dump(std::ostream& out) const {
    auto one = [&](const char* name, int v) { out << name << '=' << v << '\n'; };
    one("Gcanplay", Gcanplay);
    one("Gwin", Gwin);
    one("Gcatno", Gcatno);
    one("Gtgcat", Gtgcat);
    list(out, "Gcatlvl", Gcatlvl);
    list(out, "Gimgno", Gimgno);
    one("Glmax", Glmax);
    out << "Gmat=";
    // Serial 0 means an empty slot and prints as none, so slots 0, 12, 0 begin the line as
    // none,12,none.
    for (int i = 0; i < kSlots; ++i) out << (i ? "," : "") << (Gmat[i] ? std::to_string(Gmat[i]) : "none");
    out << '\n';
    out << "Ghat=";
    // Slashes part the categories and commas the slots within one.
    for (int c = 0; c < kCategories; ++c) {
        out << (c ? "/" : "");
        for (int i = 0; i < kSlots; ++i) out << (i ? "," : "") << Ghat[c][i];
    }
    out << '\n';
    one("Gscore", Gscore);
    one("Gprize", Gprize);
    one("hinter", hinter);
    one("credits", credits);
    one("sonido", sonido);
    one("musica", musica);
    one("review", review);
    one("click", click);
    one("back", back);
    one("pregunta", pregunta);
    one("image", image);
    one("idioma", idioma);
    one("lastidioma", lastidioma);
    one("winr", winr);
    one("english", english);
    one("spanish", spanish);
    one("portugues", portugues);
    one("aleman", aleman);
    one("frances", frances);
    one("italiano", italiano);
    one("holanda", holanda);
    one("GDPR", GDPR);
    one("Glog", Glog);
}

}  // namespace kv
