#include "platform/widgets/UILabel.h"
