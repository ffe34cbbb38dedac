/*
 * Holds ad plugins in groups sorted by Priority, loads one ad at a time for a group, and shows
 * rewarded ads. Load starts a routine that tries the plugins in turn until one has loaded;
 * Rewarded::TryShow takes the first loaded plugin and asks for the next load once its ad has
 * closed. The routine runs on the Ads object in Instatnce, so Initialize must come before any
 * loading.
 */
#include "ads/legacy/ads.h"

#include "engine/core/clock.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"

#include <algorithm>

namespace wenla {

void Ads::Describe(TypeTable<Ads>& type) {
    type.Field("preloadDelay", &Ads::preloadDelay);
}

void Ads::OnStart() {
    StartRoutine(Start());
}

Routine Ads::Start() {
    co_await NextFrame();
}

bool Ads::Initialize() {
    // The first object to get here stays in charge across scenes; a later one gets false and
    // changes nothing.
    if (Instatnce) {
        return false;
    }
    Instatnce = this;
    Owner().KeepAcrossScenes();
    return true;
}

Ads::Banner& Ads::Banner::Inst() {
    return PerRun<Banner>();
}

void Ads::Banner::AddListener(Object& owner, Callback<const List&> onBannerUpdate) {
    onUpdate_.Add(owner, std::move(onBannerUpdate));
    Confirm(nullptr);
}

void Ads::Banner::Confirm(const Ref<IBanner>& banner) {
    if (banner || !Contains(banners_, banner)) {
        banners_.push_back(banner);
    }
    onUpdate_.Raise(banners_);
}

void Ads::PluginGroup::Say(std::string_view text) const {
    Log::Info("{}{}", prefix_, text);
}

bool Ads::PluginGroup::AddPlugin(const Ref<IPlugin>& plugin, std::string_view refusal) {
    if (!plugin) {
        return false;
    }
    // Plugins count as the same when their names match, even if they are different objects;
    // Remove, in contrast, looks for the very object.
    if (std::any_of(plugins_.begin(), plugins_.end(),
                    [&](const auto& each) { return each->Name() == plugin->Name(); })) {
        Say(Format("{} - {} already added", refusal, plugin->Name()));
        return false;
    }
    Say("Add " + plugin->Name());
    const auto goesEarlier = [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); };
    // Smaller numbers come first, and equal ones keep the order in which they were added: a 2
    // added to 1, 2, 3 goes just before the 3.
    plugins_.insert(std::upper_bound(plugins_.begin(), plugins_.end(), plugin, goesEarlier), plugin);
    // A plugin that was initialized elsewhere is not initialized twice.
    if (!plugin->Initialized()) {
        plugin->Initialize({});
    }
    return true;
}

bool Ads::PluginGroup::Remove(const IPlugin& plugin) {
    const bool wasThere = RemoveFirst(plugins_, &plugin);
    Say(Format("Remove {0} ({1})", plugin.Name(), wasThere));
    return wasThere;
}

bool Ads::PluginGroup::IsShowning() const {
    return std::any_of(plugins_.begin(), plugins_.end(),
                       [](const auto& plugin) { return plugin->IsShowning(); });
}

Ref<Ads::IPlugin> Ads::PluginGroup::FirstThatIs(LoadingStatus status) const {
    // The list is sorted, so the first match is also the one with the smallest Priority number.
    const auto found = std::find_if(plugins_.begin(), plugins_.end(),
                                    [&](const auto& each) { return each->LoadingStatus() == status; });
    return found == plugins_.end() ? nullptr : *found;
}

double Ads::PluginGroup::SecondsSinceClose() const {
    return Time::Real() - lastClosed_;
}

void Ads::PluginGroup::StampClose() {
    lastClosed_ = Time::Real();
}

void Ads::PluginGroup::Load() {
    // Nothing starts while an ad is showing, while the routine runs, or while any plugin is
    // loading or already holds an ad.
    if (IsShowning()) {
        Say("Cannot load - already showing");
    } else if (loading_.IsRunning()) {
        Say("Cannot load - loading in progress");
    } else if (FirstThatIs(LoadingStatus::Loading) || FirstThatIs(LoadingStatus::Loaded)) {
        Say("Cannot load - already loaded(-ing)");
    } else {
        Say("Load");
        loading_ = Instatnce->StartRoutine(KeepLoading());
    }
}

Routine Ads::PluginGroup::KeepLoading() {
    while (true) {
        // The round works on a copy, because plugins may be added or removed during the waits
        // below, which would invalidate a loop over plugins_ itself. Such changes count from the
        // next round.
        const std::vector<Ref<IPlugin>> plugins = plugins_;
        for (const Ref<IPlugin>& plugin : plugins) {
            if (!plugin->Initialized()) {
                continue;
            }
            Say("Loading Cor - load " + plugin->Name());
            plugin->Load({});
            co_await While([plugin] { return plugin->LoadingStatus() == LoadingStatus::Loading; });
            if (plugin->LoadingStatus() == LoadingStatus::Loaded) {
                Say(Format("Loading Cor - {} is loaded", plugin->Name()));
                // One loaded ad is enough, so the plugins further down the list are not asked.
                co_return;
            }
            Say(Format("Loading Cor - failed to load {0}. Waiting for {1} seconds", plugin->Name(),
                       retryToLoadSingleDelay));
            // With two initialized plugins that both fail, a round waits retryToLoadSingleDelay
            // twice and then retryToLoadAllDelay once before starting over.
            co_await RealSeconds(retryToLoadSingleDelay);
        }
        Say(plugins.empty() ? "Loading Cor - there is no interstitials"
                            : Format("Loading Cor - waiting for {0} seconds", retryToLoadAllDelay));
        co_await RealSeconds(retryToLoadAllDelay);
    }
}

Ads::Interstitials& Ads::Interstitials::Inst() {
    return PerRun<Interstitials>();
}

void Ads::Interstitials::ShowSometimes(const Callback<bool>& onComplete) const {
    Say("ShowSometimes");
    if (SecondsSinceClose() < minPauseBtwInterstitialsSec) {
        Say(Format("SKIP - next interstitial in {0} sec", minPauseBtwInterstitialsSec - SecondsSinceClose()));
    }
    onComplete(false);
}

Ads::Rewarded& Ads::Rewarded::Inst() {
    return PerRun<Rewarded>();
}

void Ads::Rewarded::Show(Callback<bool> onComplete, Callback<> onRewarded) {
    // onComplete is passed as a copy, since a refusal has to be answered here; if the ad does
    // open, the close handler in TryShow answers instead.
    if (!TryShow("Ads.Rewarded: ", onComplete, std::move(onRewarded))) {
        onComplete(false);
    }
}

void Ads::Rewarded::Show(Callback<bool> onComplete) {
    const bool wasShowing = IsShowning();
    if (!TryShow("Ads.Rewarded_Interstitial: ", {}, [onComplete] { onComplete(true); }) && !wasShowing) {
        onComplete(true);
    }
}

bool Ads::Rewarded::TryShow(const char* prefix, Callback<bool> onClosed, Callback<> onRewarded) {
    Log::Info("{}Show", prefix);
    if (IsShowning() || !Device::IsOnline()) {
        Log::Info("{}{}", prefix, IsShowning() ? "already showing" : "no internet connection");
        return false;
    }
    const Ref<IRewarded> plugin = FirstThatIs(LoadingStatus::Loaded).As<IRewarded>();
    if (!plugin) {
        Log::Warning("{}loaded ad not found", prefix);
        // This request is refused, but loading starts so that a later one can succeed.
        Load();
        return false;
    }
    // The handlers keep the name as a copy but prefix as a bare pointer, so the text behind prefix
    // must outlive the ad; the callers pass literals.
    const std::string name = plugin->Name();
    const auto closed = [=, this](bool result) {
        Log::Info("{}{} show result is {}", prefix, name, result);
        // Stamped before onClosed, so a handler that asks for SecondsSinceClose already counts
        // from this close. Load comes last, and declines by itself if the handler has opened
        // another ad.
        StampClose();
        onClosed(result);
        Load();
    };
    Log::Info("{}Show {}", prefix, name);
    plugin->Show({*this, closed}, [=] {
        Log::Info("{}{} rewarded", prefix, name);
        onRewarded();
    });
    // True means only that the ad was handed to the plugin; the result arrives through the
    // handlers.
    return true;
}

} // namespace wenla
