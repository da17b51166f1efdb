// The registration of every resource kind with the resource manager.
#pragma once

// Registers one prototype per extension in the fixed order that gives each its type index.
// Start-up calls it first thing; later calls do nothing.
void RegisterResourceTypes();
