#pragma once

#include "richtext/exui/ExUIRichLabel.h"
