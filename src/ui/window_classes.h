// The window classes the factory makes by the class name of an id's row.
#pragma once
#include <string_view>

class UIWindow;

// A new window of the class, or null for a class not built yet (the factory then makes a placeholder).
UIWindow* MakeWindowOfClass(std::string_view className);
