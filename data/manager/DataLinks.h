#pragma once

#include <memory>

#include "data/manager/IContentLink.h"
#include "data/manager/IJigsawLink.h"
#include "data/manager/IPlatformLink.h"
#include "data/manager/IRemoteGameValues.h"
#include "data/manager/IStoreLink.h"

namespace PelkoParade::QD {

// Where the data layer reaches the subsystems built on it; the start-up wiring registers each.
// A link reads missing once its object is gone; the data layer then answers as it does without
// that subsystem. Main thread only.
class DataLinks {
public:
    static void SetRemoteGameValues(std::weak_ptr<IRemoteGameValues> link) {
        Links().gameValues = std::move(link);
    }
    static void SetJigsaw(std::weak_ptr<IJigsawLink> link) { Links().jigsaw = std::move(link); }
    static void SetPlatform(std::weak_ptr<IPlatformLink> link) { Links().platform = std::move(link); }
    static void SetStore(std::weak_ptr<IStoreLink> link) { Links().store = std::move(link); }
    static void SetContent(std::weak_ptr<IContentLink> link) { Links().content = std::move(link); }

    static std::shared_ptr<IRemoteGameValues> RemoteGameValues() { return Links().gameValues.lock(); }
    static std::shared_ptr<IJigsawLink> Jigsaw() { return Links().jigsaw.lock(); }
    static std::shared_ptr<IPlatformLink> Platform() { return Links().platform.lock(); }
    static std::shared_ptr<IStoreLink> Store() { return Links().store.lock(); }
    static std::shared_ptr<IContentLink> Content() { return Links().content.lock(); }

    // The hint count of a new player: the game values' answer, or the built-in default.
    static int HintDefaultValue();
    // Whether the game is entered as the new-player guide; false without the jigsaw game.
    static bool IsNewGuideEnter();

private:
    struct State {
        std::weak_ptr<IRemoteGameValues> gameValues;
        std::weak_ptr<IJigsawLink> jigsaw;
        std::weak_ptr<IPlatformLink> platform;
        std::weak_ptr<IStoreLink> store;
        std::weak_ptr<IContentLink> content;
    };
    static State& Links();
};

}  // namespace PelkoParade::QD
