/*
 * Holds the values in memory and mirrors them to one JSON file. Construction loads the file once,
 * getters read the map alone, and a change goes through MarkChanged, which defers a single Save to
 * the frame loop however many changes follow before it. Save rewrites the whole file, and the
 * destructor calls it for whatever is still unsaved.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tasks/FrameLoop.h"

namespace quillon {

Preferences::Preferences(std::shared_ptr<IFileSystem> files, Path file)
    : files_(std::move(files)), file_(std::move(file)) {
    const auto text = files_->Read(file_);
    if (!text) return;
    if (auto values = Parse(*text)) {
        values_ = std::move(*values);
        return;
    }
    const std::string aside = file_.string() + ".damaged";
    // Without the move, the next save would write over the damaged text. values_ stays empty here,
    // so getters answer their fallbacks.
    files_->Move(file_, aside);
    log::Error("The preferences in {} are damaged and were set aside as {}", file_.string(), aside);
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as the variant's first type, int 0. Were `added` not checked, setting an
    // absent key to 0 would look like no change and would not be saved.
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) MarkChanged();
}

void Preferences::DeleteAll() {
    values_.clear();
    MarkChanged();
}

void Preferences::MarkChanged() {
    unsaved_ = true;
    if (dueSave_) return;
    // An earlier Save or the destructor drops this token, after which the deferred call finds
    // nothing to lock and does not touch `this`.
    dueSave_ = std::make_shared<Preferences*>(this);
    FrameLoop::Current().Defer([due = std::weak_ptr(dueSave_)] {
        if (const auto self = due.lock()) (*self)->Save();
    });
}

// After a failure the changes stay unsaved, and go with the next save or on quitting.
void Preferences::Save() {
    // Dropped before the write, so that a change after a failed save can schedule another one.
    dueSave_.reset();
    if (!unsaved_) return;
    try {
        files_->Write(file_, Serialise());
        unsaved_ = false;
    } catch (const FileError& error) {
        log::Error("The preferences were not saved. {}", error.what());
    }
}

std::optional<Preferences::Values> Preferences::Parse(std::string_view text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the next check.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.get_ref<const nlohmann::json::object_t&>()) {
        // The spelling of a number decides its type: 2.0f is written as 2.0 and comes back as a
        // float, while 2 comes back as an int.
        if (value.is_number_integer()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {  // null is how a float that is not finite was written
            return std::nullopt;
        }
    }
    return values;
}

std::string Preferences::Serialise() const {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values_) std::visit([&](const auto& held) { object[key] = held; }, value);
    // Bytes that are not UTF-8 are replaced, since the default handler would throw an exception
    // that Save does not catch.
    return object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace quillon
