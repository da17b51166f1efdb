// The demo data's image-frame files: the ones the character previews load for the first job.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoImageFrameFiles();
