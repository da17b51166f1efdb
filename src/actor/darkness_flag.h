// DarknessFlag: set while the local player is blind (or the map says so); models and ground then
// take the ambient colour.
#pragma once

// Least stand-in until the actors are built: nothing sets it yet but tests.
extern bool DarknessFlag;
