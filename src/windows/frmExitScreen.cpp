#include "frmExitScreen.h"
