// The INI store. Reading is forgiving about what other INI writers and
// editors produce; writing replaces the file in one rename so it is never
// half-written, through a temporary file no one else can have planted.
#include "platform/ini_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "platform/folders.h"

namespace kv {

namespace {
std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// What is left of a value or header once an inline comment is cut off.
std::string uncommented(const std::string& s) { return trim(s.substr(0, s.find_first_of(";#"))); }

// "[name]" (with an optional comment after it) gives name; anything else gives false.
bool sectionName(const std::string& line, std::string& name) {
    std::string t = trim(line);
    if (t.empty() || t.front() != '[') return false;
    auto close = t.find(']');
    if (close == std::string::npos || !uncommented(t.substr(close + 1)).empty()) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// "key = value ; comment" gives key and the unquoted value; comments and blanks give false.
bool keyValue(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = uncommented(t.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return !key.empty();
}

bool parseNumber(const std::string& text, double& out) {
    std::string t = trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || std::isnan(v)) return false;
    if (!trim(std::string(end)).empty()) return false;
    // A number written out too long to hold is still a number of its sign;
    // the reader clamps it like any other large value.
    if (errno == ERANGE && std::isinf(v)) v = v > 0 ? DBL_MAX : -DBL_MAX;
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string formatValue(double v) {
    char buf[40];
    if (std::fabs(v) < 9e15 && v == std::floor(v))
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else
        std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

void appendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Text editors on some systems save as UTF-16; the store writes UTF-8.
std::string utf16ToUtf8(const std::string& bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        unsigned long c = static_cast<unsigned long>(unit(i));
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            unsigned long low = static_cast<unsigned long>(unit(i + 2));
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a lone surrogate
        appendUtf8(out, c);
    }
    return out;
}

bool writeWhole(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The folder of path, ending in a slash.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

IniValues IniValues::parse(const std::string& raw) {
    std::string text;
    if (raw.rfind("\xFF\xFE", 0) == 0 || raw.rfind("\xFE\xFF", 0) == 0)
        text = utf16ToUtf8(raw, raw[0] == '\xFE');
    else if (raw.rfind("\xEF\xBB\xBF", 0) == 0)
        text = raw.substr(3);
    else
        text = raw;
    // Lines end in LF, CRLF, CR alone, or CRs doubled before the LF by a
    // text-mode copy; each of these ends one line.
    IniValues values;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r') {
            std::size_t j = i;
            while (j + 1 < text.size() && text[j + 1] == '\r') ++j;
            if (j + 1 < text.size() && text[j + 1] == '\n') i = j + 1;
        }
        values.lines_.push_back(line);
        line.clear();
    }
    if (!line.empty()) values.lines_.push_back(line);
    return values;
}

double IniValues::get(const std::string& section, const std::string& key, double def) const {
    std::string current, k, v, name;
    bool inSection = false;
    double result = def;
    for (const std::string& line : lines_) {
        if (sectionName(line, name)) {
            current = name;
            inSection = true;
            continue;
        }
        if (inSection && current == section && keyValue(line, k, v) && k == key) {
            double parsed;
            result = parseNumber(v, parsed) ? parsed : def;
        }
    }
    return result;
}

void IniValues::set(const std::vector<IniEntry>& entries) {
    std::vector<std::string>& lines = lines_;
    for (const IniEntry& e : entries) {
        const std::string entry = e.key + "=" + formatValue(e.value);
        std::string current, k, v, name;
        bool inSection = false, replaced = false;
        std::size_t lastInSection = std::string::npos;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (sectionName(lines[i], name)) {
                current = name;
                inSection = true;
                if (current == e.section) lastInSection = i;
                continue;
            }
            if (!inSection || current != e.section) continue;
            if (!trim(lines[i]).empty()) lastInSection = i;
            if (keyValue(lines[i], k, v) && k == e.key) {
                if (replaced) {
                    lines[i].clear();  // a duplicate key would shadow the new value on the next read
                } else {
                    lines[i] = entry;
                    replaced = true;
                }
            }
        }
        if (replaced) continue;
        if (lastInSection == std::string::npos) {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.push_back("");
            lines.push_back("[" + e.section + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInSection) + 1, entry);
        }
    }
}

std::string IniValues::text() const {
    std::string out;
    for (const std::string& line : lines_) out += line + '\n';
    // A first line that begins like a byte-order mark would read as one next
    // time; a mark of our own in front keeps it a line.
    for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"})
        if (out.rfind(mark, 0) == 0) return "\xEF\xBB\xBF" + out;
    return out;
}

std::string IniValues::with(const std::vector<IniEntry>& entries) const {
    IniValues changed = *this;
    changed.set(entries);
    return changed.text();
}

namespace {
// Temporary files left by a process that died before its rename.
void removeStaleTemporaries(const std::string& path) {
    const std::string dir = folderOf(path), prefix = baseName(path) + ".tmp";
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == prefix || name.rfind(prefix + ".", 0) == 0) ::unlink((dir + name).c_str());
    }
    ::closedir(d);
}

IniFailure::Kind kindOf(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // over the size the system lets this program write
            return IniFailure::Kind::NoSpace;
        case EROFS:
        case EACCES:
        case EPERM:
            return IniFailure::Kind::ReadOnly;
        default:
            return IniFailure::Kind::Other;
    }
}

IniFailure failure(int error, std::string message) {
    return IniFailure{kindOf(error), std::move(message) + ": " + std::strerror(error)};
}

// The file a write of path replaces: a symbolic link is followed to the file
// it names (which may not exist yet), so that the link itself stays.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<std::size_t>(n) >= sizeof target) return path;
        const std::string named(target, static_cast<std::size_t>(n));
        path = named[0] == '/' ? named : folderOf(path) + named;
    }
    return path;
}

// A fresh temporary file next to target that no one else can have planted;
// -1 with errno set when none can be made.
int createTemporary(const std::string& target, std::string& tmp, mode_t mode) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::minstd_rand pick{std::random_device{}()};
    int fd = -1;
    for (int attempt = 0; attempt < 50 && fd < 0; ++attempt) {
        tmp = target + ".tmp.";
        for (int i = 0; i < 8; ++i) tmp += kLetters[pick() % (sizeof kLetters - 1)];
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

// Replaces the file at path (or the file its link names) with text through a
// fresh temporary file and one rename; nothing, or why the old file was left
// as it was.
std::optional<IniFailure> replaceFile(const std::string& path, const std::string& text) {
    const std::string target = followLinks(path);
    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string tmp;
    int fd = createTemporary(target, tmp, replacing ? 0600 : 0644);
    // The save folder may have been removed while the game ran.
    if (fd < 0 && errno == ENOENT && makeFolders(folderOf(target))) fd = createTemporary(target, tmp, 0644);
    if (fd < 0) return failure(errno, "cannot create a file next to " + path);
    bool ok = true;
    if (replacing) {
        // The new file is the old one's successor: same permissions, and the
        // same owner where this program may give it.
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) (void)!::fchown(fd, old.st_uid, old.st_gid);
    }
    ok = ok && writeWhole(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(tmp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return failure(error, "cannot write " + path);
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dfd = ::open(folderOf(target).c_str(), O_RDONLY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return std::nullopt;
}
}  // namespace

// The file work of one store. In the browser it runs at once on the only
// thread; on the desktop a thread of its own writes, so that a frame only
// hands over the text, and a text not yet begun gives way to a newer one.
struct IniStore::Writer {
    const std::string path;
    bool cleaned = false;
    std::mutex lock;
    std::condition_variable wake, idle;
    std::optional<std::string> next;  // the newest text, not yet begun
    bool busy = false, stopping = false;
    bool withoutThread = false;  // the thread could not be made: the frames write
    // What the writes did, for the game's thread to report.
    std::vector<IniFailure> failures;
    int written = 0;
    bool lastOk = true;
#ifndef __EMSCRIPTEN__
    std::thread thread;
#endif

    explicit Writer(std::string p) : path(std::move(p)) {}

    void writeNow(const std::string& text) {
        if (!cleaned) removeStaleTemporaries(followLinks(path));
        cleaned = true;
        const std::optional<IniFailure> problem = replaceFile(path, text);
        std::lock_guard<std::mutex> hold(lock);
        if (problem)
            failures.push_back(*problem);
        else
            ++written;
        lastOk = !problem;
    }

#ifndef __EMSCRIPTEN__
    void run() {
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            wake.wait(hold, [this] { return next || stopping; });
            if (!next) return;  // stopping with nothing left to write
            std::string text = std::move(*next);
            next.reset();
            busy = true;
            hold.unlock();
            writeNow(text);
            hold.lock();
            busy = false;
            idle.notify_all();
        }
    }
#endif

    void handOver(std::string text) {
#ifndef __EMSCRIPTEN__
        {
            std::lock_guard<std::mutex> hold(lock);
            if (!thread.joinable() && !withoutThread) {
                try {
                    thread = std::thread([this] { run(); });
                } catch (const std::system_error& e) {
                    std::fprintf(stderr,
                                 "kelvaro: cannot start the save writer's thread (%s); saving within the frames\n",
                                 e.what());
                    withoutThread = true;  // asked once: a system out of threads stays so
                }
            }
            if (thread.joinable()) {
                next = std::move(text);
                wake.notify_one();
                return;
            }
        }
#endif
        writeNow(text);  // without a thread of its own, the frame does the file work
    }

    // Drops a text not yet begun, if asked, and waits for the write under way.
    void settle(bool dropWaiting) {
#ifndef __EMSCRIPTEN__
        std::unique_lock<std::mutex> hold(lock);
        if (dropWaiting) next.reset();
        idle.wait(hold, [this] { return !next && !busy; });
#else
        (void)dropWaiting;
#endif
    }

    bool lastWriteWorked() {
        std::lock_guard<std::mutex> hold(lock);
        return lastOk;
    }

    ~Writer() {
#ifndef __EMSCRIPTEN__
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
            wake.notify_one();
        }
        if (thread.joinable()) thread.join();
#endif
    }
};

IniStore::IniStore() = default;

IniStore::IniStore(std::string path) : path_(std::move(path)) {}

IniStore::~IniStore() {
    flush();
    writer_.reset();
    if (folderLock_ >= 0) ::close(folderLock_);
}

void IniStore::fail(const IniFailure& failure) const {
    if (report_ && reported_.insert(failure.message).second) report_(failure);
}

// Why the file cannot be read, or "" with its bytes; a missing file reads as empty.
std::string IniStore::readBytes(std::string& bytes) const {
    bytes.clear();
    // Opening a pipe for reading waits for a writer, unless it does not block.
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? "" : std::strerror(errno);
    struct stat st;
    std::string why;
    if (::fstat(fd, &st) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = std::strerror(EISDIR);
    else if (!S_ISREG(st.st_mode))
        why = "it is not a regular file";
    char buf[8192];
    while (why.empty()) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::strerror(errno);
        if (n <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxFileBytes) why = "it is larger than a save file can be";
    }
    ::close(fd);
    if (!why.empty()) bytes.clear();
    return why;
}

// Takes the lock on the file's folder, or learns that another store holds it.
// Where the folder cannot be locked at all (it is not there yet, or its file
// system has no locks) the store writes as it would without one.
void IniStore::lockFolder() const {
#ifndef __EMSCRIPTEN__
    const std::string folder = folderOf(path_);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        folderLock_ = fd;
        return;
    }
    const int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return;
    inUse_ = true;
    fail(IniFailure{IniFailure::Kind::InUse,
                    "another copy of the program is using " + folder + "; progress is not saved until it is closed"});
#endif
}

// Reads the file the first time it is asked for; false if it cannot be read.
bool IniStore::loaded() const {
    if (path_.empty() || unreadable_) return false;
    if (loaded_) return true;
    std::string bytes;
    const std::string why = readBytes(bytes);
    if (!why.empty()) {
        fail(IniFailure{IniFailure::Kind::Unreadable,
                        "cannot read " + path_ + ": " + why + "; progress is not saved over it"});
        unreadable_ = true;
        return false;
    }
    values_ = IniValues::parse(bytes);
    loaded_ = true;
    lockFolder();
    return true;
}

bool IniStore::writable() const { return loaded() && !inUse_; }

IniValues IniStore::load() const { return loaded() ? values_ : IniValues{}; }

bool IniStore::writeAll(const std::vector<IniEntry>& entries) {
    // A file this session could not read holds progress it does not know; keep it.
    if (!writable()) return false;
    values_.set(entries);
    changed_ = true;
    return true;
}

void IniStore::commit() {
    if (changed_) {
        changed_ = false;
        if (!writer_) writer_ = std::make_unique<Writer>(path_);
        writer_->handOver(values_.text());
    }
    report();
}

void IniStore::settle() {
    if (!writer_) return;
    writer_->settle(false);
    report();
}

bool IniStore::flush() {
    commit();
    if (!writer_) return true;
    writer_->settle(false);
    report();
    if (writer_->lastWriteWorked()) return true;
    // What failed may fit now (a disk that had room again); this is the last chance before quitting.
    writer_->handOver(values_.text());
    writer_->settle(false);
    report();
    return writer_->lastWriteWorked();
}

void IniStore::report() {
    if (!writer_) return;
    std::vector<IniFailure> failures;
    int written = 0;
    {
        std::lock_guard<std::mutex> hold(writer_->lock);
        failures.swap(writer_->failures);
        std::swap(written, writer_->written);
    }
    for (const IniFailure& why : failures) fail(why);
    for (int i = 0; i < written; ++i)
        if (written_) written_();
}

bool IniStore::remove() {
    if (path_.empty()) return true;
    if (!writable()) return false;  // progress this session never saw is not the game's to drop
    changed_ = false;
    if (writer_) writer_->settle(true);  // a text still waiting would bring the file back
    report();
    const std::string target = followLinks(path_);
    if (std::remove(target.c_str()) != 0 && errno != ENOENT) return false;
    values_ = IniValues{};
    if (written_) written_();
    return true;
}

}  // namespace kv
