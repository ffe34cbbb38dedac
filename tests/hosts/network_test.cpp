#include "engine/core/text_tools.h"
#include "hosts/drive/drive_platform.h"
#include "hosts/native/curl_client.h"
#include "shell/content/windows/exception_provider.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

const std::string kLargeBody(1'000'000, 'w');

std::string Respond(const std::string& request) {
    if (Contains(request, " /echo ")) {
        return LoopbackServer::Answer(request);
    }
    if (Contains(request, " /moved ")) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /large\r\nContent-Length: 0\r\n\r\n";
    }
    if (Contains(request, " /large ") || Contains(request, " /cut ")) {
        const std::string whole = LoopbackServer::Answer(kLargeBody);
        return Contains(request, " /cut ") ? whole.substr(0, whole.size() / 2) : whole;
    }
    if (Contains(request, " /long-header ")) {
        return "HTTP/1.1 200 OK\r\nX-Long: " + std::string(200'000, 'h') + "\r\nContent-Length: 0\r\n\r\n";
    }
    return LoopbackServer::Answer("", "404 Not Found");
}

class NetworkTest : public testing::Test {
protected:
    HttpHandle Finished(HttpHandle request) {
        for (curl.Update(); !request->IsDone(); curl.Update()) {
            curl.WaitForTraffic();
        }
        return request;
    }

    LoopbackServer server{&Respond};
    CurlClient curl;
};

TEST_F(NetworkTest, SendsHeadersFollowsRedirectsAndReadsTheLength) {
    EXPECT_THAT(Finished(curl.Get(server.Url() + "/echo", {{"User-Agent", "Wenla"}}))->Body(),
                testing::HasSubstr("User-Agent: Wenla\r\n"));
    EXPECT_TRUE(Finished(curl.Get(server.Url() + "/moved"))->Body() == kLargeBody);

    const HttpHandle head = Finished(curl.Head(server.Url() + "/moved"));
    EXPECT_TRUE(head->Succeeded());
    EXPECT_EQ(head->Header("content-length"), "1000000");
    EXPECT_EQ(head->Body(), "");
}

TEST_F(NetworkTest, NoFailurePassesForSuccess) {
    const std::string closedPort = LoopbackServer(&Respond).Url();
    EXPECT_EQ(Finished(curl.Get(closedPort))->Error(), kHttpCannotConnect);
    EXPECT_EQ(Finished(curl.Get(server.Url() + "/missing"))->Error(), "HTTP 404");
    EXPECT_FALSE(Finished(curl.Get(server.Url() + "/cut"))->Succeeded());
    EXPECT_FALSE(Finished(curl.Get("file:///etc/passwd"))->Succeeded());
    // Only a device that is really full may tell the player so; a server's header line that is too long is
    // a failed download like any other.
    const std::string longHeader = Finished(curl.Get(server.Url() + "/long-header"))->Error();
    EXPECT_NE(longHeader, "");
    EXPECT_EQ(ExceptionProvider::GetException(longHeader).DisplayedKey, longHeader);

    const HttpHandle aborted = curl.Get(server.Url() + "/large");
    curl.Get(server.Url() + "/large"); // Dropped at once.
    aborted->Abort();
    EXPECT_EQ(Finished(aborted)->Error(), kHttpAborted);
}

TEST_F(NetworkTest, ADrivenGameDownloadsByTheFrameClockAndNeverLeavesTheComputer) {
    DrivePlatform platform(PlatformStorage::InMemory());
    platform.network.bytesPerFrame = 250'000;
    const HttpHandle large = platform.Http().Get(server.Url() + "/large");
    const HttpHandle cut = platform.Http().Get(server.Url() + "/cut");
    const HttpHandle outside = platform.Http().Get("https://example.org/");
    for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f}) {
        platform.Http().Update();
        EXPECT_EQ(large->Progress(), progress);
    }
    EXPECT_TRUE(large->Body() == kLargeBody);
    EXPECT_TRUE(cut->IsDone() && !cut->Succeeded());
    EXPECT_EQ(outside->Error(), kHttpCannotResolve);
}

} // namespace
} // namespace wenla
