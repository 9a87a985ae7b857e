/*
 * Wraps parsed JSON so that a failed check names the file and the place inside it. `Load` makes
 * the root value, and `Find`, `Members` and `Items` step down through `Child`, which extends the
 * place and shares the document. The typed getters check before they convert. Failures end in a
 * `SourceError`, which callers can rely on to leave the function.
 */
#include "tools/content/src/sources/SourceValue.h"

#include <nlohmann/json.hpp>

#include "tools/content/src/FileSet.h"
#include "tools/content/src/sources/SourceError.h"

namespace quillon {

using Json = nlohmann::json;

std::string ReadSource(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadIfPresent(file);
    if (!bytes) throw SourceError(file, "the file is missing");
    return std::move(*bytes);
}

SourceValue::SourceValue(std::shared_ptr<const Json> value, std::filesystem::path file, std::string place)
    : value_(std::move(value)), file_(std::move(file)), place_(std::move(place)) {}

SourceValue SourceValue::Load(const std::filesystem::path& file) {
    // Left to itself, the parser would silently keep the last of two equal keys.
    std::vector<std::set<Json>> openObjects;
    // There is one set of keys for each object that is still open, so the same key may occur in a
    // parent and its child, or in two entries of a list. Returning true keeps the parsed value.
    const auto refuseRepeatedKeys = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed).second) {
            throw SourceError(file, fmt::format("the key {} occurs twice", parsed.dump()));
        }
        return true;
    };
    try {
        return {std::make_shared<Json>(Json::parse(ReadSource(file), refuseRepeatedKeys)), file, ""};
    } catch (const Json::exception& error) {
        // Only the parser's own errors are reworded here. A `SourceError` from `ReadSource` or
        // from the callback is no `Json::exception` and passes through as it is.
        throw SourceError(file, error.what());
    }
}

// The pointer shares ownership of the whole document but points at `value`, which must therefore
// be part of that document and not a copy. Steps are joined into a place such as "entry 1 > size".
SourceValue SourceValue::Child(const Json& value, const std::string& step) const {
    return {{value_, &value}, file_, place_.empty() ? step : place_ + " > " + step};
}

SourceValue SourceValue::operator[](const std::string& key) const {
    std::optional<SourceValue> member = Find(key);
    if (!member) Refuse(fmt::format(R"("{}" is missing)", key));
    return std::move(*member);
}

// Nothing is returned only when the key is absent. A key with the value null counts as present,
// and then fails the getter's type check.
std::optional<SourceValue> SourceValue::Find(const std::string& key) const {
    if (!value_->is_object()) Refuse("must be an object");
    if (!value_->contains(key)) return std::nullopt;
    return Child(value_->at(key), key);
}

std::vector<std::pair<std::string, SourceValue>> SourceValue::Members() const {
    if (!value_->is_object()) Refuse("must be an object");
    std::vector<std::pair<std::string, SourceValue>> members;
    for (const auto& member : value_->items()) members.emplace_back(member.key(), Child(member.value(), member.key()));
    return members;
}

std::vector<SourceValue> SourceValue::Items() const {
    if (!value_->is_array()) Refuse("must be a list");
    std::vector<SourceValue> items;
    // The item must be bound by reference, as `Child` keeps its address. Entries are counted from
    // 1 in messages.
    for (const Json& item : *value_) items.push_back(Child(item, fmt::format("entry {}", items.size() + 1)));
    return items;
}

void SourceValue::AllowOnly(const std::vector<std::string>& keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) Refuse(fmt::format(R"(unknown key "{}")", key));
    }
}

int SourceValue::Int(int min, int max) const {
    // The comparison is made in `double`, which holds any `int` exactly, so 3000000000 is refused
    // before `get<int>` could cut it down. A number written as 2.0 is refused as well.
    if (!value_->is_number_integer() || value_->get<double>() < min || value_->get<double>() > max) {
        Refuse(fmt::format("must be a whole number from {} to {}", min, max));
    }
    return value_->get<int>();
}

std::string SourceValue::Text() const {
    if (!value_->is_string() || value_->get<std::string>().empty()) Refuse("must be a text that is not empty");
    return value_->get<std::string>();
}

std::string SourceValue::Name() const {
    std::string name = Text();
    if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
        Refuse(R"(may hold only lower-case letters, digits and "-")");
    }
    return name;
}

std::string SourceValue::ToJson() const {
    return value_->dump();
}

// The root has an empty place, so its message gives just the file and the reason.
void SourceValue::Refuse(const std::string& reason) const {
    throw SourceError(file_, place_.empty() ? reason : place_ + ": " + reason);
}

}  // namespace quillon
