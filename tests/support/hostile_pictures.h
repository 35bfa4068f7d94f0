// Pictures a feed server could send, built small in memory: drawings with
// any root attributes, flat PNGs and JPEGs of any size, GIFs whose images
// need not match their screen, and a drawing whose curves reach far off its
// page.
#pragma once
#include <string>
#include <vector>

namespace kv::test {

std::string svgPicture(const std::string& rootAttributes, const std::string& body = "<rect width=\"1\" height=\"1\"/>");
// A flat picture of w x h saved by SDL_image, a few kilobytes however many pixels it has.
std::string savedPicture(int w, int h, bool jpeg);
// One GIF image descriptor at w x h with the given LZW code size and one
// pixel of data; SDL_image makes the image at w x h.
std::string gifImage(unsigned w, unsigned h, char codeSize = 2);
std::string gifPicture(unsigned screenW, unsigned screenH, const std::string& images);
// A GIF of one image, w x h colour indices (row by row) compressed as GIF's
// LZW does, with a 256-colour table where colour i is (i, 255 - i, 3 i).
std::string encodedGif(int w, int h, const std::vector<unsigned char>& indices, bool interlaced, int transparent = -1);
// Its rasteriser cuts each curve into about a thousand points: some 64 KB of memory a curve.
std::string farCurvesPicture(int curves);

}  // namespace kv::test
