// The resources built into the program from resources/: call once at start-up (and in tests that
// load them) before FindResource.
#pragma once

void RegisterEmbeddedResources();
