#pragma once

#include "ui/manager/ZtUIEventListener.h"
