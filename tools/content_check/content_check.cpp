// The content check: loads the level content as the game does, holds it to
// the content rules, and with --render draws every level picture with the
// game's renderer and with librsvg, naming the pictures that come out
// differently (our renderer drops some dots, dashes and clip paths). It
// prints the difficulty of each chapter (see levelDifficulty in
// content/content_rules.h) and, with --levels-difficulty, of each level.
//
// Usage: kelvaro_content_check ROOT [--render] [--levels N] [--levels-difficulty]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <set>
#include <thread>

#include "content/content_data.h"
#include "content/content_rules.h"
#include "platform/sdl/raster.h"

// Gathers everything found wrong into one list of messages, which is printed last and decides the
// exit code: 0 for an empty list, 1 for problems or content that cannot be loaded, 2 for bad
// arguments. The rule and difficulty checks fill the list first; the figures on picture reuse,
// word length and the blind review are printed without adding to it. When rendering is asked for,
// a pool of threads takes picture names from a shared counter, draws each picture in both ways,
// compares the pixels and adds its findings under a lock. The threads are joined before the list
// is read again.
extern char** environ;

namespace {

// Side in pixels asked of both renderers; the comparison needs pictures of equal size.
constexpr int kSize = 128;

// Runs rsvg-convert on one file; the file name is passed as one argument.
bool renderWithLibrsvg(const std::string& svg, const std::string& png) {
    // Kept in a named string because argv stores pointers into it, which must stay valid until the
    // process is spawned.
    const std::string size = std::to_string(kSize);
    const char* argv[] = {"rsvg-convert", "-w",        size.c_str(), "-h",   size.c_str(),
                          "-o",           png.c_str(), svg.c_str(),  nullptr};
    pid_t pid;
    // Searches PATH and starts the program without a shell, so spaces or quotes in a file name
    // need no escaping. A failure is the return value itself, not errno.
    if (posix_spawnp(&pid, "rsvg-convert", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return false;
    int status = 0;
    // A signal can interrupt the wait before the child ends, so it is tried again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal counts as a failure too. Where the spawn call cannot report a
    // missing program, the child exits with 127 and is caught here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Share of pixels that differ clearly once both are laid on white.
double differingShare(const kv::sdl::Pixels& a, const kv::sdl::Pixels& b) {
    // Pictures of different size count as wholly different, which also keeps the shared index
    // below within both buffers.
    if (a.width != b.width || a.height != b.height) return 1;
    int differing = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            // Lays a channel with straight alpha on white: black at alpha 128 gives 255 - 255 *
            // 128 / 255 = 127, and a fully transparent pixel gives 255 whatever colour it stores.
            const int va = 255 - (255 - a.rgba[i + c]) * a.rgba[i + 3] / 255;
            const int vb = 255 - (255 - b.rgba[i + c]) * b.rgba[i + 3] / 255;
            worst = std::max(worst, std::abs(va - vb));
        }
        // A pixel counts when its worst channel is more than 96 apart, so slight differences in
        // edge smoothing pass.
        differing += worst > 96;
    }
    // At 128 x 128 there are 16384 pixels, so the caller's limit of 0.01 is passed from 164
    // differing pixels on.
    return static_cast<double>(differing) / (a.width * a.height);
}

// The blind review's figures (content/review/levels.tsv, written by
// tools/content_review/collect.py), counting only the rows made of a level as
// it is now (its English word and four pictures): a level changed after its
// review must be judged again.
void reportReview(const std::string& path, const kv::ContentData& content) {
    kv::Table table;
    std::string error;
    // The indexes below follow this order: 1 is the word, 2 to 5 the pictures, 8 whether the first
    // guess was right, 9 to 12 the verdicts on the pictures.
    const std::vector<std::string> header = {"key",         "en", "p1", "p2", "p3", "p4",   "guess1", "guess2",
                                             "first_right", "v1", "v2", "v3", "v4", "note", "better"};
    // A review is optional: without the file nothing is printed, and an unreadable one is reported
    // without counting as a problem.
    if (!std::filesystem::exists(path)) return;
    if (!kv::readTable(path, header, table, error, true)) {
        std::cout << "blind review: " << error << '\n';
        return;
    }
    // Found by their word, which no two levels share, so that reordering the levels keeps their reviews.
    const auto& english = content.words[kv::kEnglish];
    int current = 0, fourPoint = 0, firstRight = 0;
    for (const auto& row : table.rows) {
        const auto word = std::find(english.begin(), english.end(), row[1]);
        if (word == english.end()) continue;
        // Words and pictures are both indexed by level, so the word's position finds its pictures.
        const auto& four = content.pictures[static_cast<std::size_t>(word - english.begin())];
        // The order matters as well: the same four pictures in other places make the row out of
        // date.
        if (!std::equal(four.begin(), four.end(), row.begin() + 2)) continue;
        ++current;
        firstRight += row[8] == "1";
        // One verdict other than "points" is enough to leave the level out.
        fourPoint += std::all_of(row.begin() + 9, row.begin() + 13, [](const std::string& v) { return v == "points"; });
    }
    // Both percentages are of all levels, not of those judged: with 200 levels, 50 judged and 40
    // right at first guess, it prints 20.0 %.
    std::cout << std::fixed << std::setprecision(1) << "blind review: " << current << " of " << content.levels()
              << " levels judged as they are now; four pictures that point at the word: "
              << 100.0 * fourPoint / content.levels()
              << " %; first guess right: " << 100.0 * firstRight / content.levels() << " %\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: kelvaro_content_check ROOT [--render] [--levels N]\n";
        return 2;
    }
    const std::string root = argv[1];
    bool render = false;
    bool perLevel = false;
    int levels = kv::kLevels;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--render") {
            render = true;
        } else if (arg == "--levels-difficulty") {
            perLevel = true;
        } else if (arg == "--levels" && i + 1 < argc) {
            // Steps over the number so that the loop does not read it as an option. A last
            // "--levels" without a number ends up as an unknown option.
            levels = std::atoi(argv[++i]);
        } else {
            std::cerr << "kelvaro_content_check: unknown option " << arg << '\n';
            return 2;
        }
    }
    kv::ContentData content;
    std::string error;
    if (!kv::loadContent(root + "/content/data", root + "/assets/pictures", content, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::vector<std::string> problems = kv::checkContentRules(content, levels);

    kv::DifficultyTable difficulty;
    // Unlike missing content, a bad difficulty table does not stop the run; it becomes a problem
    // and the other checks go on.
    if (!kv::loadDifficultyTable(root + "/content/data/difficulty.tsv", difficulty, error)) {
        problems.push_back(error);
    } else {
        const auto more = kv::checkDifficulty(content, difficulty);
        problems.insert(problems.end(), more.begin(), more.end());
        // The figures need a well-formed table; a chapter that drops still shows them.
        const bool rowsOk =
            std::all_of(more.begin(), more.end(), [](const std::string& p) { return p.rfind("chapter ", 0) == 0; });
        // True also when there are no complaints at all. The printing below indexes keys and bands
        // by level, so it has to wait for this.
        if (rowsOk) {
            if (perLevel)
                for (int level = 0; level < content.levels(); ++level)
                    std::cout << difficulty.keys[static_cast<std::size_t>(level)] << ' '
                              << content.words[kv::kEnglish][static_cast<std::size_t>(level)] << ' ' << std::fixed
                              << std::setprecision(2)
                              << kv::levelDifficulty(content, level, difficulty.bands[static_cast<std::size_t>(level)])
                              << '\n';
            const auto chapters = kv::chapterDifficulties(content, difficulty.bands);
            std::cout << "difficulty per chapter (abstractness + rarity + tile load):";
            for (std::size_t c = 0; c < chapters.size(); ++c)
                std::cout << (c % 10 == 0 ? "\n " : "") << ' ' << std::setw(2) << c + 1 << ':' << std::fixed
                          << std::setprecision(2) << chapters[c];
            std::cout << '\n';
        }
    }

    // How the levels share pictures, and how long the words are chapter by chapter.
    const kv::PictureReuse reuse = kv::pictureReuse(content);
    std::cout << "pictures in more than one level: " << reuse.reusedPictures << "; in more than "
              << kv::kMostLevelsPerPicture << ": " << reuse.overused.size();
    // Names at most five pictures, opening the bracket before the first and closing it after the
    // last; with none, no bracket is printed.
    for (std::size_t i = 0; i < std::min<std::size_t>(5, reuse.overused.size()); ++i)
        std::cout << (i ? ", " : " (") << reuse.overused[i].first << " in " << reuse.overused[i].second
                  << (i + 1 == std::min<std::size_t>(5, reuse.overused.size()) ? ")" : "");
    std::cout << "\nlevel pairs sharing more than " << kv::kMostPicturesShared
              << " picture: " << reuse.sharingPairs.size() << '\n';
    const auto lengths = kv::chapterWordLengths(content, kv::kEnglish);
    std::cout << "English letters per word, per chapter:";
    for (std::size_t c = 0; c < lengths.size(); ++c)
        std::cout << (c % 10 == 0 ? "\n " : "") << ' ' << std::setw(2) << c + 1 << ':' << std::fixed
                  << std::setprecision(1) << lengths[c];
    std::cout << '\n';
    reportReview(root + "/content/review/levels.tsv", content);

    if (render) {
        // The set leaves each name once, so a picture shared by several levels is drawn a single
        // time. The vector made from it lets the threads pick by index.
        std::set<std::string> names;
        for (const auto& four : content.pictures) names.insert(four.begin(), four.end());
        const std::vector<std::string> list(names.begin(), names.end());
        // The process id keeps runs at the same time out of each other's folder.
        const std::filesystem::path tmp =
            std::filesystem::temp_directory_path() / ("kelvaro-content-check-" + std::to_string(getpid()));
        std::filesystem::create_directories(tmp);
        std::atomic<std::size_t> next{0};
        std::mutex lock;
        auto work = [&] {
            // The atomic increment gives each index to one thread, and a thread stops once its
            // index is past the end.
            for (std::size_t i; (i = next++) < list.size();) {
                const std::string svg = content.pictureFiles.at(list[i]);
                // Names are distinct, so no two threads write the same file.
                const std::string png = (tmp / (list[i] + ".png")).string();
                kv::sdl::Pixels ours, theirs;
                std::string why;
                std::string problem;
                // The first step that fails names the problem, so a picture adds at most one. The
                // share is cut, not rounded: 0.0234 becomes 23, then 2.3, printed as 2.30%.
                if (!kv::sdl::loadPixels(svg, kSize, ours, why))
                    problem = "picture " + list[i] + " cannot be drawn: " + why;
                else if (!renderWithLibrsvg(svg, png) || !kv::sdl::loadPixels(png, kSize, theirs, why))
                    problem = "picture " + list[i] + " cannot be drawn by rsvg-convert (is librsvg2-bin installed?)";
                else if (double share = differingShare(ours, theirs); share > 0.01)
                    problem = "picture " + list[i] + " renders wrongly in the game (" +
                              std::to_string(static_cast<int>(share * 1000) / 10.0).substr(0, 4) +
                              "% of its pixels differ)";
                if (!problem.empty()) {
                    std::lock_guard<std::mutex> g(lock);
                    problems.push_back(problem);
                }
            }
        };
        std::vector<std::thread> workers;
        // hardware_concurrency may return 0 when the number is unknown, so at least two threads
        // are started.
        const unsigned n = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned t = 0; t < n; ++t) workers.emplace_back(work);
        // Joining comes first: the threads still use the folder removed next, and the problem list
        // is read without the lock from here on.
        for (auto& t : workers) t.join();
        std::filesystem::remove_all(tmp);
        std::cout << list.size() << " pictures drawn twice and compared\n";
    }
    // Picture problems stand in the order the threads found them, which can change from run to
    // run.
    for (const std::string& p : problems) std::cout << p << '\n';
    std::cout << content.levels() << " levels, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
