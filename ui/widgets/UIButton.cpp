#include "ui/widgets/UIButton.h"
