#pragma once

#include "richtext/strings/StyleConfigManager.h"
