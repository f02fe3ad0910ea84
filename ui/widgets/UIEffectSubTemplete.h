#pragma once

// The effect step lives beside the sequence that plays it.
#include "ui/widgets/UIEffectTemplete.h"
