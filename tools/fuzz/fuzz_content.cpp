// Fuzz target for the content loader. The input is the five content files
// one after another, split at NUL bytes (words, clues, pictures, credits,
// texts); the loader must either accept them whole or name what is wrong.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/content_data.h"

namespace {
// The folder the five files are written to, removed when the run ends.
struct Scratch {
    std::string dir;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvaro-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& scratch() {
    static const Scratch s;
    return s.dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const files[] = {"words.tsv", "clues.tsv", "pictures.tsv", "credits.tsv", "texts.tsv"};
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::size_t from = 0;
    for (const char* name : files) {
        std::size_t to = std::min(input.find('\0', from), input.size());
        std::ofstream(scratch() + "/" + name, std::ios::binary | std::ios::trunc) << input.substr(from, to - from);
        from = std::min(to + 1, input.size());
    }
    kv::ContentData content;
    std::string error;
    if (!kv::loadContent(scratch(), KELVARO_SOURCE_DIR "/assets/pictures", content, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (content.levels() == 0 || content.texts[0].empty()) std::abort();
    for (const auto& words : content.words)
        if (static_cast<int>(words.size()) != content.levels()) std::abort();
    for (const auto& four : content.pictures)
        for (const std::string& p : four)
            if (!content.pictureFiles.count(p) || !content.credits.count(p)) std::abort();
    return 0;
}
