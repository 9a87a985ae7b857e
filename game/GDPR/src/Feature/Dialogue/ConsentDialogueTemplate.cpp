/*
 * Builds the consent popup in code: a canvas of its own, a themed popup with title, emblem and two
 * texts, and the two answer buttons. The animator and both buttons are handed as parts to the
 * view, which sits on the same root.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "game/GDPR/src/Feature/Dialogue/ConsentDialogueView.h"
#include "game/GameCommon/src/Infrastructure/Texts/BuiltInText.h"
#include "game/Theme/Theme.h"

namespace quillon {
namespace {

/// Above the top popup layer, where the loading screen is.
constexpr int SortingOrder = 1100;

// The texts of each constant stand in the order English, German, Spanish.
constexpr BuiltInText Title{"Your privacy", "Deine Daten", "Tu privacidad"};
constexpr BuiltInText AboutAds{
    "May the ads in Quillon be personalised? Your answer concerns ads only: the game is the same either way.",
    "Darf die Werbung in Quillon personalisiert werden? Deine Antwort betrifft nur die Werbung: Das Spiel bleibt "
    "dasselbe.",
    "¿Pueden personalizarse los anuncios de Quillon? Tu respuesta solo afecta a los anuncios: el juego es el mismo."};
constexpr BuiltInText AboutRecords{"Records of your play stay on this computer.",
                                   "Aufzeichnungen über dein Spiel bleiben auf diesem Computer.",
                                   "Los registros de tus partidas se quedan en este ordenador."};
constexpr BuiltInText Accept{"Accept", "Zustimmen", "Aceptar"};
constexpr BuiltInText Decline{"Decline", "Ablehnen", "Rechazar"};

/// Both answers look alike, so that neither is suggested.
Handle<Button> AddAnswer(Node& content, const Anchor& corner, const BuiltInText& text) {
    // The English text names the button in every language, while the label gets its text from
    // ShowOn. Two buttons 404 wide take 808 of the popup's 968, which leaves at most 160 for
    // margins and gap.
    const auto answer =
        theme::TextButton(content, {.size = {404, 0}, .anchor = corner}, {.name = std::string(text.english)});
    text.ShowOn(*answer.label);
    return answer.button;
}

}  // namespace

Handle<ConsentDialogueView> BuildConsentDialogue(Node& root) {
    root.Add<CanvasScaler>();
    root.Add<Canvas>(Canvas::Options{.sortingOrder = SortingOrder});

    // With no close button, the popup itself offers just the two answers; the view handles the
    // back key.
    const auto popup = theme::Popup(root, {.size = {968, 1140}, .closeButton = false});
    Node& content = *popup.content;
    Title.ShowOn(*popup.title);
    theme::Emblem(content, "shield");
    AboutAds.ShowOn(*theme::Body(content, {.size = {0, 250}, .anchor = Anchor::TopEdge, .offset = {0, -310}}));
    // This offset is 260 below that of the text above, which is 250 high, so change the two
    // together.
    AboutRecords.ShowOn(*theme::Caption(content, {.size = {0, 110}, .anchor = Anchor::TopEdge, .offset = {0, -570}}));
    return root.Add<ConsentDialogueView>(
        ConsentDialogueView::Parts{.animator = popup.animator,
                                   .accept = AddAnswer(content, Anchor::BottomRight, Accept),
                                   .decline = AddAnswer(content, Anchor::BottomLeft, Decline)});
}

}  // namespace quillon
