#pragma once

#include <memory>
#include <string>

namespace Engine {

namespace Detail {
// Shared between an object and its handles; cleared when the object dies.
struct Life {
    bool alive = true;
};
}  // namespace Detail

// Base of every engine object: an instance id, a name and a life token for handles.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return m_InstanceId; }
    virtual const std::string& GetName() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // True from the moment a deferred destroy was asked for, or once destroyed.
    bool IsDestroying() const { return m_Destroying; }
    const std::shared_ptr<const Detail::Life> LifeToken() const { return m_Life; }
    // How many handles (Ref) hold this object.
    long HandleCount() const { return m_Life.use_count() - 1; }

    // Destroys the object at the end of the frame (at once when no frame runs).
    static void Destroy(Object* object);
    // Destroys the object now.
    static void DestroyImmediate(Object* object);

protected:
    Object();
    explicit Object(std::string name);

    // Tears the object down; the base marks it dead. Overrides call the base last.
    virtual void DestroyNow();
    // A deferred destroy was asked for.
    virtual void OnDestroyRequested() {}
    void MarkDead() {
        m_Destroying = true;
        m_Life->alive = false;
    }
    void MarkDestroying() { m_Destroying = true; }

private:
    friend class Runtime;
    static int NextInstanceId();

    std::shared_ptr<Detail::Life> m_Life;
    std::string m_Name;
    int m_InstanceId;
    bool m_Destroying = false;
};

}  // namespace Engine
