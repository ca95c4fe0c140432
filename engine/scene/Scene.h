#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    std::size_t GetRootCount() const { return m_Roots.size(); }
    SceneObject* GetRoot(std::size_t index) const { return m_Roots[index].get(); }
    // Destroys every root object now (their OnDisable and OnDestroy hooks run).
    void DestroyAll();

private:
    friend class SceneObject;
    std::string m_Name;
    std::vector<std::unique_ptr<SceneObject>> m_Roots;
};

}  // namespace Engine
