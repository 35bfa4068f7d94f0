// The drawing surface every element draws on. Two implementations: one that
// records calls for tests, one that draws real pixels with SDL.
#pragma once
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace kv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    std::string font = "fen_01";
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    Color color = kWhite;
    double scale = 1;
    double alpha = 1;
    int wrapWidth = 0;    // 0: no wrapping
    int lineSpacing = 0;  // distance between line tops; 0: the font's own line height
    int outline = 0;      // outline width in units; 0: plain text
    Color outlineColor = kBlack;
};

struct TextSize {
    double width = 0, height = 0;
};

struct ImageDraw {
    std::string sprite;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double alpha = 1;
    Color tint = kWhite;
    double angle = 0;  // degrees, clockwise, around the sprite's origin
};

struct Picture;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void clear(Color c) = 0;
    virtual void image(const ImageDraw& d) = 0;
    // "#" and '\n' in s are line breaks.
    virtual void text(double x, double y, const std::string& s, const TextStyle& style) = 0;
    virtual void rect(const Rect& r, Color c, double alpha) = 0;
    virtual TextSize measure(const std::string& s, const TextStyle& style) = 0;
    // A downloaded picture stretched over the rectangle r.
    virtual void picture(const Picture& p, const Rect& r, double alpha) = 0;
    // A hint that a picture will be drawn soon at this scale: decode it now.
    virtual void prefetch(const std::string& sprite, int frame, double scale) {
        (void)sprite, (void)frame, (void)scale;
    }
    virtual void present() {}
};

// Splits a text into the lines it is shown as: "#" and '\n' break lines, and
// when wrapWidth > 0 words move to the next line to stay within it (a word
// wider than the width is broken inside the word). measureLine gives the
// width of one line of text in canvas units at the style's scale.
template <class MeasureLine>
std::vector<std::string> layoutLines(const std::string& s, double wrapWidth, MeasureLine measureLine);

}  // namespace kv

#include "platform/text_layout.inl"
