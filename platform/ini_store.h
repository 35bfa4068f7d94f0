// A small INI file of numbers, section by section. Every write leaves a
// complete file on disk even if the process dies at any instant.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kv {

// One key to set by a write.
struct IniEntry {
    std::string section, key;
    double value = 0;
};

// The numbers of an INI file as read at one moment.
class IniValues {
public:
    // Splits the bytes of a file into lines, whatever their line ends and
    // whether UTF-8 or UTF-16 with a byte-order mark.
    static IniValues parse(const std::string& bytes);
    // The value of key in section, or def when the section or key is missing
    // or the value is not a number. Numbers too large for a double read as
    // the largest one of their sign.
    double get(const std::string& section, const std::string& key, double def) const;
    // The file's text with entries set, every other line kept.
    std::string with(const std::vector<IniEntry>& entries) const;

private:
    std::vector<std::string> lines_;
};

class IniStore {
public:
    // A store without a file: reads as empty, never writes.
    IniStore() = default;
    explicit IniStore(std::string path);
    const std::string& path() const { return path_; }
    // Reads the file once, for several values; a missing file reads as empty.
    // A file that exists but cannot be read also reads as empty, and from then
    // on this store never writes over it.
    IniValues load() const;
    // One value, read from the file now (see IniValues::get).
    double read(const std::string& section, const std::string& key, double def) const {
        return load().get(section, key, def);
    }
    // Writes one key, keeping every other line of the file. Returns false if
    // the file could not be written (the old file is then left as it was).
    bool write(const std::string& section, const std::string& key, double value) {
        return writeAll({{section, key, value}});
    }
    // Writes the keys of one event in a single replacement of the file, so
    // that a kill keeps all of them or none.
    bool writeAll(const std::vector<IniEntry>& entries);
    // Deletes the file; true if it is gone afterwards. A file that could not
    // be read is left in place.
    bool remove();
    // Called with a message naming the file and the reason the first time
    // each kind of failure happens.
    void onFailure(std::function<void(const std::string&)> report) { report_ = std::move(report); }
    // Called after every write or removal that reached the file, for a storage
    // that must be told to keep it (the browser's).
    void onWritten(std::function<void()> written) { written_ = std::move(written); }

private:
    int readBytes(std::string& bytes) const;
    bool readable(std::string& bytes) const;
    void fail(const std::string& message) const;
    void fail(const std::string& what, int error) const;
    void removeStaleTemporaries();
    std::string path_;
    mutable bool unreadable_ = false;
    bool cleaned_ = false;
    std::function<void(const std::string&)> report_;
    std::function<void()> written_;
    mutable std::set<std::string> reported_;
};

}  // namespace kv
