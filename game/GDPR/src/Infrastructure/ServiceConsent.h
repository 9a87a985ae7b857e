#pragma once

namespace quillon {

/// The services that consent is kept for. Those below 101 are the game's own, and need none.
enum class ServiceConsent {
    Amplitude = 0,
    AppsFlyer = 1,
    Firebase = 2,
    OneSignal = 3,

    ConsentManagementPlatform = 101,
    AppLovin = 102,
    AdColony = 103,
    Appodeal = 104,
    Chartboost = 105,
    Meta = 106,
    Fyber = 107,
    GoogleAds = 108,
    GoogleSignIn = 109,
    InMobi = 110,
    IronSource = 111,
    Liftoff = 112,
    MintegralSdk = 113,
    Ogury = 114,
    PangleSdk = 115,
    EngineAds = 116,
};

}  // namespace quillon
