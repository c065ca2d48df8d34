/*
 * Keeps one advert starter across scenes: the first to start claims the shared pointer and makes
 * the opening calls, and a later one destroys its object instead.
 */
#include "game/ads/my_ads.h"

#include "engine/core/scene_object.h"
#include "game/ads/adverts.h"

namespace voxisle {

void myAds::OnStart() {
    if (running != nullptr && running != this) {
        engine::Destroy(&Object());
        return;
    }
    running = this;
    Adverts& adverts = Adverts::Current();
    adverts.SetAutoCache(AdvertKind::Interstitial, true);
    adverts.ShowInterstitialAt(Adverts::HOME_SCREEN);
    adverts.ConfirmKind(AdvertKind::SkippableVideo);
    adverts.Initialize(appKey, AdvertKind::AnyFullScreen);
    adverts.SetAutoCache(AdvertKind::AnyFullScreen, true);
    engine::KeepBetweenScenes(&Object());
}

void myAds::OnGone() {
    // A rejected copy also ends here and must leave the survivor's claim alone.
    if (running == this) running = nullptr;
}

}  // namespace voxisle
