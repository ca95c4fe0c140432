/*
 * Keeps the registered sources and listeners of one run and moves the sources on from a frame
 * hook. The constructor adds the hook and the destructor removes it, because its lambda captures
 * this. Both lists hold Ref handles that test false once their object is destroyed, so walks skip
 * such entries and removals sweep them out.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"

namespace Engine {

AudioSystem::AudioSystem() : m_Runtime(&Runtime::Current()) {
    m_Hook =
        m_Runtime->AddFrameHook(FramePhase::BeforeUpdate, [this] { Advance(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    m_Runtime->RemoveFrameHook(m_Hook);
}

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().GetService<AudioSystem>();
}

void AudioSystem::AddSource(AudioSource* source) {
    // A source registers again with each voice it starts; a second entry would advance its clocks
    // twice a frame.
    if (std::none_of(m_Sources.begin(), m_Sources.end(),
                     [source](const Ref<AudioSource>& ref) { return ref.Get() == source; })) {
        m_Sources.emplace_back(source);
    }
}

void AudioSystem::RemoveSource(AudioSource* source) {
    std::erase_if(m_Sources, [source](const Ref<AudioSource>& ref) { return !ref || ref.Get() == source; });
}

void AudioSystem::AddListener(AudioListener* listener) {
    // Removing it first moves a listener that is added again to the back, where GetListener starts
    // looking.
    RemoveListener(listener);
    m_Listeners.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
    std::erase_if(m_Listeners,
                  [listener](const Ref<AudioListener>& ref) { return !ref || ref.Get() == listener; });
}

AudioListener* AudioSystem::GetListener() const {
    for (auto it = m_Listeners.rbegin(); it != m_Listeners.rend(); ++it) {
        if (*it) {
            return it->Get();
        }
    }
    return nullptr;
}

void AudioSystem::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::Advance(float seconds) {
    // Sources may stop (and leave the list) while being moved on: walk a copy.
    const std::vector<Ref<AudioSource>> sources = m_Sources;
    for (const Ref<AudioSource>& source : sources) {
        // Tested at its turn, since a source moved on earlier in this walk may have led to its
        // destruction.
        if (source) {
            source->Advance(seconds);
        }
    }
    std::erase_if(m_Sources, [](const Ref<AudioSource>& ref) { return !ref; });
}

}  // namespace Engine
