#pragma once

#include <array>

namespace KestinGame::Pelko {

// A side of a grid cell: Left x - 1, Right x + 1, Up y + 1, Down y - 1.
enum class TileNeighbourDirection : int {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
};

// The four sides in link-walk order.
inline constexpr std::array<TileNeighbourDirection, 4> kTileNeighbourDirections{
    TileNeighbourDirection::Left, TileNeighbourDirection::Right, TileNeighbourDirection::Up,
    TileNeighbourDirection::Down};

// The side seen from the neighbour.
constexpr TileNeighbourDirection Opposite(TileNeighbourDirection direction) {
    switch (direction) {
        case TileNeighbourDirection::Left:
            return TileNeighbourDirection::Right;
        case TileNeighbourDirection::Right:
            return TileNeighbourDirection::Left;
        case TileNeighbourDirection::Up:
            return TileNeighbourDirection::Down;
        case TileNeighbourDirection::Down:
            return TileNeighbourDirection::Up;
    }
    return direction;
}

}  // namespace KestinGame::Pelko
