/*
 * Answers whether a service has consent by linking it to a consent record through its template ID.
 * The table below is the one source of those IDs, both for lookups and for the catalogue of
 * records.
 */
#include "game/GDPR/src/Feature/ConsentService.h"

#include <algorithm>
#include <array>

namespace quillon {
namespace {

struct CatalogueEntry {
    ServiceConsent service;
    const char* name;
    const char* templateId;
};

using enum ServiceConsent;

// A service missing here has no ID, so no record can be found for it.
constexpr auto Entries = std::to_array<CatalogueEntry>({
    {Amplitude, "Amplitude", "Sk9kb5VoOi-7"},
    {AppsFlyer, "AppsFlyer", "Gx9iMF__f"},
    {Firebase, "Firebase", "42vRvlulK96R-F"},
    {OneSignal, "OneSignal", "_SUFlQuxf"},
    {ConsentManagementPlatform, "ConsentManagementPlatform", "H1Vl5NidjWX"},
    {AppLovin, "AppLovin", "fHczTMzX8"},
    {AdColony, "AdColony", "J64M6DKwx"},
    {Appodeal, "Appodeal", "XFAdcSj-7Jc-JJ"},
    {Chartboost, "Chartboost", "IEbRp3saT"},
    {Meta, "Meta", "ax0Nljnj2szF_r"},
    {Fyber, "Fyber", "H17alcVo_iZ7"},
    {GoogleAds, "GoogleAds", "S1_9Vsuj-Q"},
    {GoogleSignIn, "GoogleSignIn", "XJGT8f-58"},
    {InMobi, "InMobi", "ykdq8J5a9MExGT"},
    {IronSource, "IronSource", "9dchbL797"},
    {Liftoff, "Liftoff", "EMD3qUMa8"},
    {MintegralSdk, "MintegralSdk", "E6AgqirYV"},
    {Ogury, "Ogury", "rJ-vecVo_s-m"},
    {PangleSdk, "PangleSdk", "HWSNU_Ll1"},
    {EngineAds, "EngineAds", "hpb62D82I"},
});

}  // namespace

std::optional<std::string_view> ConsentService::GetConsentId(ServiceConsent service) {
    for (const CatalogueEntry& entry : Entries) {
        if (entry.service == service) return entry.templateId;
    }
    return std::nullopt;
}

ConsentList ConsentService::Catalogue() {
    ConsentList records;
    for (const auto& [service, name, templateId] : Entries) {
        // Essential is decided by the order of the ServiceConsent enumerators, not by the order of
        // this table, so moving an enumerator can change it.
        records.push_back(
            {.templateId = templateId, .dataProcessor = name, .isEssential = service <= ConsentManagementPlatform});
    }
    return records;
}

void ConsentService::InitializeDummyData() {
    ConsentList records = Catalogue();
    // Grants everything, so each service in the table then counts as consented.
    for (ConsentRecord& record : records) record.status = true;
    Initialize(std::move(records));
}

bool ConsentService::IsConsentGranted(ServiceConsent service) const {
    // Services declared before ConsentManagementPlatform are granted without a look at the
    // records, even when none have been set.
    if (service < ConsentManagementPlatform) return true;
    const auto record = TryGetConsent(service);
    // No record means no consent, just as a record with a false status does.
    return record && record->status;
}

std::optional<ConsentRecord> ConsentService::TryGetConsent(ServiceConsent service) const {
    const auto id = GetConsentId(service);
    // Gives nothing both before the consents are set and for a service without an ID.
    if (!consents_ || !id) return std::nullopt;
    const auto found = std::ranges::find(*consents_, *id, &ConsentRecord::templateId);
    // The record is returned as a copy, so changing it leaves the stored consents alone.
    return found == consents_->end() ? std::nullopt : std::optional(*found);
}

}  // namespace quillon
