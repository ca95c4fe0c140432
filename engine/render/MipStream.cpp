/*
 * Builds the smaller levels from rows arriving in order, as a cascade. AddRow pairs rows of one
 * level and halves them into a band of the next; Flush gives a full band to the sink and feeds its
 * rows back into AddRow one level down. The levels are laid out once in the constructor, so
 * references into m_Levels stay valid through the recursion.
 */
#include "engine/render/MipStream.h"

#include <algorithm>

#include "engine/render/MipChain.h"

namespace Engine {

MipStream::MipStream(int width, int height, int channels, int bandRows, Sink sink)
    : m_Width(width),
      m_Height(height),
      m_Channels(channels),
      m_BandRows(std::max(bandRows, 1)),
      m_Sink(std::move(sink)) {
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        Level level;
        level.width = width;
        level.height = height;
        m_Levels.push_back(std::move(level));
    }
}

int MipStream::WidthOf(std::size_t index) const {
    return index == 0 ? m_Width : m_Levels[index - 1].width;
}

int MipStream::HeightOf(std::size_t index) const {
    return index == 0 ? m_Height : m_Levels[index - 1].height;
}

void MipStream::Add(std::span<const std::uint8_t> rows, int count) {
    const auto rowBytes = static_cast<std::size_t>(m_Width) * m_Channels;
    // Rounds down to whole rows, so a short span is never read past its end.
    count = std::min(count, static_cast<int>(rows.size() / rowBytes));
    for (int row = 0; row < count; ++row) {
        if (m_Levels.empty() || m_Levels.front().rowsAbove >= m_Height) {
            return;
        }
        AddRow(0, rows.data() + row * rowBytes);
    }
}

bool MipStream::IsComplete() const {
    return std::all_of(m_Levels.begin(), m_Levels.end(),
                       [](const Level& level) { return level.bandFirst == level.height; });
}

void MipStream::AddRow(std::size_t index, const std::uint8_t* row) {
    if (index >= m_Levels.size()) {
        return;  // the one-pixel level has none below
    }
    Level& below = m_Levels[index];
    const int aboveWidth = WidthOf(index);
    const int aboveHeight = HeightOf(index);
    const int y = below.rowsAbove++;
    const std::uint8_t* top = row;
    // Height 5 gives 2 rows: 0 with 1, then 2 with 3, while row 4 is dropped. A level of height 1
    // pairs its only row with itself.
    if (y % 2 == 0) {
        if (aboveHeight > 1) {
            // Wait for its pair; the last row of an odd height has none and is left out, as the
            // level below has half the rows, rounded down.
            if (y < aboveHeight - 1) {
                below.pending.assign(row, row + static_cast<std::size_t>(aboveWidth) * m_Channels);
            }
            return;
        }
    } else {
        top = below.pending.data();
    }
    const auto rowBytes = static_cast<std::size_t>(below.width) * m_Channels;
    // Keeps the rows already made and sizes the band to exactly the rows it holds, which is the
    // span the sink receives.
    below.band.resize(static_cast<std::size_t>(below.bandRows + 1) * rowBytes);
    MipChain::HalveRow(top, row, aboveWidth, m_Channels, below.band.data() + below.bandRows * rowBytes);
    ++below.bandRows;
    // The second test sends a short last band: height 40 with bands of 16 goes out as 16, 16 and
    // 8.
    if (below.bandRows == m_BandRows || below.bandFirst + below.bandRows == below.height) {
        Flush(index);
    }
}

void MipStream::Flush(std::size_t index) {
    Level& below = m_Levels[index];
    m_Sink(static_cast<int>(index) + 1, below.bandFirst, below.bandRows,
           std::span<const std::uint8_t>(below.band));
    const auto rowBytes = static_cast<std::size_t>(below.width) * m_Channels;
    for (int row = 0; row < below.bandRows; ++row) {
        AddRow(index + 1, below.band.data() + row * rowBytes);
    }
    // Moved on only after the rows are fed down; the recursion touches deeper levels alone, so
    // this band stays intact while it is read.
    below.bandFirst += below.bandRows;
    below.bandRows = 0;
}

}  // namespace Engine
