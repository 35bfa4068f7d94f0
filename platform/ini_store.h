// A small INI file of numbers, section by section. Every write leaves a
// complete file on disk even if the process dies at any instant, and costs
// the frame that makes it no file work.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kv {

// Why progress did not reach the file, in the kinds a player is told of.
struct IniFailure {
    enum class Kind {
        Unreadable,  // the file is there but cannot be read: it is never written over
        InUse,       // another program's store holds the folder: this one never writes
        NoSpace,     // the disk or the player's quota is full
        ReadOnly,    // the folder or the file may not be written
        Other,
    };
    Kind kind = Kind::Other;
    std::string message;  // names the file and the reason
};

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
    // Sets entries, every other line kept.
    void set(const std::vector<IniEntry>& entries);
    // The text of a file holding these lines.
    std::string text() const;
    // The file's text with entries set.
    std::string with(const std::vector<IniEntry>& entries) const;

private:
    std::vector<std::string> lines_;
};

// The file is read once; from then on the store keeps its content and
// writes it out whole. Writes change the content at once and reach the file
// at the next commit(), which the engine makes at the end of every frame, so
// the writes of one frame make one replacement of the file. On the desktop
// the file work runs on a thread of the store's own and a commit only hands
// over the text; in the browser it is done within the commit. The hooks run
// on the game's thread, within commit(), flush(), remove() or the destructor.
//
// Only a regular file of at most kMaxFileBytes is read; anything else at the
// path (a folder, a pipe, a device, a huge file) counts as unreadable. The
// first store to read takes a lock on the file's folder that lasts as long as
// the store: a second program started on the same folder reads the progress
// but never writes, so neither one's progress is replaced by the other's and
// no one sweeps away a temporary file another is writing. A write through a
// symbolic link replaces the file the link names, in that file's folder, and
// the file keeps its permissions; a save folder that has gone is made again.
// A write that failed is tried again with the next one, and once more by
// flush().
class IniStore {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // A store without a file: reads as empty, never writes.
    IniStore();
    explicit IniStore(std::string path);
    // Finishes every write before the store goes.
    ~IniStore();
    IniStore(const IniStore&) = delete;
    IniStore& operator=(const IniStore&) = delete;
    const std::string& path() const { return path_; }
    // The file's values: read from the file the first time, from the content
    // kept since then. A missing file reads as empty. A file that exists but
    // cannot be read also reads as empty, and this store never writes over it.
    IniValues load() const;
    // One value (see IniValues::get).
    double read(const std::string& section, const std::string& key, double def) const {
        return load().get(section, key, def);
    }
    // Sets one key, keeping every other line of the file. False if this store
    // never writes (no file, or one it could not read).
    bool write(const std::string& section, const std::string& key, double value) {
        return writeAll({{section, key, value}});
    }
    // Sets the keys of one event together: the file holds all of them or none.
    bool writeAll(const std::vector<IniEntry>& entries);
    // Sends what changed since the last commit to the file, and reports how
    // the writes that finished since then went.
    void commit();
    // Waits until what was committed has reached the file, or failed, and
    // reports how it went: a scripted run then does not depend on the pace
    // of the writer's thread.
    void settle();
    // Commits and waits until the file holds the content; false if that last
    // write failed (the old file is then left as it was). A write that failed
    // before and has not been followed by one that worked is tried once more.
    bool flush();
    // Deletes the file, and anything waiting to be written; true if it is
    // gone afterwards. A file that could not be read is left in place.
    bool remove();
    // Called the first time each failure (each message) happens.
    void onFailure(std::function<void(const IniFailure&)> report) { report_ = std::move(report); }
    // Called after every write or removal that reached the file, for a storage
    // that must be told to keep it (the browser's).
    void onWritten(std::function<void()> written) { written_ = std::move(written); }

private:
    struct Writer;
    std::string readBytes(std::string& bytes) const;
    bool loaded() const;
    bool writable() const;
    void lockFolder() const;
    void fail(const IniFailure& failure) const;
    void report();
    std::string path_;
    mutable IniValues values_;
    mutable bool loaded_ = false, unreadable_ = false, inUse_ = false;
    mutable int folderLock_ = -1;  // the open folder this store holds the lock on, or -1
    bool changed_ = false;         // since the last commit
    std::unique_ptr<Writer> writer_;
    std::function<void(const IniFailure&)> report_;
    std::function<void()> written_;
    mutable std::set<std::string> reported_;
};

}  // namespace kv
