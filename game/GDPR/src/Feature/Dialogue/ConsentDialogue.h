/*
 * Puts the consent question to the player in a popup made by the scene object factory and returns
 * one answer. AskAsync runs in a fixed order: create the view, wait for the answer, close,
 * destroy, return.
 */
#pragma once

#include <memory>

#include "game/GDPR/src/Feature/ConsentService.h"
#include "game/GDPR/src/Feature/Dialogue/ConsentDialogueView.h"
#include "game/Tarnwell.Core/src/Infrastructure/Assets/ISceneObjectFactory.h"
#include "services/consent/IConsentDialogue.h"

namespace quillon {

/// Belongs to the consent platform, so it is no route, and stands above both popup layers.
class ConsentDialogue final : public IConsentDialogue, public TaskOwner {
public:
    explicit ConsentDialogue(std::shared_ptr<ISceneObjectFactory> objectFactory)
        : objectFactory_(std::move(objectFactory)) {}

    ConsentList Services() const override { return ConsentService::Catalogue(); }

    Task<ConsentInteraction> AskAsync() override {
        const auto view =
            objectFactory_->CreateFromComponentOnPrefab(Template("ConsentDialogue", BuildConsentDialogue));
        const ConsentInteraction answer = co_await view->Answer();
        // The answer is already in a local, because the view that held it is gone once Destroy has
        // run.
        co_await view->CloseAsync();
        view->Destroy();
        co_return answer;
    }

private:
    std::shared_ptr<ISceneObjectFactory> objectFactory_;
};

}  // namespace quillon
