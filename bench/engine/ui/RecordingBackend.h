/*
 * Wraps a render backend so that one frame's geometry can be captured while it is drawn as usual.
 * Draw alone does more than forward: it also copies its input while the recording flag is set. The
 * frame to capture goes between StartRecording and StopRecording, and GetDraws then gives its
 * draws in the order they were made.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/render/IRenderBackend.h"

// A backend that hands every call to the one it wraps and, while recording, keeps each draw's
// texture, triangles and scissor: what a bare GLES draw of the same frame needs.
class RecordingBackend final : public Engine::IRenderBackend {
public:
    // Vertices and indices are the record's own copies, but the texture is a borrowed pointer, so
    // the texture has to outlive any use of the record.
    struct RecordedDraw {
        const Engine::Texture* texture = nullptr;
        bool scissor = false;
        Engine::PixelRect scissorRect;
        std::vector<Engine::BackendVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    // Takes sole ownership of the backend, which must not be null because the forwarding methods
    // dereference it.
    explicit RecordingBackend(std::unique_ptr<Engine::IRenderBackend> inner) : m_Inner(std::move(inner)) {}

    // Starts from an empty list, so a second recording replaces the first one instead of adding to
    // it.
    void StartRecording() {
        m_Draws.clear();
        m_Recording = true;
    }
    void StopRecording() { m_Recording = false; }
    // The list stays filled after StopRecording; the reference shows the live list, so the next
    // StartRecording empties what it refers to.
    const std::vector<RecordedDraw>& GetDraws() const { return m_Draws; }

    Engine::Vector2Int GetScreenSize() const override { return m_Inner->GetScreenSize(); }
    Engine::Vector2Int GetSurfaceSize() const override { return m_Inner->GetSurfaceSize(); }
    void SetScreen(Engine::Vector2Int surface, Engine::ScreenArea area) override {
        m_Inner->SetScreen(surface, area);
    }
    bool SetTarget(Engine::RenderTexture* target) override { return m_Inner->SetTarget(target); }
    void Clear(Engine::Color32 color) override { m_Inner->Clear(color); }
    void Draw(const Engine::DrawState& state, std::span<const Engine::BackendVertex> vertices,
              std::span<const std::uint32_t> indices) override;
    void Flush() override { m_Inner->Flush(); }
    bool ReadPixels(int x, int y, int width, int height, std::vector<Engine::Color32>& out) override {
        return m_Inner->ReadPixels(x, y, width, height, out);
    }
    bool ReadSurface(std::vector<Engine::Color32>& out) override { return m_Inner->ReadSurface(out); }
    bool PrepareTarget(Engine::RenderTexture& texture) override { return m_Inner->PrepareTarget(texture); }
    bool HoldsTexture(const Engine::Texture& texture) const override {
        return m_Inner->HoldsTexture(texture);
    }
    bool UploadTexture(const Engine::Texture& texture) override { return m_Inner->UploadTexture(texture); }
    bool WriteTextureRows(const Engine::Texture& texture, int level, int firstRow, int rows,
                          std::span<const std::uint8_t> bytes) override {
        return m_Inner->WriteTextureRows(texture, level, firstRow, rows, bytes);
    }
    void Collect() override { m_Inner->Collect(); }
    std::uint64_t GetDrawCallCount() const override { return m_Inner->GetDrawCallCount(); }

private:
    std::unique_ptr<Engine::IRenderBackend> m_Inner;
    std::vector<RecordedDraw> m_Draws;
    bool m_Recording = false;
};
