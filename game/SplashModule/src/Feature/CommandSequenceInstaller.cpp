/*
 * Binds one shared command sequence and fills it with the start-up commands in the order they are
 * to run. The order carries dependencies: the commands that read the user's id, settings or
 * progression stand after UserProfileCommand, so a line cannot be moved freely. A new command gets
 * its own Append line, at a place where what it reads is ready.
 */
#include "game/SplashModule/src/Feature/CommandSequenceInstaller.h"

#include "game/GameCommon/src/Infrastructure/Commands/CommandSequence.h"
#include "game/SplashModule/src/Feature/Commands/AdvertisementInitializeCommand.h"
#include "game/SplashModule/src/Feature/Commands/AppsFlyerWrapperInitializeCommand.h"
#include "game/SplashModule/src/Feature/Commands/CheckFirstStartCommand.h"
#include "game/SplashModule/src/Feature/Commands/FirebaseInitializeCommand.h"
#include "game/SplashModule/src/Feature/Commands/IconContainerInitializationCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitPushNotificationsCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitializeAmplitudeCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitializeAudioSettingsCommand.h"
#include "game/SplashModule/src/Feature/Commands/InitializeDebugPanelManager.h"
#include "game/SplashModule/src/Feature/Commands/InventoryInitializationCommand.h"
#include "game/SplashModule/src/Feature/Commands/LoadPuzzlePreviewImagesCommand.h"
#include "game/SplashModule/src/Feature/Commands/MigrationCommand.h"
#include "game/SplashModule/src/Feature/Commands/PlayFabInitializeCommand.h"
#include "game/SplashModule/src/Feature/Commands/SendAnalyticsInstallPropertyCommand.h"
#include "game/SplashModule/src/Feature/Commands/SyncServerTimeCommand.h"
#include "game/SplashModule/src/Feature/Commands/UploadUserDataCommand.h"
#include "game/SplashModule/src/Feature/Commands/UserProfileCommand.h"
#include "game/SplashModule/src/Feature/Language/L12InitializeCommand.h"
#include "game/SplashModule/src/Feature/Segments/CheckAndUpdateSegmentCommand.h"
#include "game/SplashModule/src/Feature/Segments/SetSegmentCommand.h"
#include "game/SplashModule/src/Feature/Updates/CheckValidVersionCommand.h"

namespace quillon {

void CommandSequenceInstaller::InstallBindings(Container& container) {
    // A single instance, so the list filled below is the one that others resolve.
    container.Bind<ICommandSequence>().To<CommandSequence>().AsSingle();

    const auto sequence = container.Resolve<ICommandSequence>();
    // First, and so ahead of CheckFirstStartCommand, whose record would make the first session
    // look like a later one.
    sequence->Append<InitializeAmplitudeCommand>();
    sequence->Append<PlayFabInitializeCommand>();
    sequence->Append<SyncServerTimeCommand>();
    sequence->Append<UserProfileCommand>();
    sequence->Append<CheckAndUpdateSegmentCommand>();
    sequence->Append<AppsFlyerWrapperInitializeCommand>();
    // This and the next command hand the user id to outside services, so UserProfileCommand comes
    // earlier.
    sequence->Append<FirebaseInitializeCommand>();
    sequence->Append<InitPushNotificationsCommand>();
    sequence->Append<SetSegmentCommand>();
    sequence->Append<InventoryInitializationCommand>();
    sequence->Append<UploadUserDataCommand>();
    // Its task lasts until each picture has come or failed, or the start-up is cancelled.
    sequence->Append<LoadPuzzlePreviewImagesCommand>();
    sequence->Append<MigrationCommand>();
    sequence->Append<L12InitializeCommand>();
    // A first start that ends before this line counts as a first start again next time.
    sequence->Append<CheckFirstStartCommand>();
    // The consent answers are read when this runs, so they must be settled by then.
    sequence->Append<AdvertisementInitializeCommand>();
    sequence->Append<InitializeAudioSettingsCommand>();
    sequence->Append<SendAnalyticsInstallPropertyCommand>();
    sequence->Append<CheckValidVersionCommand>();
    sequence->Append<InitializeDebugPanelManager>();
    sequence->Append<IconContainerInitializationCommand>();
}

}  // namespace quillon
