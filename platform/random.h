// The game's random numbers: one generator, seeded from the clock at
// start-up or fixed by tests and tools.
#pragma once
#include <cstdint>
#include <random>

namespace kv {

class Random {
public:
    void seed(std::uint32_t s) { gen_.seed(s); }
    // Uniform whole number in [0, n); 0 when n <= 0.
    int below(int n);
    // Uniform in [0, 1).
    double unit();

private:
    std::mt19937 gen_{5489u};
};

}  // namespace kv
