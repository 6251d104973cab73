#pragma once

#include "app/TScreen.h"

// The destination that means: end the program after the fade-out. Never loaded or started.
class TExitScreen : public TScreen {};
