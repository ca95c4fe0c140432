#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScrollViewItem.h"

namespace KavoFramWork {

// The items of one list view by template name: the templates, the items taken out of the chain
// this frame, and the idle items parked under the holder. Items are never destroyed here.
class ScrollViewItemPool {
public:
    Engine::RectTransform* holder() const { return m_holder.Get(); }
    void SetHolder(Engine::RectTransform* holder) { m_holder = holder; }
    void AddTemplate(Engine::SceneObject* itemTemplate) { m_templates.emplace_back(itemTemplate); }
    bool HasTemplates() const { return !m_templates.empty(); }
    const std::vector<Engine::Ref<Engine::SceneObject>>& templates() const { return m_templates; }
    // The first template of that object name, or null.
    Engine::SceneObject* FindTemplate(const std::string& name) const;

    // An item of the template: one waiting this frame (taken back without Recycle), else an idle
    // one, else a new copy under the holder that got Create and Init; null (logged) when no
    // template of that name carries an item component.
    ScrollViewItem* Take(const std::string& name);
    // The item waits, still shown, until RecycleWaiting.
    void Wait(ScrollViewItem* item);
    // Every waiting item: status Standby, its template's name back, parked under the holder (or
    // hidden where there is none), Recycle, idle.
    void RecycleWaiting();
    // Items made so far, whatever their state.
    std::size_t CreatedCount() const { return m_createdCount; }

private:
    ScrollViewItem* Create(const std::string& name);
    static ScrollViewItem* TakeFrom(std::vector<Engine::Ref<ScrollViewItem>>& items, const std::string& name);

    Engine::Ref<Engine::RectTransform> m_holder;
    std::vector<Engine::Ref<Engine::SceneObject>> m_templates;
    std::vector<Engine::Ref<ScrollViewItem>> m_waiting;
    std::vector<Engine::Ref<ScrollViewItem>> m_idle;
    std::size_t m_createdCount = 0;
};

}  // namespace KavoFramWork
