#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/tasks/Task.h"
#include "game/UserProfile/src/Feature/CacheFolder.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

/// The sections that the backend has not got yet, one file each. A file goes only when the backend has confirmed the
/// very text that it holds, so a section that has a file is never older than the backend's copy.
class ProfileCache final : public TaskOwner {
public:
    /// JSON texts by the names of their sections.
    using Sections = std::map<std::string, std::string>;

    ProfileCache(const std::shared_ptr<DeviceStorage>& storage, std::shared_ptr<IBackendClient> backend);

    /// Whether a text can be a section: "{}" is not.
    static bool HasContent(std::string_view text) { return text.size() > 2; }

    /// What the disk will not take is kept in memory, and goes with the next write or upload.
    void Write(const std::string& section, std::string text);

    /// Until the result goes, the writes of one section wait in memory, and the last of them is written then. A write
    /// of another section writes the waiting one first, so the files change in the order of the calls.
    Subscription HoldWrites();

    /// Gives a disk that fails a little time, as going without a file means going back to an older copy.
    Task<Sections> LoadAsync(CancellationToken token);

    /// Never fails: what could not be sent stays.
    Task<> UploadAsync();

private:
    enum class Scope { All, ForUpload };

    /// False when something could not be read.
    bool ReadInto(Sections& sections, Scope scope) const;
    void ReadSection(const std::string& name, Sections& sections) const;
    void WriteUnsaved();
    Task<> UploadAfter(Task<> earlier);
    Task<bool> UploadData(Sections dataToSave);
    void RemoveIfUnchanged(const std::string& section, const std::string& uploaded);

    CacheFolder folder_;
    std::shared_ptr<IBackendClient> backend_;
    Sections unsaved_;
    Task<> lastUpload_;
    int holds_ = 0;
    std::optional<std::string> held_;
};

/// Logs the exception that is being handled.
void LogProfileError();

}  // namespace quillon
