#pragma once
// Moved; kept so code written against the old place still builds.
#include "ui/hud/CHudButtonsPanel.h"
