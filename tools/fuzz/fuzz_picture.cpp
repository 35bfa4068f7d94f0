// Fuzz target for a picture arriving from the network, decoded as the game
// decodes it: it is refused with a reason, or it is a picture whose pixels
// fit the kept size and whose own size is within the limits. Run with a low
// -malloc_limit_mb, so that a file that asks for a huge block is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sdl/curl_http.h"

namespace {
void require(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const kv::sdl::HttpLimits limits;
    std::string error;
    const auto picture = kv::sdl::decodePicture(bytes, limits, error);
    if (!picture) {
        require(!error.empty());
        return 0;
    }
    require(picture->width > 0 && picture->height > 0);
    require(picture->width <= limits.maxPictureSide && picture->height <= limits.maxPictureSide);
    require(std::uint64_t(picture->width) * static_cast<std::uint64_t>(picture->height) <= limits.maxPicturePixels);
    require(picture->pixelWidth > 0 && picture->pixelHeight > 0);
    require(picture->pixelWidth <= limits.keptPictureSide && picture->pixelHeight <= limits.keptPictureSide);
    require(picture->pixelWidth <= picture->width && picture->pixelHeight <= picture->height);
    require(picture->rgba.size() ==
            static_cast<std::size_t>(picture->pixelWidth) * static_cast<std::size_t>(picture->pixelHeight) * 4);
    return 0;
}
