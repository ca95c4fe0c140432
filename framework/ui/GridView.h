#pragma once

#include "framework/ui/ScrollView.h"

// A list laid out in strands: rows of straightCount entries in a vertical list, columns of
// straightCount entries in a horizontal one. A space entry closes the open strand and takes a
// strand of its own.
class GridView : public KavoFramWork::ScrollView {
public:
    // Entries per strand.
    int straightCount = 1;

protected:
    void OnScrollUp(bool near) override;
    void OnScrollLeft(bool near) override;
    void OnScrollDown(bool near) override;
    void OnScrollRight(bool near) override;
    void OnCalculateItemPosByHorizontal() override;
    void OnCalculateItemPosByVertical() override;
    void OnRefresh() override;
    void CheckFirstStrandIsNeedRecycle();
    void CheckLastStrandIsNeedRecycle();
    void CheckFirstStrandIsNeedUpdate();
    void CheckLastStrandIsNeedUpdate();

private:
    // Towards the end: recycle at the start, add at the end; towards the start the other way.
    void StrandsTowardsEnd(bool near);
    void StrandsTowardsStart(bool near);
};
