#pragma once

#include "host/storage/DataSource.h"
#include "host/storage/Storages.h"

namespace brisklane::host {

/// Keeps a model as the text of one entry of a key-value store.
class KeyValueDataSourceBase : public DataSourceBase {
public:
    KeyValueDataSourceBase(const Type& modelType, std::string identifier, std::string key,
                           std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<ISerializer> serializer);
    KeyValueDataSourceBase(const Type& modelType, std::string key, std::shared_ptr<IKeyValueStorage> storage,
                           std::shared_ptr<ISerializer> serializer)
        : KeyValueDataSourceBase(modelType, "", std::move(key), std::move(storage), std::move(serializer)) {}

    [[nodiscard]] const std::string& Key() const { return key; }
    [[nodiscard]] IKeyValueStorage& Storage() const { return *storage; }
    [[nodiscard]] ISerializer& Serializer() const { return *serializer; }

    bool IsExists() override { return storage->ContainsKey(key); }
    void Delete() override { storage->Remove(key); }
    /// The stored model, or null, without attaching it to the source.
    [[nodiscard]] std::shared_ptr<host::DataModel> Peek() { return Prepare(LoadDataModel()); }

private:
    ObjectRef LoadDataModel() override;
    bool SaveDataModel(const ObjectRef& data) override;

    std::string key;
    std::shared_ptr<IKeyValueStorage> storage;
    std::shared_ptr<ISerializer> serializer;
};

template <class T>
using KeyValueDataSource = TypedDataSource<KeyValueDataSourceBase, T>;

} // namespace brisklane::host
