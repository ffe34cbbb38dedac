/*
 * Drives the consent kit from a routine that lasts the whole run, and from requests made outside
 * it, such as `Revoke`. `RunFlow` updates the consent info until that succeeds once, then keeps a
 * form loaded and shows one by itself at most once. Each step is a pair: a method that raises a
 * flag and calls the kit, and a handler that lowers the flag on the game's thread. The flow waits
 * on these flags, not on completions.
 */
#include "ads/consent/admob_consent_implementation.h"

#include "frame/root/global_coroutine_player.h"
#include "frame/root/i_main_thread_executor.h"

namespace wenla {

namespace {

constexpr float kRetrySeconds = 15;
constexpr const char* kNotLoaded = "Is not loaded now!";

IConsentKit& Kit() {
    return IConsentKit::Current();
}

} // namespace

void AdmobConsentImplementation::Init(IMainThreadExecutor& executor, GlobalCoroutinePlayer& host) {
    executor_ = executor;
    host_ = host;
    host.StartRoutine(RunFlow());
}

bool AdmobConsentImplementation::IsNeedRevokeButton() const {
    return Kit().Status() == ConsentStatus::Obtained || Kit().Status() == ConsentStatus::Required;
}

std::string AdmobConsentImplementation::DebugStatus() const {
    return Format("IsNeedRevokeButton: {}\n\nConsentStatus: {}\nIsConsentFormAvailable: {}, LOADED: "
                  "{}\nCanRequestAds: {}\n",
                  IsNeedRevokeButton(), Kit().Status(), Kit().IsConsentFormAvailable(), formLoaded_,
                  Kit().CanRequestAds());
}

void AdmobConsentImplementation::DebugReset() {
    Kit().Reset();
    onUpdateStatus_.Raise();
    UpdateConsentInfo({});
}

Routine AdmobConsentImplementation::RunFlow() {
    co_await NextFrame();
    while (!updated_) {
        UpdateConsentInfo({});
        co_await While([this] { return updating_; });
        if (!updated_) {
            co_await RealSeconds(kRetrySeconds);
        }
    }

    const IConsentKit& kit = Kit();
    bool shownInThisRun = false;
    while (true) {
        co_await Until([&kit] { return kit.IsConsentFormAvailable(); });
        while (!formLoaded_) {
            LoadConsentForm({});
            co_await While([this] { return loading_; });
            if (!formLoaded_) {
                co_await RealSeconds(kRetrySeconds);
            }
        }
        // A failed show counts too, so the flow does not repeat it in this run. Afterwards the
        // next pass loads another form, ready for `Revoke`.
        if (!shownInThisRun && kit.Status() == ConsentStatus::Required) {
            shownInThisRun = true;
            ShowConsentForm({});
            co_await While([this] { return showing_; });
        } else {
            co_await NextFrame();
        }
    }
}

void AdmobConsentImplementation::UpdateConsentInfo(Completion completion) {
    ScriptLog("UpdateConsentInfo");
    updateCompletion_ = std::move(completion);
    // Raised before the call to the kit: an answer that came at once would otherwise have its
    // false overwritten, and the flow would go on waiting.
    updating_ = true;
    Kit().Update({}, OnMainThread(&AdmobConsentImplementation::OnConsentInfoUpdated));
    ScriptLog(Format("AfterUpdate CanRequestAds is: {0}", Kit().CanRequestAds()));
}

void AdmobConsentImplementation::OnConsentInfoUpdated(const Failure& failure) {
    LogOutcome("OnConsentInfoUpdated", failure,
               Format(" - available: {0}, status: {1}.", Kit().IsConsentFormAvailable(), Kit().Status()));
    updating_ = false;
    // One success is enough; a later failed update does not set this back. The flags change before
    // the event and the completion, so a request made from either keeps its own `updating_`.
    updated_ = updated_ || !failure;
    onUpdateStatus_.Raise();
    Complete(updateCompletion_, failure);
}

void AdmobConsentImplementation::LoadConsentForm(Completion completion) {
    ScriptLog("LoadConsentForm");
    loadCompletion_ = std::move(completion);
    loading_ = true;
    Kit().LoadForm(OnMainThread(&AdmobConsentImplementation::OnLoadConsentForm));
}

void AdmobConsentImplementation::OnLoadConsentForm(const Failure& failure) {
    LogOutcome("OnLoadConsentForm", failure);
    loading_ = false;
    // A failed load does not discard a form that was loaded earlier.
    formLoaded_ = formLoaded_ || !failure;
    Complete(loadCompletion_, failure);
}

void AdmobConsentImplementation::ShowConsentForm(Completion completion) {
    showCompletion_ = std::move(completion);
    // Without a form the error comes at once and `showing_` is not raised, since no dismissal will
    // follow. `Revoke` passes no completion, so there only the log tells.
    if (!formLoaded_) {
        ScriptLog(Format("ShowConsentForm - error: {}", kNotLoaded));
        Complete(showCompletion_, kNotLoaded);
        return;
    }
    ScriptLog("ShowConsentForm");
    showing_ = true;
    Kit().ShowForm(OnMainThread(&AdmobConsentImplementation::OnShowConsentFrom));
}

void AdmobConsentImplementation::OnShowConsentFrom(const Failure& failure) {
    LogOutcome("OnShowConsentFrom", failure);
    showing_ = false;
    // A failed showing uses up the form as well; this sends the flow back to loading.
    formLoaded_ = false;
    onUpdateStatus_.Raise();
    Complete(showCompletion_, failure);
}

void AdmobConsentImplementation::Complete(Completion& completion, const Failure& failure) {
    if (completion) {
        completion(!failure, failure.value_or(""));
    }
}

// Plain pointers, since the kit's thread may not touch a `Ref`. Both objects last the run.
IConsentKit::Answer
AdmobConsentImplementation::OnMainThread(void (AdmobConsentImplementation::*handler)(const Failure&)) {
    return [this, handler, executor = executor_.Get()](std::optional<ConsentError> error) {
        // The error is copied into the inner task, which may run after the kit's call has
        // returned. Code 3 with the message "timeout" becomes "3 - timeout".
        executor->ExecuteInMainThread([this, handler, error] {
            (this->*handler)(error ? Failure(Format("{0} - {1}", error->code, error->message))
                                   : std::nullopt);
        });
    };
}

void AdmobConsentImplementation::LogOutcome(std::string_view step, const Failure& failure,
                                            std::string_view details) const {
    ScriptLog(failure ? Format("{} - error: '{}'", step, *failure) : Format("{}{}", step, details));
}

} // namespace wenla
