/*
 * Carries section texts from memory to files and from files to the backend. `Write` puts a text in
 * `unsaved_`, `Save` hands it to the writer and notes it in `writing_`, and `Saved` clears the
 * entries once the writer answers. An upload settles the writer, gathers files and unsaved texts,
 * sends them, and removes those that have not changed meanwhile.
 */
#include "game/UserProfile/src/Feature/Profile/ProfileCache.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "engine/tasks/Waits.h"
#include "game/UserProfile/src/Infrastructure/Profile/SmallSections.h"

namespace quillon {
namespace {

constexpr int LoadAttempts = 4;
// Four reads have three pauses between them, so a failing disk delays the start by 1.5 s of pauses
// at most.
constexpr Seconds LoadRetryTime = 0.5s;

// Such a section is left out of uploads, so its file is not removed by them either.
bool IsDeviceOnly(std::string_view section) {
    return section == SettingsData::SectionName;
}

// Tests the syntax alone; whether the fields fit the section shows only when it is converted.
bool IsJson(std::string_view text) {
    try {
        JsonReader::Parse(text, [](const JsonReader&) {});
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

template <class Action>
bool TryOnDisk(Action action) {
    try {
        action();
        return true;
    } catch (const FileError&) {
        LogProfileError();
        return false;
    }
}

}  // namespace

void LogProfileError() {
    log::Error("Error while working with user profile: {}", log::Describe());
}

ProfileCache::ProfileCache(const std::shared_ptr<DeviceStorage>& storage, std::shared_ptr<IBackendClient> backend,
                           std::shared_ptr<FileWriter> writer)
    : folder_(*storage, "userProfile"), backend_(std::move(backend)), writer_(std::move(writer)) {}

void ProfileCache::Write(const std::string& section, std::string text) {
    unsaved_[section] = std::move(text);
    // With a hold, a first write of A waits. A write of B then fails this test: A is saved first,
    // and B follows at once. Without the separate save, `WriteUnsaved` would go by name and not by
    // the order of the calls.
    if (holds_ > 0 && held_.value_or(section) == section) {
        held_ = section;
        return;
    }
    writer_->Report();
    if (const auto waiting = std::exchange(held_, std::nullopt)) Save(*waiting);
    WriteUnsaved();
}

Subscription ProfileCache::HoldWrites() {
    ++holds_;
    return Subscription([self = SharedFrom(this)] {
        // Holds may overlap, and only the end of the last one writes.
        if (--self->holds_ > 0) return;
        self->held_.reset();
        self->WriteUnsaved();
    });
}

void ProfileCache::Dispose() {
    held_.reset();
    WriteUnsaved();
    writer_->Flush();
}

Task<bool> ProfileCache::WrittenAsync() {
    const auto self = SharedFrom(this);
    co_await WaitUntil([self] {
        self->writer_->Report();
        return self->writing_.empty() && self->holds_ == 0;
    });
    // The writer has answered for everything by now, so a text still in here was refused.
    const bool saved = unsaved_.empty();
    co_return saved;
}

void ProfileCache::WriteUnsaved() {
    std::vector<std::string> sections;
    // The names are copied because `Saved` erases entries of this map.
    for (const auto& entry : unsaved_) sections.push_back(entry.first);
    for (const std::string& section : sections) Save(section);
}

void ProfileCache::Save(const std::string& section) {
    const auto text = unsaved_.find(section);
    if (text == unsaved_.end()) return;
    if (const auto queued = writing_.find(section); queued != writing_.end() && queued->second == text->second) return;
    writing_[section] = text->second;
    // The write owns copies of all it needs, and the answer holds the cache weakly, so it is
    // dropped if the cache is gone.
    writer_->Queue(
        folder_.PathOf(section),
        [folder = folder_, section, text = text->second] { return folder.Write(section, text); },
        [weak = std::weak_ptr(SharedFrom(this)), section, text = text->second](bool written) {
            if (const auto self = weak.lock()) self->Saved(section, text, written);
        });
}

void ProfileCache::Saved(const std::string& section, const std::string& text, bool written) {
    // Only that very text: a newer one of the section may still be on its way.
    const auto forget = [&](Sections& texts) {
        if (const auto entry = texts.find(section); entry != texts.end() && entry->second == text) texts.erase(entry);
    };
    // If "A" and then "B" were queued, `writing_` holds "B": the answer for "A" clears nothing,
    // the one for "B" does. A refused text leaves only `writing_`, which lets `Save` queue it
    // again.
    forget(writing_);
    if (written) forget(unsaved_);
}

void ProfileCache::Settle() {
    WriteUnsaved();
    writer_->Flush();
}

Task<ProfileCache::Sections> ProfileCache::LoadAsync(CancellationToken token) {
    // Shared by all attempts, so what one of them could read is kept when a later one fails.
    Sections sections;
    for (int attempt = 1; !ReadInto(sections, Scope::All) && attempt < LoadAttempts; ++attempt) {
        co_await Delay(LoadRetryTime, token, TimeMode::Unscaled);
    }
    co_return sections;
}

bool ProfileCache::ReadInto(Sections& sections, Scope scope) {
    writer_->Flush();
    std::vector<std::string> names;
    bool whole = TryOnDisk([&] { names = folder_.List(); });
    for (const std::string& name : names) {
        if (scope == Scope::ForUpload && IsDeviceOnly(folder_.KeyOf(name))) continue;
        // One unreadable file does not keep the others from being read.
        whole &= TryOnDisk([&] { ReadSection(name, sections); });
    }
    return whole;
}

void ProfileCache::ReadSection(const std::string& name, Sections& sections) const {
    const std::string section = folder_.KeyOf(name);
    std::string text = folder_.Read(name);
    if (HasContent(text) && IsJson(text)) {
        sections[section] = std::move(text);
        return;
    }
    // Once the file is gone, the backend's copy can fill the gap. For a device-only section an
    // empty entry is left instead: it keeps the key taken when the backend's texts are merged in,
    // and is then read as the default.
    folder_.Discard(name);
    // No older copy stands in for a section that belongs to the device.
    if (IsDeviceOnly(section)) sections[section].clear();
}

Task<> ProfileCache::UploadAsync() {
    lastUpload_ = UploadAfter(lastUpload_);
    return lastUpload_;
}

// One at a time: were an older text to arrive second, the newer one's file would be gone already.
Task<> ProfileCache::UploadAfter(Task<> earlier) {
    co_await earlier;

    Settle();
    Sections batch;
    ReadInto(batch, Scope::ForUpload);
    // After `Settle` these are the texts that the disk refused, which are newer than their files.
    for (const auto& [section, text] : unsaved_) {
        if (!IsDeviceOnly(section)) batch[section] = text;
    }
    if (batch.empty() || !co_await UploadData(batch)) co_return;

    // Writes made during the upload must be in their files before these are compared with what was
    // sent.
    writer_->Flush();
    std::string saved;
    for (const auto& [section, text] : batch) {
        TryOnDisk([&] { RemoveIfUnchanged(section, text); });
        saved += fmt::format("{} {}", folder_.StoredNameOf(section), text);
    }
    log::Info("Items saved: {}", saved);
}

Task<bool> ProfileCache::UploadData(Sections dataToSave) {
    try {
        co_await backend_->UpdateUserDataAsync({dataToSave.begin(), dataToSave.end()});
        co_return true;
    } catch (const BackendError&) {
        LogProfileError();
        co_return false;
    }
}

void ProfileCache::RemoveIfUnchanged(const std::string& section, const std::string& uploaded) {
    const std::string current = unsaved_.contains(section) ? unsaved_.at(section) : folder_.Read(section);
    // If "A" was sent and "B" written meanwhile, "B" stays for the next upload.
    if (current != uploaded && !current.empty()) return;
    folder_.Remove(section);
    unsaved_.erase(section);
}

}  // namespace quillon
