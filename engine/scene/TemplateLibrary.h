#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Template.h"

namespace quillon {

/// The templates that can be asked for by key, such as "Popups/LevelLoadingPopup". Modules register theirs as
/// they are installed. An instance's root is named after the last part of the key.
class TemplateLibrary {
public:
    template <class View>
    void Register(const std::string& key, Handle<View> (*build)(Node&)) {
        const Template<View> recipe(key.substr(key.rfind('/') + 1), build);
        std::vector<std::any> forms{recipe, recipe.OfRoot()};
        if constexpr (std::derived_from<View, Component>) forms.emplace_back(Template<Component>(recipe));
        if (!entries_.try_emplace(key, std::move(forms)).second) {
            throw std::logic_error("The template \"" + key + "\" is registered twice");
        }
    }

    /// `View` is the view's own class, `Component`, or `Node` for the root. Empty when there is no such template.
    template <class View>
    Template<View> Find(std::string_view key) const {
        const std::any found = Find(typeid(Template<View>), key);
        return found.has_value() ? std::any_cast<Template<View>>(found) : Template<View>();
    }

    std::any Find(std::type_index templateType, std::string_view key) const {
        if (const auto entry = entries_.find(key); entry != entries_.end()) {
            for (const std::any& form : entry->second) {
                if (templateType == form.type()) return form;
            }
        }
        return {};
    }

private:
    std::map<std::string, std::vector<std::any>, std::less<>> entries_;
};

}  // namespace quillon
