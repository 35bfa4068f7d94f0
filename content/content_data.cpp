// Reading and checking the content files. A broken row stops start-up with
// a message naming the file, the line and the rule, so a translator can fix it.
#include "content/content_data.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "content/text_case.h"

namespace kv {

// A language is an index into this array, and the same index picks its entry in kLanguageNames and
// kExtraLetters and its slot in the loaded words, clues and texts. loadContent builds the expected
// header from this order, so index 2, "pt", is read from column 3, after the key. Reordering or
// adding a language means changing all three arrays and the files' columns together.
const std::array<const char*, kLanguages> kLanguageColumns = {"en", "es", "pt", "de", "fr", "it", "nl"};

// loadTexts holds texts.tsv to exactly this set: a key outside it, a key given twice or a key left
// out each fails the load. A new text therefore needs its key here and its row in the file at the
// same time.
const std::vector<std::string> kTextKeys = {
    "text1", "text3", "text4", "text5", "text6", "text7", "text8", "text9", "text10", "text11", "text12", "text16",
    "text17", "text19", "text21", "text22", "text23", "text24", "text25", "text26", "text27", "text28", "text29",
    "text30", "text31", "text33", "text34", "text35", "text36", "text37", "text38", "text39", "text40", "text41",
    "text42", "text45", "text20a", "text20b", "text20b1", "hintBalloon",
    // the chapter screen's title, for a chapter and for the game's end
    "chapterComplete", "gameComplete",
    // what the player is told when progress cannot be saved
    "saveUnreadable", "saveInUse", "saveNoSpace", "saveReadOnly", "saveFailed"};

namespace {
// Used only to word the error messages, in the order of kLanguageColumns.
const std::array<const char*, kLanguages> kLanguageNames = {"English", "Spanish", "Portuguese", "German",
                                                            "French",  "Italian", "Dutch"};

// Letters beyond A to Z that each language writes words with (capital forms).
const std::array<const char*, kLanguages> kExtraLetters = {
    "",        "ÁÉÍÓÚÑÜ", "ÁÂÃÀÇÉÊÍÓÔÕÚ", "ÄÖÜß", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", "ÀÈÉÌÍÒÓÙ",
    "ÉËÏÖÈÜ-",  // one Dutch compound keeps its hyphen
};

// The messages in loadContent spell out "2 to 12" and "2 to 66" as plain text, so a change to
// these limits has to be made there too.
constexpr int kMinWord = 2, kMaxWord = 12;  // 12 tiles: every word can be spelled from them
constexpr int kMinClue = 2, kMaxClue = 66;

// Keeps empty fields, so that readTable can name the column left blank: "a", tab, tab, "b" gives
// three fields, the middle one empty.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    // getline yields nothing after a final tab, so the empty last field is added by hand; without
    // it the row would be reported as a column short instead of having an empty column.
    if (!line.empty() && line.back() == '\t') out.emplace_back();
    return out;
}

// Levels count from 0 in the code and from 1 in the files: level 0 is "a001" and level 11 is
// "a012".
std::string levelKey(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "a%03d", level + 1);
    return buf;
}

// Gives the "file:line: " start of a message. Row numbers leave out the header and blank lines, so
// the file's own line number comes from t.lines, which readTable fills in step with t.rows.
std::string where(const Table& t, std::size_t row) { return t.file + ":" + std::to_string(t.lines[row]) + ": "; }

// Requires row r to carry the key of level r, which rules out gaps, repeats and shuffled rows in
// one test. After it, loadContent can use a row's index as its level in the words, clues and
// pictures alike.
bool checkKeys(const Table& t, std::string& error) {
    // With more than kLevels rows, index kLevels is the first surplus one, so the message points
    // at that line.
    if (t.rows.size() > static_cast<std::size_t>(kLevels)) {
        error = where(t, kLevels) + "more than " + std::to_string(kLevels) + " levels";
        return false;
    }
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        if (t.rows[r][0] != levelKey(static_cast<int>(r))) {
            error = where(t, r) + "expected level " + levelKey(static_cast<int>(r)) + ", found " + t.rows[r][0];
            return false;
        }
    return true;
}

// "\n" in the file stands for a line-break character in the text.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a backslash followed by n is replaced; any other backslash, including one at the
        // very end, stays as written.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Fills data.texts for all languages and checks the keys both ways: no unknown or repeated key
// while reading, then none missing. On failure data may be partly filled, which does no harm in
// loadContent because it passes a local copy.
bool loadTexts(const std::string& path, const std::vector<std::string>& header, ContentData& data, std::string& error) {
    Table t;
    // The final true is keepSpaces: a text may begin or end with a space, which the other tables
    // refuse.
    if (!readTable(path, header, t, error, true)) return false;
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const std::string& key = t.rows[r][0];
        if (std::find(kTextKeys.begin(), kTextKeys.end(), key) == kTextKeys.end()) {
            error = where(t, r) + "unknown text key " + key;
            return false;
        }
        // Each accepted row sets its key in every language at once, so looking in language 0
        // answers for all of them, here and in the check for missing keys.
        if (data.texts[0].count(key)) {
            error = where(t, r) + "text " + key + " is given twice";
            return false;
        }
        for (int lang = 0; lang < kLanguages; ++lang)
            data.texts[static_cast<std::size_t>(lang)][key] = unescape(t.rows[r][static_cast<std::size_t>(lang) + 1]);
    }
    for (const std::string& key : kTextKeys)
        if (!data.texts[0].count(key)) {
            error = path + ": text " + key + " is missing";
            return false;
        }
    return true;
}

// A picture name becomes part of a file path in loadContent. Refusing dots and slashes keeps it a
// plain name inside the pictures folder; it must also have 1 to 63 bytes.
bool validName(const std::string& s) {
    // The bytes are taken as unsigned because isalnum is undefined for negative values, which a
    // plain char may give for bytes above 127.
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return !s.empty() && s.size() < 64;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The names of the files in a folder, from one listing rather than a look
// per name; a link counts by what it leads to. An unreadable folder lists none.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        // Some file systems report no type and give DT_UNKNOWN, so those entries, like links, need
        // a stat to be settled; entries known to be regular files avoid that cost.
        const bool file = e->d_type == DT_REG ||
                          ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) && fileExists(dir + "/" + e->d_name));
        if (file) names.insert(e->d_name);
    }
    ::closedir(d);
    return names;
}
}  // namespace

// Expects a fresh Table: an empty t.header means the header has not been read yet, and rows are
// appended. On success every row has as many fields as the header and none is empty, so callers
// index columns without checking. On failure t may hold the rows read so far.
bool readTable(const std::string& path, const std::vector<std::string>& header, Table& t, std::string& error,
               bool keepSpaces) {
    t.file = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Some editors put a three-byte UTF-8 mark at the start of a file; left in place, it would
        // make the first column name differ from "key".
        if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // The file is opened in binary, so lines ending in CR LF still carry the CR, which would
        // otherwise become part of the last column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines are skipped after being counted, so the line numbers in messages still match
        // what an editor shows.
        if (line.empty()) continue;
        std::vector<std::string> fields = splitTabs(line);
        if (t.header.empty()) {
            t.header = fields;
            if (fields != header) {
                std::string want;
                for (auto& h : header) want += (want.empty() ? "" : " ") + h;
                error = path + ":" + std::to_string(lineNo) + ": the first line must name the columns: " + want;
                return false;
            }
            continue;
        }
        if (fields.size() != header.size()) {
            error = path + ":" + std::to_string(lineNo) + ": expected " + std::to_string(header.size()) +
                    " tab-separated columns, found " + std::to_string(fields.size());
            return false;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string& f = fields[i];
            if (f.empty()) {
                error = path + ":" + std::to_string(lineNo) + ": column " + header[i] + " is empty";
                return false;
            }
            if (!keepSpaces && (f.front() == ' ' || f.back() == ' ')) {
                error = path + ":" + std::to_string(lineNo) + ": column " + header[i] + " has spaces around it";
                return false;
            }
        }
        t.rows.push_back(std::move(fields));
        t.lines.push_back(lineNo);
    }
    // Reached with no header when the file holds nothing but blank lines. A header with no rows
    // passes here; loadContent refuses that for the words.
    if (t.header.empty()) {
        error = path + ": is empty";
        return false;
    }
    return true;
}

// The word is put in capitals first because kExtraLetters lists only capital forms. badCharacter
// is set only when a character is refused, not when the language is out of range.
bool isWordOfLanguage(const std::string& word, int language, std::string& badCharacter) {
    if (language < 0 || language >= kLanguages) return false;
    // Accented letters take more than one byte in UTF-8, so letters are compared as strings rather
    // than as single chars.
    const std::vector<std::string> extras = characters(kExtraLetters[static_cast<std::size_t>(language)]);
    for (const std::string& ch : characters(upperCase(word))) {
        bool ok = (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z');
        for (const std::string& e : extras) ok = ok || ch == e;
        if (!ok) {
            badCharacter = ch;
            return false;
        }
    }
    return true;
}

// Checks run from the shape of the tables to their contents, and the first failure ends the load
// with one message in error. Everything is gathered in a local ContentData and moved to out at the
// end, so a failed load leaves out as it was.
bool loadContent(const std::string& dataDir, const std::string& picturesDir, ContentData& out, std::string& error) {
    std::vector<std::string> langHeader = {"key"};
    for (const char* c : kLanguageColumns) langHeader.push_back(c);
    Table words, clues, pictures, credits;
    if (!readTable(dataDir + "/words.tsv", langHeader, words, error) ||
        !readTable(dataDir + "/clues.tsv", langHeader, clues, error) ||
        !readTable(dataDir + "/pictures.tsv", {"key", "p1", "p2", "p3", "p4"}, pictures, error) ||
        !readTable(dataDir + "/credits.tsv", {"picture", "site", "author", "url"}, credits, error))
        return false;
    for (const Table* t : {&words, &clues, &pictures})
        if (!checkKeys(*t, error)) return false;
    if (words.rows.empty()) {
        error = words.file + ": holds no level";
        return false;
    }
    // Equal row counts, together with the key check, let the loops below use one index r across
    // all three tables.
    for (const Table* t : {&clues, &pictures})
        if (t->rows.size() != words.rows.size()) {
            error = t->file + ": has " + std::to_string(t->rows.size()) + " levels, but " + words.file + " has " +
                    std::to_string(words.rows.size());
            return false;
        }

    ContentData data;
    for (std::size_t r = 0; r < words.rows.size(); ++r)
        for (int lang = 0; lang < kLanguages; ++lang) {
            const std::string& w = words.rows[r][static_cast<std::size_t>(lang) + 1];
            const std::string& c = clues.rows[r][static_cast<std::size_t>(lang) + 1];
            const std::string name = kLanguageNames[static_cast<std::size_t>(lang)];
            std::string bad;
            if (!isWordOfLanguage(w, lang, bad)) {
                error = where(words, r) + name + " word \"" + w + "\" holds \"" + bad + "\", which is not a " + name +
                        " letter";
                return false;
            }
            const int n = static_cast<int>(characterCount(w));
            if (n < kMinWord || n > kMaxWord) {
                error = where(words, r) + name + " word \"" + w + "\" has " + std::to_string(n) +
                        " letters; a word has 2 to 12";
                return false;
            }
            const int m = static_cast<int>(characterCount(c));
            if (m < kMinClue || m > kMaxClue) {
                error = where(clues, r) + name + " clue has " + std::to_string(m) + " characters; a clue has 2 to 66";
                return false;
            }
            // Clues do not go through unescape, so a typed "\n" would stay as two characters; the
            // backslash alone is enough to refuse it.
            if (c.find('#') != std::string::npos || c.find('\\') != std::string::npos) {
                error = where(clues, r) + name + " clue holds a line-break marker; the game wraps clues itself";
                return false;
            }
            data.words[static_cast<std::size_t>(lang)].push_back(w);
            data.clues[static_cast<std::size_t>(lang)].push_back(c);
        }

    // Credits are gathered before the pictures because each picture is looked up in them below.
    for (std::size_t r = 0; r < credits.rows.size(); ++r) {
        const auto& row = credits.rows[r];
        if (!validName(row[0])) {
            error = where(credits, r) + "picture name \"" + row[0] + "\" may hold only letters, digits, - and _";
            return false;
        }
        if (data.credits.count(row[0])) {
            error = where(credits, r) + "picture " + row[0] + " is credited twice";
            return false;
        }
        data.credits[row[0]] = Credit{row[1], row[2], row[3]};
    }

    const std::set<std::string> pictureNames = filesIn(picturesDir);
    for (std::size_t r = 0; r < pictures.rows.size(); ++r) {
        std::array<std::string, 4> four;
        // Made anew for each level, so a picture may appear again in another level but not twice
        // among the same four.
        std::set<std::string> seen;
        for (int k = 0; k < 4; ++k) {
            const std::string& p = pictures.rows[r][static_cast<std::size_t>(k) + 1];
            if (!validName(p)) {
                error = where(pictures, r) + "picture name \"" + p + "\" may hold only letters, digits, - and _";
                return false;
            }
            if (!seen.insert(p).second) {
                error = where(pictures, r) + "picture " + p + " is used twice in one level";
                return false;
            }
            std::string file = picturesDir + "/" + p + ".svg";
            if (!pictureNames.count(p + ".svg")) {
                error = where(pictures, r) + "picture " + p + " has no file " + file;
                return false;
            }
            if (!data.credits.count(p)) {
                error = where(pictures, r) + "picture " + p + " has no credit in " + credits.file;
                return false;
            }
            data.pictureFiles[p] = file;
            four[static_cast<std::size_t>(k)] = p;
        }
        data.pictures.push_back(four);
    }
    if (!loadTexts(dataDir + "/texts.tsv", langHeader, data, error)) return false;
    // The only write to out, made once every table has passed.
    out = std::move(data);
    return true;
}

}  // namespace kv
