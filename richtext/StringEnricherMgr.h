#pragma once

#include "richtext/strings/StringEnricherMgr.h"
