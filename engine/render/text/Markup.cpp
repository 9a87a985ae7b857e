/*
 * Cuts the text at angle brackets and feeds each piece to a parser, either as a tag or as plain
 * text. Tags change the current colour and link, and each character appended afterwards carries a
 * copy of both. Colours are kept on a stack, while a link is a single value.
 */
#include "engine/render/text/Markup.h"

#include "engine/core/formats/Utf8.h"

namespace quillon {
namespace {

/// What follows `name` in a tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    if (!tag.starts_with(name)) return std::nullopt;
    tag.remove_prefix(name.size());
    // Quotes come off only as a pair, so `"a"` gives `a` while `"a` is kept whole.
    return tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"') ? tag.substr(1, tag.size() - 2) : tag;
}

class Parser {
public:
    void Append(std::string_view text) {
        const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
        for (const char32_t code : DecodeUtf8(text)) markup.characters.push_back({code, color, link_});
    }

    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (const auto color = Color::Parse(ValueOf(tag, "color=").value_or(""))) {
            colors_.push_back(*color);
        } else if (tag == "/color") {
            // A closing tag with nothing open is still taken out of the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (const auto id = ValueOf(tag, "link=")) {
            // Read before the id is added, so it is the index of the new entry. A second link tag
            // simply replaces the open one, and `/link` then ends both.
            link_ = static_cast<int>(markup.links.size());
            markup.links.emplace_back(*id);
        } else if (tag == "/link") {
            link_.reset();
        } else {
            return false;
        }
        return true;
    }

    Markup markup;

private:
    std::vector<Color> colors_;
    std::optional<int> link_;
};

}  // namespace

Markup Markup::Parse(std::string_view utf8) {
    Parser parser;
    while (!utf8.empty()) {
        // Starting at 1 skips a bracket at the front and makes each pass take at least one
        // character. `<b>` is offered as a tag and refused, then goes into the text as `<b` and
        // `>`.
        const auto bracket = utf8.find_first_of("<>", 1);
        const bool enclosed = utf8.front() == '<' && bracket != utf8.npos && utf8[bracket] == '>';
        if (enclosed && parser.Apply(utf8.substr(1, bracket - 1))) {
            utf8.remove_prefix(bracket + 1);
        } else {
            const auto text = utf8.substr(0, bracket);
            parser.Append(text);
            utf8.remove_prefix(text.size());
        }
    }
    return std::move(parser.markup);
}

Markup Markup::Plain(std::string_view utf8) {
    Parser parser;
    parser.Append(utf8);
    return std::move(parser.markup);
}

}  // namespace quillon
