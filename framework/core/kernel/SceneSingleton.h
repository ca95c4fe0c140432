#pragma once

#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/core/kernel/SingletonGuard.h"
#include "framework/core/kernel/TypeName.h"

namespace KavoFramWork {

// Base of singletons that live as a component on a scene object (T is the component class).
// Instance finds the component in the loaded scenes (inactive ones too) or makes an object named
// "[T]" for it; the object is kept across scene changes. Once the object is destroyed the
// instance reads missing and the next Instance makes a fresh one. Main thread only.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    // The registered instance, found or made and initialised on first use.
    static T* Instance() {
        if (T* registered = mInstance.Get()) {
            return registered;
        }
        if (Engine::Runtime::CurrentOrNull() == nullptr) {
            Engine::Log::Error(TypeName::Short<T>() + ": Instance asked for without a running engine");
            return nullptr;
        }
        T* found = Engine::FindObjectOfType<T>(true);
        mInstance = found;
        if (found == nullptr) {
            std::lock_guard lock(mlock);
            if (!mInstance) {
                Engine::SceneObject* object =
                    Engine::SceneObject::Create(TypeName::SingletonObjectName(typeid(T)));
                T* made = object->AddComponent<T>();
                mInstance = made;
            }
        } else {
            found->Init();
        }
        if (T* registered = mInstance.Get()) {
            Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(registered->GetSceneObject());
        }
        return mInstance.Get();
    }
    // Whatever instance is registered and alive; never finds or makes one.
    static T* InstanceNotAutoCreate() { return mInstance.Get(); }

    // Runs OnInit once per instance; the flag is set before OnInit runs.
    void Init() {
        if (_IsSingletonInit) {
            return;
        }
        _IsSingletonInit = true;
        SingletonGuard::Run(TypeName::Short<T>(), [this] { OnInit(); });
    }

protected:
    SceneSingleton() = default;

    // The subclass's one-time initialisation.
    virtual void OnInit() {}
    // Whether the wake hook keeps the object across scene changes.
    virtual bool ShouldKeepAcrossScenes() const { return true; }

    // Registers the first component of T to wake and initialises it; later ones stay unregistered.
    void Awake() override {
        if (mInstance && mInstance.Get() != this) {
            return;
        }
        mInstance = static_cast<T*>(this);
        Init();
        if (ShouldKeepAcrossScenes()) {
            Engine::Runtime::Current().GetSceneManager().KeepAcrossScenes(GetSceneObject());
        }
    }

private:
    static inline Engine::Ref<T> mInstance;
    static inline std::mutex mlock;
    bool _IsSingletonInit = false;
};

}  // namespace KavoFramWork
