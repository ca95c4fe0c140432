#include "framework/core/kernel/TemplateIEnumerator.h"

namespace KavoFramWork {

std::shared_ptr<TemplateIEnumerator> TemplateIEnumerator::Create(const Starter& starter) {
    auto wait = std::make_shared<TemplateIEnumerator>();
    if (starter) {
        starter(wait);
    } else {
        wait->Finished();
    }
    return wait;
}

}  // namespace KavoFramWork
