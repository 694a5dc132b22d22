/*
 * Keeps an entry for each failing host with its last reason and its next due time; a host without
 * an entry is due at once.
 */
#include "app/net/TimeServerRetries.h"

#include <algorithm>

#include "engine/core/Logging.h"

namespace keld {

bool TimeServerRetries::IsDue(const std::string& host, double now) const {
    const auto failing = mFailing.find(host);
    return failing == mFailing.end() || now >= failing->second.dueAt;
}

void TimeServerRetries::Failed(const std::string& host, const std::string& reason, double now, std::string_view told) {
    Failing& failing = mFailing[host];
    if (failing.reason != reason) LogWarn("{}", told.empty() ? reason : told);
    failing.reason = reason;
    // A new entry has a wait of 0 and starts at 1 second; further failures give 2, 4 and so on to
    // 512, then 600, where it stays.
    failing.wait = failing.wait == 0 ? kFirstWait : std::min(failing.wait * 2, kLongestWait);
    failing.dueAt = now + failing.wait;
}

void TimeServerRetries::Answered(const std::string& host) { mFailing.erase(host); }

}  // namespace keld
