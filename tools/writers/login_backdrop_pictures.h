// The login backdrop's pictures (background tiles, tape strips, logo pieces, rating picture), drawn
// from simple patterns for fixtures and the demo data.
#pragma once
#include <string>
#include <utility>
#include <vector>

// Each picture's name below the data folder ("texture\\...") and its file bytes.
std::vector<std::pair<std::string, std::string>> LoginBackdropPictureFiles();
