// Settings of the whole process that Qt reads from the environment when the application object
// is created, so they are made before it exists: what the program must not inherit from the
// desktop it happens to run on.
#pragma once

void applyProcessSettings();
