#pragma once

#include "platform/services/purchases/PurchasingTypes.h"

#include <string>

namespace Services {

// A product as the game configures it: its id (the same in every store), the id the store itself uses, and
// how it is sold.
struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
};

// What the store tells about a product's price. `LocalizedPrice` is the amount as a decimal number,
// `IsoCurrencyCode` its ISO 4217 code, `LocalizedPriceString` the price as the store shows it.
struct ProductMetadata {
    std::string LocalizedPriceString;
    double LocalizedPrice = 0.0;
    std::string IsoCurrencyCode;
};

// One product of the initialised service. While a purchase of it is being delivered, `TransactionID` and
// `Receipt` describe that purchase (the receipt is signed by the store; never log it).
struct Product {
    ProductDefinition Definition;
    ProductMetadata Metadata;
    bool AvailableToPurchase = false;
    bool HasReceipt = false;
    std::string Receipt;
    std::string TransactionID;
};

// The description of a paid purchase handed to IStoreListener::ProcessPurchase.
struct PurchaseEventArgs {
    Product PurchasedProduct;
};

} // namespace Services
