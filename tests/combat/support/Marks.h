#pragma once

#include <string>

#include "combat/actions/ActionExecutions.h"
#include "combat/context/BattleContext.h"

namespace QV::Combat {

/// An action that writes its mark, with the battle time in tenths, into a trail that the test reads.
class ActionMark : public ActionBase {
public:
    static constexpr int kOrder = 60;

    std::string Mark;

    using ActionBase::ActionBase;
    static std::string& Trail() {
        static std::string trail;
        return trail;
    }
    static void Register() {
        Trail().clear();
        ActionRegistry::Instance().Register<ActionMark, Execution>("mark", kOrder);
    }
    static std::shared_ptr<ActionMark> Make(std::string mark, bool waitEnd = true) {
        auto action = std::make_shared<ActionMark>(ActionExcutionReason::SkillRelease);
        action->Mark = std::move(mark);
        action->mWaitEnd = waitEnd;
        return action;
    }

    /// Writes the mark, waits `seconds` of its own time when it is above 0, then ends.
    class Execution : public ActionExecutionEntity {
    protected:
        void Executing() override { Run(); }

    private:
        keld::Task Run() {
            const auto incoming = Incoming();
            const auto& action = static_cast<const ActionMark&>(*incoming->mIncomingData);
            Trail() += action.Mark;
            if (action.Seconds > 0) co_await WaitAsync(action.Seconds);
            EndExecute();
            co_return true;
        }
    };

    float Seconds = 0;
};

}  // namespace QV::Combat
