#pragma once

// Older include path; the manager lives with the run-time resources. Its
// includers also took the engine's log from here.
#include "platform/engine/Debug.h"
#include "resources/runtime/PreloadManager.h"
