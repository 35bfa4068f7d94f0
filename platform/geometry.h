// Small value types shared by the engine and its backends.
#pragma once
#include <cstdint>

namespace kv {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Inclusive on the top-left edge, exclusive on the bottom-right, so that
    // neighbouring elements never both claim the same point.
    bool contains(double px, double py) const { return px >= x1 && px < x2 && py >= y1 && py < y2; }
};

// The logical canvas every screen is laid out on; the window letterboxes it.
inline constexpr int kCanvasWidth = 580;
inline constexpr int kCanvasHeight = 1030;
inline constexpr int kFrameRate = 60;

// A duration in seconds as the number of frames at the frame rate.
constexpr int seconds(double s) { return static_cast<int>(s * kFrameRate + 0.5); }

// Fractional scales and opacities are compared with this tolerance so that
// stepped animations stop exactly where they should.
inline constexpr double kEpsilon = 1e-5;

}  // namespace kv
