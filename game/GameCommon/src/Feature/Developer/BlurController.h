/*
 * Writes the chosen blur size to the image's material, but only on frames where it differs from
 * the size written last.
 */
#pragma once

#include "engine/ui/graphics/Image.h"

namespace quillon {

/// For trying out blurs: while `Animate` is on, the image's blur follows `Size`.
class BlurController final : public Component {
public:
    struct Parts {
        Handle<Image> controlledImage;
    };

    explicit BlurController(Parts parts) : parts_(std::move(parts)) {}

    float Size = 0;
    bool Animate = false;

private:
    void Awake() override {
        const auto& material = parts_.controlledImage->GetMaterial();
        // Starting from the material's own blur avoids a needless first write when Size already
        // equals it; a material without that property counts as 0.
        if (material) currentSize_ = material->GetFloat(Material::BlurSize).value_or(0);
    }

    void Update() override {
        if (!Animate || !parts_.controlledImage->GetMaterial() || Size == currentSize_) return;
        parts_.controlledImage->SetMaterialFloat(Material::BlurSize, Size);
        currentSize_ = Size;
    }

    Parts parts_;
    float currentSize_ = 0;
};

}  // namespace quillon
