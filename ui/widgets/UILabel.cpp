#include "ui/widgets/UILabel.h"
