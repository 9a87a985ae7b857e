#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quillon {

class IApplication;
struct ServiceAddresses;

/// Which edition of the downloadable content is played.
enum class Profiles : std::int32_t { Dev = 0, PreProd = 1, Prod = 2 };

/// Knows where downloadable content comes from. At first that is production.
class RemoteLoadPathProvider {
public:
    RemoteLoadPathProvider(const std::shared_ptr<ServiceAddresses>& addresses,
                           const std::shared_ptr<IApplication>& application);

    /// With no "/" at the end.
    const std::string& CdnUrl() const { return cdnUrl_; }
    void SetRemoteLoadPath(Profiles profile);

private:
    std::string devPath_;
    std::string preProdPath_;
    std::string prodPath_;
    std::string cdnUrl_;
};

}  // namespace quillon
