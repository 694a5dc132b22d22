#include "app/util/TimeHelper.h"

#include "app/util/Utils.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace keld {

int64_t TimeHelper::ClientNowSeconds() { return ClientNow() / kMsPerSecond; }

int64_t TimeHelper::ClientNow() { return WallClock::UnixMs(); }

std::string TimeHelper::ToTimeFormat(float time) { return Utils::GetTimeMS(TruncToInt(time)); }

}  // namespace keld
