#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/core/persistence/JsonHelper.h"
#include "tools/content_server/Catalogue.h"
#include "tools/content_server/HostileModes.h"

namespace ContentTools {

// The JSON replies of the content server's methods, from the catalogue and the form fields of a
// request, with the record-level hostile modes applied.
class ReplyBuilder {
public:
    using Form = std::multimap<std::string, std::string>;

    explicit ReplyBuilder(const Catalogue& catalogue) : m_Catalogue(catalogue) {}

    // The reply of a method, "utc" included; none for a method the server does not know.
    std::optional<KavoFramWork::JsonData> Reply(const std::string& method, const Form& form,
                                                const HostileModes& hostile) const;

private:
    KavoFramWork::JsonData Content(const Form& form) const;
    KavoFramWork::JsonData Daily(const Form& form) const;
    KavoFramWork::JsonData Items(const Form& form) const;
    KavoFramWork::JsonData Collection(const Form& form) const;
    KavoFramWork::JsonData CollectionItem(const Form& form) const;
    KavoFramWork::JsonData Config() const;
    KavoFramWork::JsonData Group() const;
    // The day of a yyyyMMdd field, or the fallback when it is missing or no date.
    static int DayField(const Form& form, const std::string& name, int fallback);
    static std::string Field(const Form& form, const std::string& name);
    static void AddBadIds(const std::string& method, KavoFramWork::JsonData& reply);
    static void BreakDates(KavoFramWork::JsonData& json, int& count);
    static void BreakMd5(KavoFramWork::JsonData& json);

    const Catalogue& m_Catalogue;
};

}  // namespace ContentTools
