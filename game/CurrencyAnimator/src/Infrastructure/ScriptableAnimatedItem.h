#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class Text;

/// A part of an item, under the name by which steps address it.
struct ComponentData {
    std::string name;
    Handle<Node> component;
};

class IScriptableAnimatedItem {
public:
    virtual ~IScriptableAnimatedItem() = default;

    virtual const std::vector<ComponentData>& Components() const = 0;
    virtual Node& Transform() const = 0;
    /// What is absent stays as the template made it.
    virtual void Initialize(const Sprite& itemSprite, const std::optional<std::string>& rewardDescription) = 0;
};

/// What a reward animation spawns and moves.
class ScriptableAnimatedItem : public Component, public IScriptableAnimatedItem {
public:
    struct Parts {
        Handle<Image> image;
        Handle<Text> rewardDescriptionText;
        std::vector<ComponentData> components;
    };

    explicit ScriptableAnimatedItem(Parts parts) : parts_(std::move(parts)) {}

    const std::vector<ComponentData>& Components() const override { return parts_.components; }
    Node& Transform() const override { return GetNode(); }
    void Initialize(const Sprite& itemSprite, const std::optional<std::string>& rewardDescription) override;

private:
    Parts parts_;
};

/// An item that stands in the popup from the start, such as its dimmer, for steps to fade.
class OuterScriptableAnimatedItem final : public ScriptableAnimatedItem {
public:
    using ScriptableAnimatedItem::ScriptableAnimatedItem;
};

}  // namespace quillon
