/*
 * Tells the player why progress can't be saved and what to do about it. The route's parameters say
 * what failed, where the data lies and whether the game is just starting; from these and the
 * system's language the presenter picks the texts and hands them to the view in one go. The
 * buttons then lead to closing, to asking the save health again or to quitting the application.
 */
#include "game/ErrorsModule/src/Feature/SaveErrorPopupPresenter.h"

#include "game/AudioModule/src/Infrastructure/AudioParams.h"
#include "game/GameCommon/src/Infrastructure/Texts/BuiltInText.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationParams.h"

namespace quillon {
namespace {

constexpr BuiltInText NotSaved{"Not saved", "Nicht gespeichert", "No guardado"};
constexpr BuiltInText PlayOn{"Play on", "Weiterspielen", "Seguir jugando"};
constexpr BuiltInText TryAgain{"Try again", "Erneut versuchen", "Reintentar"};
constexpr BuiltInText Quit{"Quit", "Beenden", "Salir"};
/// Followed by the data folder's path.
constexpr BuiltInText Folder{"Folder: ", "Ordner: ", "Carpeta: "};

/// What the player hears in play, where the game goes on, and at launch, where it waits.
struct Message {
    // Says that progress is lost for now but saved once the cause is gone, so the player can go
    // on.
    BuiltInText inPlay;
    // Says what would happen and asks for the cause to be removed first, as this text goes with a
    // retry and not with playing on.
    BuiltInText atLaunch;
};

// Each message is a pair of texts, first for play and then for launch, with the three languages in
// order inside each. Adjacent literals are joined without a space, so a line that breaks between
// words has to end with one.
constexpr Message DiskFull{
    {"The disk is full, so your progress is not being saved. Free up some space and play on: it is saved as soon "
     "as there is room.",
     "Der Speicher ist voll, darum wird dein Fortschritt nicht gespeichert. Schaffe etwas Platz und spiel weiter: "
     "Gespeichert wird, sobald wieder Platz ist.",
     "El disco está lleno y tu progreso no se está guardando. Libera algo de espacio y sigue jugando: se guardará en "
     "cuanto haya sitio."},
    {"The disk is full, so your progress would not be saved. Free up some space, then try again.",
     "Der Speicher ist voll, dein Fortschritt würde nicht gespeichert. Schaffe etwas Platz und versuche es dann noch "
     "einmal.",
     "El disco está lleno y tu progreso no se guardaría. Libera algo de espacio y vuelve a intentarlo."}};

constexpr Message ReadOnly{
    {"The game's folder can't be written, so your progress is not being saved. Play on: it is saved as soon as the "
     "folder can be written again.",
     "Der Ordner des Spiels ist schreibgeschützt, darum wird dein Fortschritt nicht gespeichert. Spiel weiter: "
     "Gespeichert wird, sobald er wieder beschreibbar ist.",
     "No se puede escribir en la carpeta del juego y tu progreso no se está guardando. Sigue jugando: se guardará en "
     "cuanto se pueda escribir de nuevo."},
    {"The game's folder can't be written, so your progress would not be saved. Make it writable, then try again.",
     "Der Ordner des Spiels ist schreibgeschützt, dein Fortschritt würde nicht gespeichert. Gib ihn zum Schreiben "
     "frei und versuche es dann noch einmal.",
     "No se puede escribir en la carpeta del juego y tu progreso no se guardaría. Permite escribir en ella y vuelve a "
     "intentarlo."}};

// Also the message for a failure that isn't known, so its wording has to stay general.
constexpr Message DiskFailed{
    {"The disk reported a fault, so your progress is not being saved. Play on: it is saved as soon as the disk "
     "works again.",
     "Der Datenträger meldet einen Fehler, darum wird dein Fortschritt nicht gespeichert. Spiel weiter: Gespeichert "
     "wird, sobald er wieder funktioniert.",
     "El disco ha dado un error y tu progreso no se está guardando. Sigue jugando: se guardará en cuanto vuelva a "
     "funcionar."},
    {"The disk reported a fault, so your progress would not be saved. Check the disk, then try again.",
     "Der Datenträger meldet einen Fehler, dein Fortschritt würde nicht gespeichert. Prüfe ihn und versuche es dann "
     "noch einmal.",
     "El disco ha dado un error y tu progreso no se guardaría. Revísalo y vuelve a intentarlo."}};

// Returns a reference, which is sound because the messages are constants that live as long as the
// program.
const Message& MessageFor(SaveFailure failure) {
    // There is no default case, so a compiler that checks switches over enums can point out a
    // failure added later.
    switch (failure) {
        case SaveFailure::DiskFull: return DiskFull;
        case SaveFailure::ReadOnly: return ReadOnly;
        case SaveFailure::DiskFailed: return DiskFailed;
    }
    // Reached only by a value outside the three named ones.
    return DiskFailed;
}

}  // namespace

SaveErrorPopupPresenter::SaveErrorPopupPresenter(std::shared_ptr<IPopupsViewsSpawner> popupsViewsSpawner,
                                                 std::shared_ptr<SaveHealth> health,
                                                 std::shared_ptr<IApplication> application,
                                                 std::shared_ptr<IAudioManager> audioManager)
    : PopupPresenter(std::move(popupsViewsSpawner)),
      health_(std::move(health)),
      application_(std::move(application)),
      audioManager_(std::move(audioManager)) {}

// Depends on nothing but its arguments. For `DiskFull` at launch, with the folder "/data" and a
// German locale, the title is "Nicht gespeichert", the folder line is "Ordner: /data" and the
// message is the German launch text of `DiskFull`.
SaveErrorPopupView::Texts SaveErrorPopupPresenter::TextsFor(SaveFailure failure, bool atLaunch, const Path& folder,
                                                            std::string_view locale) {
    const Message& message = MessageFor(failure);
    return {.title = NotSaved.In(locale),
            .message = (atLaunch ? message.atLaunch : message.inPlay).In(locale),
            .folder = Folder.In(locale) + folder.string(),
            .playOn = PlayOn.In(locale),
            .retry = TryAgain.In(locale),
            .quit = Quit.In(locale)};
}

void SaveErrorPopupPresenter::AfterSpawn() {
    const bool atLaunch = GetRouteParameter<bool>(NavigationParams::AtLaunch);
    // A route that doesn't name the failure gets the general message about the disk.
    const auto failure = GetRouteParameter<SaveFailure>(NavigationParams::SaveFailure, SaveFailure::DiskFailed);
    const auto folder = GetRouteParameter<std::string>(NavigationParams::DataFolder);
    // The texts are set before any press is listened to, since the template comes with empty
    // labels.
    PopupView()->Show(TextsFor(failure, atLaunch, folder, application_->SystemLocale()), atLaunch);

    subscriptions_ += PopupView()->OnClosePressed.Subscribe([this] { Close(); });
    subscriptions_ += PopupView()->OnRetryPressed.Subscribe([this] { Retry(); });
    subscriptions_ += PopupView()->OnQuitPressed.Subscribe([this] { application_->Quit(); });
    audioManager_->PlaySound(AudioParams::Popup);
}

Task<> SaveErrorPopupPresenter::AfterClose() {
    // The handlers hold `this`, so none of them may stay connected once the popup has closed.
    subscriptions_.Clear();
    return {};
}

void SaveErrorPopupPresenter::Retry() {
    // Asks first and closes second, so that whatever goes on after the popup finds the question
    // already put. The popup closes without looking at the outcome.
    health_->AskAgain();
    Close();
}

}  // namespace quillon
