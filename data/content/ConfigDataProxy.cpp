/*
 * Fills containers owned by the caller with the default categories, emptying them first so that a
 * repeated call does not pile up entries.
 */
#include "data/content/ConfigDataProxy.h"

#include <string>

#include "data/net/TextParts.h"
#include "framework/core/persistence/ParseHelper.h"

namespace PelkoParade::QD {

void ConfigDataProxy::AddDefaultPictureClass(std::vector<PictureClass>* classMap) {
    if (classMap != nullptr) {
        classMap->clear();
    }
}

void ConfigDataProxy::AddDefaultClassList(std::vector<int>& classIds) {
    classIds.clear();
    for (const std::string& part : TextParts::Split(kDefaultClassIds, ',')) {
        // A part that is no number still takes its place, so the ids after it do not shift.
        classIds.push_back(KavoFramWork::ParseHelper::TryParseInt(part, -1));
    }
}

}  // namespace PelkoParade::QD
