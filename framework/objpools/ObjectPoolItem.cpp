#include "framework/objpools/ObjectPoolItem.h"

namespace KavoFramWork {

void ObjectPoolItem::OnGet() {
    GetSceneObject()->SetActive(true);
}

void ObjectPoolItem::OnRelease() {
    GetSceneObject()->SetActive(false);
}

}  // namespace KavoFramWork
