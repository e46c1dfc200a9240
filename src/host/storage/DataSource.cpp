#include "host/storage/DataSource.h"

#include "base/Log.h"
#include "host/util/Base64.h"

#include <fmt/format.h>

namespace brisklane::host {
namespace {

std::string WriteToMemory(const IStreamSerializer& serializer, const ObjectRef& data) {
    MemoryStream memory;
    serializer.Serialize(memory, data);
    return memory.Bytes();
}

} // namespace

bool DataModel::Save() {
    return DataSource() && DataSource()->Save();
}

void DataModel::Close() {
    if (IDataSource* source = DataSource())
        source->Close(true);
}

IDataSource* DataModel::DataSource() const {
    return dataSource && dataSource->DataModel().get() == this ? dataSource.Get() : nullptr;
}

std::string DataSourceUtilities::GetPathFromIdentifier(const std::string& identifier) {
    return identifier + ".dat";
}

std::shared_ptr<DataModel> DataSourceUtilities::ConvertToDataModel(const ObjectRef& data, const Type& modelType) {
    if (data && !data.GetType().Is(modelType))
        throw InvalidCastError(fmt::format("The type if data '{}' doesn't match expected type of data model '{}'",
                                           data.GetType().FullName(), modelType.FullName()));
    return data.To<DataModel>();
}

DataSourceBase::DataSourceBase(const Type& modelType, std::string identifier)
    : modelType(modelType), identifier(identifier.empty() ? std::string(modelType.Name()) : std::move(identifier)) {}

void DataSourceBase::Load() {
    if (model)
        return;
    const ObjectRef data = LoadDataModel();
    model = Prepare(data ? data : modelType.Create());
    model->dataSource = this;
}

bool DataSourceBase::Save() {
    const auto saved = model;
    if (saved)
        saved->OnBeforeSave();
    return saved && SaveDataModel(saved);
}

void DataSourceBase::Close(bool save) {
    if (save)
        Save();
    model = nullptr;
}

std::shared_ptr<DataModel> DataSourceBase::Prepare(const ObjectRef& data) const {
    auto prepared = DataSourceUtilities::ConvertToDataModel(data, modelType);
    if (prepared)
        prepared->OnAfterLoad();
    return prepared;
}

std::optional<std::string> DataSourceBase::TrySerializeToBytes(const ISerializer& serializer, const ObjectRef& data) {
    if (const auto* binary = dynamic_cast<const IStreamSerializer*>(&serializer))
        return WriteToMemory(*binary, data);
    return TrySerializeToText(serializer, data);
}

std::optional<std::string> DataSourceBase::TrySerializeToText(const ISerializer& serializer, const ObjectRef& data) {
    if (const auto* textual = dynamic_cast<const IStringSerializer*>(&serializer))
        return textual->Serialize(data);
    if (const auto* binary = dynamic_cast<const IStreamSerializer*>(&serializer))
        return ToBase64(WriteToMemory(*binary, data));
    return std::nullopt;
}

std::optional<ObjectRef> DataSourceBase::TryDeserialize(const ISerializer& serializer, Stream& stream) const {
    if (const auto* binary = dynamic_cast<const IStreamSerializer*>(&serializer))
        return binary->Deserialize(stream, modelType);
    return TryDeserialize(serializer, ReadText(stream));
}

std::optional<ObjectRef> DataSourceBase::TryDeserialize(const ISerializer& serializer, const std::string& text) const {
    if (const auto* textual = dynamic_cast<const IStringSerializer*>(&serializer))
        return textual->Deserialize(text, modelType);
    if (const auto* binary = dynamic_cast<const IStreamSerializer*>(&serializer)) {
        MemoryStream memory(FromBase64(text));
        return binary->Deserialize(memory, modelType);
    }
    return std::nullopt;
}

void DataSourceBase::LogUnsupported(const ISerializer& serializer, std::string_view opening) {
    Log::Error(fmt::format("Unsupported serializer type: {}{}", opening, Type::Of(typeid(serializer)).FullName()));
}

void DataSourceBase::LogFailure(const std::string& message) {
    Log::Error(message);
    Log::Error(MessageOf(std::current_exception()));
}

} // namespace brisklane::host
