#pragma once

#include <string_view>

#include "engine/json/Json.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationJsonConsumer.h"
#include "game/Configurations/src/Infrastructure/Consumers/ConfigurationVariantHolder.h"
#include "game/Configurations/src/Infrastructure/Rows/ConfiguredItem.h"

namespace quillon {

/// A configuration that is a JSON array of rows, each a `ConfiguredItem`. A row stays valid for whoever holds it,
/// also after another variant has come into use.
template <class TCollection, class TConfiguredItem>
class ConfigurationCollection : public ConfigurationJsonConsumer, public ConfigurationVariantHolder<TCollection> {
public:
    using Row = std::shared_ptr<TConfiguredItem>;

    /// The rows in use; none until a variant is consumed.
    std::vector<Row> Items;

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    void AddConfigurationJson(const std::vector<ConfigJsonData>& variants) override {
        this->UpdateVariants(variants, [this](TCollection& variant, const std::string& json) {
            for (auto& parsed : FromJson<std::vector<typename TConfiguredItem::Parsed>>(json)) {
                const auto& row = variant.Items.emplace_back(std::make_shared<TConfiguredItem>());
                row->FillFrom(std::move(parsed));
                Adopt(*row);
            }
        });
    }

    void ConsumeConfigurationJson(const ConfigJsonData& variant) override {
        if (const auto held = this->GetVariant(variant.VariantName)) Use(held->Items);
    }

    /// The first row with that id, or null.
    virtual Row GetItemById(std::string_view id) const {
        const auto found = std::ranges::find_if(Items, [id](const Row& row) { return row->id == id; });
        return found == Items.end() ? nullptr : *found;
    }

    /// Null in the place of each id that no row has.
    std::vector<Row> GetItemsById(const std::vector<std::string>& ids) const {
        std::vector<Row> rows;
        rows.reserve(ids.size());
        for (const auto& id : ids) rows.push_back(GetItemById(id));
        return rows;
    }

protected:
    /// Called on the bound collection for each new row of any variant.
    virtual void Adopt(TConfiguredItem&) {}

    /// Puts a variant's rows into use.
    virtual void Use(const std::vector<Row>& rows) { Items = rows; }
};

}  // namespace quillon
