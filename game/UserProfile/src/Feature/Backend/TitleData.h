#pragma once

#include <memory>
#include <optional>

#include "game/UserProfile/src/Infrastructure/Backend/ITitleData.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

/// Asks the backend until it has answered once. Callers that overlap share a request.
class TitleData final : public ITitleData, public TaskOwner {
public:
    explicit TitleData(std::shared_ptr<IBackendClient> backend) : backend_(std::move(backend)) {}

    Task<BackendData> GetTitleDataAsync(std::vector<std::string> keys) override;

private:
    Task<> FetchAsync();

    std::shared_ptr<IBackendClient> backend_;
    std::optional<BackendData> titleData_;
    Task<> fetch_;
};

}  // namespace quillon
