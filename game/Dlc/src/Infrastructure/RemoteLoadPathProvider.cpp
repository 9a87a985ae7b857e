/*
 * Builds the address of each profile's content once, from the storage address and the
 * application's identifier. Switching copies one of the three into the address that `CdnUrl` hands
 * out, so a reference taken from it earlier shows the new address too.
 */
#include "game/Dlc/src/Infrastructure/RemoteLoadPathProvider.h"

#include "engine/core/Log.h"
#include "engine/shell/IApplication.h"
#include "services/hosts/ServiceAddresses.h"

namespace quillon {

// `cdnUrl_` is copied from `prodPath_`, so it has to stay declared after it: members are
// initialised in order of declaration.
RemoteLoadPathProvider::RemoteLoadPathProvider(const std::shared_ptr<ServiceAddresses>& addresses,
                                               const std::shared_ptr<IApplication>& application)
    : devPath_(addresses->contentStorage + "/dlc-dev/" + application->Identifier()),
      preProdPath_(addresses->contentStorage + "/dlc-preprod/" + application->Identifier()),
      prodPath_(addresses->contentStorage + "/dlc-prod/" + application->Identifier()),
      cdnUrl_(prodPath_) {}

void RemoteLoadPathProvider::SetRemoteLoadPath(Profiles profile) {
    switch (profile) {
        case Profiles::Dev: cdnUrl_ = devPath_; break;
        case Profiles::PreProd: cdnUrl_ = preProdPath_; break;
        case Profiles::Prod: cdnUrl_ = prodPath_; break;
    }
    log::Info("Remote load path set to: {}", cdnUrl_);
}

}  // namespace quillon
