list(APPEND ENGINE_SOURCES
  math/Color.cpp
  math/Matrix4x4.cpp
  math/Quaternion.cpp
  math/Random.cpp
)
