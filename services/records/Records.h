#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/storage/DataFolder.h"
#include "engine/tasks/Task.h"
#include "services/records/RecordValue.h"

namespace quillon {

/// Where the local services write down what they are told: records/<service>.jsonl, one line a call. A worker does
/// the writing, and what is left at the end is written then. Keys and tokens never belong in a record.
class Records : public TaskOwner {
public:
    /// A file that would pass this size becomes <service>.old.jsonl, in place of the one before.
    static constexpr std::uintmax_t MostBytes = 1 << 20;

    Records(const std::shared_ptr<DataFolder>& data, std::shared_ptr<IFileSystem> files, std::shared_ptr<IClock> clock);
    ~Records();

    void Write(const std::string& service, std::string_view call, std::string_view name = {},
               const RecordFields& data = {});

private:
    /// Lines, by the name of their service.
    using Batch = std::map<std::string, std::string>;

    Task<> FlushAsync();
    /// `checked` names the services whose file is known to end with a whole line.
    static void Append(IFileSystem& files, const Path& folder, const Batch& batch, std::set<std::string>& checked);

    Path folder_;
    std::shared_ptr<IFileSystem> files_;
    std::shared_ptr<IClock> clock_;
    Batch pending_;
    /// Used by one append at a time.
    std::shared_ptr<std::set<std::string>> checked_ = std::make_shared<std::set<std::string>>();
    bool flushing_ = false;
    bool failureReported_ = false;
};

}  // namespace quillon
