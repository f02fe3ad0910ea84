#pragma once

// The move state lives with the movement classes.
#include "world/movement/MoveState.h"
