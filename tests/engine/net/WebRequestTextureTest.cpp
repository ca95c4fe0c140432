/*
 * Checks that a texture request turns a PNG body into a Texture2D, and that a failed one gives
 * none. The fixture encodes a small picture, serves it from a route of its own and keeps the
 * bytes, so the same picture can be fetched over HTTP and from a file and compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalServer.h"

namespace {

using namespace Engine;
using TestSupport::LocalServer;

// A 3 x 2 picture with a distinct colour at each pixel, as PNG bytes.
std::vector<std::uint8_t> SamplePng() {
    Texture2D* texture = Texture2D::Create(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            texture->SetPixel(
                x, y, Color32(static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(90 * y), 7, 255));
        }
    }
    std::vector<std::uint8_t> png = texture->EncodeToPNG();
    // The PNG bytes are separate from the texture, which is no longer needed and would otherwise
    // stay behind in the engine.
    Object::DestroyImmediate(texture);
    return png;
}

class WebRequestTextureTest : public TestSupport::EngineFixture {
protected:
    // The base fixture is built before the members, so it is in place when SamplePng creates its
    // texture.
    WebRequestTextureTest() : png(SamplePng()), server(Routes(png)) {}

    static LocalServer::Options Routes(const std::vector<std::uint8_t>& png) {
        LocalServer::Options options;
        // Both lambdas hold their own copy of the bytes, so the route doesn't depend on the
        // parameter, which is a reference.
        options.routes = [png](httplib::Server& http) {
            http.Get("/pics/sample.png", [png](const httplib::Request&, httplib::Response& response) {
                response.set_content(std::string(png.begin(), png.end()), "image/png");
            });
        };
        return options;
    }
    std::shared_ptr<WebRequest> Run(const std::string& url) {
        auto request = WebRequest::GetTexture(url);
        EXPECT_TRUE(request->Send());
        EXPECT_TRUE(StepUntilInRealTime([&request] { return request->IsDone(); }, true)) << url;
        return request;
    }

    // Must stay before the server, whose routes are built from it: members are initialised in the
    // order of declaration.
    std::vector<std::uint8_t> png;
    LocalServer server;
};

TEST_F(WebRequestTextureTest, PngBodiesBecomeTexturesFromTheServerAndFromFiles) {
    std::string path = Folder() / "sample.png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    for (const std::string& url : {server.Url("/pics/sample.png?v=2"), "file://" + path}) {
        auto request = Run(url);
        ASSERT_TRUE(request->IsSuccess()) << url << ": " << request->GetError();
        Ref<Texture2D> texture = request->GetTextureResult();
        ASSERT_TRUE(texture) << url;
        // The name is the last part of the path without its extension; the query "?v=2" is left
        // out too.
        EXPECT_EQ(texture->GetName(), "sample");
        EXPECT_EQ(texture->GetWidth(), 3);
        EXPECT_EQ(texture->GetHeight(), 2);
        // The pixel is 40 * 2 = 80 red and 90 * 1 = 90 green. A picture turned upside down would
        // give green 0 here.
        EXPECT_EQ(texture->GetPixel(2, 1), Color32(80, 90, 7, 255)) << url;
        EXPECT_EQ(request->GetBytes(), png);  // the bytes stay too
    }
}

TEST_F(WebRequestTextureTest, FailuresGiveNoTexture) {
    struct Case {
        std::string url;
        WebRequestError error;
    };
    // The first URL loads well but its body is no image, so only decoding fails. With a 404 the
    // HTTP error is the one reported.
    for (const Case& test : {Case{server.Url("/text"), WebRequestError::DecodeFailed},
                             Case{server.Url("/status/404"), WebRequestError::Http},
                             Case{"file://" + (Folder() / "none.png"), WebRequestError::FileRead}}) {
        auto request = Run(test.url);
        EXPECT_EQ(request->GetErrorKind(), test.error) << test.url << ": " << request->GetError();
        EXPECT_FALSE(request->GetTextureResult()) << test.url;
    }
    EXPECT_EQ(Run(server.Url("/text"))->GetError(), "Cannot decode image");
}

}  // namespace
