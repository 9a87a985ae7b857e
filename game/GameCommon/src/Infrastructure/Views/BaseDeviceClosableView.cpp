/*
 * Asks its condition in every frame and closes whenever it holds, so a back key held for three
 * frames closes three times unless tracking ends.
 */
#include "game/GameCommon/src/Infrastructure/Views/BaseDeviceClosableView.h"

#include "engine/scene/Scene.h"

namespace quillon {

void BaseDeviceClosableView::Update() {
    if (DeviceButtonActivationConditions()) CloseByDeviceButton();
}

bool BaseDeviceClosableView::DeviceButtonActivationConditions() const {
    const Input& input = GetScene().GetInput();
    return isTrackDeviceButton_ && (input.GetKey(Key::Back).held || input.GetKey(Key::Return).down);
}

}  // namespace quillon
