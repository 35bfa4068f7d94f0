// Content rules.
#include "content/content_rules.h"

#include <utf8proc.h>

#include <map>
#include <set>

#include "content/text_case.h"

namespace kv {

namespace {
std::string levelName(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "a%03d", level + 1);
    return buf;
}

// Words of a clue, folded; anything but a letter separates them.
std::vector<std::string> clueWords(const std::string& clue) {
    std::vector<std::string> out;
    std::string current;
    for (const std::string& ch : characters(foldForComparison(clue))) {
        utf8proc_int32_t cp = 0;
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(ch.data()), static_cast<utf8proc_ssize_t>(ch.size()),
                         &cp);
        const auto cat = utf8proc_category(cp);
        const bool letter = cat >= UTF8PROC_CATEGORY_LU && cat <= UTF8PROC_CATEGORY_LO;
        if (letter) {
            current += ch;
        } else if (!current.empty()) {
            out.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

bool startsWithCapital(const std::string& text) {
    const auto chars = characters(text);
    if (chars.empty()) return false;
    if (chars[0] == "¿" || chars[0] == "¡") return chars.size() > 1 && upperCase(chars[1]) == chars[1];
    return upperCase(chars[0]) == chars[0] && foldForComparison(chars[0]) != chars[0];
}
}  // namespace

std::string foldForComparison(const std::string& text) {
    utf8proc_uint8_t* out = nullptr;
    const utf8proc_ssize_t n =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str()), 0, &out,
                     static_cast<utf8proc_option_t>(UTF8PROC_NULLTERM | UTF8PROC_STABLE | UTF8PROC_DECOMPOSE |
                                                    UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
    if (n < 0 || !out) return text;
    std::string folded(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
    std::free(out);
    return folded;
}

bool clueGivesWordAway(const std::string& clue, const std::string& word) {
    const std::string w = foldForComparison(word);
    const std::vector<std::string> wordChars = characters(w);
    const std::size_t n = wordChars.size();
    // A clue word gives it away when it holds the whole word (a compound), or
    // starts with its stem (the word less its ending). Words of three letters
    // or fewer only count whole, so "sol" does not flag "solar".
    const std::size_t stemLength = n <= 4 ? n : n <= 7 ? n - 1 : n - 2;
    std::string stem;
    for (std::size_t i = 0; i < stemLength; ++i) stem += wordChars[i];
    for (const std::string& token : clueWords(clue)) {
        if (token == w) return true;
        if (n > 3 && (token.find(w) != std::string::npos || token.rfind(stem, 0) == 0)) return true;
    }
    return false;
}

std::vector<std::string> checkContentRules(const ContentData& content, int levelsExpected) {
    std::vector<std::string> problems;
    if (content.levels() != levelsExpected)
        problems.push_back("the game has " + std::to_string(content.levels()) + " levels, not " +
                           std::to_string(levelsExpected));
    for (int lang = 0; lang < kLanguages; ++lang) {
        const auto& words = content.words[static_cast<std::size_t>(lang)];
        const auto& clues = content.clues[static_cast<std::size_t>(lang)];
        const std::string column = kLanguageColumns[static_cast<std::size_t>(lang)];
        std::map<std::string, int> seen;
        for (int level = 0; level < static_cast<int>(words.size()); ++level) {
            const std::string& word = words[static_cast<std::size_t>(level)];
            const std::string& clue = clues[static_cast<std::size_t>(level)];
            const std::string where = levelName(level) + " " + column + ": ";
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
    std::set<std::string> credited;
    for (const auto& four : content.pictures)
        for (const auto& p : four) {
            auto it = content.credits.find(p);
            if (it == content.credits.end() || it->second.site.empty() || it->second.author.empty() ||
                it->second.url.empty())
                if (credited.insert(p).second) problems.push_back("picture " + p + " has no complete credit");
        }
    return problems;
}

}  // namespace kv
