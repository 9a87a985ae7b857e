/*
 * Runs the game's services headless on a disk and a network that can be made to fail. Requests
 * pass through the faulty network, which decides by name whether they reach the real client and
 * whether the answer comes back. Waiting is done by stepping frames until a condition holds, then
 * flushing the file writer so that the disk can be inspected. The fixture replaces one launch with
 * the next on the same folder, so what one run leaves behind is what the next one finds.
 */
#include "game/UserProfile/tests/Launch.h"

#include "app/Modules.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/DiskFileSystem.h"
#include "engine/storage/FileWriter.h"
#include "engine/tasks/Waits.h"
#include "game/Navigation/src/Infrastructure/INavigation.h"
#include "game/Navigation/src/Infrastructure/Routes/NavigationRoutes.h"
#include "game/UserProfile/src/Infrastructure/Backend/PlayFabAuthModule.h"
#include "game/UserProfile/src/Infrastructure/IUnbiasedTime.h"
#include "services/backend/BackendClient.h"

namespace quillon {
namespace {

// The last path segment: ".../Client/Login" gives "Login". Without a slash, rfind gives npos, npos
// + 1 wraps to 0, and the whole address is the name.
std::string NameOf(const HttpRequest& request) {
    return request.url.substr(request.url.rfind('/') + 1);
}

}  // namespace

Task<HttpResponse> FaultyNetwork::SendAsync(HttpRequest request, CancellationToken token) {
    requests_.push_back(request);
    // Taken before the request is moved into the real client below.
    const std::string name = NameOf(request);
    const Fate fate = rule ? rule(name) : Fate::Answered;
    if (fate == Fate::RequestLost) {
        co_await NextFrame();
        throw HttpError::TimedOut();
    }
    HttpResponse response = co_await http_->SendAsync(std::move(request), token);
    // The host has already acted on the request here, unlike RequestLost, which never leaves this
    // method.
    if (fate == Fate::AnswerLost) throw HttpError::TimedOut();
    if (rewrite) rewrite(name, response);
    co_return response;
}

void FaultyNetwork::Fail(std::string name, Fate fate) {
    // Replaces the previous rule, so a second Fail() lets the first name through again.
    rule = [name = std::move(name), fate](const std::string& made) { return made == name ? fate : Fate::Answered; };
}

std::vector<HttpRequest> FaultyNetwork::Requests(const std::string& name) const {
    auto named = requests_;
    std::erase_if(named, [&](const HttpRequest& request) { return NameOf(request) != name; });
    return named;
}

Launch::Launch(Engine::Options options) : engine(WithFaultyDisk(std::move(options))) {
    Container& container = engine.GetContainer();
    InstallModules(container);
    // Resolved as the concrete class before IHttpClient is overridden, so the wrapper holds the
    // real client and not itself.
    network = std::make_shared<FaultyNetwork>(container.Resolve<HttpClient>());
    container.Bind<IHttpClient>().ToInstance(network).AsOverride();
    container.Bind<IBackendClient>()
        .ToInstance(std::make_shared<BackendClient>(Get<ServiceAddresses>().backend, network))
        .AsOverride();
}

Engine::Options Launch::WithFaultyDisk(Engine::Options options) {
    options.wrapFiles = [this](std::shared_ptr<IFileSystem> files) {
        // The member disk is declared before engine, so it is already constructed if the engine
        // calls this while being built.
        return disk = std::make_shared<FaultyFileSystem>(std::move(files));
    };
    return options;
}

void Launch::Settle() {
    Get<FileWriter>().Flush();
}

void Launch::StepFor(Seconds time) {
    // The cast drops a part of a frame.
    player.Step(static_cast<int>(time / HeadlessLoop::Frame));
    Settle();
}

void Launch::StepUntil(const std::function<bool()>& done) {
    for (int frame = 1; !done(); ++frame) {
        if (frame > 60 * 60) throw std::runtime_error("Still waiting after a minute");
        // Done on every 60th frame, as a call that waits behind the popup would otherwise never
        // end.
        if (frame % 60 == 0) Get<INavigation>().TryToClose(NavigationRoutes::ConnectionErrorPopup);
        player.Step(1);
    }
    Settle();
}

void Launch::SignIn() {
    Get<PlayFabAuthModule>().Initialize();
    Get<IUnbiasedTime>().Sync();
    StepUntil([this] { return Get<PlayFabAuthModule>().IsAuthorized() && Get<IUnbiasedTime>().Inited(); });
}

void Launch::Start() {
    SignIn();
    Await(Profile().Initialize({}));
    Await(Get<IInventory>().Init(false));
}

int Launch::HintsOnBackend() {
    for (const ItemRecord& item : Await(Get<IBackendClient>().GetInventoryAsync()).items) {
        if (item.itemId == Hint) return item.remainingUses.value_or(0);
    }
    return 0;
}

void LaunchTest::TearDown() {
    // The launch ends first, so errors logged while it shuts down are checked too.
    game.reset();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

Launch& LaunchTest::Relaunch() {
    // Assigning alone would build the new launch while the old one still ran on the same folder.
    game.reset();
    game = std::make_unique<Launch>(options);
    return *game;
}

std::vector<std::string> LaunchTest::FilesIn(const std::string& name) const {
    if (game) game->Settle();
    std::vector<std::string> names;
    for (const Path& file : DiskFileSystem().List(DeviceFile(name))) names.push_back(file.filename());
    return names;
}

}  // namespace quillon
