#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Template.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/HandPointerConfigs.h"
#include "game/GameCommon/src/Infrastructure/HandPointer/ICanvasHolder.h"

namespace quillon {

/// A tutorial hand. Its fingertip is at its node's position.
template <std::derived_from<BaseHandPointerConfig> T>
class IHandPointerView : public ICanvasHolder {
public:
    virtual void SetHide(bool hide) = 0;
    virtual Node& RootObject() const = 0;
    virtual const T& Config() const = 0;
};

template <class T>
class BaseHandPointerView final : public Component, public IHandPointerView<T> {
public:
    struct Parts {
        /// With a bool "hide".
        Handle<Animator> animator;
        T config;
        Handle<Canvas> canvas;
        Handle<CanvasGroup> canvasGroup;
    };

    explicit BaseHandPointerView(Parts parts) : parts_(std::move(parts)) {}

    void SetHide(bool hide) override { parts_.animator->SetBool("hide", hide); }
    Node& RootObject() const override { return GetNode(); }
    const T& Config() const override { return parts_.config; }
    Canvas& GetCanvas() const override { return *parts_.canvas; }
    CanvasGroup& GetCanvasGroup() const override { return *parts_.canvasGroup; }
    Node& Transform() const override { return GetNode(); }

private:
    Parts parts_;
};

using MovableHandPointerView = BaseHandPointerView<MovableHandAnimationConfig>;
using StaticHandPointerView = BaseHandPointerView<StaticHandPointerConfig>;

/// A hand's template, with its tuning to be read before there is a hand.
template <class T>
struct HandPrefab {
    Template<IHandPointerView<T>> view;
    T config;
};

using MovableHandPrefab = HandPrefab<MovableHandAnimationConfig>;
using StaticHandPrefab = HandPrefab<StaticHandPointerConfig>;

/// A hand that presses and keeps hold.
MovableHandPrefab MovableHandTemplate(const MovableHandAnimationConfig& config = {});
/// A hand that keeps tapping.
StaticHandPrefab StaticHandTemplate(const StaticHandPointerConfig& config = {});

}  // namespace quillon
