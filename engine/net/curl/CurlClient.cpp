#include "engine/net/curl/CurlClient.h"

#include "engine/net/curl/Transfer.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/Workers.h"

namespace quillon {
namespace {

Task<HttpResponse> Exchange(HttpRequest request, std::filesystem::path caFile, CancellationToken token) {
    token.ThrowIfCancelled();
    // The callback and whatever it holds stay on the loop's thread.
    const auto onProgress = std::exchange(request.onProgress, nullptr);
    const auto transfer = std::make_shared<detail::Transfer>(std::move(request), std::move(caFile));

    const Subscription cancellation = token.Register([transfer] { transfer->Abort(); });
    const Task<HttpResponse> answer = RunOnWorker([transfer](const std::stop_token& quit) {
        const std::stop_callback onQuit(quit, [&] { transfer->Abort(); });
        return transfer->Run();
    });

    for (HttpProgress reported; onProgress && !answer.IsDone();) {
        co_await NextFrame(token);
        if (const HttpProgress progress = transfer->Progress(); progress != reported) onProgress(reported = progress);
    }
    HttpResponse response = co_await answer;
    token.ThrowIfCancelled();
    co_return response;
}

}  // namespace

Task<HttpResponse> CurlClient::SendAsync(HttpRequest request, CancellationToken token) {
    return Exchange(std::move(request), caFile_, std::move(token));
}

}  // namespace quillon
