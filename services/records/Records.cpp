#include "services/records/Records.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/formats/DateFormats.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

using Json = nlohmann::ordered_json;

struct ToJson {
    template <class Plain>
    Json operator()(const Plain& plain) const {
        return plain;
    }

    template <class Nested>
    Json operator()(const std::shared_ptr<const Nested>& nested) const {
        return (*this)(*nested);
    }

    Json operator()(const RecordValue::List& list) const {
        auto json = Json::array();
        for (const auto& item : list) json.push_back(std::visit(*this, item.value));
        return json;
    }

    Json operator()(const RecordFields& fields) const {
        auto json = Json::object();
        for (const auto& field : fields) json[field.name] = std::visit(*this, field.value.value);
        return json;
    }
};

}  // namespace

Records::Records(const std::shared_ptr<DataFolder>& data, std::shared_ptr<IFileSystem> files,
                 std::shared_ptr<IClock> clock)
    : folder_(data->Records()), files_(std::move(files)), clock_(std::move(clock)) {}

Records::~Records() {
    if (!failureReported_) log::Guard([&] { Append(*files_, folder_, pending_, *checked_); });
}

void Records::Write(const std::string& service, std::string_view call, std::string_view name,
                    const RecordFields& data) {
    const Json line{
        {"time", FormatIso8601(clock_->UtcNow())}, {"call", call}, {"name", name}, {"data", ToJson()(data)}};
    pending_[service] += line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (!flushing_) FlushAsync().Detach();
}

Task<> Records::FlushAsync() {
    flushing_ = true;
    while (!pending_.empty()) {
        try {
            co_await RunOnWorker(
                [files = files_, folder = folder_, batch = std::exchange(pending_, {}),
                 checked = checked_](const std::stop_token&) { Append(*files, folder, batch, *checked); });
        } catch (const FileError& error) {
            if (!std::exchange(failureReported_, true)) log::Warning("Records are being lost: {}", error.what());
        }
    }
    flushing_ = false;
}

// A file that a crash or a damaged disk cut short ends inside a line, which must not swallow the next one.
void Records::Append(IFileSystem& files, const Path& folder, const Batch& batch, std::set<std::string>& checked) {
    for (const auto& [service, lines] : batch) {
        const Path file = folder / (service + ".jsonl");
        const auto size = files.Size(file);
        const bool unchecked = !checked.contains(service);
        if (size && *size + lines.size() > MostBytes) {
            files.Move(file, folder / (service + ".old.jsonl"));
        } else if (unchecked && size.value_or(0) > 0 && !files.Read(file).value_or("\n").ends_with('\n')) {
            files.Append(file, "\n");
        }
        files.Append(file, lines);
        checked.insert(service);
    }
}

}  // namespace quillon
