#pragma once

#include <map>
#include <string>
#include <string_view>

namespace keld {

/// When each time server may be asked again. One whose queries fail, or whose answer is doubted, is asked again after a
/// second, then after twice as long each time, up to every ten minutes, and its failure is logged only where it differs
/// from the one before; an answer that is taken ends both.
class TimeServerRetries {
public:
    static constexpr double kFirstWait = 1;
    static constexpr double kLongestWait = 600;

    /// Whether the server may be asked at `now`, in seconds of the frame clock.
    bool IsDue(const std::string& host, double now) const;
    /// `reason` tells one kind of failure from another; the log says `told`, or the reason where that is empty.
    void Failed(const std::string& host, const std::string& reason, double now, std::string_view told = {});
    void Answered(const std::string& host);

private:
    struct Failing {
        std::string reason;
        double wait = 0;
        double dueAt = 0;
    };
    std::map<std::string, Failing> mFailing;
};

}  // namespace keld
