/*
 * Keeps the open dialogs by path and, apart from them, a queue of requests. `CreateDialog` queues
 * a request and starts a coroutine, which waits until the request is at the front, loads the
 * template, has `Open` build and register the dialog, and leaves the answer and the clean-up of
 * the queue to `Finish`. Cancelling just takes the request out of the queue; the coroutine finds
 * that out through `IsPending`. Closing unregisters a dialog at once but destroys its node after
 * the closing animation, so the rules about covering go by `StackOf`, which skips closing dialogs.
 */
#include "app/dialog/DialogManager.h"

#include <algorithm>

#include "app/core/MessageManager.h"
#include "app/dialog/DialogActionComponent.h"
#include "app/dialog/LoadingCricleComponent.h"
#include "app/dialog/PopComponent.h"
#include "app/dialog/TipComponent.h"
#include "app/resource/AssetPath.h"
#include "app/resource/ResourceManager.h"
#include "engine/assets/AssetFiles.h"
#include "engine/render/GlyphAtlas.h"

namespace keld {
namespace {

constexpr float kSpinnerDelay = 0.5f;
/// Long enough for a full-screen dialog to finish opening over those that it hides.
constexpr float kHideDelay = 0.5f;
constexpr int kFramesPerWaitWarning = 11;

void AnnounceChange() { MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED); }

/// The dialogs under `root` that are not closing, the topmost first.
std::vector<Ref<BaseDialog>> StackOf(const Node& root) {
    std::vector<Ref<BaseDialog>> stack;
    for (int index = root.ChildCount() - 1; index >= 0; --index) {
        BaseDialog* dialog = root.Child(index)->Get<BaseDialog>();
        // A closing dialog remains a child of the node until its animation ends, so the flag is
        // what takes it off the stack.
        if (dialog && !dialog->GetDestroy()) stack.push_back(dialog);
    }
    return stack;
}

template <class Overlay>
Overlay* OverlayFor(std::string_view what) {
    Overlay* overlay = Overlay::Instance();
    // A message that comes before its overlay exists is logged and dropped, not kept for later; a
    // confirm box then runs neither of its callbacks.
    if (!overlay) LogWarn("There is no overlay yet to show: {}", what);
    return overlay;
}

}  // namespace

REGISTER_CLASS(DialogManager);

void DialogManager::CreateDialog(const std::string& path, Bag parameters, Completion complete) {
    if (path.empty()) {
        LogError("无效的界面：{}", path);
    } else if (PendingRequest(path)) {
        LogError("界面已在创建中，请勿重复创建:{}", path);
    } else if (BaseDialog* open = GetDialog(path)) {
        LogError("界面已存在，请勿重复创建:{}", path);
        open->GetNode().SetAsLastSibling();
        open->SetParameter(std::move(parameters));
    } else {
        mCreatingDialog.push_back(std::make_shared<Request>(path, std::move(parameters), std::move(complete)));
        // The coroutine takes its own copy of the pointer, which keeps the request alive after it
        // has left the queue and while the vector moves its elements.
        CreateInTurn(mCreatingDialog.back());
        return;
    }
    if (complete) complete(false);
}

Routine DialogManager::CreateInTurn(RequestRef request) {
    // The wait also ends when the request is cancelled. The warning comes on passes 11, 22, 33 and
    // so on, not on each frame.
    for (int frames = 1; IsPending(request) && mCreatingDialog.front() != request; ++frames) {
        if (frames % kFramesPerWaitWarning == 0) LogWarn("正在等待上一个界面创建完成...");
        co_await WaitFrame();
    }
    // A request cancelled in the queue has not put up the spinner yet, so there is none to remove.
    if (!IsPending(request)) co_return;

    AddLoadingCricle(kSpinnerDelay);
    const Future<Template> source = ResourceManager::LoadResourceAsync<Template>(request->path);
    co_await source.Arrival();
    bool opened = false;
    // `opened` starts as false, so an `Open` that does not get as far as returning counts as a
    // failure.
    Guarded(request->path, [&] { opened = Open(request, source.Get()); });
    Finish(request, opened);
}

bool DialogManager::Open(const RequestRef& request, const Template& source) {
    const std::string& path = request->path;
    // The request may have been cancelled while its template was loading.
    if (!IsPending(request)) {
        LogWarn("界面已被删除，取消创建:{}", path);
        return false;
    }
    Ref<BaseDialog> dialog;
    const auto prepare = [&](Node& root) {
        // The cast gives null both when the root has no component of that name and when that
        // component is not a dialog.
        dialog = dynamic_cast<BaseDialog*>(root.Get(AssetPath::Name(path)));
        // The parameters go in during instantiation because a dialog reads them in `OnStart`. They
        // are moved, so the request has none left afterwards.
        if (dialog) return dialog->SetParameter(std::move(request->parameters));
        // Keeps a root without its dialog script from showing before it is destroyed below.
        root.SetActive(false);
    };
    Node* root = source ? source.Instantiate(&GetNode(), prepare) : nullptr;
    if (!root) {
        LogError("界面预制体加载失败:{}", path);
        return false;
    }
    if (!dialog) {
        LogError("界面控制脚本获取失败:{}", path);
        root->DestroyNow();
        return false;
    }
    // Registered before the completion runs, so that the completion can already find the dialog
    // with `GetDialog`.
    createdDialogs.Set(path, dialog);
    // Its characters, which it shows small as it pops up, are made in the frames after.
    GlyphAtlas::Instance().SpendFrame();
    if (dialog->mHideLowerDialog) HideDialogsBelow(*dialog);
    LogInfo("创建界面:{}", path);
    return true;
}

void DialogManager::Finish(const RequestRef& request, bool opened) {
    const auto answer = [&] {
        if (request->complete) Guarded(request->path, [&] { request->complete(opened); });
    };
    // A dialog that is asked for by a successful completion waits its turn behind this request.
    if (opened) {
        answer();
        AnnounceChange();
    }
    // The spinner goes before a failed completion runs: that completion may ask for another
    // dialog, whose own spinner a later removal would end.
    RemoveLoadingCricle();
    std::erase(mCreatingDialog, request);
    // By now the request has left the queue, so a failed completion can ask for the same path
    // again without being refused as a duplicate.
    if (!opened) answer();
}

bool DialogManager::HasTemplate(const std::string& path) const { return AssetFiles::Exists(path); }

bool DialogManager::DestroyDialog(BaseDialog* dialog) {
    if (!dialog) return true;
    std::string path;
    // The map is keyed by path, so the dialog's key has to be searched for. For an unregistered
    // dialog `path` stays empty, which is never a key as `CreateDialog` refuses it; the dialog is
    // closed all the same.
    for (const auto& [key, open] : createdDialogs) {
        if (open == dialog) path = key;
    }
    if (!createdDialogs.Remove(path)) LogWarn("界面不存在");
    // Has to come before the animation and before `ShowUncoveredDialogs`: it cancels a waiting
    // hide, makes further `Close` calls do nothing and stops this dialog from covering those
    // below.
    dialog->SetDestroy(true);
    LogInfo("销毁界面:{}", path);

    // Runs after the animation, if there is one, and so holds the node by `Ref` and does not touch
    // `dialog`.
    const auto remove = [node = Ref<Node>(dialog->GetNode())] {
        node->Destroy();
        AnnounceChange();
    };
    if (auto* action = dialog->Sibling<DialogActionComponent>()) {
        action->DialogOut(remove);
    } else {
        remove();
    }
    ShowUncoveredDialogs();
    return true;
}

bool DialogManager::DestroyDialog(const std::string& path) {
    if (BaseDialog* open = GetDialog(path)) return DestroyDialog(open);
    // Without a pending request this erases null, which the queue never holds, so the count is 0.
    if (std::erase(mCreatingDialog, PendingRequest(path)) == 0) {
        LogError("界面不存在:{}", path);
        return false;
    }
    LogInfo("销毁界面:{}", path);
    return true;
}

void DialogManager::DestroyAllDialog(const std::vector<std::string>& spared) {
    // Each `DestroyDialog` removes an entry from `createdDialogs`, so the loop must not walk the
    // map itself.
    for (const std::string& path : createdDialogs.Keys()) {
        if (std::ranges::count(spared, path) == 0) DestroyDialog(GetDialog(path));
    }
}

void DialogManager::HideDialogsBelow(const BaseDialog& top) {
    for (const Ref<BaseDialog>& dialog : StackOf(GetNode())) {
        // The hide is delayed, so these dialogs still count as active while `top` opens over them.
        if (dialog != &top && dialog->mHideEnable) dialog->Hide(kHideDelay);
    }
}

void DialogManager::ShowUncoveredDialogs() {
    for (const Ref<BaseDialog>& dialog : StackOf(GetNode())) {
        // `Show` also cancels a hide that is still waiting, so a full-screen dialog closed within
        // half a second does not leave the uncovered ones to vanish later.
        dialog->Show();
        // With a plain dialog over a full-screen one over a third, the first two are shown and the
        // third is left as it is.
        if (dialog->mHideLowerDialog) break;
    }
}

void DialogManager::ShowAllDialog() {
    for (const Ref<BaseDialog>& dialog : StackOf(GetNode())) dialog->GetNode().SetActive(true);
}

void DialogManager::HideAllDialog() {
    // Acts at once and, unlike `HideDialogsBelow`, on dialogs that have `mHideEnable` off too.
    for (const Ref<BaseDialog>& dialog : StackOf(GetNode())) dialog->GetNode().SetActive(false);
}

DialogManager::RequestRef DialogManager::PendingRequest(const std::string& path) const {
    const auto found = std::ranges::find(mCreatingDialog, path, &Request::path);
    return found == mCreatingDialog.end() ? nullptr : *found;
}

// Compares objects, not paths: if a request is cancelled and its path asked for again, the lookup
// finds the new request and the old coroutine gives up.
bool DialogManager::IsPending(const RequestRef& request) const { return PendingRequest(request->path) == request; }

bool DialogManager::IsDialogExist() const { return !createdDialogs.Empty() || !mCreatingDialog.empty(); }

bool DialogManager::IsDialogExist(const std::string& path) const { return GetDialog(path) || PendingRequest(path); }

bool DialogManager::IsExistFullSceenDialog() const {
    return std::ranges::any_of(StackOf(GetNode()), [](const auto& dialog) { return dialog->mHideLowerDialog; });
}

bool DialogManager::IsExitFullScreenDialog() const {
    return std::ranges::any_of(StackOf(GetNode()), [](const auto& dialog) {
        return dialog->mHideLowerDialog && dialog->GetNode().IsActiveSelf();
    });
}

void DialogManager::AddLoadingCricle(float delay) {
    if (auto* spinner = OverlayFor<LoadingCricleComponent>("the spinner")) spinner->AddLoadingCricle(delay);
}

void DialogManager::RemoveLoadingCricle() {
    if (auto* spinner = LoadingCricleComponent::Instance()) spinner->RemoveLoadingCricle();
}

void DialogManager::AddPopDialog(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    if (auto* box = OverlayFor<PopComponent>(text)) box->AddPopDialog(text, std::move(ok), std::move(cancel));
}

void DialogManager::AddTipDialog(const std::string& text, bool isTranslation) {
    if (auto* tips = OverlayFor<TipComponent>(text)) tips->AddTip(text, isTranslation);
}

void DialogManager::ShowTip(const std::string& text) {
    if (auto* tips = OverlayFor<TipComponent>(text)) tips->ShowTip(text);
}

}  // namespace keld
