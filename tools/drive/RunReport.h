#pragma once

#include <string>
#include <vector>

namespace keld {

class LevelController;

/// Watches a run, and tells in one line how it went.
class RunReport {
public:
    RunReport();

    /// To be called every frame.
    void Watch(const LevelController& level);
    /// The result and game time, the hero's lowest health in each wave, and who dealt the damage, both in percent.
    std::string Line(const LevelController& level) const;

private:
    double mStart;
    std::vector<int> mLowestHealth;
};

}  // namespace keld
