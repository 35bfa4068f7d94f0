// The INI store. Reading is forgiving about what other INI writers produce;
// writing replaces the file in one rename so it is never half-written.
#include "platform/ini_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kv {

namespace {
std::string trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// "[name]" gives name; anything else gives false.
bool sectionName(const std::string& line, std::string& name) {
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = trim(t.substr(1, t.size() - 2));
    return true;
}

// "key = value" gives key and the unquoted value; comments and blanks give false.
bool keyValue(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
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
    if (end == t.c_str() || errno == ERANGE || !std::isfinite(v)) return false;
    if (trim(std::string(end)).size() != 0) return false;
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

bool writeWhole(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

IniStore::IniStore(std::string path) : path_(std::move(path)) {}

std::vector<std::string> IniStore::readLines() const {
    std::vector<std::string> lines;
    if (path_.empty()) return lines;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return lines;
    std::string line;
    bool firstLine = true;
    while (std::getline(in, line)) {
        if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        firstLine = false;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

IniValues IniStore::load() const {
    IniValues values;
    values.lines_ = readLines();
    return values;
}

double IniValues::get(const std::string& section, const std::string& key, double def) const {
    std::string current, k, v, name;
    double result = def;
    for (const std::string& line : lines_) {
        if (sectionName(line, name)) {
            current = name;
            continue;
        }
        if (current == section && keyValue(line, k, v) && k == key) {
            double parsed;
            result = parseNumber(v, parsed) ? parsed : def;
        }
    }
    return result;
}

bool IniStore::write(const std::string& section, const std::string& key, double value) {
    if (path_.empty()) return false;
    std::vector<std::string> lines = readLines();
    const std::string entry = key + "=" + formatValue(value);
    std::string current, k, v, name;
    bool replaced = false;
    std::size_t lastInSection = std::string::npos;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (sectionName(lines[i], name)) {
            current = name;
            if (current == section) lastInSection = i;
            continue;
        }
        if (current != section) continue;
        if (!trim(lines[i]).empty()) lastInSection = i;
        if (keyValue(lines[i], k, v) && k == key) {
            if (replaced) {
                lines[i].clear();  // a duplicate key would shadow the new value on the next read
            } else {
                lines[i] = entry;
                replaced = true;
            }
        }
    }
    if (!replaced) {
        if (lastInSection == std::string::npos) {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.push_back("");
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInSection) + 1, entry);
        }
    }
    std::ostringstream out;
    for (const std::string& line : lines) out << line << '\n';

    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = writeWhole(fd, out.str()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    auto slash = path_.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
    int dfd = ::open(dir.c_str(), O_RDONLY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool IniStore::remove() {
    if (path_.empty()) return true;
    if (std::remove(path_.c_str()) == 0) return true;
    return errno == ENOENT;
}

}  // namespace kv
