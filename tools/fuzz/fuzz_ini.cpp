// Fuzz target for the save file reader and the write that merges keys into
// it: whatever the file holds, reading gives a number or the default, and the
// keys a write sets read back as written while the others keep their values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini_store.h"

namespace {
void require(bool ok) {
    if (!ok) std::abort();
}

bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kv::IniValues;
    const IniValues before = IniValues::parse(std::string(reinterpret_cast<const char*>(data), size));
    const char* const untouched[][2] = {{"GLOBALES", "sonido"}, {"GLOBALES", "review"}, {"SAVE", "CAT2"}, {"", "CAT1"}};
    double kept[4];
    for (int i = 0; i < 4; ++i) {
        kept[i] = before.get(untouched[i][0], untouched[i][1], -7);
        require(std::isfinite(kept[i]));
    }
    const double level = size % 401, score = -1e9 + static_cast<double>(size) * 12345.5;
    const IniValues after = IniValues::parse(before.with({{"SAVE", "CAT1", level}, {"SAVE", "score", score}}));
    require(after.get("SAVE", "CAT1", -7) == level);
    require(after.get("SAVE", "score", -7) == score);
    for (int i = 0; i < 4; ++i) require(same(after.get(untouched[i][0], untouched[i][1], -7), kept[i]));
    return 0;
}
