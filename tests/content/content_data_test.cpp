// The content files: the shipped ones load, and each broken rule stops
// start-up with a message naming the file, the line and the rule.
#include "content/content_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/text_case.h"
#include "support/harness.h"

namespace kv {
namespace {

// Checks loadContent and the character helpers against the shipped data and against small files
// broken on purpose. Most tests fill a Fixture, which holds the text of each data file; load()
// writes it to a temporary folder, runs loadContent on it and returns the error with the folder
// cut off. A broken case changes one thing in an otherwise valid Fixture, so the message can be
// blamed on that change alone. The last test covers upper-casing and character counting, which
// work on characters and not bytes.
TEST(Content, ShippedFilesLoadWithEveryLevelComplete) {
    const ContentData& c = test::shippedData().content;
    ASSERT_GE(c.levels(), 20);
    for (int lang = 0; lang < kLanguages; ++lang) {
        EXPECT_EQ(static_cast<int>(c.words[static_cast<std::size_t>(lang)].size()), c.levels());
        EXPECT_EQ(static_cast<int>(c.clues[static_cast<std::size_t>(lang)].size()), c.levels());
    }
    for (const auto& four : c.pictures)
        for (const auto& p : four) EXPECT_TRUE(c.credits.count(p)) << p;
}

// A small valid set of files that each case breaks in one place.
struct Fixture {
    std::string words = "key\ten\tes\tpt\tde\tfr\tit\tnl\na001\tsun\tsol\tsol\tSonne\tsoleil\tsole\tzon\n";
    std::string clues =
        "key\ten\tes\tpt\tde\tfr\tit\tnl\na001\tIt shines\tBrilla\tBrilha\tSie scheint\tIl brille\t"
        "Splende\tHij schijnt\n";
    // Letters A to D have both a file and a credit. E gets a file but no credit and Z has neither,
    // which lets the cases below reach the two rules separately.
    std::string pictures = "key\tp1\tp2\tp3\tp4\na001\tA\tB\tC\tD\n";
    std::string credits =
        "picture\tsite\tauthor\turl\nA\tSite\tAnn\thttps://e.org/a\nB\tSite\tAnn\thttps://e.org/b\n"
        "C\tSite\tAnn\thttps://e.org/c\nD\tSite\tAnn\thttps://e.org/d\n";
    std::string texts;                                           // empty: the shipped texts
    std::function<void(const std::string& pics)> shapePictures;  // after A to E.svg are written
};

// Returns the loader's message, or an empty string on success. The optional ok receives the
// loader's own verdict, so a test can tell a silent failure from a success.
std::string load(const Fixture& f, bool* ok = nullptr) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    std::filesystem::create_directories(dir.file("pics"));
    dir.write("data/words.tsv", f.words);
    dir.write("data/clues.tsv", f.clues);
    dir.write("data/pictures.tsv", f.pictures);
    dir.write("data/credits.tsv", f.credits);
    // The shipped texts go in first, and a fixture with texts of its own then replaces them. Most
    // cases need not carry a full text table that way.
    std::filesystem::copy_file(std::string(KELVARO_SOURCE_DIR) + "/content/data/texts.tsv", dir.file("data/texts.tsv"));
    if (!f.texts.empty()) dir.write("data/texts.tsv", f.texts);
    // E is not used by the valid fixture. It is written so that a level naming it passes the file
    // check and fails on the credit.
    for (const char* p : {"A", "B", "C", "D", "E"}) dir.write(std::string("pics/") + p + ".svg", "<svg/>");
    // Runs after the pictures exist and before the load, so a case can remove, rename or replace
    // them.
    if (f.shapePictures) f.shapePictures(dir.file("pics"));
    ContentData out;
    std::string error;
    bool loaded = loadContent(dir.file("data"), dir.file("pics"), out, error);
    if (ok) *ok = loaded;
    // A load can succeed with its columns mixed up. The German word sits in the middle of the row,
    // so a shift shows here, and the text returned makes the comparison with an empty string fail.
    if (loaded && out.words[kGerman][0] != "Sonne") return "loaded wrongly";
    // Name the file without the temporary folder.
    auto cut = error.find("/data/");
    // The 6 is the length of "/data/": "/tmp/x/data/words.tsv:2: ..." becomes "words.tsv:2: ...".
    // Only the first match is cut, so a picture path later in the message stays whole. An empty
    // error has no match and comes back unchanged.
    return cut == std::string::npos ? error : error.substr(cut + 6);
}

TEST(Content, ValidFilesLoadAndCrlfOrByteOrderMarksAreAccepted) {
    Fixture f;
    bool ok = false;
    EXPECT_EQ(load(f, &ok), "");
    EXPECT_TRUE(ok);
    // The three mark bytes stand right before "key" and each line ends in \r\n. If either were
    // kept, the first column name or the last column would no longer match.
    f.words = "\xEF\xBB\xBFkey\ten\tes\tpt\tde\tfr\tit\tnl\r\na001\tsun\tsol\tsol\tSonne\tsoleil\tsole\tzon\r\n";
    EXPECT_EQ(load(f, &ok), "");
    EXPECT_TRUE(ok);
}

TEST(Content, EachBrokenRuleNamesFileLineAndRule) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> breakIt;
        const char* message;
    };
    // The clue and text files have the same columns as the words, so this header serves all three.
    const std::string wordsHead = "key\ten\tes\tpt\tde\tfr\tit\tnl\n";
    // Each message is the expected beginning of the error. In the second case the Italian "solè"
    // passes and only the Dutch "zoñ" is refused, so letters are judged per language; the letter
    // is quoted in upper case, as Ñ.
    const Case cases[] = {
        {"digit in a word",
         [&](Fixture& f) { f.words = wordsHead + "a001\tsun1\tsol\tsol\tSonne\tsoleil\tsole\tzon\n"; },
         "words.tsv:2: English word \"sun1\" holds \"1\", which is not a English letter"},
        {"letter of another language",
         [&](Fixture& f) { f.words = wordsHead + "a001\tsun\tsol\tsol\tSonne\tsoleil\tsolè\tzoñ\n"; },
         "words.tsv:2: Dutch word \"zoñ\" holds \"Ñ\", which is not a Dutch letter"},
        {"one-letter word", [&](Fixture& f) { f.words = wordsHead + "a001\tsun\tsol\tsol\tSonne\tsoleil\tsole\tz\n"; },
         "words.tsv:2: Dutch word \"z\" has 1 letters; a word has 2 to 12"},
        {"thirteen letters",
         [&](Fixture& f) { f.words = wordsHead + "a001\tsun\tsol\tsol\tSonne\tabcdefghijklm\tsole\tzon\n"; },
         "words.tsv:2: French word \"abcdefghijklm\" has 13 letters; a word has 2 to 12"},
        {"space in a word",
         [&](Fixture& f) { f.words = wordsHead + "a001\tsun\tsol\tsol\tSon ne\tsoleil\tsole\tzon\n"; },
         "words.tsv:2: German word \"Son ne\" holds \" \", which is not a German letter"},
        {"missing column", [&](Fixture& f) { f.words = wordsHead + "a001\tsun\tsol\tsol\tSonne\tsoleil\tsole\n"; },
         "words.tsv:2: expected 8 tab-separated columns, found 7"},
        {"wrong header", [&](Fixture& f) { f.words = "key\ten\tes\n"; },
         "words.tsv:1: the first line must name the columns: key en es pt de fr it nl"},
        {"key out of order",
         [&](Fixture& f) { f.words = wordsHead + "a002\tsun\tsol\tsol\tSonne\tsoleil\tsole\tzon\n"; },
         "words.tsv:2: expected level a001, found a002"},
        {"clue with a marker",
         [&](Fixture& f) {
             // The # is the line-break marker. The other clues in the row are valid, so only the
             // English one can be named.
             f.clues = wordsHead + "a001\tIt#shines\tBrilla\tBrilha\tScheint\tBrille\tSplende\tSchijnt\n";
         },
         "clues.tsv:2: English clue holds a line-break marker; the game wraps clues itself"},
        {"clue too long",
         [&](Fixture& f) {
             // 67 is one more than the 66 characters allowed, which pins the limit exactly.
             f.clues = wordsHead + "a001\tIt shines\tBrilla\tBrilha\tScheint\t" + std::string(67, 'x') +
                       "\tSplende\tSchijnt\n";
         },
         "clues.tsv:2: French clue has 67 characters; a clue has 2 to 66"},
        {"clue with spaces around",
         [&](Fixture& f) { f.clues = wordsHead + "a001\tIt shines \tBrilla\tBrilha\tScheint\tB\tSplende\tSchijnt\n"; },
         "clues.tsv:2: column en has spaces around it"},
        {"fewer clues than words", [&](Fixture& f) { f.clues = wordsHead; }, "clues.tsv: has 0 levels, but "},
        {"picture twice", [&](Fixture& f) { f.pictures = "key\tp1\tp2\tp3\tp4\na001\tA\tB\tA\tD\n"; },
         "pictures.tsv:2: picture A is used twice in one level"},
        {"picture without a file", [&](Fixture& f) { f.pictures = "key\tp1\tp2\tp3\tp4\na001\tA\tB\tC\tZ\n"; },
         "pictures.tsv:2: picture Z has no file "},
        {"picture name with a path", [&](Fixture& f) { f.pictures = "key\tp1\tp2\tp3\tp4\na001\tA\tB\tC\t../D\n"; },
         "pictures.tsv:2: picture name \"../D\" may hold only letters, digits, - and _"},
        {"picture without a credit", [&](Fixture& f) { f.pictures = "key\tp1\tp2\tp3\tp4\na001\tA\tB\tC\tE\n"; },
         "pictures.tsv:2: picture E has no credit in "},
        {"text key missing", [&](Fixture& f) { f.texts = wordsHead + "text1\tA\tB\tC\tD\tE\tF\tG\n"; },
         "texts.tsv: text text3 is missing"},
        {"credit with an empty field",
         [&](Fixture& f) { f.credits = "picture\tsite\tauthor\turl\nA\tSite\t\thttps://e.org/a\n"; },
         "credits.tsv:2: column author is empty"},
    };
    for (const auto& c : cases) {
        Fixture f;
        c.breakIt(f);
        // Starts as true so that the false expected below has to come from load().
        bool ok = true;
        const std::string error = load(f, &ok);
        EXPECT_FALSE(ok) << c.what;
        // Only the beginning is compared, because some messages go on with a path in the temporary
        // folder, which differs from run to run.
        EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << c.what;
    }
}

// Pictures are found in one listing of their folder; what counts as there is
// what a look at each file would say.
TEST(Content, APictureIsThereOnlyAsAFileOrALinkToOne) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> shape;
        bool loads;
    } cases[] = {
        {"a link to a file",
         [](const std::string& pics) {
             // D.svg has to go first, since a link cannot be created over an existing name. The
             // target is relative and so resolves inside the pictures folder, wherever that is.
             fs::remove(pics + "/D.svg");
             fs::create_symlink("A.svg", pics + "/D.svg");
         },
         true},
        {"a folder",
         [](const std::string& pics) {
             // The name is in the listing but is not a file, so finding the name alone must not be
             // enough.
             fs::remove(pics + "/D.svg");
             fs::create_directory(pics + "/D.svg");
         },
         false},
        {"a broken link",
         [](const std::string& pics) {
             fs::remove(pics + "/D.svg");
             // Nothing creates none.svg, so the link is listed but leads nowhere.
             fs::create_symlink("none.svg", pics + "/D.svg");
         },
         false},
        {"another case", [](const std::string& pics) { fs::rename(pics + "/D.svg", pics + "/d.svg"); }, false},
        {"no name ending", [](const std::string& pics) { fs::rename(pics + "/D.svg", pics + "/D"); }, false},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.shapePictures = c.shape;
        // Starts as the opposite of the expected result, so a load() that never set it would fail
        // the test.
        bool ok = !c.loads;
        const std::string error = load(f, &ok);
        EXPECT_EQ(ok, c.loads) << c.what;
        // The message holds the full path of the picture. Its temporary part is unknown, so the
        // two ends are checked and the middle is left open.
        const std::string start = "pictures.tsv:2: picture D has no file /", end = "/pics/D.svg";
        if (c.loads) continue;
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(error.rfind(start, 0), 0u) << c.what << ": " << error;
        // The distance from the last match to the end must be the 11 characters of "/pics/D.svg",
        // so nothing may follow the path.
        EXPECT_EQ(error.size() - error.rfind(end), end.size()) << c.what << ": " << error;
    }
    Fixture f;
    // With the whole folder gone, the loader must report the first picture of the first level as
    // it would a single missing file.
    f.shapePictures = [](const std::string& pics) { fs::remove_all(pics); };
    EXPECT_EQ(load(f).rfind("pictures.tsv:2: picture A has no file ", 0), 0u);
}

TEST(Content, MissingFileIsNamed) {
    ContentData out;
    std::string error;
    // All the files are missing here and words.tsv is the one named, so it is the first to be
    // read. The path stays whole because load() is not used.
    EXPECT_FALSE(loadContent("/no/such/folder", "/no/pics", out, error));
    EXPECT_EQ(error, "/no/such/folder/words.tsv: cannot be read");
}

TEST(TextCase, UpperCasesCharacterByCharacterWithoutChangingTheLength) {
    // ß stays as it is, because a change to SS would add a character. The byte \xff is not valid
    // UTF-8 and must pass through untouched; its literal is split because the "a" would otherwise
    // be read as part of the hex escape.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"sonne", "SONNE"},
                 {"Straße", "STRAßE"},
                 {"niño", "NIÑO"},
                 {"été", "ÉTÉ"},
                 {"cœur", "CŒUR"},
                 {"zee-egel", "ZEE-EGEL"},
                 {"wrong id", "WRONG ID"},
                 {"\xff"
                  "a",
                  "\xff"
                  "A"}};
    for (const auto& c : cases) {
        EXPECT_EQ(upperCase(c.in), c.out) << c.in;
        EXPECT_EQ(characterCount(upperCase(c.in)), characterCount(c.in)) << c.in;
    }
    // In UTF-8 this is five bytes but three characters, so a split by bytes would fail.
    EXPECT_EQ(characters("ÄßA"), (std::vector<std::string>{"Ä", "ß", "A"}));
}

}  // namespace
}  // namespace kv
