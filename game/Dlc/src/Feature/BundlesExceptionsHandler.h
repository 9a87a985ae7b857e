#pragma once

#include <memory>

#include "engine/assets/IDownloadableContent.h"
#include "engine/core/Log.h"
#include "engine/inject/Lifecycle.h"

namespace quillon {

/// Sends every failure of the downloadable content to the error log.
class BundlesExceptionsHandler final : public IInitializable {
public:
    explicit BundlesExceptionsHandler(std::shared_ptr<IDownloadableContent> content) : content_(std::move(content)) {}

    void Initialize() override {
        content_->SetExceptionHandler([](const std::exception_ptr& error) { log::Error("{}", log::Describe(error)); });
    }

private:
    std::shared_ptr<IDownloadableContent> content_;
};

}  // namespace quillon
