// Uniform draws from the game's generator, mapped by hand so that every
// platform shuffles the same way for the same seed.
#include "platform/random.h"

namespace kv {

int Random::below(int n) {
    if (n <= 0) return 0;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t range = static_cast<std::uint64_t>(n);
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % range;
    std::uint64_t v;
    do {
        v = gen_();
    } while (v >= limit);
    return static_cast<int>(v % range);
}

double Random::unit() { return static_cast<double>(gen_()) / 4294967296.0; }

}  // namespace kv
