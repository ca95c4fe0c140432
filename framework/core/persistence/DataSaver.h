#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "framework/core/kernel/EnumTraits.h"
#include "framework/core/kernel/SceneSingleton.h"
#include "framework/core/kernel/Subscription.h"

namespace KavoFramWork {

class BaseDataProxy;

// Saves the player's data when the app goes to the background: flushes the file writer, writes
// the persisted proxies in their fixed order, raises the save checkpoint and flushes the
// preferences. A stepped variant for quitting does the same one step per frame, then exits.
class DataSaver final : public SceneSingleton<DataSaver> {
public:
    using SaveList = std::function<std::vector<BaseDataProxy*>()>;
    using Condition = std::function<bool()>;

    // Where the proxies to save come from, in saving order (null entries are skipped).
    void SetSaveList(SaveList saveList) { m_SaveList = std::move(saveList); }
    // Whether the data is up (the data manager exists and its init has finished).
    void SetDataReady(Condition dataReady) { m_DataReady = std::move(dataReady); }
    // What ends the process after the stepped quit save (the platform bridge's exit).
    void SetForceExit(std::function<void()> forceExit) { m_ForceExit = std::move(forceExit); }

    // Whether the data is up and no save is under way.
    bool CanSaveData() const;
    // Saves everything now, in one go; nothing when saving is not possible now.
    void SaveData();
    // Asks the platform bridge to end the process.
    void ForceExit();
    // Logs the exit of a game (a record with the game kind curGame and the exit reason); saves
    // nothing. Nothing for a null record.
    template <class TExitGameInfo>
    void SaveGameData(const TExitGameInfo* info) {
        if (info != nullptr) {
            Engine::Log::Info("Try SaveGameData by ExitGame<" + EnumText(info->curGame) +
                              "> : " + EnumText(info->reason) + " ");
        }
    }

protected:
    void OnInit() override;
    void OnApplicationPause(bool paused) override;
    // A run that ends (a closed window, the end of a script) saves as a pause does.
    void OnApplicationQuit() override;

private:
    // The value's name when its enumeration lists names (EnumTraits), else its number.
    template <class E>
    static std::string EnumText(E value) {
        if constexpr (requires { EnumTraits<E>::Values(); }) {
            for (const auto& [each, name] : EnumTraits<E>::Values()) {
                if (each == value) {
                    return std::string(name);
                }
            }
        }
        return std::to_string(static_cast<long long>(value));
    }
    void OnWillQuit();
    std::vector<BaseDataProxy*> BuildSaveList() const;
    Engine::Routine QuitSaveRoutine();

    bool m_IsSaving = false;
    SaveList m_SaveList;
    Condition m_DataReady;
    std::function<void()> m_ForceExit;
    Subscription m_WillQuit;
};

}  // namespace KavoFramWork
