#pragma once

#include "platform/services/purchases/Product.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// The products the stand-in store sells, as the store account would list them: id, type and price.
//
// Read from the setting "purchases.catalogue":
//   {"currency": "USD",
//    "products": [{"id": "gems_100", "type": "Consumable", "price": "0.99"}, ...]}
// "type" is Consumable, NonConsumable or Subscription; "price" a decimal text with at most two decimals
// ("4.99"); a product may give its own "currency" (an ISO 4217 code of three capital letters). An entry
// that breaks these rules, or repeats an id, is skipped with a warning naming it; the others stay.
class PurchaseCatalogue {
public:
    static constexpr const char* SETTING = "purchases.catalogue";

    struct Entry {
        std::string Id;
        ProductType Type = ProductType::Consumable;
        ProductMetadata Metadata;
    };

    PurchaseCatalogue() = default;
    explicit PurchaseCatalogue(std::vector<Entry> entries) : _entries(std::move(entries)) {}
    static PurchaseCatalogue FromJson(const nlohmann::json& catalogue);
    static PurchaseCatalogue FromSettings(const Engine::Settings& settings);

    // The entry with exactly this id (case-sensitive), or null.
    const Entry* Find(std::string_view id) const;
    const std::vector<Entry>& Entries() const { return _entries; }

    // The shown price: "$0.99", "€4.99", "£1.99"; other currencies "12.50 CHF".
    static std::string FormatPrice(std::string_view price, std::string_view currency);

private:
    std::vector<Entry> _entries;
};

} // namespace Services
