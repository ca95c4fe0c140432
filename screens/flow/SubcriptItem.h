#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/core/events/ProductName.h"
#include "framework/ui/BaseUIComponent.h"

namespace PelkoParade::UI {

// One plan cell of the subscription window: the selection background ("Select"), the price
// ("Price") and the price per week ("WeekPrice"), the tap area ("Button"), and the graphics that
// turn white while selected ("Name", "Price", "WeekPrice"). Prices are worked in whole cents.
class SubcriptItem final : public Game::UI::BaseUIComponent {
public:
    enum class SubcripteType : int { week = 0, month = 1, year = 2 };
    using ClickHandle = std::function<void(SubcripteType)>;

    static constexpr Engine::Color kNormalColor{13.0f / 255.0f, 13.0f / 255.0f, 13.0f / 255.0f, 1.0f};

    void SetType(SubcripteType cellType) { type = cellType; }
    SubcripteType Type() const { return type; }
    void SetClickHandle(ClickHandle handle) { clickHandle = std::move(handle); }
    // The price texts from the store's symbol and the plan's price.
    void Refresh();
    void SetSelect(SubcripteType current);

    // The plan's product.
    static KestinGame::ProductName ProductOf(SubcripteType type);
    // The store's price of the plan; 0 for another type.
    static float GetPrice(SubcripteType type);
    // The price per week in cents: none for the week plan, a quarter of the month's price and a
    // 48th of the year's, each rounded up to the cent.
    static long long WeekPriceCents(SubcripteType type, long long priceCents);
    // "{symbol}{amount}" with two decimals and group separators.
    static std::string PriceText(const std::string& symbol, long long cents);
    static long long ToCents(float price);

    const std::string& PriceLine() const { return m_priceLine; }
    const std::string& WeekLine() const { return m_weekLine; }
    bool IsSelectedLook() const;

protected:
    void OnInit() override;

private:
    void OnClick();

    SubcripteType type = SubcripteType::week;
    Engine::Ref<Engine::SceneObject> selectBgObj;
    Engine::Ref<Engine::Text> week_price_txt;
    Engine::Ref<Engine::Text> price_txt;
    Engine::Ref<Engine::Button> btn;
    std::vector<Engine::Ref<Engine::Graphic>> changeColorList;
    ClickHandle clickHandle;
    Engine::Color normal_color = kNormalColor;
    std::string m_priceLine;
    std::string m_weekLine;
};

}  // namespace PelkoParade::UI
