// The entry of every benchmark program: the program-wide objects exist around the benchmarks, as
// they do around the client's own start-up.
#include <benchmark/benchmark.h>

#include "main/static_initialisers.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Client);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
