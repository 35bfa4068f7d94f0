// A small INI file of numbers, section by section. Every write leaves a
// complete file on disk even if the process dies at any instant.
#pragma once
#include <string>
#include <vector>

namespace kv {

// The numbers of an INI file as read at one moment.
class IniValues {
public:
    // The value of key in section, or def when the section or key is missing
    // or the value is not a number.
    double get(const std::string& section, const std::string& key, double def) const;

private:
    friend class IniStore;
    std::vector<std::string> lines_;
};

class IniStore {
public:
    // A store without a file: reads as empty, never writes.
    IniStore() = default;
    explicit IniStore(std::string path);
    const std::string& path() const { return path_; }
    // Reads the file once, for several values; a missing file reads as empty.
    IniValues load() const;
    // One value, read from the file now (see IniValues::get).
    double read(const std::string& section, const std::string& key, double def) const {
        return load().get(section, key, def);
    }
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
