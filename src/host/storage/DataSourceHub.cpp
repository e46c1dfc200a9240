#include "host/storage/DataSourceHub.h"

#include <fmt/format.h>

namespace brisklane::host {

void DataSourceHub::Add(Source source) {
    if (!source)
        throw ArgumentNullError("source");
    if (Contains(source->Identifier()))
        throw ArgumentError(fmt::format("There is a data source '{}' already.", source->Identifier()), "source");
    dataSources.push_back(std::move(source));
}

bool DataSourceHub::Remove(std::string_view identifier) {
    return std::erase(dataSources, GetDataSource(identifier)) > 0;
}

DataSourceHub::Source DataSourceHub::GetDataSource(std::string_view identifier) const {
    const auto found = std::ranges::find(dataSources, identifier, &IDataSource::Identifier);
    return found == dataSources.end() ? nullptr : *found;
}

DataSourceHub::Source DataSourceHub::operator[](std::string_view identifier) const {
    if (Source source = GetDataSource(identifier))
        return source;
    throw KeyNotFoundError(fmt::format("There is no data source '{}'.", identifier));
}

void DataSourceHub::SaveAll() {
    EnumerateSafety("SaveAll", &IDataSource::Save);
}

void DataSourceHub::CloseAll(bool save) {
    EnumerateSafety("CloseAll", [save](IDataSource& source) { source.Close(save); });
}

void DataSourceHub::DeleteAll() {
    EnumerateSafety("DeleteAll", &IDataSource::Delete);
}

DataSourceHub::Source DataSourceHub::GetDataSourceOf(const Type& modelType, std::string_view identifier) const {
    Source source = GetDataSource(identifier);
    if (source && !source->DataModelType().Is(modelType))
        throw InvalidCastError(fmt::format("Unable to reinterpret a data source of type {} as data source of type {}",
                                           ObjectRef(source).GetType().FullName(), modelType.FullName()));
    return source;
}

void DataSourceHub::EnumerateSafety(std::string_view methodName, const std::function<void(IDataSource&)>& action) {
    const std::vector<Source> walked = dataSources;
    std::vector<std::exception_ptr> errors;
    for (const Source& source : walked) {
        try {
            action(*source);
        } catch (...) {
            errors.push_back(std::current_exception());
        }
        if (dataSources != walked)
            throw InvalidOperationError(fmt::format("The data sources were changed during '{}'.", methodName));
    }
    if (!errors.empty())
        throw AggregateError(std::move(errors),
                             fmt::format("One or more exceptions occurred in method '{}'.", methodName));
}

} // namespace brisklane::host
