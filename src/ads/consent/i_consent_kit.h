/// What the game needs of a kit that asks for privacy consent and remembers the answer.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// Only on the test devices: pretend to be where consent is required.
    bool debugGeography = false;
    std::vector<std::string> testDeviceIds;
};

/// Answers may come on any thread.
class IConsentKit {
public:
    /// With the error, if there was one.
    using Answer = Callback<std::optional<ConsentError>>;

    virtual ~IConsentKit() = default;

    /// The kit that is bound in the container, and otherwise the game's own.
    static IConsentKit& Current();

    virtual void Update(const ConsentRequest& request, Answer answer) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    /// A form that was loaded can be shown once.
    virtual void LoadForm(Answer answer) = 0;
    virtual void ShowForm(Answer onDismissed) = 0;
    virtual void Reset() = 0;
};

} // namespace wenla
