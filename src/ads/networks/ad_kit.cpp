/*
 * Picks the kit for a network: the one from the bound IAdKits, or else a stand-by that starts
 * without an error but fails each load and show. The stand-by answers within the call itself, so a
 * caller must have its own state ready before it calls.
 */
#include "ads/networks/ad_kit.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/container.h"

#include <array>

namespace wenla {

namespace {

class AbsentKit final : public IAdKit {
public:
    std::string Version() const override { return "0"; }
    void Start(const AdKitSettings&, std::function<void(AdKitAnswer)> answer) override {
        started_ = true;
        // The reason goes in as text and not as an error, so the start counts as having worked.
        answer({.text = kReason});
    }
    bool IsStarted() const override { return started_; }

    void Listen(AdsType type, std::function<void(AdEvent)> listener) override {
        listeners_[type] = std::move(listener);
    }
    void Load(AdsType type, const AdRequest&) override { Tell(type, AdEvent::Kind::LoadFailed); }
    bool CanShow(AdsType) const override { return false; }
    void Show(AdsType type) override { Tell(type, AdEvent::Kind::FailedToOpen); }
    void Destroy(AdsType) override {}
    void HideBanner() override {}
    Vec2 BannerSize() const override { return {}; }
    void OpenInspector(std::function<void()> /*onClosed*/) override { Log::Info(kReason); }

private:
    static constexpr const char* kReason = "this build has no ad kit";

    void Tell(AdsType type, AdEvent::Kind kind) {
        if (const auto& listener = listeners_[type]) {
            listener({kind, kReason});
        }
    }

    OrderedMap<AdsType, std::function<void(AdEvent)>> listeners_;
    bool started_ = false;
};

} // namespace

IAdKit& IAdKits::Current(AdNetwork network) {
    const Ref<IAdKits> bound = Container::Project().TryResolve<IAdKits>();
    // The enum value is the index, so a fourth network needs a longer array, or at() throws.
    return bound ? bound->Of(network)
                 : PerRun<std::array<AbsentKit, 3>>().at(static_cast<std::size_t>(network));
}

} // namespace wenla
