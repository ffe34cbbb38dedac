/*
 * Exercises the HTTP clients against a small scripted server on the same machine. `Respond`
 * chooses an answer by the path it finds in the request, and later tests hand the server a handler
 * of their own where it must be slow, endless or busy. A download moves on when its client is
 * updated, so the fixture's `Finished` pumps the curl client, while the driven platform is updated
 * frame by frame under a byte budget. Failures are compared as error texts, and the last test
 * checks that those texts lead to words a player can read.
 */
#include "engine/content/pack_shelf.h"
#include "engine/core/format.h"
#include "engine/core/per_run.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/localization/localization.h"
#include "hosts/drive/drive_platform.h"
#include "hosts/native/curl_client.h"
#include "shell/content/windows/exception_provider.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

namespace wenla {
namespace {

const std::string kLargeBody(1'000'000, 'w');

// The search runs over the whole request text. The blanks on both sides of a path, as in `GET
// /large HTTP/1.1`, keep it from matching a longer path that merely begins the same way.
std::string Respond(const std::string& request) {
    // The request itself comes back as the body, so a test can read which headers the client sent.
    if (Contains(request, " /echo ")) {
        return LoopbackServer::Answer(request);
    }
    if (Contains(request, " /moved ")) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /large\r\nContent-Length: 0\r\n\r\n";
    }
    // `/cut` sends the first half of the same answer. Its header still promises 1,000,000 bytes
    // while only about half of them arrive, which is how the client can tell that the body is
    // incomplete.
    if (Contains(request, " /large ") || Contains(request, " /cut ")) {
        const std::string whole = LoopbackServer::Answer(kLargeBody);
        return Contains(request, " /cut ") ? whole.substr(0, whole.size() / 2) : whole;
    }
    if (Contains(request, " /away ")) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /secret\r\nContent-Length: 0\r\n\r\n";
    }
    if (Contains(request, " /loop ")) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /loop\r\nContent-Length: 0\r\n\r\n";
    }
    // The redirect leads from HTTP to a local file. A client that followed any scheme would read
    // the file and call it a success.
    if (Contains(request, " /to-file ")) {
        return "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: file:///etc/passwd\r\n\r\n";
    }
    if (Contains(request, " /long-header ")) {
        return "HTTP/1.1 200 OK\r\nX-Long: " + std::string(200'000, 'h') + "\r\nContent-Length: 0\r\n\r\n";
    }
    return LoopbackServer::Answer("", "404 Not Found");
}

class NetworkTest : public testing::Test {
protected:
    // `client` must be the one that made the request, since only its updates move the request on.
    // The first update comes before the first check, and the wait is reached only while the
    // request is still unfinished. The handle is returned so that a test can read the result in
    // the same expression.
    HttpHandle Finished(HttpHandle request, CurlClient& client) {
        for (client.Update(); !request->IsDone(); client.Update()) {
            client.WaitForTraffic();
        }
        return request;
    }
    HttpHandle Finished(HttpHandle request) { return Finished(std::move(request), curl); }

    // Declared before the client and therefore destroyed after it, so the server outlives any
    // request that a test leaves open.
    LoopbackServer server{&Respond};
    CurlClient curl;
};

TEST_F(NetworkTest, SendsHeadersFollowsRedirectsAndReadsTheLength) {
    EXPECT_THAT(Finished(curl.Get(server.Url() + "/echo", {{"User-Agent", "Wenla"}}))->Body(),
                testing::HasSubstr("User-Agent: Wenla\r\n"));
    EXPECT_TRUE(Finished(curl.Get(server.Url() + "/moved"))->Body() == kLargeBody);

    // The length must be that of the page at the end of the redirect, 1000000, and not the 0 of
    // the 302 answer on the way. The server sends the body even to a HEAD request, yet the client
    // must report none.
    const HttpHandle head = Finished(curl.Head(server.Url() + "/moved"));
    EXPECT_TRUE(head->Succeeded());
    EXPECT_EQ(head->Header("content-length"), "1000000");
    EXPECT_EQ(head->Body(), "");
}

TEST_F(NetworkTest, NoFailurePassesForSuccess) {
    // The temporary server is destroyed at the end of this statement, so the address is well
    // formed but nobody listens there any more.
    const std::string closedPort = LoopbackServer(&Respond).Url();
    EXPECT_EQ(Finished(curl.Get(closedPort))->Error(), kHttpCannotConnect);
    EXPECT_EQ(Finished(curl.Get(server.Url() + "/missing"))->Error(), "HTTP 404");
    // Each in words that the game has a child's words for.
    const auto isKnown = testing::AnyOfArray(CurlClient::Failures());
    // A body that ends early, a scheme that is not HTTP, a redirect to itself and a redirect to a
    // file. Which failure each gives is left open; it must only be one from the client's own list.
    for (const std::string& url : {server.Url() + "/cut", std::string("file:///etc/passwd"),
                                   server.Url() + "/loop", server.Url() + "/to-file"}) {
        EXPECT_THAT(Finished(curl.Get(url))->Error(), isKnown) << url;
    }
    // The third argument limits the body to 1000 bytes, against the 1,000,000 that the server
    // sends. The count of received bytes must stay within the limit too, so the surplus is not
    // even counted.
    const HttpHandle tooLong = Finished(curl.Get(server.Url() + "/large", {}, 1000));
    EXPECT_EQ(tooLong->Error(), kHttpTooLong);
    EXPECT_LE(tooLong->BytesReceived(), 1000);
    // Only a device that is really full may tell the player so; a server's header line that is too long is
    // a failed download like any other.
    const std::string longHeader = Finished(curl.Get(server.Url() + "/long-header"))->Error();
    EXPECT_THAT(longHeader, isKnown);
    EXPECT_EQ(ExceptionProvider::GetException(longHeader).DisplayedKey, longHeader);

    // Neither request has had an update yet. One loses its handle and the other is aborted, and
    // the updates in `Finished` must then cope with both.
    const HttpHandle aborted = curl.Get(server.Url() + "/large");
    curl.Get(server.Url() + "/large"); // Dropped at once.
    aborted->Abort();
    EXPECT_EQ(Finished(aborted)->Error(), kHttpAborted);
}

TEST_F(NetworkTest, EveryAddressOnTheWayMustBeOneThatMayBeReached) {
    std::vector<std::string> asked;
    // The guard sees each address before it is fetched and notes its path, with the server's own
    // prefix cut off. It refuses only what ends in `/secret`.
    CurlClient guarded([&](const std::string& url) {
        asked.push_back(url.substr(server.Url().size()));
        return !url.ends_with("/secret");
    });
    EXPECT_TRUE(Finished(guarded.Get(server.Url() + "/moved"), guarded)->Body() == kLargeBody);
    // A refusal after a redirect and a refusal of the first address give the same error, as if the
    // host did not exist.
    EXPECT_EQ(Finished(guarded.Get(server.Url() + "/away"), guarded)->Error(), kHttpCannotResolve);
    EXPECT_EQ(Finished(guarded.Get(server.Url() + "/secret"), guarded)->Error(), kHttpCannotResolve);
    // `/moved` asks about itself and then about `/large`, `/away` about itself and then about
    // `/secret`, and the direct request about `/secret` once more. A redirect target missing from
    // this list would have been followed without asking.
    EXPECT_THAT(asked, testing::ElementsAre("/moved", "/large", "/away", "/secret", "/secret"));
}

TEST(AddressTest, WhatOnlyStartsLikeAnAddressIsNotThatAddress) {
    constexpr const char* kContent = "https://packs.example.org/wenla/";
    const struct {
        const char* url;
        bool loopback;
        bool content;
    } cases[] = {
        {"http://127.0.0.1:8080/x", true, false},
        {"http://localhost/", true, false},
        {"https://[::1]:80/", true, false},
        {"https://packs.example.org/wenla/show.pack", false, true},
        {"https://packs.example.org/wenla", false, true},
        {"http://127.0.0.1:80@example.org/", false, false},
        {"http://localhost.example.org/", false, false},
        {"ftp://127.0.0.1/", false, false},
        {"https://packs.example.org/wenlax/show.pack", false, false},
        {"https://packs.example.org:444/wenla/show.pack", false, false},
        {"http://packs.example.org/wenla/show.pack", false, false},
        {"https://packs.example.org.evil.net/wenla/", false, false},
        {"https://packs.example.org@evil.net/wenla/", false, false},
        {"not an address", false, false},
    };
    for (const auto& [url, loopback, content] : cases) {
        EXPECT_EQ(IsLoopbackUrl(url), loopback) << url;
        EXPECT_EQ(IsWithinUrl(url, kContent), content) << url;
    }
}

TEST_F(NetworkTest, ADrivenGameDownloadsByTheFrameClockAndNeverLeavesTheComputer) {
    DrivePlatform platform(PlatformStorage::InMemory());
    // At 250,000 bytes a frame the body of 1,000,000 takes exactly four frames. The quarters are
    // exact in binary, so the progress can be compared with plain equality.
    platform.network.bytesPerFrame = 250'000;
    const HttpHandle large = platform.Http().Get(server.Url() + "/large");
    const HttpHandle cut = platform.Http().Get(server.Url() + "/cut");
    const HttpHandle outside = platform.Http().Get("https://example.org/");
    // The address starts like this computer's own but names another host, so it must fail just
    // like the plainly foreign one above.
    const HttpHandle disguised = platform.Http().Get("http://127.0.0.1:80@example.org/");
    for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f}) {
        platform.Http().Update();
        EXPECT_EQ(large->Progress(), progress);
    }
    EXPECT_TRUE(large->Body() == kLargeBody);
    EXPECT_TRUE(cut->IsDone() && !cut->Succeeded());
    EXPECT_EQ(outside->Error(), kHttpCannotResolve);
    EXPECT_EQ(disguised->Error(), kHttpCannotResolve);
}

TEST_F(NetworkTest, DrivenDownloadsAtOnceFromAServerThatAnswersOneAtATimeAllCome) {
    DrivePlatform platform(PlatformStorage::InMemory());
    // Far more than the sockets hold, so that the first answer waits for the game to take it.
    const std::string body(16 << 20, 'b');
    const LoopbackServer serial([&](const std::string&) { return LoopbackServer::Answer(body); });
    // At 4 MiB a frame each body of 16 MiB needs 4 frames, so even one after the other both are in
    // after 8 of the 10 frames below.
    platform.network.bytesPerFrame = 4 << 20;
    const HttpHandle first = platform.Http().Get(serial.Url() + "/first");
    const HttpHandle second = platform.Http().Get(serial.Url() + "/second");
    // The second request gets no answer until the first body has been taken. The time limit
    // catches an update that waits long for the second while the first is stuck.
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 10; ++frame) {
        platform.Http().Update();
    }
    EXPECT_TRUE(first->Succeeded() && second->Succeeded());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(DrivenDownloadTest, ABodyLongerThanTheGameTakesStopsWhereTheGameStopsIt) {
    constexpr std::int64_t kPromised = std::int64_t{1} << 30;
    constexpr std::int64_t kTaken = 1'000'000;
    // Atomic because the server's handler counts while the test reads.
    std::atomic<std::int64_t> sent = 0;
    const LoopbackServer endless([&](const std::string&, const LoopbackServer::Send& send) {
        send(Format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kPromised));
        const std::string chunk(64 * 1024, 'w');
        // `send` turns false once the client is gone, which ends the loop long before the promised
        // 1 GiB.
        while (sent < kPromised && send(chunk)) {
            sent += static_cast<std::int64_t>(chunk.size());
        }
    });
    DrivePlatform platform(PlatformStorage::InMemory());
    const HttpHandle request = platform.Http().Get(endless.Url() + "/pack");
    // As the game does with a pack, whose length it knows.
    while (request->BytesReceived() <= kTaken) {
        platform.Http().Update();
    }
    EXPECT_FLOAT_EQ(request->Progress(), static_cast<float>(request->BytesReceived()) / kPromised);
    // The abort is followed by an update so that the client can act on it before the next request
    // is made.
    request->Abort();
    platform.Http().Update();
    platform.Http().Get(endless.Url() + "/next"); // Whose wait lets the server see the first one gone.
    platform.Http().Update();

    // Whatever lies in the sockets' buffers, far less than the body.
    EXPECT_LT(sent, 16 << 20);
}

TEST(DrivenDownloadTest, APackIsNeverTakenInBeyondItsSizeNotEvenBesideOneThatWaits) {
    constexpr std::int64_t kPackBytes = 856 * 1024;
    // Where the server gives up, so that a client that takes all it is given still ends.
    constexpr std::int64_t kMostSent = std::int64_t{128} << 20;
    std::atomic<std::int64_t> sent = 0;
    // One answer at a time, so that the second pack waits while the first one's endless body comes.
    const LoopbackServer server([&](const std::string& request, const LoopbackServer::Send& send) {
        if (!Contains(request, "endless")) {
            send(LoopbackServer::Answer("late"));
            return;
        }
        // No length is given, so nothing in the headers tells the client that the body is longer
        // than the pack. Only the size in the pack's own entry can stop it.
        send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const std::string chunk(64 * 1024, 'w');
        while (sent < kMostSent && send(chunk)) {
            sent += static_cast<std::int64_t>(chunk.size());
        }
    });
    DrivePlatform platform(PlatformStorage::InMemory());
    // There is no game fixture here, so the test attaches the platform itself and resets the run's
    // state at the end, while the local `platform` still exists.
    Device::Attach(platform);
    const std::vector<ContentPack> packs = {
        {.name = "endless", .hash = "a", .size = kPackBytes, .remote = true},
        {.name = "late", .hash = "b", .size = 4, .remote = true}};
    PackShelf shelf(packs, platform.BuiltInFiles(), server.Url());
    const std::shared_ptr<const PackTransfer> endless = shelf.Fetch(0);
    platform.Http().Update();
    const std::shared_ptr<const PackTransfer> late = shelf.Fetch(1);
    // The bound of 1000 frames makes a transfer that never finishes fail the checks below instead
    // of hanging the test.
    for (int frame = 0; frame < 1000 && !(endless->done && late->done); ++frame) {
        platform.Http().Update();
        shelf.Update();
    }
    // The body that went beyond its size is reported as wrong content, not as a failed connection.
    EXPECT_EQ(endless->error, PackShelf::kWrongHash);
    EXPECT_TRUE(late->done);
    // The pack, and whatever lies in the sockets' buffers.
    EXPECT_LT(sent, kPackBytes + (16 << 20));
    ResetRunState();
}

class FailureWordsTest : public GameTest {};

TEST_F(FailureWordsTest, EveryFailureThatADownloadCanMeetReadsInEachLanguageInAChildsWords) {
    Play("wait 1");
    // The browser's, and those of every host.
    std::vector<std::string> failures = {
        kHttpCannotConnect,      kHttpTimeout,           kHttpAborted,         kHttpFailed,
        PackShelf::kCannotStore, PackShelf::kCannotKeep, PackShelf::kWrongHash};
    for (const int status : {400, 401, 403, 404, 408, 410, 429, 500, 502, 503, 504}) {
        // Built in the form in which the client reports a status, such as `HTTP 404`.
        failures.push_back(Format("HTTP {}", status));
    }
    std::ranges::copy(CurlClient::Failures(), std::back_inserter(failures));
    for (const std::string& failure : failures) {
        // A failure is turned into a text key and the key into words. Words equal to the raw
        // failure count as missing, since a player would then read something like `HTTP 503`.
        const std::string key = ExceptionProvider::GetException(failure).DisplayedKey;
        for (const char* language : {"en", "es"}) {
            const std::optional<std::string> words = Localization::Find(key, language);
            EXPECT_TRUE(words && *words != failure) << failure << " in " << language;
        }
    }
}

} // namespace
} // namespace wenla
