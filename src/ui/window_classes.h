// The top-level windows whose classes are built, made by id for the window factory.
#pragma once

class UIWindow;

// A new window of the id's class, or null while the id's row still makes a placeholder.
UIWindow* MakeBuiltWindow(int id);
// What a built window needs once it is made, placed and shown: the second-password keypad's layout.
void SetUpBuiltWindow(UIWindow* window);
