#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/persistence/BaseDataProxy.h"

namespace PelkoParade::QD {

// Base of the content proxies: no ".pr" file of their own (their WriteToFile writes their
// content caches), and a life token for answers that may arrive after the proxy is gone.
class ContentDataProxy : public KavoFramWork::BaseDataProxy {
protected:
    std::string GetSavePath() const override { return {}; }
    KavoFramWork::BaseSaveData* GetSaveData() override { return nullptr; }

    // The function, called only while this proxy exists.
    template <class F>
    auto WhileAlive(F function) const {
        return [life = std::weak_ptr<const int>(m_Life), function = std::move(function)](auto&&... args) {
            if (!life.expired()) {
                function(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    std::shared_ptr<const int> m_Life = std::make_shared<const int>(0);
};

}  // namespace PelkoParade::QD
