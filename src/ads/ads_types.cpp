/*
 * Enters the classes of the ads code into the type registry it is given. CrossPromoBtnColor has a
 * Describe as well but is not in these lists; it serves as the entry type of the colors in
 * CrossPromoAdsView.
 */
#include "ads/ads_types.h"

#include "ads/ads_service.h"
#include "ads/backfill/cross_promo_ads_view.h"
#include "ads/backfill/cross_promo_localizator.h"
#include "ads/consent/consent_revoke_button.h"
#include "ads/consent/local_consent_kit.h"
#include "ads/editor_ads_window.h"
#include "ads/layout/cross_promo_ads_banner.h"
#include "ads/layout/set_pos_by_banner_and_safe_area.h"
#include "ads/layout/set_pos_by_banner_world.h"
#include "ads/layout/ui_save_area_anchor.h"
#include "ads/legacy/ads.h"
#include "ads/loading_reward.h"
#include "ads/networks/open_ad_inspector_button.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"

namespace wenla {

// A class added here needs its header included above, because Add names it as a template argument.
void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<UiSaveAreaAnchor, LoadingReward>();
    types.Add<AdsService, ConsentRevokeButton, LocalConsentForm>();
    types.Add<SetPosByBannerAndSafeArea, SetPosByBannerWorld, EditorAdsWindow>();
    types.Add<CrossPromoAdsBannerCorrectToSaveArea, CrossPromoAdsBannerSize>();
    types.Add<CrossPromoAdsView, CrossPromoAdsWindowBanner, CrossPromoAdsWindowFullScreen, PromoPicture>();
    types.Add<IndependentTranslationForInstall, OpenAdInspectorButton, Ads>();
}

} // namespace wenla
