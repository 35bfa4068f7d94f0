// Case mapping by Unicode simple case mapping (utf8proc).
#include "content/text_case.h"

#include <utf8proc.h>

namespace kv {

std::string upperCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t cp;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0) {  // not UTF-8: keep the byte
            out += static_cast<char>(*p);
            // Stepping one byte lets decoding resume at the next valid character and guarantees
            // that the loop ends.
            ++p;
            --left;
            continue;
        }
        // ß has no single-letter capital in everyday spelling: it stays as it is.
        const utf8proc_int32_t upper = cp == 0xDF ? cp : utf8proc_toupper(cp);
        // Four bytes is the longest UTF-8 form of a code point. The capital may take a different
        // number of bytes than the original, so out grows by m while p moves by n.
        utf8proc_uint8_t buf[4];
        utf8proc_ssize_t m = utf8proc_encode_char(upper, buf);
        out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(m));
        p += n;
        left -= n;
    }
    return out;
}

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t cp;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        // An invalid byte becomes an entry of its own, so joining the entries restores the text
        // exactly. Entries are code points: "e" followed by a combining accent counts as two.
        if (n <= 0) n = 1;
        out.emplace_back(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
        p += n;
        left -= n;
    }
    return out;
}

std::size_t characterCount(const std::string& text) { return characters(text).size(); }

}  // namespace kv
