// A small INI file of numbers, section by section. Every write leaves a
// complete file on disk even if the process dies at any instant.
#pragma once
#include <string>
#include <vector>

namespace kv {

class IniStore {
public:
    explicit IniStore(std::string path);
    const std::string& path() const { return path_; }
    // The value of key in section, or def when the file, section or key is
    // missing or the value is not a number.
    double read(const std::string& section, const std::string& key, double def) const;
    // Writes one key, keeping every other line of the file. Returns false if
    // the file could not be written (the old file is then left as it was).
    bool write(const std::string& section, const std::string& key, double value);
    // Deletes the file; true if it is gone afterwards.
    bool remove();

private:
    std::vector<std::string> readLines() const;
    std::string path_;
};

}  // namespace kv
