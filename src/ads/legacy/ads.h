/// An older way to advertisements, through plug-ins. The game uses `AdsService`; nothing calls this.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

#include <limits>

namespace wenla {

class Ads final : public Component {
public:
    WENLA_NESTED_ENUM(PluginsByOrder, AdMob, Yandex)
    WENLA_NESTED_ENUM(LoadingStatus, NotLoaded, Loading, Loaded)

    /// Seconds; nothing reads it.
    float preloadDelay = 30;

    struct IBanner : Object {
        int Priority = 0;
        std::string Name;
        float myHeight = 0;
        bool Loaded = false;
        bool Initialized = false;
        Ads::LoadingStatus LoadingStatus = Ads::LoadingStatus::NotLoaded;
    };

    /// What the two full-screen kinds of plug-in share. Completions say whether it worked.
    class IPlugin : public Object {
    public:
        /// The lowest is tried first.
        virtual int Priority() const = 0;
        virtual std::string Name() const = 0;
        virtual bool Initialized() const = 0;
        virtual void Initialize(Callback<bool> onComplete) = 0;
        virtual Ads::LoadingStatus LoadingStatus() const = 0;
        virtual void Load(Callback<bool> onComplete) = 0;
        virtual bool IsShowning() const = 0;
    };
    class IInterstitial : public IPlugin {
    public:
        virtual void Show(Callback<bool> onComplete) = 0;
    };
    class IRewarded : public IPlugin {
    public:
        virtual void Show(Callback<bool> onComplete, Callback<> onRewarded) = 0;
    };

    class Banner {
    public:
        using List = std::vector<Ref<IBanner>>;

        // Kept for the plug-ins that were to come; nothing reads them.
        static constexpr float considerShownedTime = 20;
        static constexpr float retryToLoadSingleDelay = 10;
        static constexpr float retryToLoadAllDelay = 30;

        static Banner& Inst();

        /// Of the banner on show; 0 while there is none, and nothing sets one.
        float GetBannerHeight() const { return curBanner ? curBanner->myHeight : 0; }

        /// The new listener, and all the others, are told at once.
        void AddListener(Object& owner, Callback<const List&> onBannerUpdate);
        void RemoveListener(const Object& owner) { onUpdate_.Remove(owner); }
        void Confirm(const Ref<IBanner>& banner);

        Ref<IBanner> curBanner;

    private:
        List banners_;
        Event<const List&> onUpdate_;
        TaskHandle loading_;
    };

    /// Plug-ins in order of priority, of which it keeps one loaded.
    class PluginGroup : public Object {
    public:
        static constexpr float retryToLoadSingleDelay = 10;
        static constexpr float retryToLoadAllDelay = 30;

        bool Remove(const IPlugin& plugin);
        bool IsShowning() const;
        /// One is showing, or closed less than that long ago.
        bool IsShowned(float inLastNSeconds) const {
            return SecondsSinceClose() < inLastNSeconds || IsShowning();
        }
        /// Tries each in turn until one loads.
        void Load();

    protected:
        explicit PluginGroup(const char* prefix) : prefix_(prefix) {}

        bool AddPlugin(const Ref<IPlugin>& plugin, std::string_view refusal);
        Ref<IPlugin> FirstThatIs(LoadingStatus status) const;
        double SecondsSinceClose() const;
        void StampClose();
        void Say(std::string_view text) const;

        /// Sorted by priority.
        std::vector<Ref<IPlugin>> plugins_;
        /// In real seconds.
        double lastClosed_ = std::numeric_limits<double>::lowest();

    private:
        Routine KeepLoading();

        const char* prefix_;
        TaskHandle loading_;
    };

    class Interstitials final : public PluginGroup {
    public:
        static constexpr float minPauseBtwInterstitialsSec = 120;
        /// Nothing reads it.
        static constexpr float considerShownedTime = 10;

        Interstitials() : PluginGroup("Ads.Interstitials: ") {}
        static Interstitials& Inst();

        const std::vector<Ref<IPlugin>>& interstitials() const { return plugins_; }
        double timestampLastInterstitialClosed() const { return lastClosed_; }
        /// Nothing shows one, so it stays where it starts.
        double timestampLastInterstitialOpened = std::numeric_limits<double>::lowest();

        /// False for none, and for a second one of a name.
        bool Add(const Ref<IInterstitial>& interstitial) { return AddPlugin(interstitial, "Add"); }
        /// Shows nothing, and answers false.
        void ShowSometimes(const Callback<bool>& onComplete) const;
    };

    class Rewarded final : public PluginGroup {
    public:
        /// Nothing reads it.
        static constexpr float considerShownedTime = 20;

        Rewarded() : PluginGroup("Ads.Rewarded: ") {}
        static Rewarded& Inst();

        const std::vector<Ref<IPlugin>>& rewardedAds() const { return plugins_; }
        double timestampLasRewardedClosed() const { return lastClosed_; }

        bool Add(const Ref<IRewarded>& rewarded) { return AddPlugin(rewarded, "AddRewarded"); }
        bool Loaded() const { return static_cast<bool>(FirstThatIs(LoadingStatus::Loaded)); }
        /// Answers false when it shows nothing.
        void Show(Callback<bool> onComplete, Callback<> onRewarded);
        /// As a rewarded interstitial: answers true on the reward, and also when it has nothing to show.
        void Show(Callback<bool> onComplete);

    private:
        /// Says whether it began to show one.
        bool TryShow(const char* prefix, Callback<bool> onClosed, Callback<> onRewarded);
    };

    static inline Ref<Ads> Instatnce;

    /// Makes it the instance, which hosts the loading, unless there is one.
    bool Initialize();

    static void Describe(TypeTable<Ads>& type);

private:
    /// Waits a frame, and then has nothing to do.
    Routine Start();
    void OnStart() override;
};

} // namespace wenla
