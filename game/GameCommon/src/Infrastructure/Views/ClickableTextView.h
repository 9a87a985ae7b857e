#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace quillon {

class IApplication;
class Text;

/// A text whose links, `<link="https://…">…</link>`, open when they are tapped. It stands on the text's node or above.
class ClickableTextView final : public Component, public IPressHandler {
public:
    struct Parts {
        Handle<Text> text;
    };

    explicit ClickableTextView(Parts parts) : parts_(std::move(parts)) {}
    void Inject(std::shared_ptr<IApplication> application) { application_ = std::move(application); }

    /// True for the text's first link.
    Event<bool> OnTextClicked;

    void SetClickableText(std::string text);
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;

    Parts parts_;
    std::shared_ptr<IApplication> application_;
};

}  // namespace quillon
