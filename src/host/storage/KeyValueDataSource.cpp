#include "host/storage/KeyValueDataSource.h"

#include "base/Text.h"

namespace brisklane::host {

KeyValueDataSourceBase::KeyValueDataSourceBase(const Type& modelType, std::string identifier, std::string key,
                                               std::shared_ptr<IKeyValueStorage> storage,
                                               std::shared_ptr<ISerializer> serializer)
    : DataSourceBase(modelType, std::move(identifier)), key(std::move(key)), storage(std::move(storage)),
      serializer(std::move(serializer)) {
    if (Trim(Key()).empty())
        throw ArgumentNullError("key");
    if (!this->storage || !this->serializer)
        throw ArgumentNullError(this->storage ? "serializer" : "storage");
}

ObjectRef KeyValueDataSourceBase::LoadDataModel() {
    try {
        const auto text = storage->TryGetValue(key);
        if (!text)
            return nullptr;
        if (const auto data = TryDeserialize(*serializer, *text))
            return *data;
        LogUnsupported(*serializer);
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to get data. Key is null");
    } catch (const KeyNotFoundError&) {
        LogFailure("Failed to get data by key '" + key + "'");
    } catch (const std::exception&) {
        LogFailure("Failed to deserialize object from data by key '" + key + "'. See below for details.");
    }
    return nullptr;
}

bool KeyValueDataSourceBase::SaveDataModel(const ObjectRef& data) {
    try {
        if (auto text = TrySerializeToText(*serializer, data)) {
            storage->Set(key, std::move(*text));
            storage->Save();
            return true;
        }
        LogUnsupported(*serializer, "'");
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to set data. Key is null.");
    } catch (const std::exception&) {
        LogFailure("Failed to serialize object for key '" + key + "'. See below for details.");
    }
    return false;
}

} // namespace brisklane::host
