// The content rules the check tool holds the levels to.
#include "content/content_rules.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

TEST(ContentRules, AClueMustNotGiveTheWordAway) {
    struct Case {
        const char* clue;
        const char* word;
        bool givesAway;
    } cases[] = {
        {"It shines by day", "sun", false},
        {"The sun comes up", "sun", true},
        {"Sunny days", "sun", false},  // short words count only whole
        {"Il brille, Le SOLEIL!", "soleil", true},
        {"Sonnenschein am Morgen", "Sonne", true},
        {"Vive en el mar", "pez", false},
        {"Gente que pesca", "pescado", false},         // too short to be its stem
        {"Pescadores en el puerto", "pescado", true},  // its stem
        {"Cresce na cabeça", "cabelo", false},
        {"Fische mit Haken fangen", "Angeln", false},
        {"Se pesca en el río", "pesca", true},
        {"Los árboles del bosque", "árbol", true},  // accents and case do not hide it
        {"Un arbre fruitier", "árbol", false},
        {"Campfire smoke", "fire", true},  // a compound holds it
    };
    for (const auto& c : cases) EXPECT_EQ(clueGivesWordAway(c.clue, c.word), c.givesAway) << c.clue;
    EXPECT_EQ(foldForComparison("Été Straße"), "ete strasse");
}

TEST(ContentRules, NamesEachBrokenRule) {
    ContentData c = test::shippedData().content;
    c.words[kSpanish][1] = c.words[kSpanish][0];
    c.clues[kEnglish][0] = "it has no capital";
    c.clues[kGerman][2] = "Eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn";
    c.clues[kFrench][3] = "Un " + c.words[kFrench][3] + " rouge";
    c.credits.begin()->second.author.clear();
    const auto problems = checkContentRules(c, c.levels());
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("a002 es: \"" + c.words[kSpanish][0] + "\" is also the word of a001"));
    EXPECT_TRUE(has("a001 en: the clue does not start with a capital"));
    EXPECT_TRUE(has("a003 de: the clue has 13 words"));
    EXPECT_TRUE(has("a004 fr: the clue"));
    EXPECT_TRUE(has("has no complete credit"));
    EXPECT_EQ(problems.size(), 5u);
    EXPECT_EQ(checkContentRules(test::shippedData().content, 401),
              std::vector<std::string>{"the game has 400 levels, not 401"});
}

}  // namespace
}  // namespace kv
