#pragma once

#include "richtext/exui/ExUIRichParser.h"
