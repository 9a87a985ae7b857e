#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/text/Text.h"
#include "game/Localization/src/Infrastructure/IL12.h"

namespace quillon {

/// Keeps the text on its node in the player's language, for a label that no code sets.
class LocalizedText final : public Component {
public:
    static void Attach(const Handle<Text>& label, std::string textId) {
        label->GetNode().Add<LocalizedText>(std::move(textId));
    }

    explicit LocalizedText(std::string textId) : textId_(std::move(textId)) {}
    void Inject(std::shared_ptr<IL12> l12) { l12_ = std::move(l12); }

private:
    void Awake() override {
        languageChange_ = l12_->OnChangeLanguage.Subscribe([this] { Show(); });
        Show();
    }

    void Show() const { GetNode().Get<Text>()->SetText((*l12_)[textId_]); }

    std::string textId_;
    std::shared_ptr<IL12> l12_;
    Subscription languageChange_;
};

}  // namespace quillon
