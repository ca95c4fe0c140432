#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Engine {

// The smaller levels of an image made while its rows arrive from the top: each level's rows are
// handed on, in bands of at most the given height, as soon as the rows above them have come, the
// same bytes as MipChain makes from the whole image. No level is held whole.
class MipStream {
public:
    // A level (1 is the first below the image), the band's first row and its rows, packed.
    using Sink = std::function<void(int level, int firstRow, int rows, std::span<const std::uint8_t> bytes)>;

    MipStream(int width, int height, int channels, int bandRows, Sink sink);
    // The image's next rows, `count` of them packed; rows past its height are ignored.
    void Add(std::span<const std::uint8_t> rows, int count);
    // Every row of every level has been handed on.
    bool IsComplete() const;

private:
    // The state of one level below the image.
    struct Level {
        int width = 0;
        int height = 0;
        int rowsAbove = 0;                  // rows of the level above that arrived
        std::vector<std::uint8_t> pending;  // an even row of the level above, waiting for its pair
        std::vector<std::uint8_t> band;     // rows made and not yet handed on
        int bandFirst = 0;
        int bandRows = 0;
    };

    // A row of level `index` arrived (0: the image); it makes the rows of the level below it.
    void AddRow(std::size_t index, const std::uint8_t* row);
    // Hands on the band of the level below level `index` and feeds its rows further down.
    void Flush(std::size_t index);
    int WidthOf(std::size_t index) const;
    int HeightOf(std::size_t index) const;

    int m_Width;
    int m_Height;
    int m_Channels;
    int m_BandRows;
    Sink m_Sink;
    std::vector<Level> m_Levels;  // [i] is level i + 1
};

}  // namespace Engine
