/*
 * A label shows English at once, and a helper component on its node replaces that with the
 * system's language when the application is injected.
 */
#include "game/GameCommon/src/Infrastructure/Texts/BuiltInText.h"

#include "engine/scene/Node.h"
#include "engine/shell/IApplication.h"
#include "engine/ui/text/Text.h"

namespace quillon {
namespace {

class BuiltInLabel final : public Component {
public:
    BuiltInLabel(Handle<Text> label, BuiltInText text) : label_(std::move(label)), text_(text) {}

    void Inject(const std::shared_ptr<IApplication>& application) {
        label_->SetText(text_.In(application->SystemLocale()));
    }

private:
    Handle<Text> label_;
    BuiltInText text_;
};

}  // namespace

std::string BuiltInText::In(std::string_view locale) const {
    // Only what stands before the dash counts, so "es-MX" gives "es". Without a dash `find`
    // returns `npos`, and the whole locale is taken.
    const std::string_view language = locale.substr(0, locale.find('-'));
    if (language == "de") return std::string(german);
    return std::string(language == "es" ? spanish : english);
}

void BuiltInText::ShowOn(Text& label) const {
    label.SetText(std::string(english));
    label.GetNode().Add<BuiltInLabel>(Handle(label), *this);
}

}  // namespace quillon
