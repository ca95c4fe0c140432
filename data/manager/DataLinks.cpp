/*
 * Keeps one shared set of weak links and answers two questions through them, each with a fixed
 * fallback when its subsystem is gone.
 */
#include "data/manager/DataLinks.h"

namespace PelkoParade::QD {

DataLinks::State& DataLinks::Links() {
    static State state;
    return state;
}

int DataLinks::HintDefaultValue() {
    std::shared_ptr<IRemoteGameValues> values = RemoteGameValues();
    return values ? values->GetHintDefaultValue() : IRemoteGameValues::kDefaultHintCount;
}

bool DataLinks::IsNewGuideEnter() {
    std::shared_ptr<IJigsawLink> jigsaw = Jigsaw();
    return jigsaw && jigsaw->IsNewGuideEnter();
}

}  // namespace PelkoParade::QD
