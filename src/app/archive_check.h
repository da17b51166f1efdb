// Whether start-up can go on when an archive failed to open.
#pragma once
#include <span>
#include <string>

// An archive that could not be opened is no loss while every file of needed (data-folder names)
// is found elsewhere: in another archive or the data folder. When one is not, one error box names
// the archives that failed, why, and the first file found nowhere, and the answer is false.
bool CheckArchivesForStart(std::span<const std::string> needed);
