#pragma once

/// The literals that the whole game shares, as `Constant::MSG_SAVE_DATA`. Saves and tables hold them, so their
/// spelling is fixed. Each kind has its own header, so that a unit includes only the kinds it uses; this one
/// gathers them for tests.

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantKeys.h"
#include "app/core/ConstantProps.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/ConstantScenes.h"
