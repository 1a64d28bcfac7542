/*
 * Turns the catalogue setting into the entries the store sells, and finds them by id. FromSettings
 * fetches the JSON and hands it to FromJson, which checks the products one at a time and keeps
 * those that pass. A catalogue that is missing or not an object gives an empty one with a warning.
 * The helpers ahead of FromJson hold the text rules, so a price is parsed only after its form has
 * been checked.
 */
#include "platform/services/purchases/PurchaseCatalogue.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

namespace Services {

namespace {

// The pattern must cover the whole text: "12" and "0.99" pass, while "4.999", ".99", "-1" and an
// empty text do not.
bool IsPrice(const std::string& text) {
    static const std::regex PRICE(R"(\d{1,7}(\.\d{1,2})?)");
    return std::regex_match(text, PRICE);
}

bool IsCurrencyCode(const std::string& text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Relies on IsPrice having passed, because the result of from_chars is not looked at: text it
// cannot parse would give 0. It ignores the locale, so the decimal sign is a point everywhere.
double ParseDecimal(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Skip(size_t index, const std::string& id, const std::string& why) {
    Engine::Log::Warning("Purchase catalogue: product " + std::to_string(index) +
                         (id.empty() ? std::string() : " '" + id + "'") + " skipped: " + why);
}

} // namespace

PurchaseCatalogue PurchaseCatalogue::FromJson(const nlohmann::json& catalogue) {
    std::vector<Entry> entries;
    if (!catalogue.is_object()) {
        Engine::Log::Warning("Purchase catalogue: the setting \"purchases.catalogue\" is not an object; the store "
                             "sells nothing");
        return PurchaseCatalogue();
    }
    const std::string currency = catalogue.value("currency", std::string("USD"));
    auto products = catalogue.find("products");
    if (products == catalogue.end() || !products->is_array()) {
        Engine::Log::Warning("Purchase catalogue: \"products\" is missing or not a list; the store sells nothing");
        return PurchaseCatalogue();
    }
    for (size_t index = 0; index < products->size(); ++index) {
        const nlohmann::json& product = (*products)[index];
        if (!product.is_object()) {
            Skip(index, "", "not an object");
            continue;
        }
        // A field of another type counts as absent: a price written as the number 4.99 gives the
        // empty fallback and then fails IsPrice.
        auto text = [&](const char* name, const std::string& fallback) {
            auto it = product.find(name);
            return it != product.end() && it->is_string() ? it->get<std::string>() : fallback;
        };
        Entry entry;
        entry.Id = text("id", "");
        const std::string type = text("type", "");
        const std::string price = text("price", "");
        const std::string productCurrency = text("currency", currency);
        std::optional<ProductType> parsedType = ParseProductType(type);
        if (entry.Id.empty()) {
            Skip(index, entry.Id, "no \"id\"");
        } else if (!parsedType) {
            Skip(index, entry.Id, "\"type\" must be Consumable, NonConsumable or Subscription");
        } else if (!IsPrice(price)) {
            Skip(index, entry.Id, "\"price\" must be a decimal text such as \"4.99\"");
        } else if (!IsCurrencyCode(productCurrency)) {
            Skip(index, entry.Id, "the currency must be an ISO 4217 code such as \"USD\"");
        } else if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.Id == entry.Id; })) {
            // Only accepted entries are compared. If the first entry of an id was skipped for a
            // bad price, a later valid one is still taken.
            Skip(index, entry.Id, "the id is listed twice");
        } else {
            entry.Type = *parsedType;
            entry.Metadata.LocalizedPrice = ParseDecimal(price);
            entry.Metadata.IsoCurrencyCode = productCurrency;
            entry.Metadata.LocalizedPriceString = FormatPrice(price, productCurrency);
            entries.push_back(std::move(entry));
        }
    }
    return PurchaseCatalogue(std::move(entries));
}

PurchaseCatalogue PurchaseCatalogue::FromSettings(const Engine::Settings& settings) {
    const nlohmann::json* catalogue = settings.GetJson(SETTING);
    if (catalogue == nullptr) {
        Engine::Log::Warning("Purchase catalogue: the setting \"purchases.catalogue\" is missing; the store sells "
                             "nothing");
        return PurchaseCatalogue();
    }
    return FromJson(*catalogue);
}

// The pointer leads into this catalogue's own list, so it must not be kept longer than the
// catalogue.
const PurchaseCatalogue::Entry* PurchaseCatalogue::Find(std::string_view id) const {
    for (const Entry& entry : _entries) {
        if (entry.Id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Takes the price as text because a number would lose the last zero of "0.90".
std::string PurchaseCatalogue::FormatPrice(std::string_view price, std::string_view currency) {
    if (currency == "USD") {
        return "$" + std::string(price);
    }
    if (currency == "EUR") {
        return "\u20AC" + std::string(price);
    }
    if (currency == "GBP") {
        return "\u00A3" + std::string(price);
    }
    return std::string(price) + " " + std::string(currency);
}

} // namespace Services
