#pragma once

#include "game/GameCommon/src/Infrastructure/Views/BaseView.h"

namespace quillon {

/// A view that the back key closes, once it has begun to track that. The key counts in every frame in which it is
/// held, so a view stops tracking as it closes.
class BaseDeviceClosableView : public BaseView {
public:
    bool IsTrackDeviceButton() const { return isTrackDeviceButton_; }
    void SetTrackDeviceButton(bool track) { isTrackDeviceButton_ = track; }

protected:
    /// An override calls this one.
    void Update() override;
    /// The view is tracking, and the back key is held or the return key went down.
    virtual bool DeviceButtonActivationConditions() const;
    virtual void CloseByDeviceButton() = 0;

private:
    bool isTrackDeviceButton_ = false;
};

}  // namespace quillon
