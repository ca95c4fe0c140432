/*
 * Plays short generated tones and one OGG file through AudioSource and checks when they end, how
 * loud they are and what remains without an audio device. Most clips come from WAV bytes built in
 * memory, so their length is known beforehand. The fixture sets the clock to 0.125 seconds a step,
 * and the tests count steps instead of waiting: a sound of 0.5 seconds must still play after three
 * steps and be over after four. The last tests switch the sound off or take the backend away, and
 * check loading and timing again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/assets/AssetLoaders.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Engine {
namespace {

// The bytes of a mono 16-bit WAV file holding a sine tone.
std::vector<std::uint8_t> SineWave(float seconds, int frequency = 22050, float pitch = 440.0f) {
    // The fraction is cut off: 0.25 seconds at 22050 Hz is 5512.5, so 5512 samples are written.
    // The clip is a hair shorter than asked, hence the tolerance when lengths are compared.
    const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(frequency));
    std::vector<std::uint8_t> bytes;
    // WAV numbers are stored low byte first; shifting produces that order whatever the byte order
    // of the machine.
    auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Byte by byte: g++ 12 at -O2 wrongly finds an overflow in a range insert into the vector.
    auto text = [&bytes](const char* four) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>(four[i]));
        }
    };
    text("RIFF");
    // The RIFF size does not count its own field and the tag before it: 36 more header bytes plus
    // two per sample. Half a second has 11025 samples, so 22050 data bytes and a size of 22086.
    put32(36 + samples * 2);
    text("WAVE");
    text("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(frequency));
    // Bytes per second, followed by the bytes and the bits of one sample. The three must agree
    // with each other and with the mono format above.
    put32(static_cast<std::uint32_t>(frequency) * 2);
    put16(2);
    put16(16);
    text("data");
    put32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const float value =
            std::sin(2.0f * 3.14159265f * pitch * static_cast<float>(i) / static_cast<float>(frequency));
        // Peaks of 12000 stay well inside the 16-bit range. The cast goes through the signed type
        // first, because converting a negative float straight to an unsigned one is undefined.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(value * 12000.0f)));
    }
    return bytes;
}

class AudioSourceTest : public TestSupport::EngineFixture {
protected:
    // 0.125 is exact in binary, so adding up steps brings no rounding error and a sound can be
    // checked right at its end.
    AudioSourceTest() { GetClock().SetStep(0.125); }

    AudioSource* MakeSource(const char* name = "speaker") {
        SceneObject* object = SceneObject::Create(name);
        AudioSource* source = object->AddComponent<AudioSource>();
        return source;
    }
    AudioClip* MakeClip(float seconds) {
        const std::vector<std::uint8_t> bytes = SineWave(seconds);
        return AudioClip::LoadFromMemory(bytes, "tone");
    }
};

TEST_F(AudioSourceTest, ClipFromWaveBytesKnowsItsLength) {
    AudioClip* clip = MakeClip(0.5f);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetLength(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_TRUE(AudioDevice::Current().IsOpen());  // the dummy driver, headless
}

TEST_F(AudioSourceTest, OggFileDecodesThroughTheMixer) {
    AudioClip* clip = AudioClip::LoadFromFile(std::filesystem::path(AUDIO_TEST_FILES) / "tone.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "tone");
    EXPECT_NEAR(clip->GetLength(), 0.75f, 0.02f);
    AudioSource* source = MakeSource();
    source->PlayOneShot(clip);
    // Five steps make 0.625 of about 0.75 seconds; the sixth reaches the end.
    Step(5);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ResourceLoaderMakesClipsFromWaveFiles) {
    AudioClip::RegisterLoader();
    // Starts out empty and is filled in by Find. The assertion stops the test before create could
    // be called on an unfilled loader.
    AssetLoaders::Loader loader{typeid(void), {}, nullptr, nullptr};
    ASSERT_TRUE(AssetLoaders::Find("wav", typeid(AudioClip), loader));
    EXPECT_TRUE(AssetLoaders::HasExact("ogg", typeid(AudioClip)));
    // The clip must take the short name, the second field, and not the path before it.
    AssetData data{"Sound/UI_Click_Button", "UI_Click_Button", "wav", SineWave(0.25f), nullptr};
    Asset* asset = loader.create(data);
    auto* clip = dynamic_cast<AudioClip*>(asset);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "UI_Click_Button");
    EXPECT_NEAR(clip->GetLength(), 0.25f, 1e-3f);
}

TEST_F(AudioSourceTest, UndecodableBytesGiveNoClip) {
    TestSupport::LogCapture log;
    // Three ways to have nothing to decode, namely bytes of no audio format, no bytes and no file,
    // must each give null.
    const std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', 'u', 'd', 'i', 'o'};
    EXPECT_EQ(AudioClip::LoadFromMemory(junk, "junk"), nullptr);
    EXPECT_EQ(AudioClip::LoadFromMemory({}, "empty"), nullptr);
    EXPECT_EQ(AudioClip::LoadFromFile(Folder().Path() / "missing.wav"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "junk"));
}

TEST_F(AudioSourceTest, OneShotStopsAfterItsLengthOnTheEngineClock) {
    AudioSource* source = MakeSource();
    AudioClip* clip = MakeClip(0.5f);
    Time::SetTimeScale(0.0f);  // sounds follow unscaled time
    source->PlayOneShot(clip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().GetChannelsInUse(), 1);
    Step(3);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().GetChannelsInUse(), 0);
}

TEST_F(AudioSourceTest, MainClipLoopsPausesAndFollowsPitch) {
    AudioSource* source = MakeSource();
    source->SetClip(MakeClip(0.5f));
    source->SetLoop(true);
    source->Play();
    // Five steps are 0.625 seconds: one whole pass of the 0.5 second clip and 0.125 into the next.
    Step(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.125f, 1e-3f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(2);
    EXPECT_NEAR(source->GetTime(), 0.125f, 1e-3f);
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(false);
    // At double pitch each step uses up 0.25 seconds of the clip, so the second step ends it.
    source->SetPitch(2.0f);
    source->Play();
    Step(1);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingTheObjectOrDestroyingTheClipStopsTheSound) {
    AudioSource* source = MakeSource();
    // Far longer than the single step taken below, so the sound cannot have stopped by simply
    // running out.
    AudioClip* clip = MakeClip(2.0f);
    source->PlayOneShot(clip);
    source->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(clip);  // an inactive source plays nothing
    EXPECT_FALSE(source->IsPlaying());

    source->GetSceneObject()->SetActive(true);
    source->PlayOneShot(clip);
    Object::DestroyImmediate(clip);
    Step(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioDevice::Current().GetChannelsInUse(), 0);
}

TEST_F(AudioSourceTest, PositionedSoundFadesWithDistanceFromTheListener) {
    SceneObject* ears = SceneObject::Create("ears");
    ears->AddComponent<AudioListener>();
    AudioSource* source = MakeSource();
    source->SetMinDistance(1.0f);
    source->SetMaxDistance(11.0f);
    source->SetVolume(0.8f);
    struct Case {
        float blend;
        float x;
        float gain;
        float panSign;
    };
    // The expected gains fall in a straight line from full at distance 1 to nothing at 11. At 6
    // the factor is (11 - 6) / (11 - 1) = 0.5, and 0.8 * 0.5 = 0.4. A blend of 0.5 takes half of
    // the plain volume and half of the faded one: 0.8 * (0.5 + 0.5 * 0.5) = 0.6.
    const Case cases[] = {
        {0.0f, 20.0f, 0.8f, 0.0f},   {1.0f, 0.5f, 0.8f, 1.0f}, {1.0f, 6.0f, 0.4f, 1.0f},
        {1.0f, -20.0f, 0.0f, -1.0f}, {0.5f, 6.0f, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        source->SetSpatialBlend(c.blend);
        source->GetTransform()->SetPosition({c.x, 0, 0});
        EXPECT_NEAR(source->GetEffectiveGain(), c.gain, 1e-5f) << c.blend << " at " << c.x;
        // Only the side is compared, not how far the sound is panned.
        EXPECT_EQ(source->GetPan() > 0.0f ? 1.0f : (source->GetPan() < 0.0f ? -1.0f : 0.0f), c.panSign);
    }
    source->SetMute(true);
    EXPECT_EQ(source->GetEffectiveGain(), 0.0f);
    // The listener's volume multiplies the source's: 0.8 * 0.5 = 0.4, with the blend at 0 so that
    // distance does not count.
    AudioListener::SetVolume(0.5f);
    source->SetMute(false);
    source->SetSpatialBlend(0.0f);
    EXPECT_NEAR(source->GetEffectiveGain(), 0.4f, 1e-5f);
}

// With sound switched off no device opens; a WAV still loads and sources still keep time.
class SilentAudioTest : public AudioSourceTest {};

TEST_F(SilentAudioTest, SourcesKeepTimeWithoutADevice) {
    GetRuntime().GetSettings().Set("audio", "off");
    EXPECT_FALSE(AudioDevice::Current().IsOpen());
    AudioClip* clip = MakeClip(0.25f);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetLength(), 0.25f, 1e-3f);
    AudioSource* source = MakeSource();
    source->PlayOneShot(clip);
    Step(1);
    EXPECT_TRUE(source->IsPlaying());
    Step(1);
    EXPECT_FALSE(source->IsPlaying());

    TestSupport::LogCapture log;  // an OGG needs the mixer to decode it
    EXPECT_EQ(AudioClip::LoadFromFile(std::filesystem::path(AUDIO_TEST_FILES) / "tone.ogg"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tone"));
}

TEST_F(SilentAudioTest, WithoutABackendNoDeviceOpensAndNoClipLoads) {
    struct Restore {
        // The initializer removes the factory and keeps the one it replaced. The destructor puts
        // it back on every way out of the test, a failed assertion included, so later tests find
        // their backend again.
        AudioDevice::BackendFactory factory = AudioDevice::SetBackendFactory(nullptr);
        ~Restore() { AudioDevice::SetBackendFactory(std::move(factory)); }
    } restore;
    TestSupport::LogCapture log;
    EXPECT_FALSE(AudioDevice::Current().IsOpen());
    EXPECT_EQ(MakeClip(0.25f), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio backend"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot decode tone: no audio backend"));
}

}  // namespace
}  // namespace Engine
