// The fixed entries of the job name tables, as ranges of ids that share a text.
#pragma once
#include <span>

struct NameRange {
    int first;
    int last;
    const char* text;
};

// By sprite index.
extern const std::span<const NameRange> kJobSpriteNameList;
extern const std::span<const NameRange> kJobImfNameList;
extern const std::span<const NameRange> kJobFolderNameList;
extern const std::span<const NameRange> kJobPaletteNameList;
// The palette names every service but the Korean one uses instead.
extern const std::span<const NameRange> kJobPaletteNameAbroadList;
// By head number.
extern const std::span<const NameRange> kMaleHeadNameList;
extern const std::span<const NameRange> kFemaleHeadNameList;
// By job id, and the names some services give instead.
extern const std::span<const NameRange> kJobNameList;
std::span<const NameRange> JobNameVariants(int serviceType);
