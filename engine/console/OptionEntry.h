#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quillon {

/// A choice among texts. It tells the text that is chosen, or an empty one when there is nothing to choose.
class OptionSelector {
public:
    OptionSelector() = default;
    OptionSelector(std::vector<std::string> options, int selectedIndex)
        : options_(std::move(options)), selected_(selectedIndex) {}

    const std::vector<std::string>& Options() const { return options_; }
    int SelectedIndex() const { return selected_; }
    /// An index outside the options chooses nothing.
    void Select(int index) { selected_ = index; }
    std::string SelectedText() const {
        return selected_ >= 0 && selected_ < static_cast<int>(options_.size()) ? options_[selected_] : std::string();
    }

private:
    std::vector<std::string> options_;
    int selected_ = -1;
};

/// One line of the options console, in a category: a button, a number in a range, or a choice.
struct OptionEntry {
    struct Action {
        std::function<void()> run;
    };
    struct Number {
        std::function<float()> get;
        std::function<void(float)> set;
        float min = 0;
        float max = 1;
    };
    struct Choice {
        std::function<OptionSelector()> get;
        std::function<void(OptionSelector)> set;
    };

    std::string label;
    std::string category;
    /// Lower comes first within the category; equal ones keep the order in which they were added.
    int sortPriority = 0;
    std::variant<Action, Number, Choice> value;

    static OptionEntry MakeAction(std::string label, std::function<void()> action, std::string category,
                                  int sortPriority) {
        return {std::move(label), std::move(category), sortPriority, Action{std::move(action)}};
    }
    static OptionEntry MakeValue(std::string label, std::function<OptionSelector()> get,
                                 std::function<void(OptionSelector)> set, std::string category, int sortPriority) {
        return {std::move(label), std::move(category), sortPriority, Choice{std::move(get), std::move(set)}};
    }
    static OptionEntry MakeValue(std::string label, std::function<float()> get, std::function<void(float)> set,
                                 std::string category, int sortPriority, float min, float max) {
        return {std::move(label), std::move(category), sortPriority, Number{std::move(get), std::move(set), min, max}};
    }
};

/// An object whose properties the console shows as entries.
class IOptionsContainer {
public:
    virtual ~IOptionsContainer() = default;
    virtual std::vector<OptionEntry> Properties() = 0;
};

}  // namespace quillon
