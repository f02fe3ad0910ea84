#pragma once

// Older include path; the switches live with the loading layer.
#include "resources/loading/SystemSwitchConfig.h"
