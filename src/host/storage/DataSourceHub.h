#pragma once

#include "host/storage/DataSource.h"

namespace brisklane::host {

/// The application's data sources by identifier, in the order added.
class DataSourceHub {
public:
    using Source = std::shared_ptr<IDataSource>;

    [[nodiscard]] int Count() const { return static_cast<int>(dataSources.size()); }
    [[nodiscard]] static bool IsReadOnly() { return false; }
    [[nodiscard]] auto begin() const { return dataSources.begin(); }
    [[nodiscard]] auto end() const { return dataSources.end(); }

    /// A second source of an identifier raises `ArgumentError`.
    void Add(Source source);
    [[nodiscard]] bool Contains(std::string_view identifier) const { return GetDataSource(identifier) != nullptr; }
    [[nodiscard]] bool Contains(const IDataSource& source) const {
        return GetDataSource(source.Identifier()).get() == &source;
    }
    /// These neither save nor close.
    bool Remove(std::string_view identifier);
    bool Remove(const IDataSource& source) { return Contains(source) && Remove(source.Identifier()); }
    void Clear() { dataSources.clear(); }

    /// Null for an unknown identifier; the indexer raises `KeyNotFoundError` instead.
    [[nodiscard]] Source GetDataSource(std::string_view identifier) const;
    [[nodiscard]] Source operator[](std::string_view identifier) const;
    /// Raises `InvalidCastError` when the source's model is no `T`.
    template <std::derived_from<DataModel> T>
    [[nodiscard]] Source GetDataSource(std::string_view identifier = TypeOf<T>().Name()) const {
        return GetDataSourceOf(TypeOf<T>(), identifier);
    }

    /// These reach every source, and then raise the errors as one `AggregateError`. A source must not change the hub.
    void SaveAll();
    void CloseAll(bool save);
    void DeleteAll();

private:
    [[nodiscard]] Source GetDataSourceOf(const Type& modelType, std::string_view identifier) const;
    void EnumerateSafety(std::string_view methodName, const std::function<void(IDataSource&)>& action);

    std::vector<Source> dataSources;
};

/// The hub has one implementation.
using IDataSourceHub = DataSourceHub;

} // namespace brisklane::host
