/*
 * Keeps a button's colours and the height of its face in step with its state. Enabling subscribes
 * to the button and puts the right look in place without motion; after that each change of state
 * repaints and moves the face. The subscription is dropped on disabling, so the look has to be set
 * afresh on the next enable.
 */
#include "game/Theme/ButtonLook.h"

#include "engine/motion/Tweens.h"
#include "game/Theme/Look.h"

namespace quillon::theme {
namespace {

struct Scheme {
    Color face;
    Color base;
    Color mark;
    /// For a face that would vanish on a card.
    bool outlined = false;
};

// One colour for face and base, so the button looks flat.
constexpr Scheme Disabled{.face = colors::Well, .base = colors::Well, .mark = colors::SoftInk};

Scheme SchemeOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return {colors::Teal, Color::Hex(0x075A54), Color::White};
        case ButtonKind::Hint: return {colors::Coral, Color::Hex(0xD4553A), colors::Ink};
        case ButtonKind::Reward: return {colors::Gold, Color::Hex(0xDB9620), colors::Ink};
        // Falls to the return below the switch, which also serves a value outside the enum.
        case ButtonKind::Secondary: break;
    }
    return {.face = colors::Card, .base = colors::Edge, .mark = colors::Ink, .outlined = true};
}

}  // namespace

void ButtonLook::OnEnable() {
    watching_ = parts_.button->OnStateChanged.Subscribe([this] { Follow(); });
    // A rise left over from before would go on moving the face after it is placed below.
    rising_.Kill();
    Paint();
    parts_.face->GetNode().SetAnchoredPosition({0, FaceY()});
}

void ButtonLook::Paint() const {
    const Scheme scheme = parts_.button->IsInteractable() ? SchemeOf(parts_.kind) : Disabled;
    parts_.base->SetColor(scheme.base);
    parts_.face->SetColor(scheme.face);
    parts_.face->SetBorderColor(scheme.base);
    parts_.face->SetBorderWidth(scheme.outlined ? LineWidth : 0);
    for (const auto& mark : parts_.marks) {
        // A view may be fading it, or may have removed it.
        if (mark) mark->SetColor(scheme.mark.WithAlpha(mark->Alpha()));
    }
}

// Either 5 or -5 for a Rise of 10. The face and the base are inset by Rise at opposite ends, so at
// -5 the face covers the base exactly.
float ButtonLook::FaceY() const {
    const bool sunk = parts_.button->IsPressed() || !parts_.button->IsInteractable();
    return sunk ? -Rise / 2 : Rise / 2;
}

void ButtonLook::Follow() {
    // Without this an unfinished rise would lift a face that has just been pressed.
    rising_.Kill();
    Paint();
    Node& face = parts_.face->GetNode();
    // It sinks at once, so that the shortest tap shows.
    if (FaceY() < 0) {
        face.SetAnchoredPosition({0, FaceY()});
    } else {
        rising_ = tween::MoveAnchoredY(face, FaceY(), 0.16s).SetEase(Ease::OutBack);
    }
}

}  // namespace quillon::theme
