#pragma once

#include "richtext/exui/ExUIRichCommon.h"
