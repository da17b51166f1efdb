// The short-cut bar's and the quick-slot bar's pictures.
#pragma once
#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<std::string, std::string>> DemoBarPictureFiles();
