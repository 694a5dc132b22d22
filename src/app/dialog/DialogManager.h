#pragma once

#include "app/dialog/BaseDialog.h"

namespace keld {

class Template;

/// The one door to dialogs and to the overlays above them. Dialogs are the children of its node, the last on top,
/// and are made one at a time in the order asked for.
///
/// What shows something is virtual, so that tests of the rules can listen in place of a screen.
class DialogManager : public SceneSingleton<DialogManager> {
public:
    using Completion = std::function<void(bool success)>;

    /// Opens the template at `path`, whose root carries the `BaseDialog` named like the file. It may be done before
    /// the call returns. Asking for an open dialog raises it and swaps its parameters, but answers false.
    virtual void CreateDialog(const std::string& path, Bag parameters = {}, Completion complete = {});
    /// Whether there is a template at `path`.
    virtual bool HasTemplate(const std::string& path) const;
    bool DestroyDialog(BaseDialog* dialog);
    /// Closes the dialog or cancels its request; false, with an error, when there is neither.
    bool DestroyDialog(const std::string& path);
    /// Closes the open dialogs, except those at the `spared` paths; requests go on.
    void DestroyAllDialog(const std::vector<std::string>& spared = {});
    void ShowAllDialog();
    void HideAllDialog();

    /// Open or asked for.
    bool IsDialogExist() const;
    bool IsDialogExist(const std::string& path) const;
    /// The open dialog at `path`, or null.
    BaseDialog* GetDialog(const std::string& path) const { return createdDialogs.Get(path); }
    int DialogCount() const { return createdDialogs.Size(); }
    /// Whether a full-screen dialog is open, shown or not.
    bool IsExistFullSceenDialog() const;
    /// Whether a full-screen dialog is open and shown.
    bool IsExitFullScreenDialog() const;

    /// Blocks input at once and shows the spinner after `delay` seconds. It does not count: one remove ends it.
    virtual void AddLoadingCricle(float delay);
    virtual void RemoveLoadingCricle();
    /// Opens the confirm box; it has a cancel button when `cancel` is given. Texts are translation keys.
    virtual void AddPopDialog(const std::string& text, std::function<void()> ok = {},
                              std::function<void()> cancel = {});
    /// A short text that rises and vanishes: a translation key, or final text with `isTranslation`.
    virtual void AddTipDialog(const std::string& text, bool isTranslation = false);
    /// A toast, which replaces the one before.
    virtual void ShowTip(const std::string& text);

private:
    /// A dialog that was asked for. A cancelled request and a new one for the same path are different objects.
    struct Request {
        std::string path;
        Bag parameters;
        Completion complete;
    };
    using RequestRef = std::shared_ptr<Request>;

    Routine CreateInTurn(RequestRef request);
    RequestRef PendingRequest(const std::string& path) const;
    bool IsPending(const RequestRef& request) const;
    /// False, with the reason logged, when the dialog cannot be made.
    bool Open(const RequestRef& request, const Template& source);
    void Finish(const RequestRef& request, bool opened);
    void HideDialogsBelow(const BaseDialog& top);
    void ShowUncoveredDialogs();

    OrderedMap<std::string, Ref<BaseDialog>> createdDialogs;
    /// Oldest first; only the first is ever being made.
    std::vector<RequestRef> mCreatingDialog;
};

}  // namespace keld
