#pragma once

#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace KavoFramWork {

// A draggable frame-rate label over everything: the mean of the frames' rates, read every
// `frequency` seconds of game time, green above 24, yellow above 15, red below; with operations
// that write rates to a text file.
class FPSDisplay final : public Engine::Behaviour {
public:
    static FPSDisplay* Instance() { return s_Instance.Get(); }

    // The label's rectangle in screen pixels from the top-left.
    Engine::Rect startRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f;
    // Decimals shown, used within 0 .. 10.
    int nbDecimal = 0;

    const std::string& Text() const { return sFPS; }
    Engine::Color CurrentColor() const { return color; }
    // The colour of a reading: green above 24, yellow above 15, else red, at alpha 0.6.
    static Engine::Color ColorFor(float fps);
    // "FPS_" month "_" day "_" hour "_" minute ".txt" of the local time, without leading zeros.
    static std::string FpsFileName(const std::tm& local);
    // The persistent data folder joined with the file name of the device's local time now.
    static std::string GenerateFpsFilePath();
    // Creates (or empties) that file and keeps it open.
    void OpenFpsFile();
    // One line with the rate, written as "{0:0.0}"; the frame count is not written.
    void WriteToFile(float fps, int frameCount);
    void SaveToStringBuilder(float fps, int frameCount);
    std::string BuiltText() const { return _sb.str(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine FPS();
    void Measure();
    void BuildOverlay();
    void PlaceOverlay();

    float accum = 0.0f;
    int frames = 0;
    Engine::Color color = Engine::Color::White();
    std::string sFPS;
    std::ofstream _fileWriter;
    std::ostringstream _sb;
    Engine::Ref<Engine::Text> m_Label;

    static inline Engine::Ref<FPSDisplay> s_Instance;
};

}  // namespace KavoFramWork
