// What a win costs the frame it happens in: the level counter and the score
// set in the save file, as buildWinPanel sets them, and the commit the engine
// makes at the end of the frame, on a real file. The writes themselves run
// beside the frames; the last case times one whole write to the disk.
#include <benchmark/benchmark.h>

#include "platform/ini_store.h"
#include "support/harness.h"

namespace kv {
namespace {

void BM_WinSave(benchmark::State& state) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nCAT1=4\nscore=800\n\n[GLOBALES]\nsonido=1\nmusica=1\ncredits=3\nreview=0\n");
    IniStore store(dir.file("save.ini"));
    store.load();  // as the game does at start-up
    double level = 4;
    for (auto _ : state) {
        ++level;
        store.writeAll({{"SAVE", "CAT1", level}, {"SAVE", "score", level * 200}});
        store.commit();
    }
    store.flush();
}
BENCHMARK(BM_WinSave)->Unit(benchmark::kMicrosecond);

void BM_WinSaveOnDisk(benchmark::State& state) {
    test::TempDir dir;
    dir.write("save.ini", "[SAVE]\nCAT1=4\nscore=800\n\n[GLOBALES]\nsonido=1\nmusica=1\ncredits=3\nreview=0\n");
    IniStore store(dir.file("save.ini"));
    store.load();
    double level = 4;
    for (auto _ : state) {
        ++level;
        store.writeAll({{"SAVE", "CAT1", level}, {"SAVE", "score", level * 200}});
        store.flush();
    }
}
BENCHMARK(BM_WinSaveOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv
