#pragma once

#include "richtext/label/NewUIRichLabel.h"
