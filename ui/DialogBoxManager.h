#pragma once

#include "ui/dialogs/DialogBoxManager.h"
