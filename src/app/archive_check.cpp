// The start-up check of the archives: a failed archive stops the start only when it is missed.
#include "app/archive_check.h"

#include "core/error_box.h"
#include "core/file.h"

bool CheckArchivesForStart(std::span<const std::string> needed) {
    const std::vector<FailedArchive>& failed = g_archiveSet.GetFailedArchives();
    if (failed.empty()) return true;
    for (const std::string& name : needed) {
        if (IsFileExist(name, false)) continue;
        std::string text;
        for (const FailedArchive& archive : failed)
            text += archive.fileName + " " + DescribeArchiveFault(archive.fault) + ".\n";
        text += "The client cannot start without " + MakeDataPath(name) +
                ", which is in no other archive and not in the data folder.";
        ShowErrorBox(text);
        return false;
    }
    return true;
}
