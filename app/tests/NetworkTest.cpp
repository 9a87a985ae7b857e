/*
 * Checks how the driver's network switch and clock reach the game's logins and its time host, and
 * that an account survives a second launch.
 */
#include "engine/core/formats/DateFormats.h"
#include "engine/net/IHttpClient.h"
#include "services/backend/IBackendClient.h"
#include "services/hosts/ServiceAddresses.h"
#include "tests/support/JourneyTest.h"

namespace quillon {
namespace {

class NetworkTest : public JourneyTest {
protected:
    // The id is the same in each call, so newlyCreated tells whether an earlier account was kept.
    LoginResult Login() { return Await(Get<IBackendClient>()->LoginAsync({"A11CE", "somebody"})); }
};

TEST_F(NetworkTest, TheDriverCutsTheNetworkAndTheAccountOutlivesTheGame) {
    Launch();
    driver->SetNetworkUp(false);
    EXPECT_THROW(Login(), BackendError);
    driver->SetNetworkUp(true);
    // Also shows that the failed login left no account behind.
    EXPECT_TRUE(Login().newlyCreated);

    Launch();
    EXPECT_FALSE(Login().newlyCreated);
}

TEST_F(NetworkTest, TheTimeHostFollowsTheDriversClock) {
    Launch();
    driver->MoveClock(72h);
    const HttpRequest request{.url = Get<ServiceAddresses>()->timeSource, .method = HttpMethod::Head};
    const HttpResponse response = Await(Get<IHttpClient>()->SendAsync(request, {}));
    EXPECT_EQ(response.headers.Find("Date"), FormatHttpDate(driver->Now()));
}

}  // namespace
}  // namespace quillon
