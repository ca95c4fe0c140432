#pragma once

#include <functional>
#include <string>

#include "framework/ui/ScrollView.h"

namespace PelkoParade::UI {

// Scroll moves shared by the picture lists.
class ListScrollHelper {
public:
    static constexpr float kScrollToTopSeconds = 0.2f;

    // Stops the list; far down (over two viewport heights) it jumps to two viewport heights, then
    // scrolls to its first entry in 0.2 s.
    static void ScrollToTop(KavoFramWork::ScrollView& view, std::function<void()> onFinish);
    // The first shown cell of class T whose picture has the name; null for an empty name.
    template <class T>
    static T* FindShownCell(KavoFramWork::ScrollView& view, const std::string& picName) {
        T* found = nullptr;
        if (picName.empty()) {
            return found;
        }
        view.ForeachItem([&found, &picName](KavoFramWork::ScrollViewItem& item) {
            auto* cell = dynamic_cast<T*>(&item);
            if (found == nullptr && cell != nullptr && cell->GetPictureName() == picName) {
                found = cell;
            }
        });
        return found;
    }
    // The index of the first entry whose picture cell data names the picture; -1 when none.
    static int FindPictureEntry(const KavoFramWork::ScrollView& view, const std::string& picName);
};

}  // namespace PelkoParade::UI
