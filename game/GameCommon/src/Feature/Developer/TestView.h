#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;

/// For trying out the lobby's greying: the P key applies it to an image, whose texture must be readable.
class TestView final : public Component {
public:
    struct Parts {
        Handle<Image> image;
        float contrast = 1;
        float bright = 1;
        float alpha = 0.4F;
    };

    explicit TestView(Parts parts) : parts_(std::move(parts)) {}

private:
    void Start() override;
    void Update() override;

    Parts parts_;
    bool norm_ = true;
    Bitmap originPixels_;
};

}  // namespace quillon
