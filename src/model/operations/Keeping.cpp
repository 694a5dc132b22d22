#include "model/operations/Keeping.h"

#include <string>
#include <utility>
#include <vector>

#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"

namespace keld::ApiHelper {

namespace {

/// How long the wait for the disk lasts before the spinner shows; until then it only holds taps back.
constexpr float kSpinnerDelay = 0.5f;

/// What the operations' keeping knows between calls.
struct Keeping {
    /// How many `KeepTogether` run now.
    int together = 0;
    /// Answers that wait for the disk. Taps are held back while there are any.
    int waiting = 0;
    /// Refresh messages whose change is not yet on disk, in the order in which they were emitted.
    std::vector<std::string> unsent;
    /// Whether the next frame sends what no keeping has taken by then.
    bool isSendPosted = false;
};

void Send(const std::vector<std::string>& routes) {
    for (const std::string& route : routes) MessageManager::Instance().EmitMessage(route);
}

/// What operations that did not keep their change emitted goes once the writes asked for until the next frame, their
/// own saves among them, are on disk. Between frames no operation is halfway, so all that is held by then is theirs.
void SendUnkeptOnceWritten() {
    Keeping& keeping = Global<Keeping>();
    keeping.isSendPosted = false;
    DiskWriter::AfterPending([routes = std::exchange(keeping.unsent, {})] { Send(routes); });
}

void HoldTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (Global<Keeping>().waiting++ == 0 && dialogs) dialogs->AddLoadingCricle(kSpinnerDelay);
}

void ReleaseTaps() {
    DialogManager* dialogs = DialogManager::Instance();
    if (--Global<Keeping>().waiting == 0 && dialogs) dialogs->RemoveLoadingCricle();
}

}  // namespace

void KeepChange(std::function<void()> answer) {
    Keeping& keeping = Global<Keeping>();
    if (keeping.together > 0) {
        if (answer) answer();
        return;
    }
    UserModel::Instance().SaveData();
    const bool isAnswered = answer != nullptr;
    if (!isAnswered && keeping.unsent.empty()) return;
    // The screens hear of the change before the answer shows it.
    auto announce = [routes = std::exchange(keeping.unsent, {}), answer = std::move(answer)] {
        Send(routes);
        if (answer) answer();
    };
    if (!DiskWriter::IsBusy()) return announce();
    if (!isAnswered) return DiskWriter::AfterPending(std::move(announce));
    HoldTaps();
    // Released first, so that an answer which starts another operation holds the taps again.
    DiskWriter::AfterPending([announce = std::move(announce)] {
        ReleaseTaps();
        announce();
    });
}

void KeepTogether(const std::function<void()>& operations, std::function<void()> then) {
    ++Global<Keeping>().together;
    Guarded("operations kept together", operations);
    --Global<Keeping>().together;
    KeepChange(std::move(then));
}

void Emit(const char* route) {
    Keeping& keeping = Global<Keeping>();
    keeping.unsent.emplace_back(route);
    if (!std::exchange(keeping.isSendPosted, true)) MainThread::Post(SendUnkeptOnceWritten);
}

}  // namespace keld::ApiHelper
