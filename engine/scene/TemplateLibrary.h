#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/Template.h"

namespace quillon {

/// The templates that can be asked for by key, such as "Popups/LevelLoadingPopup". Modules register theirs as
/// they are installed. An instance's root is named after the last part of the key.
class TemplateLibrary {
public:
    template <class View>
    void Register(const std::string& key, Handle<View> (*build)(Node&)) {
        const Template<View> recipe(key.substr(key.rfind('/') + 1), build);
        if (!entries_.try_emplace(key, Entry{recipe, recipe.OfRoot()}).second) {
            throw std::logic_error("The template \"" + key + "\" is registered twice");
        }
    }

    /// Empty when the key is unknown or its view is of another class. Every template can be had as one of `Node`.
    template <class View>
    Template<View> Find(std::string_view key) const {
        const auto entry = entries_.find(key);
        if (entry == entries_.end()) return {};
        if constexpr (std::is_same_v<View, Node>) {
            return entry->second.ofRoot;
        } else {
            const auto* recipe = std::any_cast<Template<View>>(&entry->second.ofView);
            return recipe ? *recipe : Template<View>();
        }
    }

private:
    struct Entry {
        std::any ofView;
        Template<Node> ofRoot;
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace quillon
