// Writes the demo game folder that `make run` starts the client in.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "writers/archive_writer.h"
#include "writers/file_output.h"
#include "writers/gltf_writer.h"

namespace {

const char* kClientInfo =
    "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n"
    "<clientinfo>\n"
    "\t<servicetype>korea</servicetype>\n"
    "\t<servertype>primary</servertype>\n"
    "\t<connection>\n"
    "\t\t<display>Demo</display>\n"
    "\t\t<address>127.0.0.1</address>\n"
    "\t\t<port>6900</port>\n"
    "\t\t<version>1</version>\n"
    "\t\t<langtype>0</langtype>\n"
    "\t</connection>\n"
    "</clientinfo>\n";

// The files of the data archive, by their names in it; each subsystem adds what it reads.
std::vector<std::pair<std::string, std::string>> DataArchiveFiles() {
    return {
        {"data\\demo.txt", "Quarnell demo data\n"},
        {"data\\model\\3dmob\\guildflag90_1.gr2", WriteGltfBinary(FlagModel())},
    };
}

bool WriteDataArchive(const std::string& path) {
    ArchiveWriter writer;
    for (const auto& [name, content] : DataArchiveFiles()) writer.Add(name, content);
    return WriteWholeFile(path, writer.Finish());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_builder <game folder>\n");
        return 2;
    }
    const std::string root = argv[1];
    if (!WriteWholeFile(root + "/clientinfo.xml", kClientInfo) || !WriteDataArchive(root + "/data.dpf")) {
        std::fprintf(stderr, "demo_builder: cannot write %s\n", root.c_str());
        return 1;
    }
    return 0;
}
