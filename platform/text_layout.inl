// Line layout shared by every canvas, so the recorded and the drawn text
// break in the same places.
#pragma once
#include <string>
#include <vector>

namespace kv {

namespace detail {
inline std::size_t utf8Next(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

template <class MeasureLine>
void wrapParagraph(const std::string& para, double width, MeasureLine& measure, std::vector<std::string>& out) {
    std::string line;
    std::size_t i = 0;
    while (i <= para.size()) {
        std::size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        std::string word = para.substr(i, j - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (line.empty() || measure(candidate) <= width) {
            line = candidate;
        } else if (word.empty()) {
            // A space ending a full line ("Meldung. #Wir") is where the line
            // breaks, not a blank line of its own.
        } else {
            out.push_back(line);
            line = word;
        }
        // A single word wider than the line is cut between characters; an
        // address is cut after the last "/" that fits, so each piece reads
        // as a part of it.
        while (measure(line) > width && line.size() > 1) {
            std::size_t cut = 0, next = utf8Next(line, 0);
            while (next < line.size() && measure(line.substr(0, next)) <= width) {
                cut = next;
                next = utf8Next(line, next);
            }
            if (cut == 0) cut = utf8Next(line, 0);
            const std::size_t slash = line.rfind('/', cut - 1);
            if (slash != std::string::npos && slash + 1 < cut) cut = slash + 1;
            out.push_back(line.substr(0, cut));
            line = line.substr(cut);
        }
        i = j + 1;
    }
    out.push_back(line);
}
}  // namespace detail

template <class MeasureLine>
std::vector<std::string> layoutLines(const std::string& s, double wrapWidth, MeasureLine measureLine) {
    std::vector<std::string> out;
    std::string para;
    auto flush = [&] {
        if (wrapWidth > 0)
            detail::wrapParagraph(para, wrapWidth, measureLine, out);
        else
            out.push_back(para);
        para.clear();
    };
    for (char ch : s) {
        if (ch == '#' || ch == '\n')
            flush();
        else if (ch != '\r')
            para += ch;
    }
    flush();
    return out;
}

}  // namespace kv
