#pragma once

#include "platform/services/purchases/PurchasingTypes.h"

#include <string>

namespace Services {

// A product as the game configures it: its id (the same in every store), the id the store itself uses, and
// how it is sold.
struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
};

// What the store tells about a product's price. `localizedPrice` is the amount as a decimal number,
// `isoCurrencyCode` its ISO 4217 code, `localizedPriceString` the price as the store shows it.
struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

// One product of the initialised service. While a purchase of it is being delivered, `transactionID` and
// `receipt` describe that purchase (the receipt is signed by the store; never log it).
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
};

// The description of a paid purchase handed to IStoreListener::ProcessPurchase.
struct PurchaseEventArgs {
    Product purchasedProduct;
};

} // namespace Services
