// Decode of a 2048 x 2048 JPEG beside libjpeg-turbo's own djpeg; frames of a 400-tile board at
// 1080 x 1920 beside a bare GLES draw of the same tiles in the same iterations; a board opening; a drag frame
// of 400 loose tiles; 1,000 sprites of 10 textures. Frames end with a one-pixel read-back, so that the GPU's
// work (Mesa's software rasteriser here) is inside the figure.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/engine/render/BareTileDraw.h"
#include "bench/support/BesideBare.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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

// Waits until the GPU has drawn what was sent.
void SyncGpu() {
    std::vector<Color32> pixel;
    RenderPipeline::Get().GetBackend()->ReadPixels(0, 0, 1, 1, pixel);
}

std::unique_ptr<Runtime> MakeRun() {
    auto platform = std::make_unique<HeadlessPlatform>();
    platform->SetWindowSize(1080, 1920);
    auto runtime = std::make_unique<Runtime>(Settings{}, nullptr, std::move(platform));
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->GetTransform()->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetOrthographicSize(9.6f);  // 100 pixels per unit
    return runtime;
}

// Rounded cells with a tab on every side, 100 pixels a cell.
std::vector<Color32> MakeMaskPixels(int side, int cell) {
    std::vector<Color32> pixels(static_cast<std::size_t>(side) * cell * side * cell);
    int width = side * cell;
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            int cx = x % cell - cell / 2;
            int cy = y % cell - cell / 2;
            bool body = std::abs(cx) < 35 && std::abs(cy) < 35;
            bool tab = (cx * cx + (std::abs(cy) - 40) * (std::abs(cy) - 40) < 100) ||
                       ((std::abs(cx) - 40) * (std::abs(cx) - 40) + cy * cy < 100);
            pixels[static_cast<std::size_t>(y) * width + x] = {
                255, 255, 255, static_cast<std::uint8_t>(body || tab ? 255 : 0)};
        }
    }
    return pixels;
}

// A 20 x 20 board: 70-pixel tiles every 50 pixels (or scattered), each cut by its own mask cell.
class TileBoard {
public:
    static constexpr int kSide = 20;
    static constexpr int kCell = 100;

    explicit TileBoard(bool scattered = false) : m_Runtime(MakeRun()) {
        m_Picture = Texture2D::Create(kPictureSide, kPictureSide, "picture");
        m_Picture->LoadImage(PictureJpeg());
        m_Masks = Texture2D::Create(kSide * kCell, kSide * kCell, "masks");
        std::vector<Color32> masks = MakeMaskPixels(kSide, kCell);
        std::copy(masks.begin(), masks.end(), m_Masks->GetRawPixels().begin());
        m_Masks->Apply();
        m_Material = Material::Create("Engine/MaskedTile", "TileMat_Game_0");
        m_Material->SetTexture("_MainTex", m_Picture);
        m_Material->SetTexture("_TileMaskTex", m_Masks);
        Random::InitState(7);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                Vector3 at{(x - kSide / 2) * 0.5f, (y - kSide / 2) * 0.5f, 0};
                if (scattered) {
                    at = {Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0};
                }
                m_Tiles.push_back(MakeTile(x, y, at));
            }
        }
    }

    Texture2D& GetPicture() { return *m_Picture; }
    Texture2D& GetMasks() { return *m_Masks; }
    MeshRenderer& GetTile(std::size_t index) { return *m_Tiles[index]; }

private:
    MeshRenderer* MakeTile(int x, int y, Vector3 at) {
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
        tile->GetTransform()->SetPosition(at);
        tile->AddComponent<MeshFilter>()->SetMesh(mesh);
        auto* renderer = tile->AddComponent<MeshRenderer>();
        renderer->SetMaterial(m_Material);
        renderer->SetSortingOrder(x + y * kSide);
        return renderer;
    }

    std::unique_ptr<Runtime> m_Runtime;
    Texture2D* m_Picture = nullptr;
    Texture2D* m_Masks = nullptr;
    Material* m_Material = nullptr;
    std::vector<MeshRenderer*> m_Tiles;
};

// Each iteration draws the board through the engine and then, as the reference, with bare GLES.
void Frame400MaskedTiles(benchmark::State& state) {
    TileBoard board;
    RenderPipeline& pipeline = RenderPipeline::Get();
    pipeline.RenderFrame();
    BareTileDraw bare(board.GetPicture(), board.GetMasks(), TileBoard::kSide, {1080, 1920});
    if (!bare.IsReady()) {
        state.SkipWithError("the bare program does not build");
        return;
    }
    std::uint64_t draws = pipeline.GetBackend()->GetDrawCallCount();
    BenchSupport::RunBesideBare(
        state,
        [&] {
            pipeline.RenderFrame();
            SyncGpu();
        },
        [&] { bare.DrawFrame(); });
    state.counters["draws"] = static_cast<double>(pipeline.GetBackend()->GetDrawCallCount() - draws) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(Frame400MaskedTiles)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same 400 tiles with plain GLES calls on the same context and textures: one buffer of
// quads and one draw a frame, the reference for the engine's figure.
void Frame400MaskedTilesBareGles(benchmark::State& state) {
    TileBoard board;
    RenderPipeline::Get().RenderFrame();  // uploads the textures
    BareTileDraw bare(board.GetPicture(), board.GetMasks(), TileBoard::kSide, {1080, 1920});
    if (!bare.IsReady()) {
        state.SkipWithError("the bare program does not build");
        return;
    }
    for (auto _ : state) {
        bare.DrawFrame();
    }
}
BENCHMARK(Frame400MaskedTilesBareGles)->Unit(benchmark::kMillisecond)->UseRealTime();

// A board opening: the picture and the mask atlas are new to the GPU, and the first frame draws.
void BoardOpening(benchmark::State& state) {
    TileBoard board;
    RenderPipeline& pipeline = RenderPipeline::Get();
    for (auto _ : state) {
        board.GetPicture().Apply();
        board.GetMasks().Apply();
        pipeline.RenderFrame();
        SyncGpu();
    }
}
BENCHMARK(BoardOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

// A drag frame: 400 loose tiles, one of them follows the finger and is brought to the front.
void DragFrame400LooseTiles(benchmark::State& state) {
    TileBoard board(true);
    RenderPipeline& pipeline = RenderPipeline::Get();
    pipeline.RenderFrame();
    MeshRenderer& held = board.GetTile(123);
    held.SetSortingOrder(TileBoard::kSide * TileBoard::kSide);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        held.GetTransform()->SetPosition({std::sin(frame * 0.1f) * 4.0f, std::cos(frame * 0.07f) * 8.0f, 0});
        pipeline.RenderFrame();
        SyncGpu();
    }
}
BENCHMARK(DragFrame400LooseTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 sprites of 64 pixels over 10 textures, in an order that changes texture every 100.
void Frame1000Sprites10Textures(benchmark::State& state) {
    std::unique_ptr<Runtime> run = MakeRun();
    Random::InitState(11);
    for (int t = 0; t < 10; ++t) {
        Texture2D* texture = Texture2D::Create(64, 64, "sprite");
        for (Color32& pixel : texture->GetRawPixels()) {
            pixel = {static_cast<std::uint8_t>(t * 25), 128, static_cast<std::uint8_t>(255 - t * 25), 255};
        }
        texture->Apply();
        Sprite* sprite = Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f);
        for (int i = 0; i < 100; ++i) {
            SceneObject* object = SceneObject::Create("sprite");
            object->GetTransform()->SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0});
            auto* renderer = object->AddComponent<SpriteRenderer>();
            renderer->SetSprite(sprite);
            renderer->SetSortingOrder(t);
        }
    }
    RenderPipeline& pipeline = RenderPipeline::Get();
    pipeline.RenderFrame();
    std::uint64_t draws = pipeline.GetBackend()->GetDrawCallCount();
    for (auto _ : state) {
        pipeline.RenderFrame();
        SyncGpu();
    }
    state.counters["draws"] = static_cast<double>(pipeline.GetBackend()->GetDrawCallCount() - draws) /
                              static_cast<double>(state.iterations());
}
BENCHMARK(Frame1000Sprites10Textures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
