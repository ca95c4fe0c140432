/*
 * Copies a draw's state and geometry into the recorded list while recording is on, then passes the
 * draw to the wrapped backend either way.
 */
#include "bench/engine/ui/RecordingBackend.h"

void RecordingBackend::Draw(const Engine::DrawState& state, std::span<const Engine::BackendVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (m_Recording) {
        // The spans only view the caller's memory, so both are copied into vectors that the record
        // owns.
        m_Draws.push_back({state.texture, state.scissor, state.scissorRect,
                           std::vector<Engine::BackendVertex>(vertices.begin(), vertices.end()),
                           std::vector<std::uint32_t>(indices.begin(), indices.end())});
    }
    m_Inner->Draw(state, vertices, indices);
}
