// The content rules the check tool holds the levels to.
#include "content/content_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/text_case.h"
#include "support/harness.h"

namespace kv {
namespace {

// The table pins where the match starts and stops. "Sonne" counts inside "Sonnenschein" and "fire"
// inside "Campfire", while the three letters of "sun" inside "Sunny" do not. A shared beginning
// alone is not enough: "cabeça" and "cabelo" have "cabe" in common and still pass.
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
    // Folding may lengthen a text, since ß turns into two letters: ten characters go in and eleven
    // come out.
    EXPECT_EQ(foldForComparison("Été Straße"), "ete strasse");
}

// Each edit breaks one rule in a copy of the shipped content. Indexes count from zero and the
// messages from a001, so words[1] is reported as a002.
TEST(ContentRules, NamesEachBrokenRule) {
    ContentData c = test::shippedData().content;
    c.words[kSpanish][1] = c.words[kSpanish][0];
    c.clues[kEnglish][0] = "it has no capital";
    c.clues[kGerman][2] = "Eins zwei drei vier fünf sechs sieben acht neun zehn elf zwölf dreizehn";
    // Built from the level's own word, so the clue gives it away whatever word is shipped there.
    c.clues[kFrench][3] = "Un " + c.words[kFrench][3] + " rouge";
    c.credits.begin()->second.author.clear();
    // Level 6 takes two pictures of level 7 and keeps two of its own, one more than a pair of
    // levels may share.
    c.pictures[5] = {c.pictures[6][0], c.pictures[6][1], c.pictures[5][2], c.pictures[5][3]};
    // Passing the copy's own level count keeps the count rule silent here; the 401 at the end of
    // the test breaks it alone.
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
    EXPECT_TRUE(has("a006 and a007 share more than 1 picture"));
    // Level 6's two pictures may now also be in one level too many, whichever they are.
    EXPECT_EQ(problems.size(), 6u + pictureReuse(c).overused.size());
    EXPECT_EQ(checkContentRules(test::shippedData().content, 401),
              std::vector<std::string>{"the game has 400 levels, not 401"});
}

// The expected values fit (n + log2 C(12, n)) / 6, where the divisor stays 6 and is not the
// length: twelve letters give (12 + 0) / 6 = 2. Lengths outside 1 to 12 give 0.
TEST(ContentRules, TileLoadRisesWithLengthUntilFewFillersAreLeft) {
    EXPECT_EQ(tileLoad(0), 0);
    EXPECT_EQ(tileLoad(13), 0);
    EXPECT_NEAR(tileLoad(6), (6 + std::log2(924.0)) / 6, 1e-9);  // C(12, 6) = 924
    EXPECT_NEAR(tileLoad(12), 2.0, 1e-9);                        // twelve letters: no filler
    EXPECT_LT(tileLoad(3), tileLoad(6));
    // C(12, 9) = 220 is less than C(12, 6) = 924, but three more letters outweigh that: about 2.80
    // against 2.64.
    EXPECT_LT(tileLoad(6), tileLoad(9));
    EXPECT_GT(tileLoad(9), tileLoad(12));  // a long word leaves few fillers to hide it
}

TEST(ContentRules, DifficultyAddsTheBandsToTheMeanTileLoad) {
    const ContentData& c = test::shippedData().content;
    double load = 0;
    // The length is the number of characters, not of bytes, which an accented letter would raise.
    for (int lang = 0; lang < kLanguages; ++lang)
        load += tileLoad(static_cast<int>(characters(c.words[static_cast<std::size_t>(lang)][0]).size()));
    EXPECT_NEAR(levelDifficulty(c, 0, {1, 1}), 2 + load / kLanguages, 1e-9);
    // Both calls rate the same level, so the tile load cancels and the bands remain: (3 + 2) - (1
    // + 1) = 3.
    EXPECT_NEAR(levelDifficulty(c, 0, {3, 2}) - levelDifficulty(c, 0, {1, 1}), 3, 1e-9);
}

TEST(ContentRules, TheShippedChaptersNeverGetMuchEasier) {
    DifficultyTable table;
    std::string error;
    ASSERT_TRUE(loadDifficultyTable(std::string(KELVARO_SOURCE_DIR) + "/content/data/difficulty.tsv", table, error))
        << error;
    const ContentData& c = test::shippedData().content;
    EXPECT_EQ(checkDifficulty(c, table), std::vector<std::string>{});
    const auto chapters = chapterDifficulties(c, table.bands);
    ASSERT_EQ(chapters.size(), 40u);
    // Each chapter is compared only with the one before it, so many small drops in a row would
    // pass; the check of the last chapter against the first catches such a slide.
    for (std::size_t i = 1; i < chapters.size(); ++i) EXPECT_GE(chapters[i], chapters[i - 1] - kDifficultyDropAllowed);
    EXPECT_GT(chapters.back(), chapters.front() + 2);  // it does rise
}

// Two chapters whose levels have equal bands and four-letter words in every
// language, except that chapter 2 has `shortened` of its words cut to three
// letters: each cut makes it easier by a small, known step.
struct TwoChapters {
    ContentData content;
    // Its rows must agree with content level by level, or checkDifficulty would report more than
    // the drop between the chapters.
    DifficultyTable table;
};
TwoChapters twoChaptersWithShortenedWords(int shortened) {
    TwoChapters t;
    // Sized before the loop because levels() follows the pictures; the words are still empty at
    // this point.
    t.content.pictures.resize(2 * kLevelsPerChapter);
    for (int level = 0; level < t.content.levels(); ++level) {
        for (int lang = 0; lang < kLanguages; ++lang) {
            // Numbers the words of chapter 2 language by language, then level by level, and cuts
            // those numbered below shortened. With shortened = 1, only the first language of level
            // index 10 is cut.
            const bool cut = level >= kLevelsPerChapter && (level - kLevelsPerChapter) * kLanguages + lang < shortened;
            t.content.words[static_cast<std::size_t>(lang)].push_back(cut ? "abc" : "abcd");
        }
        char key[16];
        std::snprintf(key, sizeof key, "a%03d", level + 1);
        t.table.keys.push_back(key);
        // Read after the inner loop has added this level's words, so the row names the English
        // word even when it was cut.
        t.table.english.push_back(t.content.words[kEnglish].back());
        t.table.bands.push_back({2, 2});
    }
    return t;
}

// A cut lowers one word's load from about 2.16 to 1.80. That 0.36 is averaged over the languages
// and the chapter's ten levels, so nine cuts stay below the limit and eleven pass it.
TEST(ContentRules, AChapterMayBeAtMostFiveHundredthsEasierThanTheOneBefore) {
    struct Case {
        int shortened;
        bool flagged;
    } cases[] = {{0, false}, {6, false}, {9, false}, {11, true}, {14, true}};
    for (const Case& c : cases) {
        const TwoChapters t = twoChaptersWithShortenedWords(c.shortened);
        const auto chapters = chapterDifficulties(t.content, t.table.bands);
        ASSERT_EQ(chapters.size(), 2u);
        const double drop = chapters[0] - chapters[1];
        // Checks the measured drop first, so a change in the load formula shows up here and is not
        // mistaken for a fault in checkDifficulty.
        EXPECT_EQ(drop > 0.05, c.flagged) << drop;  // the fixture straddles the rule
        EXPECT_EQ(checkDifficulty(t.content, t.table).size(), c.flagged ? 1u : 0u) << "a drop of " << drop;
    }
}

TEST(ContentRules, NamesEachBrokenDifficultyRule) {
    const ContentData& c = test::shippedData().content;
    DifficultyTable t;
    for (int level = 0; level < c.levels(); ++level) {
        char key[16];
        std::snprintf(key, sizeof key, "a%03d", level + 1);
        t.keys.push_back(key);
        t.english.push_back(c.words[kEnglish][static_cast<std::size_t>(level)]);
        t.bands.push_back({level < 10 ? 3 : 1, level < 10 ? 3 : 1});  // chapter 1 the hardest
    }
    // Chapter 1 has bands adding up to 6 and chapter 2 only 2, a fall no difference in word length
    // makes up for. rfind from position 0 tests that the message begins this way.
    EXPECT_EQ(checkDifficulty(c, t).front().rfind("chapter 2 (difficulty ", 0), 0u) << checkDifficulty(c, t).front();
    DifficultyTable moved = t;
    std::swap(moved.english[4], moved.english[5]);
    // One above the highest rarity; the next line goes one below the lowest abstractness, so both
    // ends of a range are tried.
    moved.bands[7].rarity = 6;
    moved.bands[8].abstractness = 0;
    // The three columns lose their last row together, so only the number of rows is wrong.
    moved.keys.pop_back();
    moved.english.pop_back();
    moved.bands.pop_back();
    const auto problems = checkDifficulty(c, moved);
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("difficulty.tsv has 399 rows for 400 levels"));
    EXPECT_TRUE(has("difficulty.tsv a005: names \"" + c.words[kEnglish][5] + "\""));
    EXPECT_TRUE(has("difficulty.tsv a008: rarity is 1 to 5"));
    EXPECT_TRUE(has("difficulty.tsv a009: abstractness is 1 to 3"));
    // Chapter 1 still has the hardest bands, which was reported for the unbroken table, so the
    // silence comes from the broken rows.
    EXPECT_FALSE(has("chapter"));  // no chapter figures from a broken table
}

// A picture counts once per level it is in, however often that level shows it.
TEST(ContentRules, PictureReuseCountsLevelsPerPictureAndPairsSharingMoreThanOne) {
    ContentData c;
    c.pictures = {{"sun", "moon", "star", "sky"},
                  {"sun", "moon", "cat", "dog"},
                  {"sun", "tree", "leaf", "leaf"},
                  {"sun", "boat", "sea", "fish"},
                  {"sea", "fish", "wave", "sun"}};
    // "leaf" appears twice in one level and counts once, so it is not reused. Levels 0 and 1 share
    // sun and moon, levels 3 and 4 share sun, sea and fish; other pairs have only the sun in
    // common.
    const PictureReuse reuse = pictureReuse(c);
    EXPECT_EQ(reuse.overused, (std::vector<std::pair<std::string, int>>{{"sun", 5}}));
    EXPECT_EQ(reuse.sharingPairs, (std::vector<std::pair<int, int>>{{0, 1}, {3, 4}}));
    EXPECT_EQ(reuse.reusedPictures, 4);  // sun, moon, sea, fish
}

}  // namespace
}  // namespace kv
