// The message-text file writer.
#include "writers/msg_table_writer.h"

std::string WriteMsgTable(const std::vector<std::string>& texts) {
    std::string out;
    // Each text is copied, so blanking leaves the caller's strings alone; "a#b" comes out as "a
    // b#".
    for (std::string text : texts) {
        for (char& c : text) {
            if (c == '\r' || c == '\n' || c == '#') c = ' ';
        }
        out += text + "#\r\n";
    }
    return out;
}
