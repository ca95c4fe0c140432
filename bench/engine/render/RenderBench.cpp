// Decode of a 2048 x 2048 JPEG beside libjpeg-turbo's own djpeg, and one software-drawn
// 1080 x 1920 frame of 400 masked tiles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace Engine;

constexpr int kPictureSide = 2048;

// A picture with smooth gradients and some detail, as photographs have.
std::vector<Color32> MakePicture() {
    std::vector<Color32> pixels(static_cast<std::size_t>(kPictureSide) * kPictureSide);
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            auto wave = static_cast<std::uint8_t>(127 + 127 * std::sin(x * 0.013) * std::cos(y * 0.021));
            auto detail = static_cast<std::uint8_t>((x * 7 + y * 13) ^ (x * y));
            pixels[static_cast<std::size_t>(y) * kPictureSide + x] = {
                wave, static_cast<std::uint8_t>(x / 8), static_cast<std::uint8_t>((detail / 4) + y / 16),
                255};
        }
    }
    return pixels;
}

const std::vector<std::uint8_t>& PictureJpeg() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<Color32> pixels = MakePicture();
        return ImageCodec::EncodeJpeg(pixels.data(), kPictureSide, kPictureSide, 90);
    }();
    return bytes;
}

std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string file = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// The 2048 x 2048 picture (range 0) or an 8 x 8 one that shows djpeg's start-up cost (range 1).
const std::string& DjpegInput(std::int64_t which) {
    static const std::string picture = WriteFile("pelko-bench-2048.jpg", PictureJpeg());
    static const std::string tiny = [] {
        std::vector<Color32> pixels(64, Color32{200, 100, 50, 255});
        return WriteFile("pelko-bench-8.jpg", ImageCodec::EncodeJpeg(pixels.data(), 8, 8, 90));
    }();
    return which == 0 ? picture : tiny;
}

void DecodeJpeg2048(benchmark::State& state) {
    const std::vector<std::uint8_t>& bytes = PictureJpeg();
    for (auto _ : state) {
        std::optional<DecodedImage> image = ImageCodec::Decode(bytes);
        benchmark::DoNotOptimize(image);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeJpeg2048)->Unit(benchmark::kMillisecond);

// libjpeg-turbo's command-line decoder (fast DCT, as ours) on the same file, start-up of the
// process included; the 8 x 8 run measures that start-up alone.
void Djpeg(benchmark::State& state) {
    std::string command = "djpeg -dct fast -outfile /dev/null " + DjpegInput(state.range(0));
    if (std::system("command -v djpeg > /dev/null") != 0) {
        state.SkipWithError("djpeg is not installed (package libjpeg-turbo-progs)");
        return;
    }
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("djpeg failed");
            return;
        }
    }
}
BENCHMARK(Djpeg)->ArgName("tiny")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A 20 x 20 board: 70-pixel tiles every 50 pixels, each cut by its own 100-pixel mask cell.
class TileBoard {
public:
    static constexpr int kSide = 20;
    static constexpr int kCell = 100;

    TileBoard() {
        auto platform = std::make_unique<HeadlessPlatform>();
        platform->SetWindowSize(1080, 1920);
        m_Runtime = std::make_unique<Runtime>(Settings{}, nullptr, std::move(platform));
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->GetTransform()->SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels per unit
        m_Picture = Texture2D::Create(kPictureSide, kPictureSide, "picture");
        m_Picture->LoadImage(PictureJpeg());
        Texture2D* masks = MakeMasks();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                MakeTile(x, y, masks);
            }
        }
    }

    Texture2D& GetPicture() { return *m_Picture; }

private:
    // Rounded cells with a tab on every side.
    static Texture2D* MakeMasks() {
        Texture2D* masks = Texture2D::Create(kSide * kCell, kSide * kCell, "masks");
        std::span<Color32> pixels = masks->GetRawPixels();
        for (int y = 0; y < masks->GetHeight(); ++y) {
            for (int x = 0; x < masks->GetWidth(); ++x) {
                int cx = x % kCell - kCell / 2;
                int cy = y % kCell - kCell / 2;
                bool body = std::abs(cx) < 35 && std::abs(cy) < 35;
                bool tab = (cx * cx + (std::abs(cy) - 40) * (std::abs(cy) - 40) < 100) ||
                           ((std::abs(cx) - 40) * (std::abs(cx) - 40) + cy * cy < 100);
                pixels[static_cast<std::size_t>(y) * masks->GetWidth() + x] = {
                    255, 255, 255, static_cast<std::uint8_t>(body || tab ? 255 : 0)};
            }
        }
        masks->Apply();
        return masks;
    }

    void MakeTile(int x, int y, Texture2D* masks) {
        if (m_Material == nullptr) {
            m_Material = Material::Create("Engine/MaskedTile", "TileMat_Game_0");
            m_Material->SetTexture("_MainTex", m_Picture);
            m_Material->SetTexture("_TileMaskTex", masks);
        }
        float u = static_cast<float>(x) / kSide;
        float v = static_cast<float>(y) / kSide;
        float step = 1.0f / kSide;
        Mesh* mesh = Mesh::Create("JigsawTileMesh");
        std::vector<Vector3> vertices{
            {-0.35f, -0.35f, 0}, {-0.35f, 0.35f, 0}, {0.35f, 0.35f, 0}, {0.35f, -0.35f, 0}};
        std::vector<Vector2> uv{{u, v}, {u, v + step}, {u + step, v + step}, {u + step, v}};
        std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        std::vector<Color32> colors(4, Color32{0, 0, 0, 255});
        mesh->SetVertices(vertices);
        mesh->SetUV(uv);
        mesh->SetUV2(uv);  // the mask cell of the same grid place
        mesh->SetTriangles(triangles);
        mesh->SetColors32(colors);
        SceneObject* tile = SceneObject::Create("tile");
        tile->GetTransform()->SetPosition({(x - kSide / 2) * 0.5f, (y - kSide / 2) * 0.5f, 0});
        tile->AddComponent<MeshFilter>()->SetMesh(mesh);
        tile->AddComponent<MeshRenderer>()->SetMaterial(m_Material);
    }

    std::unique_ptr<Runtime> m_Runtime;
    Texture2D* m_Picture = nullptr;
    Material* m_Material = nullptr;
};

void Frame400MaskedTiles(benchmark::State& state) {
    TileBoard board;
    RenderPipeline& pipeline = RenderPipeline::Get();
    pipeline.RenderFrame();  // composes the tiles once
    for (auto _ : state) {
        pipeline.RenderFrame();
    }
}
BENCHMARK(Frame400MaskedTiles)->Unit(benchmark::kMillisecond);

// The same frame when every tile must be composed again (a new picture).
void Frame400MaskedTilesComposed(benchmark::State& state) {
    TileBoard board;
    RenderPipeline& pipeline = RenderPipeline::Get();
    for (auto _ : state) {
        board.GetPicture().Apply();
        pipeline.RenderFrame();
    }
}
BENCHMARK(Frame400MaskedTilesComposed)->Unit(benchmark::kMillisecond);

}  // namespace
