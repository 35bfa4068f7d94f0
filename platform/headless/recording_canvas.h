// A canvas that records what was drawn, for tests and state dumps. Text is
// measured with a fixed advance per character, so layout is deterministic.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/http.h"

namespace kv {

struct DrawCall {
    enum Type { Image, Text, Fill, Picture } type = Image;
    ImageDraw image;
    std::string text;
    TextStyle style;
    double x = 0, y = 0;
    Rect rect;
    Color color;
    std::uint64_t picture = 0;  // the serial of a downloaded picture, drawn over rect
};

class RecordingCanvas : public Canvas {
public:
    void clear(Color c) override;
    void image(const ImageDraw& d) override;
    void text(double x, double y, const std::string& s, const TextStyle& style) override;
    void rect(const Rect& r, Color c, double alpha) override;
    TextSize measure(const std::string& s, const TextStyle& style) override;
    void picture(const kv::Picture& p, const Rect& r, double alpha) override;
    void prefetch(const std::string& sprite, int frame, double scale) override;

    const std::vector<DrawCall>& calls() const { return calls_; }
    const std::vector<std::string>& prefetched() const { return prefetched_; }
    // The texts drawn since the last clear, in drawing order.
    std::vector<std::string> texts() const;

    // Nominal font size for measuring: every character is 0.6 of it wide.
    static constexpr double kNominalSize = 40;

private:
    std::vector<DrawCall> calls_;
    std::vector<std::string> prefetched_;
};

}  // namespace kv
