#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class Image;

/// Fills its image over and over.
class StoreLoadingIndicatorView final : public Component {
public:
    struct Parts {
        Handle<Image> loadingImage;
    };

    explicit StoreLoadingIndicatorView(Parts parts) : parts_(std::move(parts)) {}

private:
    void Start() override;

    Parts parts_;
};

/// A ring that fills `root`, which should be square.
Handle<StoreLoadingIndicatorView> BuildStoreLoadingIndicator(Node& root);

}  // namespace quillon
