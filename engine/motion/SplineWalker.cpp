/*
 * Adds up travelled time and places the node at the matching fraction of the spline. The spline
 * handle doubles as the sign of a journey under way: while it is empty, Advance does nothing.
 */
#include "engine/motion/SplineWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/tasks/FrameLoop.h"

namespace quillon {
namespace {

double FractionOf(double lengths, TravelMode mode) {
    switch (mode) {
        case TravelMode::Loop: return std::fmod(lengths, 1);
        // Rises to 1 and falls back: 1.25 lengths give 0.75, and 2 give 0.
        case TravelMode::PingPong: return 1 - std::abs(1 - std::fmod(lengths, 2));
        case TravelMode::Once: break;
    }
    // Sums of frame times fall a hair short.
    return lengths > 0.9999 ? 1 : lengths;
}

}  // namespace

void SplineWalker::Walk(Journey journey) {
    journey_ = std::move(journey);
    travelled_ = {};
    // Puts the node at the start now instead of at the next update.
    Advance({});
}

void SplineWalker::Update() {
    Advance(FrameLoop::Current().Delta());
}

void SplineWalker::Advance(Seconds time) {
    if (!journey_.spline) return;
    travelled_ += time;
    // Without a travel time the journey counts as one full length, so a single one arrives within
    // Walk itself.
    const double lengths = journey_.travelTime > 0s ? travelled_ / journey_.travelTime : 1;
    const auto fraction = static_cast<float>(FractionOf(lengths, journey_.travelMode));

    const Spline& spline = *journey_.spline;
    GetNode().SetWorldPosition(spline.PointAt(fraction));
    if (journey_.lookAtMode == LookAtMode::Forward) GetNode().SetRotation(spline.HeadingAt(fraction));
    if (journey_.lookAtMode == LookAtMode::SplineExtraData) GetNode().SetRotation(spline.RotationAt(fraction));
    // Cleared only after the final place is set. FractionOf returns exactly 1 for anything past
    // the end, so the comparison holds.
    if (journey_.travelMode == TravelMode::Once && fraction == 1) journey_.spline = nullptr;
}

}  // namespace quillon
