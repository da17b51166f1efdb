// Texts made safe to use as file names.
#include "ui/check_file_name.h"

#include <cstring>

void CheckFileName(std::string& text) {
    for (char& c : text)
        if (c != '\0' && std::strchr("\\/:*?\"<>|", c)) c = '_';
}
