// The entry of every benchmark program: the program-wide objects exist around the benchmarks, as
// they do around the client's own start-up.
#include <benchmark/benchmark.h>

#include "main/static_initialisers.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Each benchmark builds its own scene: the context is made without the game's item data, which
    // the folder the benchmarks run in does not hold.
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Tool);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
