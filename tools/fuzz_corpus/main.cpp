// Writes the fuzz targets' seed corpora: fuzz_corpus <folder> makes <folder>/<target>/seed-N.
#include <cstdio>
#include <string>

#include "main/static_initialisers.h"
#include "seeds.h"
#include "writers/file_output.h"

// Returns 2 for wrong arguments, 1 at the first file that cannot be written, leaving the earlier
// ones in place, and 0 when all are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_corpus <folder>\n");
        return 2;
    }
    const CStaticObjectsScope staticObjects(StaticObjectsFor::Tool);  // the packet-length table among them
    SeedSet seeds;
    AddResourceSeeds(seeds);
    // Must come before AddLoginSeeds, because it assigns the packet list that the other extends.
    AddFileSeeds(seeds);
    AddPictureSeeds(seeds);
    AddLoginSeeds(seeds);
    AddGameSeeds(seeds);
    AddChatSeeds(seeds);
    AddItemSeeds(seeds);
    AddCommunitySeeds(seeds);
    AddCompanionSeeds(seeds);
    AddPlayerNpcPartySeeds(seeds);
    AddNoticeSeeds(seeds);
    AddItemServiceSeeds(seeds);
    AddCombatSeeds(seeds);
    AddStatusSeeds(seeds);
    AddReplayStateSeeds(seeds);
    AddScriptSeeds(seeds);
    AddTableSeeds(seeds);
    for (const auto& [target, inputs] : seeds)
        for (size_t i = 0; i < inputs.size(); ++i) {
            // The number is the position in the target's list, so a seed inserted early shifts the
            // names of all later ones. Files left from a longer earlier run are not removed.
            const std::string path = std::string(argv[1]) + "/" + target + "/seed-" + std::to_string(i);
            if (!WriteWholeFile(path, inputs[i])) {
                std::fprintf(stderr, "fuzz_corpus: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    return 0;
}
