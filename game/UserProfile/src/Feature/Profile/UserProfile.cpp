/*
 * Keeps the profile's sections as typed values in one tuple, and passes each change to the cache
 * as JSON. `Initialize` uploads what an earlier run left, reads the device's texts, fills the gaps
 * from the backend and starts the periodic upload. Until it has succeeded, the section getters and
 * setters throw.
 */
#include "game/UserProfile/src/Feature/Profile/UserProfile.h"

#include "engine/core/Log.h"
#include "engine/core/formats/ParseNumber.h"
#include "engine/json/Json.h"
#include "engine/tasks/Waits.h"

namespace quillon {
namespace {

constexpr int DefaultUpdateDelayInSeconds = 60;
constexpr auto UpdateDelayKey = "updateUserProfileDelayInSeconds";
constexpr LocalTime EarliestRegistration = std::chrono::local_days(2022y / 1 / 1);

// The default is returned if the text is missing, too short or unreadable. A conversion that
// throws assigns nothing, so a section is never half read.
template <class Section>
Section GetFormJson(const ProfileCache::Sections& texts, Section value = Section::Default()) {
    const auto text = texts.find(Section::SectionName);
    if (text != texts.end() && ProfileCache::HasContent(text->second)) {
        try {
            value = FromJson<Section>(text->second);
        } catch (const std::exception& error) {
            // The player sees the section start anew, so the line says which one and why.
            log::Error("The saved {} cannot be read and starts from its default: {}", Section::SectionName,
                       error.what());
        }
    }
    return value;
}

}  // namespace

UserProfile::UserProfile(std::shared_ptr<PlayFabAuthModule> playFabAuthModule, std::shared_ptr<IDebugMode> debugMode,
                         std::shared_ptr<ITitleData> titleData, std::shared_ptr<ProfileCache> cache,
                         std::shared_ptr<IClock> clock)
    : playFabAuthModule_(std::move(playFabAuthModule)),
      debugMode_(std::move(debugMode)),
      titleData_(std::move(titleData)),
      cache_(std::move(cache)),
      clock_(std::move(clock)) {}

std::optional<std::string> UserProfile::UserId() const {
    return playFabAuthModule_->UserId();
}

bool UserProfile::IsUserNewlyCreated() const {
    return playFabAuthModule_->RequireLogin().newlyCreated;
}

UtcTime UserProfile::UserCreationDate() const {
    return playFabAuthModule_->RequireLogin().accountCreated;
}

void UserProfile::RequireInited() const {
    if (!inited_) throw std::logic_error("UserProfile need to be initialized before call parameters");
}

template <class Section>
Section UserProfile::Get() const {
    RequireInited();
    return std::get<Section>(items_);
}

// Replaces the section whole. Code that gets, changes and sets one should not wait in between, or
// it overwrites what others set meanwhile.
template <class Section>
void UserProfile::Set(const Section& section) {
    RequireInited();
    std::get<Section>(items_) = section;
    cache_->Write(Section::SectionName, ToJson(section));
}

// Virtual methods cannot be templates, hence a pair for each section. `DebugInfo` has none, as it
// is set only in `Initialize`.
GenericData UserProfile::GetGenericData() const {
    return Get<GenericData>();
}

void UserProfile::SetGenericData(const GenericData& section) {
    Set(section);
}

UserData UserProfile::GetUserData() const {
    return Get<UserData>();
}

void UserProfile::SetUserData(const UserData& section) {
    Set(section);
}

GenericPuzzlesProgression UserProfile::GetGenericPuzzlesProgression() const {
    return Get<GenericPuzzlesProgression>();
}

void UserProfile::SetGenericPuzzlesProgression(const GenericPuzzlesProgression& section) {
    Set(section);
}

SettingsData UserProfile::GetSettingsData() const {
    return Get<SettingsData>();
}

void UserProfile::SetSettingsData(const SettingsData& section) {
    Set(section);
}

UpdatedUserData UserProfile::GetUpdatedUserData() const {
    return Get<UpdatedUserData>();
}

void UserProfile::SetUpdatedUserData(const UpdatedUserData& section) {
    Set(section);
}

Task<> UserProfile::Initialize(CancellationToken token) {
    if (inited_) co_return;
    // Sends the leftovers first, so that the backend's data fetched below can already include
    // them.
    co_await UploadCachedData();
    try {
        // The device's files first: one that goes meanwhile has reached the backend, but the reverse order could miss
        // it in both places.
        auto texts = co_await cache_->LoadAsync(token);
        auto fetched = co_await playFabAuthModule_->GetUserDataAsync(token);
        // `inited_` stays false then, and a later call starts over.
        if (!fetched) throw OperationCancelled();
        // `merge` keeps the keys that are there. With A on the device for a section and B from the
        // backend, A stays, and only sections that the device lacks are added.
        texts.merge(*fetched);
        Load(texts);

        StartUpdatesLoop(co_await GetUpdateDelayInSeconds()).Detach();
        UpdateUserTesterState();
        // Has to precede the next line, whose `Get` and `Set` require it. That line saves the
        // mark, so that later runs find it in the profile.
        inited_ = true;
        if (isTestUser_ && !Get<DebugInfo>().IsTestUser) Set(DebugInfo{.IsTestUser = true});
    } catch (const std::exception&) {
        // The failure goes no further, so callers have to ask `Inited()`.
        LogProfileError();
    }
}

void UserProfile::Load(const ProfileCache::Sections& texts) {
    const UtcTime now = clock_->UtcNow();
    // The order must match that of the types in `items_`.
    items_ = {GetFormJson(texts, GenericData::Default(now)),
              GetFormJson<SettingsData>(texts),
              GetFormJson<UserData>(texts),
              GetFormJson<GenericPuzzlesProgression>(texts),
              GetFormJson<UpdatedUserData>(texts),
              GetFormJson<DebugInfo>(texts)};

    JsonDateTime& registered = std::get<GenericData>(items_).registrationDate;
    // A new account gets the present time whatever its text says, and so does a date before 2022.
    // Only the value in memory changes here; the cache gets it with the next `SetGenericData`.
    if (IsUserNewlyCreated() || clock_->ToLocal(registered.ToUtc()) < EarliestRegistration) {
        registered = JsonDateTime::From(now);
    }
}

Task<Seconds> UserProfile::GetUpdateDelayInSeconds() {
    auto values = co_await titleData_->GetTitleDataAsync({UpdateDelayKey});
    const int seconds = ParseWrittenInt(values[UpdateDelayKey]).value_or(0);
    // "30" gives 30 seconds, while "0", "-5" or text that is no number gives 60.
    co_return Seconds(seconds > 0 ? seconds : DefaultUpdateDelayInSeconds);
}

Task<> UserProfile::StartUpdatesLoop(Seconds period) {
    while (true) {
        // The wait comes first because `Initialize` has just uploaded. The period runs from the
        // end of one upload to the start of the next.
        co_await Delay(period);
        co_await UploadCachedData();
    }
}

void UserProfile::UpdateUserTesterState() {
    // Reads the tuple directly, as `Get` would still throw at this point. A marked profile also
    // makes the device remember the tester.
    const bool marked = std::get<DebugInfo>(items_).IsTestUser;
    if (marked) debugMode_->RememberUserAsTester();
    isTestUser_ = marked || debugMode_->SometimeWasStartedFromDebugDeeplink();
}

}  // namespace quillon
