#pragma once

#include "platform/services/purchases/Product.h"

#include <string>
#include <utility>
#include <vector>

namespace Services {

// The products the game asks the purchase service to start with, in the order they were added. A product
// added twice keeps its first definition.
class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        for (const ProductDefinition& existing : _products) {
            if (existing.Id == id) {
                return *this;
            }
        }
        _products.push_back(ProductDefinition{id, id, type});
        return *this;
    }
    const std::vector<ProductDefinition>& Products() const { return _products; }

private:
    std::vector<ProductDefinition> _products;
};

} // namespace Services
