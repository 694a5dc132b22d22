#pragma once

// Every game operation, for the screens and the level. An operation checks its conditions, pays, changes the record,
// tells the event bus and answers with a ResultCode. Inside the model, include the topic alone.

#include "model/operations/Battle.h"
#include "model/operations/Boxes.h"
#include "model/operations/Cars.h"
#include "model/operations/Daily.h"
#include "model/operations/Equipment.h"
#include "model/operations/FundClaims.h"
#include "model/operations/GmGrants.h"
#include "model/operations/Goods.h"
#include "model/operations/GuideProgress.h"
#include "model/operations/Keeping.h"
#include "model/operations/LevelBoxes.h"
#include "model/operations/Manor.h"
#include "model/operations/Offers.h"
#include "model/operations/Shop.h"
#include "model/operations/Skills.h"
#include "model/operations/Talents.h"
