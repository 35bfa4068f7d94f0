// Recording canvas.
#include "platform/headless/recording_canvas.h"

#include <algorithm>

namespace kv {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9,
// counts as one character.
std::size_t codepoints(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

// Only the draw calls go; prefetched_ keeps growing across clears.
void RecordingCanvas::clear(Color) { calls_.clear(); }

void RecordingCanvas::image(const ImageDraw& d) {
    DrawCall c;
    c.type = DrawCall::Image;
    c.image = d;
    c.x = d.x;
    c.y = d.y;
    calls_.push_back(c);
}

void RecordingCanvas::text(double x, double y, const std::string& s, const TextStyle& style) {
    DrawCall c;
    c.type = DrawCall::Text;
    c.text = s;
    c.style = style;
    c.x = x;
    c.y = y;
    calls_.push_back(c);
}

void RecordingCanvas::rect(const Rect& r, Color col, double alpha) {
    DrawCall c;
    c.type = DrawCall::Fill;
    c.rect = r;
    c.color = col;
    // alpha replaces the colour's own a. It is clamped first because converting an out-of-range
    // double to uint8_t is undefined; the fraction is cut, so 0.5 gives 127.
    c.color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255);
    calls_.push_back(c);
}

void RecordingCanvas::picture(const kv::Picture& p, const Rect& r, double alpha) {
    DrawCall c;
    c.type = DrawCall::Picture;
    c.picture = p.serial;
    c.rect = r;
    c.x = r.x1;
    c.y = r.y1;
    // DrawCall has no opacity of its own, so a picture's is kept in the otherwise unused image
    // part.
    c.image.alpha = alpha;
    calls_.push_back(c);
}

TextSize RecordingCanvas::measure(const std::string& s, const TextStyle& style) {
    // At scale 1 a character is 40 * 0.6 = 24 wide; wrapping and the reported width share this
    // advance, so they agree.
    const double advance = kNominalSize * 0.6 * style.scale;
    auto lines = layoutLines(s, style.wrapWidth, [&](const std::string& l) { return codepoints(l) * advance; });
    TextSize size;
    for (const auto& l : lines) size.width = std::max(size.width, codepoints(l) * advance);
    // A positive lineSpacing is taken as it is, not multiplied by scale, so callers that shrink
    // text must shrink it too; otherwise a line is 48 high at scale 1.
    double lineHeight = style.lineSpacing > 0 ? style.lineSpacing : kNominalSize * 1.2 * style.scale;
    size.height = lineHeight * static_cast<double>(lines.size());
    return size;
}

void RecordingCanvas::prefetch(const std::string& sprite, int frame, double) {
    prefetched_.push_back(sprite + ":" + std::to_string(frame));
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.type == DrawCall::Text) out.push_back(c.text);
    return out;
}

}  // namespace kv
