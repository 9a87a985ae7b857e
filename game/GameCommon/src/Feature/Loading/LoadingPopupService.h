/*
 * Shows the loading popup through the navigation and reports its opening and closing through
 * inherited events. `Initialize` has to run before the application quits, since it sets up the
 * silence during the quit. Between calls the service keeps just the scaler it has found and its
 * two subscriptions.
 */
#pragma once

#include <memory>

#include "engine/inject/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "game/GameCommon/src/Infrastructure/Lifecycle/IAppLifecycleEventsProvider.h"
#include "game/GameCommon/src/Infrastructure/Loading/ILoadingPopupService.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"

namespace quillon {

class LoadingPopupService final : public ILoadingPopupService, public IInitializable {
public:
    LoadingPopupService(std::shared_ptr<INavigation> navigation,
                        std::shared_ptr<IAppLifecycleEventsProvider> behaviourEvents, std::shared_ptr<Scene> scene);

    void Initialize() override;

    void StartDownload(Action loadingAction) override;
    void StartDownloadScene(Route route, RouteParameters parameters, Action loadingAction) override;
    // `waitRoute` travels beside the target route as one more parameter of the popup.
    void StartDownloadScene(Route route, Route waitRoute, RouteParameters parameters, Action loadingAction) override;

private:
    void Show(RouteParameters parameters);
    void OnWindowClosed(Route route);
    void SetMatchMode(ScreenMatchMode mode);

    std::shared_ptr<INavigation> navigation_;
    std::shared_ptr<IAppLifecycleEventsProvider> behaviourEvents_;
    std::shared_ptr<Scene> scene_;
    // Empty until `SetMatchMode` first finds the popup layer.
    Handle<CanvasScaler> canvasScaler_;
    // Held from `Show` until the loading popup closes or the application quits.
    Subscription closing_;
    Subscription quitting_;
};

}  // namespace quillon
