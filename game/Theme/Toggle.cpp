/*
 * Builds a switch and keeps its look in step with the control. The engine's Toggle holds the
 * value; ToggleLook subscribes to its events and turns the value into one number, way_, from which
 * the track's colour, the knob's place and the choice of icon all follow. Being pressed or
 * disabled is shown apart from that, through scale and alpha.
 */
#include "game/Theme/Toggle.h"

#include <utility>

#include "engine/motion/Tweens.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "game/Theme/Panels.h"
#include "game/Theme/Pictures.h"

namespace quillon::theme {
namespace {

constexpr Vec2 TrackSize{170, 96};
constexpr float KnobSize = 76;
// (170 - 96) / 2 = 37, so the knob's centre runs from -37 to 37. A knob of 76 then stops 10 units
// short of the track's end, the same distance as above and below it.
constexpr float KnobReach = (TrackSize.x - TrackSize.y) / 2;
constexpr Color OffColor = Color::Hex(0x958AA0);

class ToggleLook final : public Component {
public:
    struct Parts {
        Handle<quillon::Toggle> toggle;
        Handle<CanvasGroup> group;
        Handle<Shape> track;
        Handle<Node> knob;
        Handle<Image> tick;
        Handle<Image> cross;
    };

    explicit ToggleLook(Parts parts) : parts_(std::move(parts)) {}

private:
    void Awake() override {
        switching_ = parts_.toggle->OnValueChanged.Subscribe([this](bool) { Slide(); });
        pressing_ = parts_.toggle->OnStateChanged.Subscribe([this] { ShowState(); });
        // The events report changes, so the first value and state have to be shown by hand.
        Slide();
        ShowState();
    }

    void Start() override { shown_ = true; }

    void Slide() {
        sliding_.Kill();
        const float end = parts_.toggle->IsOn() ? 1 : 0;
        // A value that is set while the screen is being prepared is simply there.
        if (!shown_ || !IsRunning()) return ShowAt(end);
        // Starts from way_ rather than from the opposite end, so a second tap in mid-slide turns
        // the knob round where it is.
        sliding_ = tween::Value(way_, end, 0.16s, [this](float way) { ShowAt(way); }).SetOwner(*this);
    }

    void ShowAt(float way) {
        way_ = way;
        parts_.track->SetColor(Lerp(OffColor, colors::Teal, way));
        parts_.knob->SetAnchoredPosition({(2 * way - 1) * KnobReach, 0});
        parts_.tick->GetNode().SetActive(way >= 0.5F);
        parts_.cross->GetNode().SetActive(way < 0.5F);
    }

    void ShowState() const {
        parts_.knob->SetScale(parts_.toggle->IsPressed() ? 0.88F : 1);
        parts_.group->SetAlpha(parts_.toggle->IsInteractable() ? 1 : 0.4F);
    }

    Parts parts_;
    /// From 0, off, to 1, on.
    float way_ = 0;
    bool shown_ = false;
    Tween sliding_;
    Subscription switching_;
    Subscription pressing_;
};

}  // namespace

Handle<quillon::Toggle> Toggle(Node& parent, const Placement& placement, const ToggleOptions& options) {
    const auto node = parent.AddChild(options.name, OrSized(placement, {TrackSize.x, LeastTapSize}));
    // Invisible, but it makes the whole node take the pointer, which the panels and icons on it
    // let through.
    node->Add<Image>(Image::Options{.color = Color::Clear});
    const auto toggle = node->Add<quillon::Toggle>(quillon::Toggle::Options{.isOn = options.isOn});

    const auto track = Panel(*node, {.size = TrackSize}, {.name = "Track", .radius = Corners::Round});
    Node& knob = Panel(track->GetNode(), {.size = Vec2(KnobSize)}, {"Knob", colors::Card, Corners::Round})->GetNode();
    node->Add<ToggleLook>(ToggleLook::Parts{.toggle = toggle,
                                            .group = track->GetNode().Add<CanvasGroup>(),
                                            .track = track,
                                            .knob = knob,
                                            .tick = Icon(knob, {.size = Vec2(46)}, "check", colors::Teal),
                                            .cross = Icon(knob, {.size = Vec2(42)}, "close", colors::SoftInk)});
    return toggle;
}

}  // namespace quillon::theme
