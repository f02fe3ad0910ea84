#pragma once

// Older includes: the class now lives with the start-up update.
#include "resources/update/HotfixManager.h"
