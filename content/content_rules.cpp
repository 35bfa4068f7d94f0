// Content rules.
#include "content/content_rules.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "content/text_case.h"

namespace kv {

namespace {
// Checks the loaded levels against the content rules and measures how hard each chapter is,
// returning messages and numbers and leaving the content untouched. checkContentRules folds words
// and clues to one plain form to compare them, then takes its shared-picture messages from
// pictureReuse. checkDifficulty works on what loadDifficultyTable read: it matches rows to levels
// and goes on to chapterDifficulties once every row fits. Levels count from 0 in the code and from
// 1 in messages, so level 0 prints as a001.
std::string levelName(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "a%03d", level + 1);
    return buf;
}

// Words of a clue, folded; anything but a letter separates them.
std::vector<std::string> clueWords(const std::string& clue) {
    std::vector<std::string> out;
    std::string current;
    // Folding before splitting lets the tokens be compared directly with a folded word. An
    // apostrophe, hyphen or digit ends a token, so "it's" counts as two words.
    for (const std::string& ch : characters(foldForComparison(clue))) {
        utf8proc_int32_t cp = 0;
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(ch.data()), static_cast<utf8proc_ssize_t>(ch.size()),
                         &cp);
        const auto cat = utf8proc_category(cp);
        // Relies on utf8proc numbering its letter categories consecutively from LU to LO.
        const bool letter = cat >= UTF8PROC_CATEGORY_LU && cat <= UTF8PROC_CATEGORY_LO;
        if (letter) {
            current += ch;
        } else if (!current.empty()) {
            out.push_back(current);
            current.clear();
        }
    }
    // A clue that ends in a letter has no separator after it to push its last word.
    if (!current.empty()) out.push_back(current);
    return out;
}

bool startsWithCapital(const std::string& text) {
    const auto chars = characters(text);
    if (chars.empty()) return false;
    if (chars[0] == "¿" || chars[0] == "¡") return chars.size() > 1 && upperCase(chars[1]) == chars[1];
    // Being its own upper case is not enough, since digits and punctuation are that too. They also
    // fold to themselves, which rules them out: "7" fails, "É" folds to "e" and passes.
    return upperCase(chars[0]) == chars[0] && foldForComparison(chars[0]) != chars[0];
}
}  // namespace

std::string foldForComparison(const std::string& text) {
    utf8proc_uint8_t* out = nullptr;
    // Decomposing splits é into e and an accent mark, which STRIPMARK then drops. Case folding can
    // lengthen a text, ß becoming ss, so count letters after folding when working on folded text.
    // With NULLTERM the length argument of 0 is ignored.
    const utf8proc_ssize_t n =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &out,
                     static_cast<utf8proc_option_t>(UTF8PROC_NULLTERM | UTF8PROC_STABLE | UTF8PROC_DECOMPOSE |
                                                    UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
    // A negative count means utf8proc refused the text, such as invalid UTF-8; callers then
    // compare it unfolded.
    if (n < 0 || !out) return text;
    std::string folded(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
    // utf8proc_map allocates the buffer with malloc and leaves it to the caller to free.
    std::free(out);
    return folded;
}

bool clueGivesWordAway(const std::string& clue, const std::string& word) {
    const std::string w = foldForComparison(word);
    const std::vector<std::string> wordChars = characters(w);
    // Counted on the folded word, because stemLength indexes wordChars. "volcano" has 7 letters,
    // so its stem is "volcan" and the clue word "volcanic" gives it away; an 8-letter word loses
    // two letters.
    const std::size_t n = wordChars.size();
    // A clue word gives it away when it holds the whole word (a compound), or
    // starts with its stem (the word less its ending). Words of three letters
    // or fewer only count whole, so "sol" does not flag "solar".
    const std::size_t stemLength = n <= 4 ? n : n <= 7 ? n - 1 : n - 2;
    std::string stem;
    for (std::size_t i = 0; i < stemLength; ++i) stem += wordChars[i];
    for (const std::string& token : clueWords(clue)) {
        if (token == w) return true;
        // find catches the word anywhere inside a longer one, as "fire" in "campfire"; rfind from
        // position 0 matches the stem at the start only.
        if (n > 3 && (token.find(w) != std::string::npos || token.rfind(stem, 0) == 0)) return true;
    }
    return false;
}

// Collects every broken rule instead of stopping at the first, so an empty result means the
// content passed. Clues are indexed by the word list's length, so each language needs at least as
// many clues as words.
std::vector<std::string> checkContentRules(const ContentData& content, int levelsExpected) {
    std::vector<std::string> problems;
    if (content.levels() != levelsExpected)
        problems.push_back("the game has " + std::to_string(content.levels()) + " levels, not " +
                           std::to_string(levelsExpected));
    for (int lang = 0; lang < kLanguages; ++lang) {
        const auto& words = content.words[static_cast<std::size_t>(lang)];
        const auto& clues = content.clues[static_cast<std::size_t>(lang)];
        const std::string column = kLanguageColumns[static_cast<std::size_t>(lang)];
        // Made anew for each language, so two languages may share a spelling. The keys are folded,
        // so words differing only in accents or case count as the same word.
        std::map<std::string, int> seen;
        for (int level = 0; level < static_cast<int>(words.size()); ++level) {
            const std::string& word = words[static_cast<std::size_t>(level)];
            const std::string& clue = clues[static_cast<std::size_t>(level)];
            const std::string where = levelName(level) + " " + column + ": ";
            // emplace keeps the first entry, so a third use of a word is still reported against
            // the level that had it first.
            auto [it, fresh] = seen.emplace(foldForComparison(word), level);
            if (!fresh) problems.push_back(where + "\"" + word + "\" is also the word of " + levelName(it->second));
            const std::size_t count = clueWords(clue).size();
            if (count < 1 || count > 12)
                problems.push_back(where + "the clue has " + std::to_string(count) + " words; a clue has 1 to 12");
            if (!startsWithCapital(clue)) problems.push_back(where + "the clue does not start with a capital");
            if (clueGivesWordAway(clue, word))
                problems.push_back(where + "the clue \"" + clue + "\" gives away \"" + word + "\"");
        }
    }
    // Holds the pictures already reported as lacking a credit, so one used in several levels gives
    // a single message.
    std::set<std::string> credited;
    for (const auto& four : content.pictures)
        for (const auto& p : four) {
            auto it = content.credits.find(p);
            if (it == content.credits.end() || it->second.site.empty() || it->second.author.empty() ||
                it->second.url.empty())
                if (credited.insert(p).second) problems.push_back("picture " + p + " has no complete credit");
        }
    const PictureReuse reuse = pictureReuse(content);
    for (const auto& [picture, levels] : reuse.overused)
        problems.push_back("picture " + picture + " is in " + std::to_string(levels) +
                           " levels; a picture is in at most " + std::to_string(kMostLevelsPerPicture));
    for (const auto& [a, b] : reuse.sharingPairs)
        problems.push_back(levelName(a) + " and " + levelName(b) + " share more than " +
                           std::to_string(kMostPicturesShared) + " picture");
    return problems;
}

bool loadDifficultyTable(const std::string& path, DifficultyTable& out, std::string& error) {
    // Cleared first, so a failed read leaves an empty table and not the rows of an earlier one.
    out = DifficultyTable{};
    Table t;
    if (!readTable(path, {"key", "en", "abstractness", "rarity"}, t, error)) return false;
    // Anything but a single digit becomes -1. The row still loads, and checkDifficulty reports it
    // later as outside its scale.
    auto band = [](const std::string& s) { return s.size() == 1 && s[0] >= '0' && s[0] <= '9' ? s[0] - '0' : -1; };
    for (const std::vector<std::string>& f : t.rows) {
        // readTable has refused rows of the wrong width, so f[0] to f[3] exist. The three lists
        // grow together, and checkDifficulty relies on that when it uses one index for all of
        // them.
        out.keys.push_back(f[0]);
        out.english.push_back(f[1]);
        out.bands.push_back(DifficultyBands{band(f[2]), band(f[3])});
    }
    return true;
}

double tileLoad(int letters) {
    constexpr int kTiles = 12;
    if (letters < 1 || letters > kTiles) return 0;
    double choose = 1;  // C(12, L)
    // Multiplying before dividing keeps each step a whole binomial number. For 3 letters it goes
    // 12, 66, 220; log2 of 220 is about 7.78, so the load is (3 + 7.78) / 6, about 1.80.
    for (int i = 0; i < letters; ++i) choose = choose * (kTiles - i) / (i + 1);
    return (letters + std::log2(choose)) / 6;
}

// Level is not range-checked: every language must have a word at that index. With both bands 1 and
// three-letter words throughout, the result is 1 + 1 + 1.80 = 3.80.
double levelDifficulty(const ContentData& content, int level, const DifficultyBands& bands) {
    double load = 0;
    for (int lang = 0; lang < kLanguages; ++lang) {
        const auto& word = content.words[static_cast<std::size_t>(lang)][static_cast<std::size_t>(level)];
        load += tileLoad(static_cast<int>(characters(word).size()));
    }
    return bands.abstractness + bands.rarity + load / kLanguages;
}

std::vector<double> chapterDifficulties(const ContentData& content, const std::vector<DifficultyBands>& bands) {
    std::vector<double> out;
    const int levels = std::min(content.levels(), static_cast<int>(bands.size()));
    // Only full chapters are measured: 25 levels give two figures, and the last five levels are
    // left out.
    for (int first = 0; first + kLevelsPerChapter <= levels; first += kLevelsPerChapter) {
        double sum = 0;
        for (int level = first; level < first + kLevelsPerChapter; ++level)
            sum += levelDifficulty(content, level, bands[static_cast<std::size_t>(level)]);
        out.push_back(sum / kLevelsPerChapter);
    }
    return out;
}

std::vector<std::string> checkDifficulty(const ContentData& content, const DifficultyTable& table) {
    std::vector<std::string> problems;
    if (static_cast<int>(table.bands.size()) != content.levels())
        problems.push_back("difficulty.tsv has " + std::to_string(table.bands.size()) + " rows for " +
                           std::to_string(content.levels()) + " levels");
    // When the counts differ, only the levels that also have a row are compared, which keeps every
    // index below in range.
    const int rows = std::min(content.levels(), static_cast<int>(table.bands.size()));
    bool bandsOk = true;
    for (int level = 0; level < rows; ++level) {
        const auto i = static_cast<std::size_t>(level);
        const std::string where = "difficulty.tsv " + levelName(level) + ": ";
        if (table.keys[i] != levelName(level)) problems.push_back(where + "the row is keyed " + table.keys[i]);
        if (table.english[i] != content.words[kEnglish][i])
            problems.push_back(where + "names \"" + table.english[i] + "\", but the word is \"" +
                               content.words[kEnglish][i] + "\"");
        const DifficultyBands& b = table.bands[i];
        if (b.abstractness < 1 || b.abstractness > kMostAbstract) {
            problems.push_back(where + "abstractness is 1 to " + std::to_string(kMostAbstract));
            bandsOk = false;
        }
        if (b.rarity < 1 || b.rarity > kRarest) {
            problems.push_back(where + "rarity is 1 to " + std::to_string(kRarest));
            bandsOk = false;
        }
    }
    // Chapter means say nothing useful while rows are missing, misplaced or out of scale, so those
    // messages are returned alone.
    if (!problems.empty() || !bandsOk) return problems;
    const std::vector<double> chapters = chapterDifficulties(content, table.bands);
    // Starts at the second chapter, as the first has none before it. After a chapter at 5.00, one
    // at 4.96 passes and one at 4.94 is reported.
    for (std::size_t c = 1; c < chapters.size(); ++c)
        if (chapters[c] < chapters[c - 1] - kDifficultyDropAllowed) {
            char buf[160];
            // c counts from 0, so c + 1 is this chapter's printed number and c the previous one's.
            std::snprintf(buf, sizeof buf, "chapter %zu (difficulty %.2f) is easier than chapter %zu (%.2f)", c + 1,
                          chapters[c], c, chapters[c - 1]);
            problems.push_back(buf);
        }
    return problems;
}

PictureReuse pictureReuse(const ContentData& content) {
    std::map<std::string, int> levelsOf;
    for (const auto& four : content.pictures) {
        // The set makes a picture that appears twice in one level count as one level.
        const std::set<std::string> distinct(four.begin(), four.end());
        for (const std::string& picture : distinct) ++levelsOf[picture];
    }
    PictureReuse reuse;
    for (const auto& [picture, levels] : levelsOf) {
        if (levels > 1) ++reuse.reusedPictures;
        if (levels > kMostLevelsPerPicture) reuse.overused.emplace_back(picture, levels);
    }
    // Most used first, then by name, so the messages come in the same order on every run.
    std::sort(reuse.overused.begin(), reuse.overused.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (int a = 0; a < content.levels(); ++a) {
        const auto& first = content.pictures[static_cast<std::size_t>(a)];
        // Starting after a visits each pair once, with the lower level first.
        for (int b = a + 1; b < content.levels(); ++b) {
            const auto& second = content.pictures[static_cast<std::size_t>(b)];
            std::set<std::string> shared;
            for (const std::string& picture : first)
                if (std::find(second.begin(), second.end(), picture) != second.end()) shared.insert(picture);
            if (static_cast<int>(shared.size()) > kMostPicturesShared) reuse.sharingPairs.emplace_back(a, b);
        }
    }
    return reuse;
}

std::vector<double> chapterWordLengths(const ContentData& content, int language) {
    std::vector<double> lengths;
    const auto& words = content.words[static_cast<std::size_t>(language)];
    for (std::size_t first = 0; first < words.size(); first += kLevelsPerChapter) {
        double letters = 0;
        // The last chapter may be short, so its mean is taken over the words it has; the loop
        // condition keeps that count above zero.
        const std::size_t end = std::min(words.size(), first + kLevelsPerChapter);
        for (std::size_t i = first; i < end; ++i) letters += static_cast<double>(characters(words[i]).size());
        lengths.push_back(letters / static_cast<double>(end - first));
    }
    return lengths;
}

}  // namespace kv
