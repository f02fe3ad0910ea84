#include "platform/widgets/UIButton.h"
