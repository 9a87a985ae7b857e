#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/inject/Lifecycle.h"
#include "engine/storage/FileWriter.h"
#include "engine/tasks/Task.h"
#include "game/UserProfile/src/Feature/CacheFolder.h"
#include "services/backend/IBackendClient.h"

namespace quillon {

/// The sections that the backend has not got yet, one file each. A file goes only when the backend has confirmed the
/// very text that it holds, so a section that has a file is never older than the backend's copy. The files are
/// written behind the frames, in the order of the writes; a text stays in memory until its file holds it.
class ProfileCache final : public IDisposable, public TaskOwner {
public:
    /// JSON texts by the names of their sections.
    using Sections = std::map<std::string, std::string>;

    ProfileCache(const std::shared_ptr<DeviceStorage>& storage, std::shared_ptr<IBackendClient> backend,
                 std::shared_ptr<FileWriter> writer);

    /// Whether a text can be a section: "{}" is not.
    static bool HasContent(std::string_view text) { return text.size() > 2; }

    /// What the disk will not take is kept in memory, and goes with the next write or upload.
    void Write(const std::string& section, std::string text);

    /// Until the result goes, the writes of one section wait in memory, and the last of them is written then. A write
    /// of another section writes the waiting one first, so the files change in the order of the calls.
    Subscription HoldWrites();

    /// True once every text written so far is in its file; false when the disk has turned one down.
    Task<bool> WrittenAsync();

    /// Gives a disk that fails a little time, as going without a file means going back to an older copy.
    Task<Sections> LoadAsync(CancellationToken token);

    /// Never fails: what could not be sent stays.
    Task<> UploadAsync();

    /// At quit, tries once more what the disk refused so far, held writes too: memory is all that keeps them.
    void Dispose() override;

private:
    enum class Scope { All, ForUpload };

    /// False when something could not be read.
    bool ReadInto(Sections& sections, Scope scope);
    void ReadSection(const std::string& name, Sections& sections) const;
    void WriteUnsaved();
    /// Hands the section's unsaved text to the writer, unless it has that text already.
    void Save(const std::string& section);
    /// The writer's answer for that text of the section.
    void Saved(const std::string& section, const std::string& text, bool written);
    /// Until the files hold all that was written, they are not read or removed.
    void Settle();
    Task<> UploadAfter(Task<> earlier);
    Task<bool> UploadData(Sections dataToSave);
    void RemoveIfUnchanged(const std::string& section, const std::string& uploaded);

    CacheFolder folder_;
    std::shared_ptr<IBackendClient> backend_;
    std::shared_ptr<FileWriter> writer_;
    Sections unsaved_;
    /// The texts that the writer has and has not yet answered for.
    Sections writing_;
    Task<> lastUpload_;
    int holds_ = 0;
    std::optional<std::string> held_;
};

/// Logs the exception that is being handled.
void LogProfileError();

}  // namespace quillon
